// The chart picture beside the report, checked on its painted pixels: the
// picture is painted once with a couple and once without, and every pixel
// that differs belongs to a text. At the window's sizes on a 1366 × 768
// screen, maximised on a 1920 × 1080 one, at twice the pixels (a desktop
// scaled to 200 %) and at the smallest the window allows, each such pixel
// lies on the paper: clear of the brush stroke, the red and gold frame and
// the rolls. The two persons' columns never touch.
//
// With MARIVO_PICTURE_PNG=<folder> the test saves each picture as a PNG.
#include <QImage>
#include <QTest>
#include <algorithm>

#include "app/main/ChartPictureWidget.h"
#include "shown_main_window.h"
#include "widgets/chart_picture/chart_picture_painting.h"
#include "widgets/chart_picture/festive_background.h"
#include "widgets/fonts.h"

namespace {

QImage Painted(ChartPictureWidget& picture, qreal ratio) {
    QImage image(picture.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    picture.render(&image);
    return image;
}

// The pixels (in the picture's own units) where the two images differ.
std::vector<QPointF> Differences(const QImage& a, const QImage& b) {
    std::vector<QPointF> points;
    const qreal ratio = a.devicePixelRatio();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) points.emplace_back((x + 0.5) / ratio, (y + 0.5) / ratio);
    return points;
}

}  // namespace

class ChartPictureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void theTextsStandOnThePaper_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("ratio");
        // The window's client area on each screen, its frame and the
        // desktop's panel left out.
        QTest::newRow("1366x768") << QSize(1366, 700) << 1.0;
        QTest::newRow("1920x1080 maximised") << QSize(1920, 1020) << 1.0;
        QTest::newRow("1366x768 at 200%") << QSize(1366, 700) << 2.0;
        QTest::newRow("smallest") << QSize(400, 300) << 1.0;
    }
    void theTextsStandOnThePaper() {
        QFETCH(QSize, window);
        QFETCH(qreal, ratio);
        ShownMainWindow w;
        w.Compute();
        w.window->resize(window);
        auto* picture = w.Get<ChartPictureWidget>("ImgBaZi");
        QTRY_VERIFY(picture->height() >= picture->minimumHeight());
        const ChartPicture couple = picture->Picture();
        QVERIFY(couple.valid);

        const QImage written = Painted(*picture, ratio);
        picture->SetPicture({});
        const QImage blank = Painted(*picture, ratio);
        picture->SetPicture(couple);
        if (const QString folder = qEnvironmentVariable("MARIVO_PICTURE_PNG"); !folder.isEmpty())
            written.save(folder + u'/' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + ".png");

        const QSizeF size = picture->size();
        const QRectF paper = FestiveWritingArea(size), stroke = FestiveStrokeBounds(size);
        const std::vector<QPointF> ink = Differences(written, blank);
        QVERIFY2(ink.size() > 500, "the texts are painted");
        for (const QPointF& point : ink) {
            QVERIFY2(!stroke.contains(point), qPrintable(QStringLiteral("on the stroke at %1,%2").arg(point.x()).arg(point.y())));
            QVERIFY2(paper.contains(point), qPrintable(QStringLiteral("off the paper at %1,%2").arg(point.x()).arg(point.y())));
        }
        // 甲命's column (the first six texts) left of 乙命's, apart.
        const std::vector<PictureText> texts = LayOutChartPicture(couple, size, kDefaultFontName);
        QCOMPARE(texts.size(), size_t{13});
        double rightOfA = 0, leftOfB = size.width();
        for (size_t i = 0; i < 6; ++i) rightOfA = std::max(rightOfA, texts[i].box.right());
        for (size_t i = 6; i < 12; ++i) leftOfB = std::min(leftOfB, texts[i].box.left());
        QVERIFY(rightOfA < leftOfB);
        // The pillars in the designed size wherever there is room for them.
        if (window.height() >= 700) QCOMPARE(texts[2].font.pixelSize(), 21);
    }
};

QTEST_MAIN(ChartPictureTest)
#include "chart_picture_test.moc"
