// "命例库位置": where the case library lies. 本机 is the file library beside
// the program (the default); 办公室服务器 is a PostgreSQL database that the
// desks of an office share, named by 服务器, 端口, 数据库, 用户 and 加密.
// "测试连接" tries the server and says plainly what happened. OK opens the
// chosen library (asking for a password once per run when the server wants
// one) and, only once it is open, keeps the choice in dat/bzinit.ini; the
// password is never written there. The window then takes the library
// (TakeLibrary). The office server's import and export are offered here too.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "cases/library/case_library.h"
#include "cases/library/library_place.h"

class IniFile;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class RunPasswords;

class LibraryPlaceDialog : public QDialog {
    Q_OBJECT
public:
    // settings: dat/bzinit.ini, read for the place shown and written after OK.
    LibraryPlaceDialog(const std::string& programFolder, IniFile& settings, RunPasswords& passwords,
                       QWidget* parent = nullptr);
    ~LibraryPlaceDialog() override;

    // The place as the controls show it.
    LibraryPlace EnteredPlace() const;
    // The library opened by OK; empty before.
    std::unique_ptr<CaseLibrary> TakeLibrary() { return std::move(opened_); }

    void BtnTestClick();    // "测试连接"
    void BtnImportClick();  // "导入…": a file library into the server
    void BtnExportClick();  // "导出…": the server's library into a folder
    void BtnOkClick();      // "确定"

private:
    void BuildControls();
    void ShowPlace(const LibraryPlace& place);
    void KindChanged();
    // The entered server, checked: false (with a message) when a field
    // it needs is empty.
    bool ServerEntered();
    void ShowResult(const QString& text);

    std::string programFolder_;
    IniFile& settings_;
    RunPasswords& passwords_;
    std::unique_ptr<CaseLibrary> opened_;

    QRadioButton* RdoLocal;
    QRadioButton* RdoOffice;
    QGroupBox* GrpServer;
    QLineEdit* EdtHost;
    QSpinBox* SpnPort;
    QLineEdit* EdtDatabase;
    QLineEdit* EdtUser;
    QComboBox* CboSsl;
    QPushButton* BtnTest;
    QLabel* LblResult;
};
