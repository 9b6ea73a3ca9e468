/*
 * A modeless window that chooses wedding days for a couple within a date range. Choose reads the
 * range boxes and asks RangeFault whether the range is usable; if so it fills choice_ through
 * ChooseDays. choice_.days holds one Verdict per day of the range, and choice_.ranked holds the
 * indices of the listed days. ShowDays turns the ranked days into table rows sorted by rank, marks
 * them in the calendar, and writes the count line or the fault. Clicking a calendar day explains
 * its verdict and selects its row. Each date cell stores its day index, so the rows can be found
 * again after the user re-sorts. CSV, print and PDF output all come from the current choice or
 * table.
 */
#include "app/tool_windows/TFrmHunQi.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/tool_windows/TFrmWnl.h"
#include "engine/base/file_util.h"
#include "engine/symbols/symbols.h"
#include "tools/wedding/text.h"
#include "widgets/dialog_controls.h"
#include "widgets/script/display_script.h"
#include "widgets/list_table.h"
#include "widgets/messages/message_box.h"
#include "widgets/messages/save_file_dialog.h"
#include "widgets/modeless_window.h"
#include "widgets/printing/table_printing.h"
#include "widgets/screen/palette_colours.h"

namespace {

using namespace wedding;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
QString Shown(const std::string& utf8) { return DisplayText(Q(utf8)); }

// Only year, month and day come from the QDate; the two trailing fields are set to 0.
CalDate CalDateOf(const QDate& d) {
    return {static_cast<int16_t>(d.year()), static_cast<int16_t>(d.month()), static_cast<int16_t>(d.day()), 0, 0};
}

QDate QDateOf(const CalDate& d) { return QDate(d.year, d.month, d.day); }

QDateEdit* DateBox(QWidget* parent, const char* name) {
    auto* box = Named(new QDateEdit(parent), name);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setCalendarPopup(true);
    // Both boxes are limited to the years wedding can handle.
    box->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
    return box;
}

// "新娘某某（属猪，喜用木、火）".
QString PersonText(const char* role, const Person& p, const QString& name) {
    // yearBranch picks the animal, and the first two useful elements are named. The name goes
    // through Typed, and ShowCouple also passes it as a kept string.
    return QString::fromUtf8(role) + Typed(name) +
           QStringLiteral("（属%1，喜用%2、%3）")
               .arg(QString::fromUtf8(sym::kAnimalNames[p.yearBranch]),
                    QString::fromUtf8(sym::kElementNames[p.usefulElements[0]]),
                    QString::fromUtf8(sym::kElementNames[p.usefulElements[1]]));
}

constexpr int kDayIndexRole = Qt::UserRole;  // on the date cell: the day's index in the choice

const QString kWhyHint = QStringLiteral("点日历中的一天，看它为何入选或不选。");

}  // namespace

TFrmHunQi* TFrmHunQi::Open(QWidget* owner, const Couple& couple, const QString& brideName, const QString& groomName) {
    // The couple is set on the window this call returns, and SetCouple runs Choose again with it.
    TFrmHunQi* window = OpenModeless<TFrmHunQi>(owner, [owner] { return new TFrmHunQi(owner); });
    window->SetCouple(couple, brideName, groomName);
    return window;
}

TFrmHunQi::TFrmHunQi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmHunQi"));
    setWindowTitle(QStringLiteral("婚期择吉"));
    // The window deletes itself when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    BuildControls();
    // The starting range comes from today. SetRange runs Choose once here with the default couple,
    // and SetCouple recomputes later.
    const DateRange range = DefaultRange(cal_, CalDateOf(QDate::currentDate()));
    SetRange(QDateOf(range.from), QDateOf(range.to));
    // The list and the count line are built texts: shown anew at a switch.
    connect(&ScriptSignals(), &DisplayScriptSignals::changed, this, [this] {
        ShowCouple();
        ShowDays();
    });
}

TFrmHunQi::~TFrmHunQi() = default;

