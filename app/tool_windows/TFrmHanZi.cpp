/*
 * A dialog for names and the five elements, drawing on a stroke table file whose path comes from
 * the program folder. The name box and the single-character box limit their input by GBK byte
 * count. "求五格" asks CHanZi for the name grids, and "计算" asks it for one character's stroke count.
 * "字库查找" lists the table's characters for the chosen element. Every output goes into the memo
 * through ShowProgramText, with the user's own text passed as kept strings so they appear as
 * typed. Each click makes its own CHanZi from strokeFile_, so no CHanZi state lasts from one click
 * to the next.
 */
#include "app/tool_windows/TFrmHanZi.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/dialog_controls.h"
#include "widgets/script/display_script.h"
#include "widgets/RadioGroup.h"
#include "widgets/gbk_input_limit.h"
#include "widgets/messages/message_box.h"
#include "engine/base/file_util.h"
#include "tools/CHanZi.h"
#include "tools/name_grids.h"
#include "tools/stroke_file.h"
#include "widgets/paste_guard.h"

namespace {

constexpr std::size_t kNameBytes = 8;  // at most four characters
constexpr std::size_t kWordBytes = 2;  // one character

QLineEdit* Edit(QWidget* parent, const char* name, std::size_t maxBytes) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The limit counts GBK bytes, not QChars, so eight bytes allow four two-byte characters.
    LimitToGbkBytes(*edit, maxBytes);
    return edit;
}

}  // namespace

TFrmHanZi::TFrmHanZi(const std::string& programFolder, QWidget* parent)
    : QDialog(parent), strokeFile_(strokes::StrokeFilePath(programFolder)) {
    setObjectName(QStringLiteral("FrmHanZi"));
    setWindowTitle(QStringLiteral("姓名与五行"));
    BuildControls();
    LedtName->setFocus();
    // An unreadable file brings only a warning and the dialog still opens. After that, "求五格" and
    // "计算" report their own failures through ShowFailure.
    if (!fileutil::ReadableFile(strokeFile_))
        Messages().Notice(this, QString::fromUtf8(strokes::kStrokeFileMissing), kAppTitle, MessageIcon::Warning);
}

void TFrmHanZi::BuildControls() {
    RdoDang = new QRadioButton(QStringLiteral("单姓"), this);
    RdoDang->setObjectName(QStringLiteral("RdoDang"));
    RdoFu = new QRadioButton(QStringLiteral("复姓"), this);
    RdoFu->setObjectName(QStringLiteral("RdoFu"));
    auto* surnameKind = new QButtonGroup(this);
    surnameKind->addButton(RdoDang);
    surnameKind->addButton(RdoFu);
    // Single surname is the default; its checked state is passed to CalcGrids as the surname flag.
    RdoDang->setChecked(true);
    LedtName = Edit(this, "LedtName", kNameBytes);
    auto* grids = Button(this, "Btowg", QStringLiteral("求五格"));

    RgpElement = new RadioGroup(QStringLiteral("五行"),
                                {QStringLiteral("水"), QStringLiteral("木"), QStringLiteral("火"),
                                 QStringLiteral("土"), QStringLiteral("金")},
                                5, this);
    RgpElement->setObjectName(QStringLiteral("RgpElement"));
    // The first item, 水, is chosen from the start, so a search always has an element.
    RgpElement->SetItemIndex(0);
    auto* search = Button(this, "BtoSearch", QStringLiteral("字库查找"));

    LedtWord = Edit(this, "LedtWord", kWordBytes);
    LedtWord->setMaximumWidth(60);
    auto* word = Button(this, "BtoWord", QStringLiteral("计算"));

    Memo1 = new QPlainTextEdit(this);
    GuardPaste(*Memo1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMinimumSize(420, 260);

    connect(grids, &QPushButton::clicked, this, &TFrmHanZi::BtowgClick);
    connect(word, &QPushButton::clicked, this, &TFrmHanZi::BtoWordClick);
    // Enter in a box runs its button; the name is what one types first.
    connect(LedtName, &QLineEdit::returnPressed, this, &TFrmHanZi::BtowgClick);
    connect(LedtWord, &QLineEdit::returnPressed, this, &TFrmHanZi::BtoWordClick);
    connect(search, &QPushButton::clicked, this, &TFrmHanZi::BtoSearchClick);

    auto* layout = new QGridLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(RdoDang);
    nameRow->addWidget(RdoFu);
    nameRow->addWidget(new QLabel(QStringLiteral("姓名"), this));
    nameRow->addWidget(LedtName);
    nameRow->addWidget(grids);
    layout->addLayout(nameRow, 0, 0);
    auto* wordRow = new QHBoxLayout;
    wordRow->addWidget(new QLabel(QStringLiteral("单字"), this));
    wordRow->addWidget(LedtWord);
    wordRow->addWidget(word);
    wordRow->addStretch();
    layout->addLayout(wordRow, 1, 0);
    auto* elementRow = new QHBoxLayout;
    elementRow->addWidget(RgpElement);
    elementRow->addWidget(search);
    layout->addLayout(elementRow, 2, 0);
    layout->addWidget(Memo1, 3, 0);
}

void TFrmHanZi::ShowFailure(const std::string& message) {
    Messages().Notice(this, QString::fromStdString(message), QStringLiteral("错误"), MessageIcon::Error);
}

void TFrmHanZi::BtowgClick() {
    // Both the grids and any failure message come from this CHanZi, which lives only until this
    // click returns.
    CHanZi hanzi(strokeFile_);
    NameGrids grids;
    const std::string name = LedtName->text().toStdString();
    if (!hanzi.CalcGrids(RdoDang->isChecked(), name, grids)) {
        ShowFailure(hanzi.LastMessage());
        return;
    }
    // The name stays as typed, in the whole and character by character.
    QStringList kept{QString::fromStdString(name)};
    // The kept list holds the whole name and then each of its QChars. For example, "张三" keeps
    // {"张三", "张", "三"}, so the name stays as typed wherever it appears in the grid text.
    for (QChar c : kept.front()) kept << c;
    ShowProgramText(Memo1, QString::fromStdString(GridText(name, grids)), kept);
}

void TFrmHanZi::BtoWordClick() {
    CHanZi hanzi(strokeFile_);
    const std::string word = LedtWord->text().toStdString();
    const int count = hanzi.StrokesOf(word);
    // A count of 0 is taken as failure, and CHanZi's last message explains why.
    if (count == 0) {
        ShowFailure(hanzi.LastMessage());
        return;
    }
    ShowProgramText(Memo1, QString::fromStdString(CharacterText(word, count)), {QString::fromStdString(word)});
}

void TFrmHanZi::BtoSearchClick() {
    // The characters of the stroke table stay as the table has them, so that
    // each can be looked up again; the heading line is converted.
    const QString list = QString::fromStdString(ListByElement(strokeFile_, RgpElement->ItemIndex()));
    // indexOf gives -1 when the text has no newline, and max turns that into 0, so the whole list
    // is kept. Otherwise mid starts at the newline. For example, "标题\n甲乙" keeps "\n甲乙", and only
    // the heading line is converted.
    const qsizetype headingEnd = std::max<qsizetype>(0, list.indexOf(u'\n'));
    ShowProgramText(Memo1, list, {list.mid(headingEnd)});
}
