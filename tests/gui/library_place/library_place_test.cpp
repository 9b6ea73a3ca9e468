// Where the case library lies, as the windows choose and follow it, against
// the office library's test server (started by the CTest fixture): the
// dialog "命例库位置" keeping its choice in its own section of bzinit.ini
// through OK, "测试连接" saying what happened, the password asked once per
// run and never written, the fallback to the 本机 library at start, the
// watcher hearing another desk, and moving a library into and out of the
// server with 取消.
//
// With MARIVO_PLACE_PNG=<folder> the looks test also saves the dialog and
// the password prompt, on a light and a dark palette, as PNG files there.
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <pqxx/transaction>

#include "app/library_place/change_watcher.h"
#include "app/library_place/library_opening.h"
#include "app/library_place/library_place_dialog.h"
#include "app/library_place/library_places.h"
#include "app/library_place/office_moving.h"
#include "app/library_place/password_prompt.h"
#include "app/case_dialogs/TFrmZeOu.h"
#include "cases/MDataBase.h"
#include "dark_palette.h"
#include "dialog_test_support.h"
#include "modal_dialogs.h"
#include "shown_main_window.h"
#include "tree_nodes.h"
#include "tests/office/office_server.h"

namespace {

using officetest::FreshDatabase;

// The office place of a test database, as the dialog would be filled in.
LibraryPlace OfficePlace(const FreshDatabase& db, const std::string& user = "marivo", int port = 5432) {
    LibraryPlace place;
    place.kind = LibraryKind::Office;
    place.host = db.Server();
    place.port = port;
    place.database = db.Name();
    place.user = user;
    return place;
}

void FillIn(LibraryPlaceDialog& dialog, const LibraryPlace& place) {
    Child<QRadioButton>(&dialog, "RdoOffice")->setChecked(true);
    Child<QLineEdit>(&dialog, "EdtHost")->setText(QString::fromStdString(place.host));
    Child<QSpinBox>(&dialog, "SpnPort")->setValue(place.port);
    Child<QLineEdit>(&dialog, "EdtDatabase")->setText(QString::fromStdString(place.database));
    Child<QLineEdit>(&dialog, "EdtUser")->setText(QString::fromStdString(place.user));
    auto* ssl = Child<QComboBox>(&dialog, "CboSsl");
    ssl->setCurrentIndex(ssl->findData(static_cast<int>(place.sslmode)));
}

// The role "desk" of the test server, which logs in with a password.
void GrantDesk(const FreshDatabase& db) {
    office::OfficeLibrary schema;  // makes the tables
    QVERIFY(schema.Open(db.Uri()));
    db.Run("DO $$ BEGIN PERFORM pg_advisory_xact_lock(42); IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = "
           "'desk') THEN CREATE ROLE desk LOGIN PASSWORD 'desk-secret'; END IF; END $$");
    db.Run("GRANT USAGE ON SCHEMA marivo TO desk");
    db.Run("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA marivo TO desk");
    db.Run("GRANT USAGE ON ALL SEQUENCES IN SCHEMA marivo TO desk");
}

// Answers the next password prompt with the password, or cancels it
// (std::nullopt); the flag tells whether a prompt came.
std::shared_ptr<bool> AnswerPassword(std::optional<QString> password) {
    auto asked = std::make_shared<bool>(false);
    WhenModal<PasswordPrompt>([asked, password](PasswordPrompt* prompt) {
        *asked = true;
        if (!password) return prompt->reject();
        Child<QLineEdit>(prompt, "EdtPassword")->setText(*password);
        prompt->accept();
    }, 2000);
    return asked;
}

int CaseCount(const FreshDatabase& db) {
    office::OfficeLibrary library;
    if (!library.Open(db.Uri())) return -1;
    return library.CaseCount();
}

void AddCases(const FreshDatabase& db, int count) {
    office::OfficeLibrary library;
    QVERIFY(library.Open(db.Uri()));
    for (int i = 0; i < count; ++i) {
        CaseRecord r = officetest::MakeCase("办公室" + std::to_string(i));
        QVERIFY(library.AddCase(r) >= 0);
    }
}

// A file library of `count` cases with a report each and two categories,
// exported from the program folder into its folder "export"; returns the
// path of the export's bazi0.dat.
std::string FileLibrary(const ProgramFolder& folder, int count) {
    folder.WriteGbk("dat/bzinit.ini", "[classes]\r\ncount=2\r\n1=客户\r\n2=同事\r\n");
    MDataBase store;
    if (!store.Open(folder.Folder(), 0)) qFatal("no file library");
    std::filesystem::create_directories(folder.Path("bazi_f"));
    for (int i = 0; i < count; ++i) {
        CaseRecord r = officetest::MakeCase("文件" + std::to_string(i), "客户");
        const auto number = store.AddCase(r);
        if (!number) qFatal("case not added");
        fileutil::WriteAtomically(store.ReportFile(*number), "{\\rtf1 " + std::to_string(*number) + "}");
    }
    std::filesystem::create_directories(folder.Path("export"));
    if (store.ExportTo(folder.Path("export/")).status != TransferStatus::Done) qFatal("not exported");
    // The categories come along from a settings file beside the cases.
    std::filesystem::copy_file(folder.Path("dat/bzinit.ini"), folder.Path("export/bzinit.ini"));
    return folder.Path("export/bazi0.dat");
}

// Whether a case node of the tree (under any category) names the person.
bool TreeShows(QTreeView* tree, const QString& name) {
    const TreeNode root = RootOf(tree);
    for (int c = 0; c < root.childCount(); ++c)
        for (const QString& text : Texts(root.child(c)))
            if (text.contains(name)) return true;
    return false;
}

// The next folder dialog answered with this folder.
void ChooseFolder(const QString& folder) {
    WhenModal<QFileDialog>([folder](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        dialog->selectFile(folder);
        static_cast<QDialog*>(dialog)->accept();
    }, 2000);
}

// Holds a lock on the server's cases that a move has to wait for, until
// released: the move is then still running when its progress dialog shows.
class CasesLocked {
public:
    CasesLocked(const FreshDatabase& db, const char* mode)
        : connection_(db.Uri()), tx_(connection_) {
        tx_.exec(std::string("LOCK TABLE marivo.cases IN ") + mode + " MODE");
    }
    void Release() { tx_.commit(); }

private:
    pqxx::connection connection_;
    pqxx::work tx_;
};


// Whether every wrapped label of the window shows its whole text.
bool LabelsWhole(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->wordWrap() && label->height() < label->heightForWidth(label->width()))
            return false;
    return true;
}

