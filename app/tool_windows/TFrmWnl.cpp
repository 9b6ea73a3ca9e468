/*
 * A perpetual calendar for the years from wnl::kFirstYear to wnl::kLastYear. A year box with
 * up-down buttons, boxes for month, day, hour and minute, and a solar-term checkbox pick a moment.
 * Redraw checks that moment, lets wnl::LayOutMonth lay out its month from cal_, and passes the
 * result to the painted sheet and to the side labels and memos. shown_ keeps the last moment that
 * passed the check. sheet_ keeps its layout, which the sheet view reads through a pointer. The
 * month buttons step from shown_, a click on a day cell picks that day, and the year box also
 * takes effect when left by Tab or by mouse.
 */
#include "app/tool_windows/TFrmWnl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "widgets/script/display_script.h"
#include "widgets/UpDownButtons.h"
#include "widgets/fonts.h"
#include "widgets/messages/message_box.h"
#include "widgets/modeless_window.h"

namespace {

const QColor kPaleYellow(255, 255, 200);
const QColor kWeekdayGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kDayBlue(0, 0, 255);
const QColor kMarkerGreen(0, 128, 0);

// The sheet is drawn in design pixels of 450 × 330: 7 × 7 cells of 64 × 47.
constexpr int kSheetWidth = 450;
constexpr int kSheetHeight = 330;
// Integer division leaves the remainder unused: 7 × 64 = 448, a 2-pixel strip on the right, and 7
// × 47 = 329, one pixel at the bottom.
constexpr int kCellWidth = kSheetWidth / wnl::kColumns;
constexpr int kCellHeight = kSheetHeight / wnl::kRows;

// Both Redraw and EdtYearEnter show this message.
const QString kYearRange = QStringLiteral("年份在1900-2050之间");

// The sheet's font at a size in points, held in pixels (at 96 dots per
// inch) so the texts keep their place in the cells on every screen.
QFont SheetFont(int points) {
    QFont font = FontNamed(kDefaultFontName, points);
    // The integer division rounds down: 9 points give 12 pixels, 10 give 13, 14 give 18.
    font.setPixelSize(points * 4 / 3);
    return font;
}

// The sheet font at a size, made smaller, as far as it stays legible, until
// the text fits a cell with a little room on both sides ("闰十一月初五" is six
// characters wide, more than a cell holds at the lunar texts' size).
QFont FittingFont(int points, const QString& text) {
    // kRoom is 64 − 4 = 60 pixels. The loop shrinks one pixel at a time and stops at 7 pixels even
    // if the text is still too wide.
    constexpr int kRoom = kCellWidth - 4, kSmallestPixels = 7;
    QFont font = SheetFont(points);
    while (font.pixelSize() > kSmallestPixels && QFontMetrics(font).horizontalAdvance(text) > kRoom)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A text of the calendar in the display script.
QString Text(const std::string& utf8) { return DisplayText(QString::fromStdString(utf8)); }

QComboBox* NumberBox(QWidget* parent, const char* name, int first, int last, const QString& unit) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Item index is value minus first, which SetMoment and MomentInBoxes rely on: month index =
    // month − 1, hour index = hour.
    for (int i = first; i <= last; ++i) box->addItem(QString::number(i) + unit);
    box->setMaxVisibleItems(16);
    return box;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name, int lines) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setFont(SheetFont(10));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int margins = 2 * (memo->frameWidth() + static_cast<int>(memo->document()->documentMargin()));
    // The height is lines × line spacing, plus frame and document margin on both sides, plus 6.
    // With the scroll bars off, text beyond those lines is cut off.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + margins + 6);
    return memo;
}

