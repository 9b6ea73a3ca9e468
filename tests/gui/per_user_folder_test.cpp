// The main window of an installed Marivo: its data folder is the per-user
// one that datafolder::Locate gives for a bin/ without dat/, filled from
// the install; a case saved there is listed again after a restart, and the
// install is left as it was.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <map>

#include "app/main/TFrmMain.h"
#include "widgets/messages/scripted_messages.h"
#include "app/case_dialogs/TFrmFenLei.h"
#include "engine/base/data_folder.h"
#include "gui_fixture.h"
#include "modal_dialogs.h"
#include "tree_nodes.h"

namespace fs = std::filesystem;

namespace {

// An install under a temporary prefix: bin/ without dat/, the shipped data in
// share/marivo/dat; and a home folder of its own.
struct Install {
    // Removes the whole install and home tree when the Install goes away.
    QTemporaryDir root;
    // Both paths sit under the temporary root; the prefix ends with "/" so names are appended
    // directly.
    std::string prefix = root.path().toStdString() + "/usr/";
    std::string home = root.path().toStdString() + "/home";
    Install() {
        fs::create_directories(prefix + "bin");
        fs::create_directories(prefix + "share/marivo");
        // The shipped data is copied from the source tree into share/marivo/dat, while bin/ stays
        // without dat/.
        fs::copy(std::string(MARIVO_SOURCE_DIR) + "/dat", prefix + "share/marivo/dat");
    }
    datafolder::Folders Folders() const {
        const std::string h = home;
        // Locate sees only HOME, answered with the temporary home; every other variable reads as
        // unset. The lambda holds its own copy h, so the pointer it returns points into that copy.
        return datafolder::Locate(prefix + "bin",
                                  [h](const char* name) { return std::string(name) == "HOME" ? h.c_str() : nullptr; });
    }
    // Records every path under the prefix with its modification time, so an added, removed or
    // rewritten file shows in the final comparison.
    std::map<std::string, fs::file_time_type> Files() const {
        std::map<std::string, fs::file_time_type> files;
        for (const auto& entry : fs::recursive_directory_iterator(prefix))
            files[entry.path().string()] = entry.last_write_time();
        return files;
    }
};

}  // namespace

class PerUserFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void aSavedCaseIsListedAfterARestart() {
        Install install;
        const auto installed = install.Files();
        const datafolder::Folders folders = install.Folders();
        QVERIFY(folders.installed);
        QCOMPARE(folders.user, install.home + "/.local/share/marivo/");
        std::string error;
        // Fills the per-user folder from the install; on failure the error text is printed.
        QVERIFY2(datafolder::Prepare(folders, error), error.c_str());
        // Catches message boxes from both windows; none may appear.
        ScriptedMessages messages;
        {
            // Scoped so this window is destroyed before the second one opens the same folder.
            TFrmMain window(folders.user);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Child<QLineEdit>(&window, "Edtname")->setText(QStringLiteral("张三"));
            Child<QLineEdit>(&window, "EdtYear")->setText("1980");
            Child<QLineEdit>(&window, "Edtname2")->setText(QStringLiteral("李四"));
            Child<QLineEdit>(&window, "EdtYear2")->setText("1982");
            Child<QPushButton>(&window, "BtnPai")->click();
            QVERIFY(window.ChartReady());
            // Registers the answer to the category dialog before SaveCase opens it: the typed
            // category "客户", then OK.
            WhenModal<TFrmFenLei>([](TFrmFenLei* dialog) {
                Child<QComboBox>(dialog, "CboFenLei")->setEditText(QStringLiteral("客户"));
                Child<QPushButton>(dialog, "BtnOk")->click();
            });
            window.SaveCase();
            window.close();
        }
        // Settings, case data and the report file land in the per-user folder.
        QVERIFY(fs::is_regular_file(folders.user + "dat/bzinit.ini"));
        QVERIFY(fs::is_regular_file(folders.user + "dat/bazi0.dat"));
        QVERIFY(fs::is_regular_file(folders.user + "bazi_f/0.rtf"));

        TFrmMain again(folders.user);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        // The reopened window reads the saved case: one category "客户" holding one case whose label
        // begins with "张三".
        const TreeNode root = RootOf(Child<QTreeView>(&again, "Tree"));
        QCOMPARE(root.childCount(), 1);
        QCOMPARE(root.child(0).text(), QStringLiteral("客户"));
        QCOMPARE(root.child(0).childCount(), 1);
        QVERIFY(root.child(0).child(0).text().startsWith(QStringLiteral("张三")));
        again.close();
        QVERIFY(messages.Texts().isEmpty());
        // Nothing under the install was added, removed or rewritten.
        QVERIFY(install.Files() == installed);
    }
};

QTEST_MAIN(PerUserFolderTest)
#include "per_user_folder_test.moc"
