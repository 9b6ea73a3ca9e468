/*
 * Runs the surname guessing game in an 8 × 8 grid, redrawn from game_ by ShowState after every
 * step. Each table of game_ fills the grid with its surnames, and the "有" and "没有" buttons pass
 * the answer to game_. Once game_ reports the game over, both answer buttons are disabled. The
 * surname numbered by the answers is then shown in the panel and in a message, or a warning if
 * that number names no surname. "重来" restarts game_ and enables the buttons again; the constructor
 * starts the first game through it.
 */
#include "app/tool_windows/TFrmTestName.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "widgets/script/display_script.h"
#include "widgets/messages/message_box.h"

namespace {

// ShowState places surname k at row k / 8, column k % 8, so surname::kTableSize must not exceed 8
// × 8 = 64.
constexpr int kGridSide = 8;
constexpr int kCellWidth = 45;
constexpr int kCellHeight = 30;

// A surname in the display script, as a surname is written (范 stays 范).
QString Surname(std::string_view name) {
    return QString::fromStdString(script::ConvertSurname(name, DisplayScript()));
}

}  // namespace

TFrmTestName::TFrmTestName(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTestName"));
    setWindowTitle(QStringLiteral("巧猜姓氏"));
    BuildControls();
    // This comes after BuildControls, because it enables the buttons and fills the grid that
    // BuildControls creates.
    BtnAgainClick();
}

void TFrmTestName::BuildControls() {
    strbjx = new QTableWidget(kGridSide, kGridSide, this);
    strbjx->setObjectName(QStringLiteral("strbjx"));
    KeepAsTyped(strbjx);  // surnames, converted as surnames when they are shown
    strbjx->horizontalHeader()->hide();
    strbjx->verticalHeader()->hide();
    strbjx->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    strbjx->verticalHeader()->setDefaultSectionSize(kCellHeight);
    strbjx->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strbjx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strbjx->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * strbjx->frameWidth();
    // The cells plus the frame on both sides: 8 × 45 = 360 pixels wide and 8 × 30 = 240 high, each
    // plus 2 × frameWidth. With the scroll bars off, this size shows every cell.
    strbjx->setFixedSize(kGridSide * kCellWidth + frame, kGridSide * kCellHeight + frame);
    for (int row = 0; row < kGridSide; ++row)
        for (int column = 0; column < kGridSide; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            strbjx->setItem(row, column, cell);
        }

    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setMinimumHeight(26);

    BtnYes = new QPushButton(QStringLiteral("有"), this);
    BtnYes->setObjectName(QStringLiteral("BtnYes"));
    // Enter answers "有": the other two buttons are not auto-default, so giving them focus does not
    // hand Enter to them.
    BtnYes->setDefault(true);
    BtnNo = new QPushButton(QStringLiteral("没有"), this);
    BtnNo->setObjectName(QStringLiteral("BtnNo"));
    BtnNo->setAutoDefault(false);
    auto* again = new QPushButton(QStringLiteral("重来"), this);
    again->setObjectName(QStringLiteral("BtnAgain"));
    again->setAutoDefault(false);
    connect(BtnYes, &QPushButton::clicked, this, &TFrmTestName::BtnYesClick);
    connect(BtnNo, &QPushButton::clicked, this, &TFrmTestName::BtnNoClick);
    connect(again, &QPushButton::clicked, this, &TFrmTestName::BtnAgainClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("回答下表中有否你的姓"), this));
    layout->addWidget(strbjx);
    layout->addWidget(Panel1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnYes);
    buttons->addWidget(BtnNo);
    buttons->addWidget(again);
    layout->addLayout(buttons);
    // The window takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFrmTestName::BtnAgainClick() {
    game_.Start();
    BtnYes->setEnabled(true);
    BtnNo->setEnabled(true);
    ShowState();
}

void TFrmTestName::BtnYesClick() {
    game_.Answer(true);
    ShowState();
}

void TFrmTestName::BtnNoClick() {
    game_.Answer(false);
    ShowState();
}

void TFrmTestName::ShowState() {
    if (!game_.Over()) {
        // TablesLeft counts down, so the label reads as tables still to come.
        ShowProgramText(Panel1, QStringLiteral("倒数 第%1 张表").arg(game_.TablesLeft()));
        const auto table = game_.Table();
        for (int k = 0; k < surname::kTableSize; ++k)
            strbjx->item(k / kGridSide, k % kGridSide)->setText(Surname(table[k]));
        // Focus moves to the grid only once an answer has been given, that is when fewer than
        // kTables tables are left.
        if (game_.TablesLeft() < surname::kTables) strbjx->setFocus();
        return;
    }
    BtnYes->setEnabled(false);
    BtnNo->setEnabled(false);
    // An empty name means the answers spell a number with no surname, and no result is shown.
    const std::string_view name = surname::SurnameOf(game_.Number());
    if (name.empty()) {
        Messages().Notice(this, QStringLiteral("你的姓不在本字库中!"), QStringLiteral("意外"), MessageIcon::Warning);
        return;
    }
    // The prefix is converted as ordinary text, but the name goes through Surname so it is
    // converted as a surname.
    const QString result = DisplayText(QStringLiteral("你姓:")) + Surname(name);
    ShowProgramText(Panel1, result);
    Messages().Notice(this, result, QStringLiteral("猜中"), MessageIcon::Information);
}