// Presses 取消 on the move's progress dialog once it shows, then lets the move go on.
std::shared_ptr<bool> CancelWhenShown(CasesLocked& lock) {
    return WhenModal<QProgressDialog>([&lock](QProgressDialog* progress) {
        progress->findChild<QPushButton*>()->click();
        lock.Release();
    }, 4000);
}

}  // namespace

class LibraryPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        // No password file of the machine's user takes part.
        qputenv("PGPASSFILE", "/nonexistent/pgpass");
    }

    void choiceIsKeptInItsOwnSectionThroughOk_data() {
        QTest::addColumn<SslMode>("sslmode");
        QTest::newRow("prefer") << SslMode::Prefer;
        QTest::newRow("verify-full") << SslMode::VerifyFull;
    }

    void choiceIsKeptInItsOwnSectionThroughOk() {
        QFETCH(SslMode, sslmode);
        ProgramFolder folder(false);
        folder.WriteGbk("dat/bzinit.ini", "[winpos]\r\nleft=10\r\n");
        IniFile settings = folder.Settings();
        FreshDatabase db;
        LibraryPlace place = OfficePlace(db);
        place.sslmode = sslmode;
        RunPasswords passwords;
        {
            LibraryPlaceDialog dialog(folder.Folder(), settings, passwords);
            // A first run shows the 本机 library and a server's usual port.
            QVERIFY(Child<QRadioButton>(&dialog, "RdoLocal")->isChecked());
            QCOMPARE(Child<QSpinBox>(&dialog, "SpnPort")->value(), 5432);
            QCOMPARE(Child<QComboBox>(&dialog, "CboSsl")->currentData().toInt(), int(SslMode::Prefer));
            FillIn(dialog, place);
            ScriptedMessages messages;
            Click(&dialog, "BtnOk");
            QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.Texts().join('\n')));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            const auto library = dialog.TakeLibrary();
            QVERIFY(library);
            QVERIFY(library->Name().find(db.Name()) != std::string::npos);
        }
        QCOMPARE(ReadLibraryPlace(settings), place);
        QCOMPARE(settings.ReadInteger("winpos", "left", 0), 10);  // the rest of the file as it was
        LibraryPlaceDialog again(folder.Folder(), settings, passwords);
        QCOMPARE(again.EnteredPlace(), place);

        // Back to 本机: the file library, and the server's fields kept for later.
        Child<QRadioButton>(&again, "RdoLocal")->setChecked(true);
        Click(&again, "BtnOk");
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QCOMPARE(again.TakeLibrary()->Name(), std::string("本机命例库"));
        const LibraryPlace local = ReadLibraryPlace(settings);
        QCOMPARE(local.kind, LibraryKind::Local);
    }

    void aPlaceThatCannotBeOpenedIsNotKept() {
        ProgramFolder folder(false);
        IniFile settings = folder.Settings();
        FreshDatabase db;
        RunPasswords passwords;
        LibraryPlaceDialog dialog(folder.Folder(), settings, passwords);
        FillIn(dialog, OfficePlace(db, "marivo", 5433));  // no server on that port
        ScriptedMessages messages;
        Click(&dialog, "BtnOk");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("无法连接命例库服务器：")));
        QVERIFY(!settings.SectionExists("library"));
    }

    void connectionTestSaysWhatHappened_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("newerSchema");
        QTest::addColumn<QString>("password");  // typed into the prompt; "-" cancels it
        QTest::addColumn<QString>("says");      // how the answer begins
        QTest::newRow("connected") << "marivo" << 5432 << false << "" << "已连接：";
        QTest::newRow("refused") << "marivo" << 5433 << false << "" << "无法连接命例库服务器：";
        QTest::newRow("wrong password") << "desk" << 5432 << false << "wrong" << "命例库服务器拒绝登录：";
        QTest::newRow("no password") << "desk" << 5432 << false << "-" << "命例库服务器要求输入密码。";
        QTest::newRow("right password") << "desk" << 5432 << false << "desk-secret" << "已连接：";
        QTest::newRow("newer schema") << "marivo" << 5432 << true << "" << "数据库中的命例库格式是第 99 版";
    }

    void connectionTestSaysWhatHappened() {
        QFETCH(QString, user);
        QFETCH(int, port);
        QFETCH(bool, newerSchema);
        QFETCH(QString, password);
        QFETCH(QString, says);
        ProgramFolder folder(false);
        IniFile settings = folder.Settings();
        FreshDatabase db;
        GrantDesk(db);
        AddCases(db, 2);
        if (newerSchema) db.Run("UPDATE marivo.schema_version SET version = 99");
        RunPasswords passwords;
        LibraryPlaceDialog dialog(folder.Folder(), settings, passwords);
        FillIn(dialog, OfficePlace(db, user.toStdString(), port));
        // Only a row that expects the prompt waits for it: a waiting left over
        // from a row without one would answer the next row's prompt.
        const auto asked = password.isEmpty() ? std::make_shared<bool>(false)
                                              : AnswerPassword(password == "-" ? std::nullopt : std::optional(password));
        Click(&dialog, "BtnTest");
        QCOMPARE(*asked, !password.isEmpty());
        const QString shown = Child<QLabel>(&dialog, "LblResult")->text();
        QVERIFY2(shown.startsWith(says), qPrintable(shown));
        if (says == "已连接：") {
            QVERIFY2(shown.contains(QString::fromStdString(db.Name())), qPrintable(shown));
            QVERIFY2(shown.endsWith(QStringLiteral("共有 2 个命例。")), qPrintable(shown));
        }
        QVERIFY(!settings.SectionExists("library"));  // a test keeps nothing
    }

    // The password typed is used for the rest of the run without asking
    // again, and reaches no file.
    void passwordIsAskedOnceAndNeverWritten() {
        ProgramFolder folder(false);
        IniFile settings = folder.Settings();
        FreshDatabase db;
        GrantDesk(db);
        RunPasswords passwords;
        {
            LibraryPlaceDialog dialog(folder.Folder(), settings, passwords);
            FillIn(dialog, OfficePlace(db, "desk"));
            const auto asked = AnswerPassword(QStringLiteral("desk-secret"));
            Click(&dialog, "BtnOk");
            QVERIFY(*asked);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Folder()))
            if (entry.is_regular_file())
                QVERIFY2(FileBytes(entry.path()).find("desk-secret") == std::string::npos, entry.path().c_str());
        QVERIFY(FileBytes(folder.Path("dat/bzinit.ini")).find("desk") != std::string::npos);  // the user is kept

        const auto askedAgain = AnswerPassword(QStringLiteral("never typed"));
        const auto opened = OpenPlace(nullptr, OfficePlace(db, "desk"), folder.Folder(), passwords);
        QVERIFY(opened.has_value());
        QVERIFY(!*askedAgain);
        QTest::qWait(10);  // the prompt watch gives up on its own
    }

    // At start the office server the settings name is opened and watched;
    // one that cannot be reached is named, and the window keeps the 本机
    // library it has.
    void startOpensTheServerTheSettingsName_data() {
        QTest::addColumn<int>("port");
        QTest::newRow("reached") << 5432;
        QTest::newRow("away") << 5433;
    }

    void startOpensTheServerTheSettingsName() {
        QFETCH(int, port);
        ProgramFolder folder(false);
        FreshDatabase db;
        IniFile settings = folder.Settings();
        QVERIFY(WriteLibraryPlace(settings, OfficePlace(db, "marivo", port)).has_value());
        QWidget window;
        std::unique_ptr<CaseLibrary> used;
        std::vector<int> heard;
        auto* places = new LibraryPlaces(
            &window, folder.Folder(),
            {[&used](std::unique_ptr<CaseLibrary> library) { used = std::move(library); },
             [&heard](const std::vector<int>& numbers) { heard.insert(heard.end(), numbers.begin(), numbers.end()); }});
        ScriptedMessages messages;
        places->OpenAtStart();
        if (port != 5432) {
            QVERIFY(!used);
            QCOMPARE(messages.shown.size(), 1);
            const QString& text = messages.shown[0].text;
            QVERIFY2(text.contains(QString::fromStdString(db.Name())) && text.contains(QStringLiteral("本机命例库")),
                     qPrintable(text));
            QCOMPARE(ReadLibraryPlace(settings).kind, LibraryKind::Office);  // the choice stays
            return;
        }
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(used);
        QVERIFY(used->Name().find(db.Name()) != std::string::npos);
        // The library handed over is the one watched.
        office::OfficeLibrary other;
        QVERIFY(other.Open(db.Uri()));
        CaseRecord r = officetest::MakeCase("其他电脑");
        const int number = other.AddCase(r);
        QTRY_COMPARE(heard, std::vector<int>{number});
    }

    // The main window: 文件 ▸ 命例库位置… switches it to the server, the tree
    // follows another desk, and the next start opens the server again.
    void theWindowWorksOnTheChosenServer() {
        FreshDatabase db;
        ShownMainWindow w;
        WhenModal<LibraryPlaceDialog>([&db](LibraryPlaceDialog* dialog) {
            FillIn(*dialog, OfficePlace(db));
            Click(dialog, "BtnOk");
        }, 2000);
        w.Trigger("TmLibraryPlace");
        QVERIFY(w.window->Library().Name().find(db.Name()) != std::string::npos);
        office::OfficeLibrary other;
        QVERIFY(other.Open(db.Uri()));
        CaseRecord r = officetest::MakeCase("其他电脑");
        QVERIFY(other.AddCase(r) >= 0);
        auto* tree = w.Get<QTreeView>("Tree");
        QTRY_VERIFY(TreeShows(tree, QStringLiteral("其他电脑")));

        w.Open();
        QTRY_VERIFY(w.window->Library().Name().find(db.Name()) != std::string::npos);
        QTRY_VERIFY(TreeShows(w.Get<QTreeView>("Tree"), QStringLiteral("其他电脑")));
        QVERIFY2(w.messages.shown.isEmpty(), qPrintable(w.messages.Texts().join('|')));
    }

    // The partner ranking of a desk on a server ranks the server's cases,
    // read on a connection of its own.
    void rankingReadsTheServersCases() {
        FreshDatabase db;
        office::OfficeLibrary other;
        QVERIFY(other.Open(db.Uri()));
        for (int i = 0; i < 3; ++i) {
            CaseRecord r = officetest::MakeCase("办公室" + std::to_string(i), "朋友", true, int16_t(1980 + i));
            r.a.lunar = r.a.leap = r.b.lunar = r.b.leap = 0;
            QVERIFY(other.AddCase(r) >= 0);
        }
        BirthData chosen = officetest::MakeCase("求偶者").a;
        chosen.lunar = chosen.leap = 0;
        ProgramFolder folder(false);
        int opened = 0;
        TFrmZeOu ranking(folder.Folder(), chosen, nullptr, [&db, &opened] {
            ++opened;
            return OpenLibrary(OfficePlace(db), {}, {});
        });
        Child<QPushButton>(&ranking, "BtnRank")->click();
        QVERIFY(QTest::qWaitFor([&] { return !ranking.Running() && ranking.Ranked(); }, 30000));
        QCOMPARE(opened, 1);
        QCOMPARE(Child<QTableWidget>(&ranking, "GrdRank")->rowCount(), 3);  // each case's 乙命
    }

    void watcherHearsWhatAnotherDeskChanged() {
        FreshDatabase db;
        auto mine = OpenLibrary(OfficePlace(db), {}, {});
        auto other = OpenLibrary(OfficePlace(db), {}, {});
        QVERIFY(mine && other);
        std::vector<int> heard;
        LibraryChangeWatcher watcher([&heard](const std::vector<int>& numbers) {
            heard.insert(heard.end(), numbers.begin(), numbers.end());
        });
        watcher.Watch(mine->get());
        QVERIFY(watcher.Watching());

        CaseRecord r = officetest::MakeCase("其他电脑");
        const auto added = (*other)->Add(r, {});
        QVERIFY(added);
        QTRY_COMPARE(heard, std::vector<int>{*added});
        heard.clear();
        auto opened = (*other)->Read(*added);
        QVERIFY(opened);
        QVERIFY((*other)->Overwrite(*added, opened->record, "{\\rtf1 }", opened->version));
        QTRY_COMPARE(heard, std::vector<int>{*added});

        // The library's own changes are not the other desks'.
        heard.clear();
        CaseRecord own = officetest::MakeCase("本机");
        QVERIFY((*mine)->Add(own, {}));
        QTest::qWait(300);
        QVERIFY(heard.empty());
    }

    void fileLibraryIsNotWatched() {
        ProgramFolder folder(false);
        auto local = OpenLibrary(LibraryPlace{}, folder.Folder(), {});
        QVERIFY(local);
        LibraryChangeWatcher watcher([](const std::vector<int>&) { QFAIL("a file library sent a change"); });
        watcher.Watch(local->get());
        QVERIFY(!watcher.Watching());
    }

    void importIsWholeOrNothing() {
        ProgramFolder source(false);
        const std::string path = FileLibrary(source, 5);
        FreshDatabase db;
        AddCases(db, 3);
        RunPasswords passwords;
        {
            // Cancelled while it waits for the server: nothing changes.
            CasesLocked lock(db, "SHARE");
            ScriptedMessages messages;
            messages.answers = {true};
            ChooseFile(QString::fromStdString(path));
            const auto cancelled = CancelWhenShown(lock);
            ImportIntoOffice(nullptr, OfficePlace(db), passwords);
            QVERIFY2(*cancelled, qPrintable(messages.Texts().join('|')));
            const QString said = messages.shown.last().text;
            QVERIFY2(said.startsWith(QStringLiteral("导入已取消")) && said.endsWith(QStringLiteral("没有改动。")),
                     qPrintable(said));
        }
        QCOMPARE(CaseCount(db), 3);
        {
            ScriptedMessages messages;
            messages.answers = {true};
            ChooseFile(QString::fromStdString(path));
            ImportIntoOffice(nullptr, OfficePlace(db), passwords);
            QVERIFY2(messages.shown.last().text.startsWith(QStringLiteral("成功导入5个命例（5份命稿）")),
                     qPrintable(messages.shown.last().text));
        }
        QCOMPARE(CaseCount(db), 5);
        office::OfficeLibrary library;
        QVERIFY(library.Open(db.Uri()));
        std::vector<std::string> categories;
        QVERIFY(library.ReadCategories(categories));
        QCOMPARE(categories, (std::vector<std::string>{"客户", "同事"}));
    }

    void exportStoppedLeavesNothing() {
        FreshDatabase db;
        AddCases(db, 4);
        RunPasswords passwords;
        QTemporaryDir target;
        const QString folder = target.path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(folder));
        {
            // Cancelled while it waits for the server: the folder stays empty.
            CasesLocked lock(db, "ACCESS EXCLUSIVE");
            ScriptedMessages messages;
            ChooseFolder(folder);
            const auto cancelled = CancelWhenShown(lock);
            ExportFromOffice(nullptr, OfficePlace(db), passwords);
            QVERIFY(*cancelled);
            QVERIFY2(messages.shown.last().text.startsWith(QStringLiteral("导出已取消")),
                     qPrintable(messages.shown.last().text));
            QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        }
        ScriptedMessages messages;
        ChooseFolder(folder);
        ExportFromOffice(nullptr, OfficePlace(db), passwords);
        QVERIFY2(messages.shown.last().text.startsWith(QStringLiteral("成功导出4个命例")),
                 qPrintable(messages.shown.last().text));
        // What was written is a file library the store takes whole.
        QCOMPARE(MDataBase().CheckImportSource((folder + QStringLiteral("/bazi0.dat")).toStdString()),
                 TransferStatus::Done);
        // Nothing of the work is left beside it.
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("out")});
    }

    // The dialog after a connection test and the password prompt, on a
    // light and a dark palette: every wrapped text whole.
    void dialogsShowTheirWholeTexts() {
        ProgramFolder folder(false);
        IniFile settings = folder.Settings();
        FreshDatabase db;
        AddCases(db, 2);
        const QString shots = qEnvironmentVariable("MARIVO_PLACE_PNG");
        const QPalette light = QApplication::palette();
        for (const auto& [palette, name] : {std::pair{light, "light"}, std::pair{DarkPalette(), "dark"}}) {
            QApplication::setPalette(palette);
            RunPasswords passwords;
            LibraryPlaceDialog dialog(folder.Folder(), settings, passwords);
            FillIn(dialog, OfficePlace(db));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            Click(&dialog, "BtnTest");
            QApplication::processEvents();
            QVERIFY(LabelsWhole(dialog));
            PasswordPrompt prompt(QString::fromStdString(PlaceName(OfficePlace(db, "desk"))),
                                  QStringLiteral("desk"));
            prompt.show();
            QVERIFY(QTest::qWaitForWindowExposed(&prompt));
            QVERIFY(LabelsWhole(prompt));
            if (!shots.isEmpty()) {
                QVERIFY(dialog.grab().save(shots + QStringLiteral("/place-%1.png").arg(name)));
                QVERIFY(prompt.grab().save(shots + QStringLiteral("/password-%1.png").arg(name)));
            }
        }
        QApplication::setPalette(light);
    }
};

QTEST_MAIN(LibraryPlaceTest)
#include "library_place_test.moc"