// The current local time, within the calendar's years.
CalDate Now() {
    const QDateTime now = QDateTime::currentDateTime();
    // Only the year is clamped; the month, day and time are kept as the clock gives them.
    const int year = std::clamp(now.date().year(), wnl::kFirstYear, wnl::kLastYear);
    return {static_cast<int16_t>(year), static_cast<int16_t>(now.date().month()),
            static_cast<int16_t>(now.date().day()), static_cast<int16_t>(now.time().hour()),
            static_cast<int16_t>(now.time().minute())};
}

}  // namespace

// The month sheet: weekday names on top, then the days with their lunar
// dates, the selected day framed. Painted as vectors, so it stays sharp at
// any device pixel ratio.
class MonthSheetView : public QWidget {
public:
    explicit MonthSheetView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Img1"));
        // The widget is fixed at the design size, so Cell's pixel rectangles and Img1Click's
        // division match the widget's own coordinates.
        setFixedSize(kSheetWidth, kSheetHeight);
        setFont(SheetFont(9));
    }

    void Show(const wnl::MonthSheet& sheet, int selectedDay) {
        // Only the address is kept. TFrmWnl passes its member sheet_, which is reassigned in place
        // by each Redraw, so the pointer stays valid.
        sheet_ = &sheet;
        selectedDay_ = selectedDay;
        update();
    }

    // TFrmWnl sets this to Img1Click; x and y are in widget pixels.
    std::function<void(int x, int y)> leftClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, kSheetWidth, kSheetHeight, kPaleYellow);
        p.setPen(Qt::black);
        // Six inner lines each way split the sheet into 7 rows and 7 columns; no outer border is
        // drawn.
        for (int k = 1; k <= 6; ++k) {
            p.drawLine(0, k * kCellHeight, kSheetWidth, k * kCellHeight);
            p.drawLine(k * kCellWidth, 0, k * kCellWidth, kSheetHeight);
        }
        p.setFont(SheetFont(13));
        for (int column = 0; column < wnl::kColumns; ++column) {
            // Columns 0 to 4 have green heads, the last two red.
            p.setPen(column < 5 ? kWeekdayGreen : kRed);
            p.drawText(Cell(0, column), Qt::AlignCenter, Text(wnl::WeekdayHead(column)));
        }
        // Before the first Show, only the grid and the weekday heads are painted.
        if (!sheet_) return;
        for (const wnl::DayCell& d : sheet_->days) PaintDay(p, d);
    }

    void mousePressEvent(QMouseEvent* event) override {
        // Only a left press with a handler set is passed on.
        if (event->button() == Qt::LeftButton && leftClick)
            leftClick(event->position().toPoint().x(), event->position().toPoint().y());
    }

private:
    static QRect Cell(int row, int column) {
        return {column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight};
    }

    void PaintDay(QPainter& p, const wnl::DayCell& d) const {
        const QRect cell = Cell(d.row, d.column);
        const QRect upper(cell.x(), cell.y(), kCellWidth, kCellHeight / 2);
        const QRect lower(cell.x(), cell.y() + kCellHeight / 2, kCellWidth, kCellHeight / 2);
        p.setPen(d.termDay ? kRed : kDayBlue);
        // A term day's upper text is red and starts at 10 points, any other day's is blue and
        // starts at 14. Both are shrunk to fit the cell.
        p.setFont(FittingFont(d.termDay ? 10 : 14, Text(d.upper)));
        p.drawText(upper, Qt::AlignCenter, Text(d.upper));
        p.setFont(FittingFont(9, Text(d.lower)));
        p.drawText(lower, Qt::AlignCenter, Text(d.lower));
        if (d.day == selectedDay_) {
            QPen marker(kMarkerGreen, 3, Qt::DashLine);
            p.setPen(marker);
            p.setBrush(Qt::NoBrush);
            // The inset keeps the 3-pixel dashed frame inside the cell's grid lines.
            p.drawRect(cell.adjusted(2, 2, -1, -1));
        }
    }

    const wnl::MonthSheet* sheet_ = nullptr;
    int selectedDay_ = 0;
};

