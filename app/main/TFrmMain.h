// The main window: the case tree on the left, the report view in the middle,
// the chart picture on the right and the two birth input panels with the
// compute button across the bottom. It owns the settings file, the chart
// engine, the birth records of the couple on screen and the case library it
// works on; the case on screen is its CaseSession's.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cases/MDataBase.h"
#include "cases/case_groups.h"
#include "cases/library/case_library.h"
#include "cases/search_criteria.h"
#include "cases/session/case_session.h"
#include "cases/store/case_record.h"
#include "engine/symbols/records.h"

class BirthPanel;
class CBaZiEx;
class CaseTreeModel;
class ChartPictureWidget;
class IniFile;
class LibraryPlaces;
class QAction;
class QMenu;
class QPushButton;
class QSplitter;
class ReportView;
class QToolButton;
class QTreeView;
namespace script {
enum class Script;
}

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: the folder holding dat/; empty for the executable's folder.
    explicit TFrmMain(std::string programFolder = {}, QWidget* parent = nullptr);
    ~TFrmMain() override;

    const std::string& ProgramFolder() const { return programFolder_; }
    bool ChartReady() const { return chartReady; }
    const BirthData& InputA() const { return inputA; }
    const BirthData& InputB() const { return inputB; }
    const CaseRecord& CurrentCase() const { return session_->Case(); }
    void LastPillars(uint8_t out[4]) const;
    CBaZiEx* Engine() const { return engine_.get(); }

    // "测算": reads both panels, runs the engine and shows the report.
    void BtnPaiClick();
    // After a successful computation: the report with its styling in the
    // view (unless the engine's showReport is 0, which leaves the view as it
    // is) and the chart picture.
    void ShowEngineResult();

    // ---- The case library: the case tree, its popup menu PopMingLi, the
    // menu "文件(&F)" and the buttons "存新"/"存旧" and "新建"
    // (case_menus.cpp, case_commands.cpp, category_commands.cpp,
    // library_commands.cpp).
    bool SavedCaseMode() const { return session_->Saved(); }
    int SavedCaseNumber() const { return session_->Number(); }
    const MDataBase& Store() const { return store_; }
    CaseLibrary& Library() const { return *library_; }

    // Works on this library from now on (the choice of "命例库位置"): the tree
    // shows it, the title and the tree's root name it, and the couple on
    // screen stays, as a couple not saved.
    void UseLibrary(std::unique_ptr<CaseLibrary> library);
    // Other desks changed these cases: their nodes show them as they are now.
    // The case on screen is left as it is; when it is among them, the window
    // only says so.
    void OtherDesksChanged(const std::vector<int>& numbers);

    // Stores the couple on screen: over the saved case it came from, or as
    // a new case under a category chosen in "分类保存".
    void SaveCase();
    // When a saved case is on screen and its report was edited, offers to
    // save it first.
    void OfferSaveEdited();
    // Rebuilds the tree from the live cases among these record numbers.
    void FillTree(const std::vector<int>& numbers);
    // The record number of the selected case node; −1 when no case is selected.
    int SelectedCaseNumber() const;
    // The selected case's number; says "请先选择一个命例！" when no case is selected.
    std::optional<int> ChosenCase();
    // Enables PopMingLi's items for the selected node and rebuilds "移动到";
    // false when no node is selected.
    bool UpdatePopMingLi();

    void TmViewCaseClick();        // "查看命例", double-click
    void TmEditCaseClick();        // "编辑命例"
    void MoveCaseTo(int categoryPosition, const QString& category);  // "移动到" ▸ category
    void TmDeleteCaseClick();      // "删除命例"
    void TmUndoDeleteClick();      // "撤销删除": the last deleted case or category back
    void TmAddClassClick();        // "增加类别"
    void TmRenameClassClick();     // "修改类名"
    void TmDeleteClassClick();     // "删除类别"
    void TmEditClassFileClick();   // "编辑类别文件"
    void TmFindClick();            // "查找"
    void TmShowAllClick();         // "显示全部命例"
    void TmExpandClick();          // "展开"
    void TmCollapseClick();        // "收缩"
    void BtoNewClick();            // "新建"
    void TmImportClick();          // "导入历史记录"
    void TmExportClick();          // "导出历史记录"
    void TmClearClick();           // "清除历史记录"
    void TmZeOuClick();            // "择偶排行": partners for the person of the 甲命 panel
    // A partner chosen in the ranking: that person into 乙命, the couple computed.
    void ComputeWithPartner(int number, int side);
    // ---- end of the case library

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void BuildLayout();
    void BuildMenus();
    void RestoreWindowState();
    void SaveWindowState();

    // ---- The menus beside "文件(&F)" (main_menus.cpp) and the button
    // "设定用神" (useful_god_command.cpp); the report view's popup menu is
    // BuildReportPopup's (report_popup.cpp).
    void BuildToolMenus();
    QToolButton* BuildSetButton();
    void TBtoSyongClick();   // "设定用神": recompute with the user's useful god
    void TmPingYuClick();    // "八字断语"
    void TmHeLuoClick();     // "河洛图像"
    void TmZhiShiClick();    // "相关知识"
    void TmfangtuiClick();   // "反推八字"
    void TmHuaiYunClick();   // "测怀孕"
    void TmTestNameClick();  // "巧猜姓氏"
    void TmHanZiClick();     // "姓名与五行"
    void TmDiLiClick();      // "经纬度设置"
    void TmWnlClick();       // "万年历"
    void TmHunQiClick();     // "婚期择吉" (wedding_dates_command.cpp)
    void TmDefaultClick();   // "命稿设置" ▸ "默认"
    void TmFontClick();      // "命稿设置" ▸ "字体设置"
    void TmColorClick();     // "命稿设置" ▸ "背景色设置"
    void TmSetClick();       // "排盘设置"
    void TmEndInfoClick();   // "命稿结尾信息"
    void TmHelpClick();      // "软件帮助"
    void TmAboutClick();     // "关于"
    // ---- end of the menus

    // ---- The display script (display_script_command.cpp): its menu group
    // in "选项(&O)", and what is shown anew at a switch.
    void BuildScriptMenu(QMenu* options);
    void ChooseScript(script::Script script);
    void ShowInScript();
    // The names of the couple on screen, as the user typed them.
    QStringList CoupleNames() const;
    // ---- end of the display script

    // ---- The case library (see above).
    void BuildCaseMenus(QMenu* file);
    QWidget* BuildCaseButtons();
    void TreeContextMenu(const QPoint& position);
    // The live cases among the numbers grouped by category, behind a wait
    // cursor and a progress dialog; std::nullopt when the user cancelled or
    // the library failed (which is said).
    std::optional<CaseGroups> GroupCases(const std::vector<int>& numbers);
    using Grouping = std::function<LibraryResult<std::optional<CaseGroups>>(const GroupingProgress& progress)>;
    std::optional<CaseGroups> GroupCases(const Grouping& grouping);
    void SaveOverSavedCase();
    void SaveNewCase();
    // A save over a case another desk changed: "保存为新命例", "重新打开" or "取消".
    void ResolveConflict();
    // The saved case's tree node shows the case on screen, and the title.
    void ShowSavedCase();
    void ViewSavedCase(int number);
    // The saved case's stored report into the emptied view. A report file
    // that is there but cannot be shown (a link, far too large) is said, and
    // left for the user to rescue.
    enum class StoredReport { Shown, None, Unreadable };
    StoredReport LoadSavedReport(const std::string& report);
    // The report file of case n when the library open is the program
    // folder's file library; empty for another library.
    std::string ReportFileOnDisk(int number) const;
    // The program folder's file library; when it cannot be opened, a library
    // that says so at every change.
    std::unique_ptr<CaseLibrary> OpenFileLibrary() const;
    // After a delete or its undo: whether "撤销删除" can act.
    void ShowUndoDelete();
    void ForgetDeleted();
    // Removes a case node, and its category when that is left empty.
    void RemoveCaseNode(const QModelIndex& node);
    // As "新建": the view emptied, no saved case and no chart on screen.
    void LeaveSavedCase();
    // "存旧" in blue while a saved case is on screen, else "存新" in black.
    void ShowSaveButtonAs(bool savedCase);
    // The window title names the saved case on screen and the library:
    // "张伟—李娜 - 澄岚八字合婚V1.0 - 本机命例库".
    void ShowCaseInTitle();
    // Whether the saved case on screen is the record n.
    bool CaseOnScreen(int number) const;
    // A new category name typed into an input box, trimmed and checked;
    // empty when cancelled or refused.
    QString AskCategoryName(const QString& title, const QString& prompt, const QString& initial);
    // The title and the tree's root name the library open.
    void ShowLibraryName();
    // Before the library is cleared or replaced: the planned backup folder
    // ("" when there is nothing to back up) and the copy itself.
    std::string PlanBackup() const;
    bool BackUp(const std::string& folder);
    // After the library was cleared or replaced: the new one shown in place.
    void ReloadAfterLibraryChange(const QString& notice, const std::string& backupFolder);
    // The tree of the live cases among the first 300 record numbers, as at start.
    void ShowFirstCases();
    // The same tree without the damage notice, for a library that changed
    // under the window (another library, another desk's import).
    void FillFirstCases();
    // ---- end of the case library

    std::string programFolder_;
    std::unique_ptr<IniFile> settings_;
    std::unique_ptr<CBaZiEx> engine_;
    bool shown_ = false;
    bool closed_ = false;

    BirthData inputA{};
    BirthData inputB{};
    bool chartReady = false;
    uint8_t lastPillars[4] = {0, 0, 0, 0};

    // ---- The case library.
    // The tree, the search and the whole-library commands still read the
    // program folder's files through store_.
    MDataBase store_;
    std::unique_ptr<CaseLibrary> library_;
    std::unique_ptr<CaseSession> session_;
    LibraryPlaces* places_;  // "命例库位置", the office server at start, other desks' changes
    SearchCriteria searchCriteria{};
    QAction* undoDelete_;
    QMenu* PopMingLi;
    QMenu* moveMenu_;
    QToolButton* SbtoSave;
    QToolButton* BtoNew;
    // ---- end of the case library

    QTreeView* Tree;
    CaseTreeModel* treeModel_;
    QSplitter* Splitter1;
    ReportView* Redtbazi;
    ChartPictureWidget* ImgBaZi;
    BirthPanel* panelA_;
    BirthPanel* panelB_;
    QToolButton* SbtoSet;
    QPushButton* BtnPai;
};
