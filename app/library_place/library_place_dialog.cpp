/*
 * Lets the user choose where the case library lies. The constructor builds the controls and fills
 * them from the place stored in the settings; the 本机/办公室服务器 radios enable the server group or not.
 * EnteredPlace reads the controls back, and every button acts on what it returns; ServerEntered
 * stops the server buttons when a needed field is empty. 测试连接 opens the place only to report on
 * it, while OK opens it, writes it to the settings only after that succeeded, and keeps the open
 * library in opened_ for TakeLibrary. Import and export pass the entered place and the run's
 * passwords on to the office moving code.
 */
#include "app/library_place/library_place_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/library_place/library_opening.h"
#include "app/library_place/office_moving.h"
#include "app/library_place/place_texts.h"
#include "engine/base/ini_file.h"
#include "widgets/dialog_controls.h"
#include "widgets/messages/message_box.h"
#include "widgets/script/display_script.h"

namespace {

// The encryption choices as the list shows them (libpq's sslmode first).
struct SslChoice {
    SslMode mode;
    const char* shown;
};
// Each mode is stored as its item's data; ShowPlace looks a stored mode up by that data and falls
// back to the first entry, prefer, for a mode not among these two.
constexpr SslChoice kSslChoices[] = {
    {SslMode::Prefer, "prefer：服务器支持时加密"},
    {SslMode::VerifyFull, "verify-full：必须加密并核对服务器证书"},
};

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

LibraryPlaceDialog::LibraryPlaceDialog(const std::string& programFolder, IniFile& settings, RunPasswords& passwords,
                                       QWidget* parent)
    : QDialog(parent), programFolder_(programFolder), settings_(settings), passwords_(passwords) {
    setObjectName(QStringLiteral("FrmLibraryPlace"));
    setWindowTitle(QStringLiteral("命例库位置"));
    BuildControls();
    // ShowPlace needs the controls, so it runs only after BuildControls.
    ShowPlace(ReadLibraryPlace(settings_));
}

LibraryPlaceDialog::~LibraryPlaceDialog() = default;

void LibraryPlaceDialog::BuildControls() {
    RdoLocal = Named(new QRadioButton(QStringLiteral("本机（程序文件夹中的命例库）"), this), "RdoLocal");
    RdoOffice = Named(new QRadioButton(QStringLiteral("办公室服务器（PostgreSQL，各台电脑共用）"), this), "RdoOffice");
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(RdoLocal);
    kinds->addButton(RdoOffice);
    // The two radios sit in one button group, so they toggle together and one of their signals is
    // enough to follow every change of kind.
    connect(RdoOffice, &QRadioButton::toggled, this, &LibraryPlaceDialog::KindChanged);

    GrpServer = Named(new QGroupBox(QStringLiteral("办公室服务器"), this), "GrpServer");
    EdtHost = Named(new QLineEdit(GrpServer), "EdtHost");
    EdtHost->setMinimumWidth(280);
    SpnPort = Named(new QSpinBox(GrpServer), "SpnPort");
    // QSpinBox::setValue clamps to this range, so a stored port outside 1–65535 is shown, and
    // later kept, as the nearest end.
    SpnPort->setRange(1, 65535);
    EdtDatabase = Named(new QLineEdit(GrpServer), "EdtDatabase");
    EdtUser = Named(new QLineEdit(GrpServer), "EdtUser");
    CboSsl = DropDownList(GrpServer, "CboSsl");
    for (const SslChoice& choice : kSslChoices)
        CboSsl->addItem(QString::fromUtf8(choice.shown), static_cast<int>(choice.mode));
    auto* hint = Named(new QLabel(QStringLiteral("密码不保存在设置文件中：服务器要密码时，每次运行询问一次。") +
                                      kPgpassHint,
                                  GrpServer),
                       "LblHint");
    hint->setWordWrap(true);
    BtnTest = Button(GrpServer, "BtnTest", QStringLiteral("测试连接"));
    connect(BtnTest, &QPushButton::clicked, this, &LibraryPlaceDialog::BtnTestClick);
    LblResult = Named(new QLabel(GrpServer), "LblResult");
    LblResult->setWordWrap(true);
    LblResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* test = new QHBoxLayout;
    test->addWidget(BtnTest);
    test->addStretch();
    auto* moving = new QHBoxLayout;
    moving->addWidget(new QLabel(QStringLiteral("搬迁命例库："), GrpServer));
    AddButton(this, moving, QStringLiteral("从文件导入…"), "BtnImport", &LibraryPlaceDialog::BtnImportClick);
    AddButton(this, moving, QStringLiteral("导出到文件夹…"), "BtnExport", &LibraryPlaceDialog::BtnExportClick);
    moving->addStretch();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("服务器"), EdtHost);
    form->addRow(QStringLiteral("端口"), SpnPort);
    form->addRow(QStringLiteral("数据库"), EdtDatabase);
    form->addRow(QStringLiteral("用户"), EdtUser);
    form->addRow(QStringLiteral("加密"), CboSsl);
    auto* server = new QVBoxLayout(GrpServer);
    server->addLayout(form);
    server->addWidget(hint);
    server->addLayout(test);
    server->addWidget(LblResult);
    server->addLayout(moving);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    AddButton(this, buttons, QStringLiteral("确定"), "BtnOk", &LibraryPlaceDialog::BtnOkClick)->setDefault(true);
    auto* cancel = Button(this, "BtnCancel", QStringLiteral("取消"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RdoLocal);
    layout->addWidget(RdoOffice);
    layout->addWidget(GrpServer);
    layout->addLayout(buttons);
}

void LibraryPlaceDialog::ShowPlace(const LibraryPlace& place) {
    (place.kind == LibraryKind::Office ? RdoOffice : RdoLocal)->setChecked(true);
    EdtHost->setText(Text(place.host));
    SpnPort->setValue(place.port);
    EdtDatabase->setText(Text(place.database));
    EdtUser->setText(Text(place.user));
    const int ssl = CboSsl->findData(static_cast<int>(place.sslmode));
    CboSsl->setCurrentIndex(ssl >= 0 ? ssl : 0);
    // Checking RdoLocal on a fresh dialog toggles neither radio's Office state, so KindChanged
    // would not run by itself; the explicit call makes the server group's enabled state match the
    // place.
    KindChanged();
}

LibraryPlace LibraryPlaceDialog::EnteredPlace() const {
    LibraryPlace place;
    // The server fields are read even for a 本机 place, and the text fields are trimmed, so "  host
    // " is kept as "host"; no password is ever part of the place.
    place.kind = RdoOffice->isChecked() ? LibraryKind::Office : LibraryKind::Local;
    place.host = EdtHost->text().trimmed().toStdString();
    place.port = SpnPort->value();
    place.database = EdtDatabase->text().trimmed().toStdString();
    place.user = EdtUser->text().trimmed().toStdString();
    place.sslmode = static_cast<SslMode>(CboSsl->currentData().toInt());
    return place;
}

void LibraryPlaceDialog::KindChanged() {
    GrpServer->setEnabled(RdoOffice->isChecked());
    // A result shown for the earlier kind no longer applies.
    LblResult->clear();
}

bool LibraryPlaceDialog::ServerEntered() {
    // Only host and database are checked: the user may be empty and the port cannot leave its
    // range. The first empty field gets the message and the focus, and the check stops there.
    for (auto [edit, what] : {std::pair{EdtHost, "服务器"}, std::pair{EdtDatabase, "数据库"}}) {
        if (!edit->text().trimmed().isEmpty()) continue;
        Messages().Notice(this, QStringLiteral("请填写%1。").arg(QString::fromUtf8(what)), QStringLiteral("提示"),
                          MessageIcon::Warning);
        edit->setFocus();
        return false;
    }
    return true;
}

void LibraryPlaceDialog::ShowResult(const QString& text) {
    ShowProgramText(LblResult, text);
    // A longer answer takes more lines: the dialog grows to show it whole.
    layout()->activate();
    // Activating first lets the label's new text count. The dialog only grows, never shrinks; when
    // the layout has no height-for-width, heightForWidth gives -1 and nothing is resized.
    if (const int needed = heightForWidth(width()); needed > height()) resize(width(), needed);
}

void LibraryPlaceDialog::BtnTestClick() {
    if (!ServerEntered()) return;
    // The old result goes away before an opening that may show a password prompt or take a while.
    ShowResult(QString());
    // The opened library lives only until this function returns; it is needed just long enough for
    // ConnectedText to read it.
    auto opened = OpenPlace(this, EnteredPlace(), programFolder_, passwords_);
    if (!opened) {
        ShowResult(QString::fromStdString(FailureText(opened.error())));
        return;
    }
    ShowResult(ConnectedText(**opened));
}

void LibraryPlaceDialog::BtnImportClick() {
    // The buttons sit in the server group, which is disabled for 本机, so these run only while
    // 办公室服务器 is chosen.
    if (ServerEntered()) ImportIntoOffice(this, EnteredPlace(), passwords_);
}

void LibraryPlaceDialog::BtnExportClick() {
    if (ServerEntered()) ExportFromOffice(this, EnteredPlace(), passwords_);
}

void LibraryPlaceDialog::BtnOkClick() {
    const LibraryPlace place = EnteredPlace();
    // A 本机 place needs no server fields and skips the check.
    if (place.kind == LibraryKind::Office && !ServerEntered()) return;
    // The opening comes first: a choice that cannot be opened is not kept.
    auto opened = OpenPlace(this, place, programFolder_, passwords_);
    if (!opened) {
        const QString failure = QString::fromStdString(FailureText(opened.error()));
        ShowResult(failure);
        Messages().Notice(this, failure, QStringLiteral("错误"), MessageIcon::Error);
        return;
    }
    // When the settings cannot be written the dialog stays open, and the opened library is dropped
    // with opened going out of scope.
    if (const auto kept = WriteLibraryPlace(settings_, place); !kept) {
        Messages().Notice(this, QString::fromStdString(FailureText(kept.error())), QStringLiteral("错误"),
                          MessageIcon::Error);
        return;
    }
    // opened_ is set only after both the opening and the writing succeeded, so TakeLibrary stays
    // empty after any failure.
    opened_ = std::move(*opened);
    accept();
}
