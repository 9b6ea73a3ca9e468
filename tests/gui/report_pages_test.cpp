// The report as a person gets it on paper or in a PDF: the cover with the
// couple and the chart picture, the couple's title and the program as author
// in the file, fonts embedded, every page with its footer, and the report's
// tables (the pillars, the 大运 rows) each on one page wherever the page
// ends fall. Read back with poppler's pdfinfo, pdffonts, pdfimages,
// pdftotext and pdftoppm.
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "app/main/ChartPictureWidget.h"
#include "app/report/printed/pdf_author.h"
#include "app/report/printed/report_pages.h"
#include "app/report/printed/report_printing.h"
#include "shown_main_window.h"
#include "widgets/fonts.h"
#include "widgets/messages/message_box.h"
#include "widgets/printing/print_fonts.h"

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo's value of a field ("Title", "Pages").
QString Info(const QString& pdf, const QString& field) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(Run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

QString PageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), "-f", n, "-l", n, pdf, "-"});
}

// The lines of the page that begin with `head` (after blanks).
int LinesStartingWith(const QString& text, const QString& head) {
    int count = 0;
    for (const QString& line : text.split(u'\n'))
        if (line.trimmed().startsWith(head)) ++count;
    return count;
}

// The share of the region's pixels in the chart picture's red paper.
double PaperRed(const QImage& image, const QRect& region) {
    int red = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 210 && c.blue() < 190 && c.red() - c.blue() > 40) ++red;
        }
    return double(red) / (region.width() * region.height());
}

}  // namespace

class ReportPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void aCouplesReportOnPaper() {
        ShownMainWindow w;
        w.Compute();
        const ChartPicture picture = w.Get<ChartPictureWidget>("ImgBaZi")->Picture();
        const ReportCover cover = CoverOf(w.window->InputA(), w.window->InputB(), picture, QDate(2026, 12, 13));
        const QString pdf = QString::fromStdString(w.folder.Path("report.pdf"));
        QVERIFY(WriteReportPdf(*w.View(), cover, pdf));