TFrmWnl* TFrmWnl::Open(QWidget* owner) {
    // owner is captured by value, so the lambda does not depend on Open's frame.
    return OpenModeless<TFrmWnl>(owner, [owner] { return new TFrmWnl(owner); });
}

TFrmWnl::TFrmWnl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmWnl"));
    setWindowTitle(QStringLiteral("澄岚万年历(1900-2050年)"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The pale yellow sheet with its own dark text, whatever the desktop's
    // palette: a dark theme's near-white labels would vanish on it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kPaleYellow);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    BuildControls();
    // SetMoment fills the boxes with their signals blocked, so the single Redraw after it draws
    // the sheet once.
    SetMoment(Now());
    Redraw();
    // The painted sheet follows a switch of the display script.
    connect(&ScriptSignals(), &DisplayScriptSignals::changed, Img1, qOverload<>(&QWidget::update));
}

TFrmWnl::~TFrmWnl() = default;

void TFrmWnl::BuildControls() {
    EdtYear = new QLineEdit(this);
    EdtYear->setObjectName(QStringLiteral("EdtYear"));
    EdtYear->setMaxLength(4);
    EdtYear->setFixedWidth(48);
    // Position 0 is wnl::kFirstYear; UdYearClick adds kFirstYear back to a position.
    UdYear = new UpDownButtons(0, wnl::kLastYear - wnl::kFirstYear, this);
    UdYear->setObjectName(QStringLiteral("UdYear"));
    cbom = NumberBox(this, "cbom", 1, 12, QStringLiteral("月"));
    cbod = NumberBox(this, "cbod", 1, 31, QStringLiteral("日"));
    cbos = NumberBox(this, "cbos", 0, 23, QStringLiteral("时"));
    cbomin = NumberBox(this, "cbomin", 0, 59, QStringLiteral("分"));
    chkjq = new QCheckBox(QStringLiteral("节气换月"), this);
    chkjq->setObjectName(QStringLiteral("chkjq"));
    // Checked by default; the state is passed to LayOutMonth on every Redraw.
    chkjq->setChecked(true);
    Img1 = new MonthSheetView(this);
    Img1->leftClick = [this](int x, int y) { Img1Click(x, y); };
    labtitle = new QLabel(this);
    labtitle->setObjectName(QStringLiteral("labtitle"));
    labtitle->setFont(SheetFont(14));
    labxiao = new QLabel(this);
    labxiao->setObjectName(QStringLiteral("labxiao"));
    labxiao->setFont(SheetFont(14));
    memjie1 = Memo(this, "memjie1", 1);
    memjie2 = Memo(this, "memjie2", 1);
    memgz = Memo(this, "memgz", 4);
    auto* previous = new QPushButton(QStringLiteral("上一月"), this);
    previous->setObjectName(QStringLiteral("BitBtn2"));
    auto* next = new QPushButton(QStringLiteral("下一月"), this);
    next->setObjectName(QStringLiteral("BitBtn1"));
    auto* now = new QPushButton(QStringLiteral("当前时间"), this);
    now->setObjectName(QStringLiteral("sbtnnow"));
    // Enter belongs to the year box, not to a button.
    for (QPushButton* b : {previous, next, now}) b->setAutoDefault(false);

    connect(UdYear, &UpDownButtons::Clicked, this, &TFrmWnl::UdYearClick);
    connect(EdtYear, &QLineEdit::returnPressed, this, &TFrmWnl::EdtYearEnter);
    // The filter catches the year box losing focus, handled in eventFilter.
    EdtYear->installEventFilter(this);
    for (QComboBox* box : {cbom, cbod, cbos, cbomin})
        connect(box, &QComboBox::currentIndexChanged, this, &TFrmWnl::Redraw);
    connect(chkjq, &QCheckBox::toggled, this, &TFrmWnl::Redraw);
    connect(previous, &QPushButton::clicked, this, &TFrmWnl::BitBtn2Click);
    connect(next, &QPushButton::clicked, this, &TFrmWnl::BitBtn1Click);
    connect(now, &QPushButton::clicked, this, &TFrmWnl::SbtnnowClick);

    auto* inputs = new QHBoxLayout;
    inputs->setSpacing(4);
    inputs->addWidget(EdtYear);
    inputs->addWidget(UdYear);
    inputs->addWidget(new QLabel(QStringLiteral("年"), this));
    for (QWidget* w : {static_cast<QWidget*>(cbom), static_cast<QWidget*>(cbod), static_cast<QWidget*>(cbos),
                       static_cast<QWidget*>(cbomin)})
        inputs->addWidget(w);
    inputs->addSpacing(8);
    inputs->addWidget(chkjq);
    inputs->addStretch();

    auto* side = new QVBoxLayout;
    side->addWidget(labtitle);
    side->addWidget(labxiao);
    side->addWidget(new QLabel(QStringLiteral("本月节气"), this));
    side->addWidget(memjie1);
    side->addWidget(memjie2);
    side->addWidget(new QLabel(QStringLiteral("四柱"), this));
    side->addWidget(memgz);
    side->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addStretch();
    buttons->addWidget(now);

    auto* grid = new QGridLayout(this);
    grid->addLayout(inputs, 0, 0, 1, 2);
    grid->addWidget(Img1, 1, 0);
    grid->addLayout(side, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 150);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TFrmWnl::SetMoment(const CalDate& moment) {
    // Only the combo boxes are blocked; nothing here is connected to the year box's text. The
    // caller must call Redraw itself.
    const QSignalBlocker blockMonth(cbom), blockDay(cbod), blockHour(cbos), blockMinute(cbomin);
    EdtYear->setText(QString::number(moment.year));
    cbom->setCurrentIndex(moment.month - 1);
    cbod->setCurrentIndex(moment.day - 1);
    cbos->setCurrentIndex(moment.hour);
    cbomin->setCurrentIndex(moment.minute);
}

CalDate TFrmWnl::MomentInBoxes() const {
    bool isNumber = false;
    // A year that is not a number goes on as 0 and is judged by CheckMoment.
    const int year = EdtYear->text().toInt(&isNumber);  // not a number counts as 0
    return {static_cast<int16_t>(isNumber ? year : 0), static_cast<int16_t>(cbom->currentIndex() + 1),
            static_cast<int16_t>(cbod->currentIndex() + 1), static_cast<int16_t>(cbos->currentIndex()),
            static_cast<int16_t>(cbomin->currentIndex())};
}

void TFrmWnl::Redraw() {
    const CalDate moment = MomentInBoxes();
    // A fault returns before anything is stored, so shown_, sheet_ and UdYear keep the last good
    // moment while the boxes hold the rejected one.
    switch (wnl::CheckMoment(moment)) {
    case wnl::MomentFault::YearOutOfRange:
        Messages().Notice(this, kYearRange, QStringLiteral("年份不对"), MessageIcon::Error);
        return;
    case wnl::MomentFault::DayBeyondMonth:
        Messages().Notice(this, QStringLiteral("不存在这个日期，请重新输入！"), QStringLiteral("日期不对"),
                          MessageIcon::Information);
        return;
    case wnl::MomentFault::None: break;
    }
    // This keeps the up-down buttons in step with a year typed in the box.
    UdYear->SetPosition(moment.year - wnl::kFirstYear);
    shown_ = moment;
    // sheet_ is reassigned in place, so the address Img1 holds stays valid.
    sheet_ = wnl::LayOutMonth(cal_, moment, chkjq->isChecked());
    Img1->Show(sheet_, moment.day);
    ShowProgramText(labtitle, QString::fromStdString(sheet_.title));
    ShowProgramText(labxiao, QString::fromStdString(sheet_.animal));
    ShowProgramText(memjie1, QString::fromStdString(sheet_.firstTerm));
    ShowProgramText(memjie2, QString::fromStdString(sheet_.secondTerm));
    ShowProgramText(memgz, QString::fromStdString(sheet_.pillarsText));
}

void TFrmWnl::UdYearClick(int position) {
    EdtYear->setText(QString::number(position + wnl::kFirstYear));
    Redraw();
}

void TFrmWnl::EdtYearEnter() {
    bool isNumber = false;
    const int year = EdtYear->text().toInt(&isNumber);
    // Only a number within the calendar's years reaches Redraw. Any other text leaves the sheet as
    // it was and puts focus back in the box.
    if (isNumber && year >= wnl::kFirstYear && year <= wnl::kLastYear) {
        Redraw();
        return;
    }
    Messages().Notice(this, kYearRange, QStringLiteral("错误"), MessageIcon::Error);
    EdtYear->setFocus();
}

// A year typed and left with Tab or a click counts as entered with Enter,
// so that the box never says what the sheet does not show.
bool TFrmWnl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EdtYear && event->type() == QEvent::FocusOut &&
        EdtYear->text() != QString::number(shown_.year)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost for other reasons, such as another window becoming active, leaves the typed
        // text uncommitted.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
            EdtYearEnter();
    }
    // The base result is returned, so the focus event still reaches the year box.
    return QDialog::eventFilter(watched, event);
}