void TFrmHunQi::BuildControls() {
    LblCouple = Named(new QLabel(this), "LblCouple");
    DtpFrom = DateBox(this, "DtpFrom");
    DtpTo = DateBox(this, "DtpTo");
    ChkWeekends = Named(new QCheckBox(QStringLiteral("只看周六、周日"), this), "ChkWeekends");
    ChkParents = Named(new QCheckBox(QStringLiteral("含妨翁姑、妨父母之月"), this), "ChkParents");
    // Any change to either date or either filter recomputes the whole choice.
    for (QDateEdit* box : {DtpFrom, DtpTo}) connect(box, &QDateEdit::dateChanged, this, &TFrmHunQi::Choose);
    for (QCheckBox* box : {ChkWeekends, ChkParents}) connect(box, &QCheckBox::toggled, this, &TFrmHunQi::Choose);
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(new QLabel(QStringLiteral("从"), this));
    inputs->addWidget(DtpFrom);
    inputs->addWidget(new QLabel(QStringLiteral("到"), this));
    inputs->addWidget(DtpTo);
    inputs->addSpacing(12);
    inputs->addWidget(ChkWeekends);
    inputs->addWidget(ChkParents);
    inputs->addStretch();

    LblCount = Named(new QLabel(this), "LblCount");
    const std::vector<std::string> captions = ColumnCaptions();
    GrdDays = Named(new QTableWidget(0, static_cast<int>(captions.size()), this), "GrdDays");
    KeepAsTyped(GrdDays);  // its cells are converted as they are made
    ShapeAsSortableList(*GrdDays);
    // The column is ignored; the date cell of the row gives the day.
    connect(GrdDays, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { GrdDaysDoubleClick(row); });

    CalDays = Named(new QCalendarWidget(this), "CalDays");
    CalDays->setGridVisible(true);
    connect(CalDays, &QCalendarWidget::clicked, this, &TFrmHunQi::CalDaysClick);
    LblWhy = Named(new QLabel(kWhyHint, this), "LblWhy");
    LblWhy->setWordWrap(true);
    LblWhy->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* side = new QVBoxLayout;
    side->addWidget(CalDays);
    side->addWidget(LblWhy, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(GrdDays, 1);
    middle->addLayout(side);

    auto* buttons = new QHBoxLayout;
    BtnCsv = AddButton(this, buttons, QStringLiteral("导出CSV"), "BtnCsv", &TFrmHunQi::BtnCsvClick);
    BtnPrint = AddButton(this, buttons, QStringLiteral("打印"), "BtnPrint", &TFrmHunQi::BtnPrintClick);
    BtnPdf = AddButton(this, buttons, QStringLiteral("导出PDF"), "BtnPdf", &TFrmHunQi::BtnPdfClick);
    buttons->addStretch();
    auto* close = Named(new QPushButton(QStringLiteral("关闭"), this), "BtnClose");
    // Without this, Enter in the dialog could press 关闭.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblCouple);
    layout->addLayout(inputs);
    layout->addWidget(LblCount);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(1100, 600);
}

void TFrmHunQi::SetCouple(const Couple& couple, const QString& brideName, const QString& groomName) {
    couple_ = couple;
    names_[0] = brideName;
    names_[1] = groomName;
    ShowCouple();
    Choose();
}

void TFrmHunQi::SetRange(const QDate& from, const QDate& to) {
    {
        const QSignalBlocker blockFrom(DtpFrom), blockTo(DtpTo);
        DtpFrom->setDate(from);
        DtpTo->setDate(to);
    }
    Choose();
}

void TFrmHunQi::ShowCouple() {
    ShowProgramText(LblCouple, PersonText("新娘", couple_.bride, names_[0]) + QStringLiteral("　") +
                                   PersonText("新郎", couple_.groom, names_[1]),
                    {names_[0], names_[1]});
}

void TFrmHunQi::Choose() {
    const CalDate from = CalDateOf(DtpFrom->date());
    const CalDate to = CalDateOf(DtpTo->date());
    // An empty fault means the range is usable. Otherwise choice_ is emptied, the calendar keeps
    // its old range, and the export buttons are disabled.
    fault_ = Q(RangeFault(cal_, from, to));
    choice_ = fault_.isEmpty()
                  ? ChooseDays(cal_, couple_, from, to, {ChkWeekends->isChecked(), ChkParents->isChecked()})
                  : Choice{};
    if (fault_.isEmpty()) CalDays->setDateRange(DtpFrom->date(), DtpTo->date());
    ShowDays();
    CalDaysClick(clicked_);  // the day clicked last, judged anew
}

void TFrmHunQi::ShowDays() {
    QStringList headers;
    for (const std::string& c : ColumnCaptions()) headers << Shown(c);
    GrdDays->setHorizontalHeaderLabels(headers);
    // With sorting on, every setItem would re-sort the table and scatter a row's cells, so the
    // table is filled unsorted and sorted once at the end.
    GrdDays->setSortingEnabled(false);
    GrdDays->clearContents();
    GrdDays->setRowCount(static_cast<int>(choice_.ranked.size()));
    for (int r = 0; r < static_cast<int>(choice_.ranked.size()); ++r) {
        const int index = choice_.ranked[r];
        const Verdict& v = choice_.days[index];
        const std::vector<std::string> cells = RowCells(cal_, v);
        for (int col = 0; col < kColumnCount; ++col) {
            auto* item = new QTableWidgetItem;
            // The rank is stored as a number, so it sorts by value: 10 comes after 9, not after 1.
            if (col == kRankColumn) item->setData(Qt::DisplayRole, v.rank);
            else item->setText(Shown(cells[col]));
            // The day's index is stored with the date cell, so it stays with the row after
            // sorting.
            if (col == kDateColumn) item->setData(kDayIndexRole, index);
            GrdDays->setItem(r, col, item);
        }
    }
    GrdDays->setSortingEnabled(true);
    GrdDays->sortByColumn(kRankColumn, Qt::AscendingOrder);
    MarkListedDays();
    ShowProgramText(LblCount, fault_.isEmpty() ? Q(SummaryLine(choice_)) : fault_);
    for (QPushButton* button : {BtnCsv, BtnPrint, BtnPdf}) button->setEnabled(fault_.isEmpty());
}

void TFrmHunQi::MarkListedDays() {
    // A null date clears the text formats of all dates, so days listed by an earlier choice lose
    // their mark.
    CalDays->setDateTextFormat(QDate(), QTextCharFormat());  // all formats cleared
    QTextCharFormat listed;
    listed.setFontWeight(QFont::Bold);
    listed.setForeground(ReadableOn(CalDays->palette(), QColor(0, 128, 0)));
    for (int i : choice_.ranked) CalDays->setDateTextFormat(QDateOf(choice_.days[i].day.date), listed);
}

// This relies on days holding one entry per consecutive day from the first. A day three days after
// the first gives index 3, and days outside the range give null.
const Verdict* TFrmHunQi::VerdictOf(const QDate& day) const {
    if (choice_.days.empty() || !day.isValid()) return nullptr;
    const qint64 index = QDateOf(choice_.days.front().day.date).daysTo(day);
    if (index < 0 || index >= static_cast<qint64>(choice_.days.size())) return nullptr;
    return &choice_.days[static_cast<std::size_t>(index)];
}

void TFrmHunQi::CalDaysClick(const QDate& day) {
    clicked_ = day;
    const Verdict* v = VerdictOf(day);
    ShowProgramText(LblWhy, v ? Q(VerdictLine(*v)) : kWhyHint);
    if (!v) return;
    for (int r = 0; r < GrdDays->rowCount(); ++r)
        if (&choice_.days[GrdDays->item(r, kDateColumn)->data(kDayIndexRole).toUInt()] == v) GrdDays->selectRow(r);
}

void TFrmHunQi::GrdDaysDoubleClick(int row) {
    const QTableWidgetItem* item = GrdDays->item(row, kDateColumn);
    if (!item) return;
    const CalDate& d = choice_.days[item->data(kDayIndexRole).toUInt()].day.date;
    // The day calendar is opened on this window's parent when there is one, otherwise on this
    // window, and is moved to the chosen day.
    TFrmWnl::Open(parentWidget() ? parentWidget() : this)->ShowDay(d.year, d.month, d.day);
}

void TFrmHunQi::BtnCsvClick() {
    const ChosenFile file = ChooseSaveFile(this, QStringLiteral("导出CSV"), {{QStringLiteral("CSV格式"), QStringLiteral(".csv")}});
    if (file.path.isEmpty()) return;
    // The CSV text is converted to the display script before it is written.
    const std::string csv = script::Convert(ListAsCsv(cal_, choice_, false), DisplayScript());
    if (!fileutil::WriteAtomically(QFile::encodeName(file.path).toStdString(), csv)) {
        Messages().Notice(this, QStringLiteral("无法写入文件：%1").arg(Typed(file.path)), QStringLiteral("错误"),
                          MessageIcon::Error);
        return;
    }
    Messages().Plain(this, QStringLiteral("已保存！"));
}

// The page is built from the texts the table shows, so printed and PDF output follow the current
// sort order and script.
std::unique_ptr<QTextDocument> TFrmHunQi::ListDocument() {
    TablePage page;
    page.title = windowTitle();
    page.lines = {LblCouple->text(), LblCount->text()};
    for (int col = 0; col < GrdDays->columnCount(); ++col) page.header << GrdDays->horizontalHeaderItem(col)->text();
    for (int r = 0; r < GrdDays->rowCount(); ++r) {
        QStringList cells;
        for (int col = 0; col < GrdDays->columnCount(); ++col) cells << GrdDays->item(r, col)->text();
        page.rows << cells;
    }
    return TableDocument(page);
}

// The temporary document lives until the end of the statement, which is long enough for
// PrintDocument to use it.
void TFrmHunQi::BtnPrintClick() { PrintDocument(*ListDocument(), this); }

void TFrmHunQi::BtnPdfClick() { ExportDocumentPdf(*ListDocument(), this); }