        QCOMPARE(Info(pdf, "Title"), QStringLiteral("张三、李四 合婚报告"));
        QCOMPARE(Info(pdf, "Author"), kAppTitle);
        QVERIFY(!Info(pdf, "CreationDate").isEmpty());
        QVERIFY(Info(pdf, "Page size").contains(QStringLiteral("(A4)")));
        const int pages = Info(pdf, "Pages").toInt();
        QCOMPARE(pages, 5);
        // Every font embedded ("yes" in pdffonts' emb column).
        const QStringList fonts = Run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) QVERIFY2(font.contains(QStringLiteral(" yes ")), qPrintable(font));

        // The cover: both persons with their sex word and birth data as
        // entered, the date, above the report.
        const QString first = PageText(pdf, 1);
        const auto unspaced = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        for (const QString& text : {QStringLiteral("合婚报告"), QStringLiteral("乾造张三"), QStringLiteral("坤造李四"),
                                    QStringLiteral("公历1985年7月16日10时"), QStringLiteral("出生地：福建省-福州市"),
                                    QStringLiteral("报告日期：2026年12月13日")})
            QVERIFY2(unspaced(first).contains(text), qPrintable(text + u'\n' + first));
        QVERIFY(first.indexOf(QStringLiteral("报告日期")) < first.indexOf(QStringLiteral("甲命八字")));

        for (int page = 1; page <= pages; ++page) {
            const QString text = PageText(pdf, page);
            // The footer, on every page.
            QVERIFY2(text.contains(QStringLiteral("张三、李四 合婚报告")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("第 %1 页 / 共 %2 页").arg(page).arg(pages)), qPrintable(text));
            // A 大运 table with all its rows or none of it.
            const int tables = LinesStartingWith(text, QStringLiteral("大运 "));
            QCOMPARE(LinesStartingWith(text, QStringLiteral("起大运")), tables);
            QCOMPARE(LinesStartingWith(text, QStringLiteral("岁数")), tables);
            QCOMPARE(LinesStartingWith(text, QStringLiteral("年份")), tables);
            QCOMPARE(LinesStartingWith(text, QStringLiteral("藏干")), LinesStartingWith(text, QStringLiteral("乾造")) +
                                                                        LinesStartingWith(text, QStringLiteral("坤造")) -
                                                                        (page == 1 ? 2 : 0));
        }

        // The picture is drawn, not pasted as an image: no image in the file,
        // and at the cover's right the picture's red paper.
        QCOMPARE(Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts).size(), 2);
        QTemporaryDir png;
        Run(QStringLiteral("pdftoppm"), {"-png", "-r", "50", "-f", "1", "-l", "1", pdf, png.filePath("page")});
        const QImage page(png.filePath("page-1.png"));
        QVERIFY(!page.isNull());
        // A4 at 50 dpi is 413 × 585 pixels; the picture stands at the top
        // right, inside the margin, the report's text at its left.
        QVERIFY(PaperRed(page, QRect(345, 60, 20, 60)) > 0.5);
        QVERIFY(PaperRed(page, QRect(60, 60, 150, 60)) < 0.05);
    }

    void aTableIsNeverSplitAcrossPages() {
        // A table of five rows after more and more lines of text: wherever
        // the page ends, its rows share a page.
        QTemporaryDir folder;
        for (int before = 30; before <= 75; ++before) {
            QString text;
            for (int i = 0; i < before; ++i) text += QStringLiteral("第%1行正文\n").arg(i);
            text += QStringLiteral("起大运周岁：2岁\n");
            for (const char* head : {"大运", "岁数", "年份", "十神", "纳音"})
                text += QString::fromUtf8(head) + QStringLiteral(" 甲子  乙丑  丙寅  丁卯\n");
            text += QStringLiteral("结尾");
            QTextDocument report;
            report.setDefaultFont(FontNamed(kDefaultFontName, 12));
            report.setPlainText(text);
            const QString pdf = folder.filePath(QStringLiteral("table%1.pdf").arg(before));
            {
                QPdfWriter writer(pdf);
                writer.setResolution(300);
                QVERIFY(PaintReportPages(*PrintableCopy(report), ReportCover{}, writer));
            }
            const int pages = Info(pdf, "Pages").toInt();
            QVERIFY(pages >= 1);
            int withRows = 0;
            for (int page = 1; page <= pages; ++page) {
                const QString t = PageText(pdf, page);
                const int rows = LinesStartingWith(t, QStringLiteral("起大运")) + LinesStartingWith(t, QStringLiteral("大运")) +
                                 LinesStartingWith(t, QStringLiteral("岁数")) + LinesStartingWith(t, QStringLiteral("年份")) +
                                 LinesStartingWith(t, QStringLiteral("十神")) + LinesStartingWith(t, QStringLiteral("纳音"));
                QVERIFY2(rows == 0 || rows == 6, qPrintable(QStringLiteral("%1 lines before: %2 rows on page %3").arg(before).arg(rows).arg(page) + u'\n' + t));
                withRows += rows > 0;
            }
            QCOMPARE(withRows, 1);
        }
    }

    void aFileWithoutAReadableTrailerKeepsItsBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no trailer") << QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n");
        QTest::newRow("no info") << QByteArray("%PDF-1.4\ntrailer\n<<\n/Size 3\n/Root 1 0 R\n>>\nstartxref\n9\n%%EOF\n");
        QTest::newRow("info object missing")
            << QByteArray("%PDF-1.4\ntrailer\n<<\n/Size 3\n/Info 2 0 R\n/Root 1 0 R\n>>\nstartxref\n9\n%%EOF\n");
    }
    void aFileWithoutAReadableTrailerKeepsItsBytes() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(WithPdfAuthor(bytes, kAppTitle), bytes);
    }

    void theRowsOfATable_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("row");
        QTest::newRow("ten gods") << "      印          官          日元        官          " << true;
        QTest::newRow("pillars") << "乾造  乙丑        癸未        丙辰        癸巳 (日空子、丑)" << true;
        QTest::newRow("luck years") << "年份 1988  1998  2008  2018" << true;
        QTest::newRow("caption") << "起大运周岁：2岁 11个月 20天，每一交大运年 7月 6日起运(公历)。" << false;
        QTest::newRow("two columns") << "☆胎元：甲戌(山头火)  命宫：辛巳(白蜡金)" << false;
        QTest::newRow("indented reading") << "  ★丙火日主，其个性热情豪爽，自信好胜。" << false;
        QTest::newRow("empty") << "" << false;
    }
    void theRowsOfATable() {
        QFETCH(QString, line);
        QFETCH(bool, row);
        QCOMPARE(IsTableRow(line), row);
    }
};

QTEST_MAIN(ReportPagesTest)
#include "report_pages_test.moc"
