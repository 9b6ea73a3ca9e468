/*
 * Edits the lines placed at the end of a report, kept in dat/EndInfo.txt under the program folder,
 * and the endinfo flag in the settings file's set section. The constructor builds the controls,
 * and FormShow then fills them from the file and the flag. 确定 writes the text file first and the
 * flag second, and it closes the dialog only when both writes succeed.
 */
#include "app/options/TFrmEndfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "widgets/dialog_controls.h"
#include "widgets/memo_text.h"
#include "widgets/messages/message_box.h"
#include "widgets/messages/write_failure.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"
#include "widgets/paste_guard.h"
#include "widgets/gbk_input_limit.h"
#include "widgets/screen/palette_colours.h"

TFrmEndfo::TFrmEndfo(const std::string& programFolder, IniFile& settings, QWidget* parent)
    : QDialog(parent), textFile_(fileutil::Join(programFolder, "dat/EndInfo.txt")), settings_(settings) {
    setObjectName(QStringLiteral("FrmEndfo"));
    setWindowTitle(QStringLiteral("编辑尾部信息"));
    BuildControls();
    FormShow();
}

void TFrmEndfo::BuildControls() {
    auto* heading = new QLabel(QStringLiteral("命稿尾部信息"), this);
    SetTextColour(*heading, Qt::blue);
    Memo1 = Named(new QPlainTextEdit(this), "Memo1");
    GuardPaste(*Memo1);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setMinimumSize(420, 220);
    ChkAuto = Named(new QCheckBox(QStringLiteral("加入到命稿尾部"), this), "ChkAuto");

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ChkAuto);
    bottom->addStretch();
    AddButton(this, bottom, QStringLiteral("确定"), "Btnok", &TFrmEndfo::BtnokClick);
    AddButton(this, bottom, QStringLiteral("取消"), "Btncancel", &TFrmEndfo::BtncancelClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(Memo1);
    layout->addLayout(bottom);
}

void TFrmEndfo::FormShow() {
    std::string bytes;
    // A missing file starts the memo blank with no message; a file that exists but cannot be read
    // also starts blank, with an error. The bytes are GBK and are converted to UTF-8, with CRLF
    // line ends removed.
    if (fileutil::ReadAll(textFile_, bytes))
        Memo1->setPlainText(FromCrLf(gbk::ToUtf8(bytes)));
    else if (fileutil::Exists(textFile_))
        Messages().Notice(this, QStringLiteral("无法读取文件dat/EndInfo.txt，命稿结尾信息从空白开始。"),
                          QStringLiteral("错误"), MessageIcon::Error);
    ChkAuto->setChecked(settings_.ReadBool("set", "endinfo", false));
}

void TFrmEndfo::BtnokClick() {
    // Only a fully empty memo is refused; text made only of spaces passes this check.
    if (Memo1->toPlainText().isEmpty()) {
        Messages().Notice(this, QStringLiteral("输入不能为空"), QStringLiteral("信息"), MessageIcon::Information);
        Memo1->setFocus();
        return;
    }
    // Text that GBK cannot hold is refused before anything is written.
    if (!StorableInGbk(this, {Memo1->toPlainText()})) return;
    // When the text file fails, the flag is left as it was and the dialog stays open.
    if (!Written(this, fileutil::WriteAtomically(textFile_, GbkLinesFile(MemoLines(Memo1->toPlainText()))),
                 QStringLiteral("dat/EndInfo.txt")))
        return;
    // The dialog closes only after the flag is stored as well.
    if (Written(this, settings_.WriteBool("set", "endinfo", ChkAuto->isChecked()), kSettingsFileName)) accept();
}

void TFrmEndfo::BtncancelClick() { reject(); }