void TFrmWnl::ShowMonthStart(int year, int month) { ShowDay(year, month, 1); }

void TFrmWnl::ShowDay(int year, int month, int day) {
    // Hour and minute are taken from the boxes, so a change of day keeps the time shown.
    CalDate moment = MomentInBoxes();
    moment.year = static_cast<int16_t>(year);
    moment.month = static_cast<int16_t>(month);
    moment.day = static_cast<int16_t>(day);
    SetMoment(moment);
    Redraw();
}

void TFrmWnl::BitBtn2Click() {
    // January of the first year has no month before it; BitBtn1Click stops likewise at December of
    // the last year.
    if (shown_.year == wnl::kFirstYear && shown_.month == 1) return;
    // From January the step goes to December of the year before.
    if (shown_.month == 1) ShowMonthStart(shown_.year - 1, 12);
    else ShowMonthStart(shown_.year, shown_.month - 1);
}

void TFrmWnl::BitBtn1Click() {
    if (shown_.year == wnl::kLastYear && shown_.month == 12) return;
    if (shown_.month == 12) ShowMonthStart(shown_.year + 1, 1);
    else ShowMonthStart(shown_.year, shown_.month + 1);
}

void TFrmWnl::SbtnnowClick() {
    SetMoment(Now());
    Redraw();
}

void TFrmWnl::Img1Click(int x, int y) {
    // Only the 7 × 7 cells count; the strip beyond the last column is no cell.
    if (x < 0 || y < 0 || x / kCellWidth >= wnl::kColumns || y / kCellHeight >= wnl::kRows) return;
    // Row 0 holds the weekday heads, so kColumns is subtracted to count cells from the first day
    // row. A click at (130, 100) gives column 2 and row 2, so cell 2 × 7 + 2 − 7 = 9. With
    // firstColumn 3, that is index 6, day 7. Clicks on the heads give negative cells.
    const int cell = (y / kCellHeight) * wnl::kColumns + x / kCellWidth - wnl::kColumns;
    // Leading empty cells, trailing ones and the heads all fall outside firstColumn to firstColumn
    // + daysInMonth − 1.
    if (cell < sheet_.firstColumn || cell >= sheet_.firstColumn + sheet_.daysInMonth) return;
    // With the day box blocked, its change does not trigger a Redraw of its own; the single Redraw
    // below draws the new day.
    const QSignalBlocker blockDay(cbod);
    cbod->setCurrentIndex(cell - sheet_.firstColumn);
    Redraw();
}
