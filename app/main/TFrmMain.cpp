#include "app/main/TFrmMain.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QSplitter>
#include <QTimer>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <numeric>

#include "widgets/birth/BirthPanel.h"
#include "app/library/case_tree.h"
#include "app/library_place/library_places.h"
#include "app/main/ChartPictureWidget.h"
#include "app/main/library_check_texts.h"
#include "widgets/fonts.h"
#include "widgets/menu_items.h"
#include "widgets/messages/message_box.h"
#include "app/report/report_appearance.h"
#include "app/report/report_modified.h"
#include "app/report/report_popup.h"
#include "app/report/report_rendering.h"
#include "app/report/ReportView.h"
#include "report/CBaZiEx.h"
#include "engine/base/file_util.h"
#include "engine/base/ini_file.h"
#include "engine/script/script_setting.h"
#include "widgets/script/display_script.h"
#include "engine/places/place_list.h"
#include "cases/library/file_case_library.h"
#include "cases/session/library_listing.h"
#include "cases/session/unopened_library.h"
#include "app/main/window_placement.h"

namespace {

constexpr int kMinTreeWidth = 30;
// A first run's tree shows a couple's label whole ("张伟—李娜  公1990-5-3|17").
constexpr int kFirstRunTreeWidth = 230;
// A first run opens at a size at which the report and the chart picture
// are readable and which fits a 1366 × 768 screen with its panel.
constexpr int kFirstRunWidth = 1120;
constexpr int kFirstRunHeight = 660;

// The program folder, always with a trailing "/".
std::string FolderWithSlash(std::string folder) {
    if (folder.empty()) folder = fileutil::ProgramFolder();
    if (folder.back() != '/') folder += '/';
    return folder;
}

// The report and the picture on screen before a computation, put back
// when it fails: the screen never shows half of a new couple.
class ScreenBefore {
public:
    ScreenBefore(const QTextEdit& view, const ChartPictureWidget& picture)
        : report_(view.document()), scroll_(view.verticalScrollBar()->value()), picture_(picture.Picture()) {}

    void PutBack(QTextEdit& view, ChartPictureWidget& picture) const {
        {
            const ProgramWrite write(view);
            view.clear();
            QTextCursor(view.document()).insertFragment(report_);
        }
        view.verticalScrollBar()->setValue(scroll_);
        picture.SetPicture(picture_);
    }

private:
    QTextDocumentFragment report_;
    int scroll_;
    ChartPicture picture_;
};

int StateValue(Qt::WindowStates state) {
    if (state & Qt::WindowMinimized) return 1;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

}  // namespace

TFrmMain::TFrmMain(std::string programFolder, QWidget* parent)
    : QMainWindow(parent),
      programFolder_(FolderWithSlash(std::move(programFolder))),
      library_(OpenFileLibrary()),
      session_(std::make_unique<CaseSession>(*library_)) {
    // The script of the settings (or of the user's locale), before any
    // window is shown; when OpenCC is missing the program stays in 简体.
    SetDisplayScript(script::StoredScript(IniDocument::Load(fileutil::Join(programFolder_, "dat/bzinit.ini"))));
    QFont font(kDefaultFontName);
    font.setPixelSize(12);
    setFont(font);
    BuildLayout();
    BuildMenus();
    FormCreate();
    ShowLibraryName();
}

TFrmMain::~TFrmMain() = default;

std::unique_ptr<CaseLibrary> TFrmMain::OpenFileLibrary() const {
    LibraryResult<std::unique_ptr<FileCaseLibrary>> opened = FileCaseLibrary::Open(programFolder_);
    // A folder that cannot be written still shows its cases.
    if (!opened) opened = FileCaseLibrary::Open(programFolder_, MDataBase::Access::ReadOnly);
    if (opened) return std::move(*opened);
    return std::make_unique<UnopenedLibrary>("本机命例库", opened.error());
}

void TFrmMain::BuildLayout() {
    // The labels come from whichever library is open at the time.
    Tree = NewCaseTree(
        [this](const std::vector<int>& numbers, const auto& each) { (void)ReadListedCases(*library_, numbers, each); },
        this);
    Tree->setObjectName(QStringLiteral("Tree"));
    treeModel_ = &TreeModel(*Tree);
    KeepAsTyped(Tree);  // names and categories; the labels' calendar words are converted as they are made

    Redtbazi = new ReportView(this);
    Redtbazi->setObjectName(QStringLiteral("Redtbazi"));
    // A printed report is headed by the couple on screen.
    BuildReportPopup(*Redtbazi, {[this] {
                                     const ChartPicture& picture = ImgBaZi->Picture();
                                     return picture.valid ? CoverOf(inputA, inputB, picture, QDate::currentDate())
                                                          : ReportCover{};
                                 },
                                 fileutil::Join(programFolder_, "dat/bzinit.ini")});
    // 婚期择吉 of the couple computed last ends the popup.
    QMenu* popup = Redtbazi->findChild<QMenu*>(QStringLiteral("PopupRdtsend"));
    popup->addSeparator();
    connect(AddMenuItem(popup, "TmPopHunQi", "婚期择吉(&Y)"), &QAction::triggered, this, &TFrmMain::TmHunQiClick);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(Tree);
    Splitter1->addWidget(Redtbazi);
    // A wider window widens the report, not the tree.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setChildrenCollapsible(false);
    Tree->setMinimumWidth(kMinTreeWidth);

    ImgBaZi = new ChartPictureWidget(this);

    auto* upper = new QHBoxLayout;
    upper->setContentsMargins(0, 0, 0, 0);
    upper->setSpacing(0);
    upper->addWidget(Splitter1, 1);
    upper->addWidget(ImgBaZi);

    const std::string placeFile = places::PlaceFilePath(programFolder_);
    panelA_ = new BirthPanel(0, placeFile, this);
    panelB_ = new BirthPanel(1, placeFile, this);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    BtnPai = new QPushButton(QStringLiteral("测算"), this);
    BtnPai->setObjectName(QStringLiteral("BtnPai"));
    BtnPai->setFixedSize(56, 32);
    connect(BtnPai, &QPushButton::clicked, this, &TFrmMain::BtnPaiClick);
    for (BirthPanel* panel : {panelA_, panelB_}) connect(panel, &BirthPanel::ComputeAsked, this, &TFrmMain::BtnPaiClick);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("InputBar"));
    bar->setFixedHeight(56);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 0, 2, 0);
    barLayout->setSpacing(4);
    // A wide window gives each panel half of the spare width.
    barLayout->addWidget(panelA_, 1);
    barLayout->addWidget(rule);
    barLayout->addWidget(panelB_, 1);
    barLayout->addWidget(BuildCaseButtons());
    // "设定用神" under "测算", so that the bar grows no wider.
    auto* computeColumn = new QVBoxLayout;
    computeColumn->setContentsMargins(0, 1, 0, 1);
    computeColumn->setSpacing(2);
    computeColumn->addWidget(BtnPai);
    computeColumn->addWidget(BuildSetButton());
    barLayout->addLayout(computeColumn);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(upper, 1);
    layout->addWidget(bar);
    setCentralWidget(central);
}

void TFrmMain::BuildMenus() {
    QMenu* file = AddNamedMenu(menuBar(), "MenuFile", "文件(&F)");
    // "测算" from the keyboard anywhere in the window: Ctrl+Enter or F5.
    QAction* compute = AddMenuItem(file, "TmPai", "测算(&T)");
    compute->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter),
                           QKeySequence(Qt::Key_F5)});
    connect(compute, &QAction::triggered, this, &TFrmMain::BtnPaiClick);
    file->addSeparator();
    BuildCaseMenus(file);
    BuildToolMenus();
}

// The program folder is fixed at construction.
void TFrmMain::FormCreate() { Redtbazi->clear(); }

void TFrmMain::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    QMainWindow::showEvent(event);
}

void TFrmMain::FormShow() {
    const QDateTime now = QDateTime::currentDateTime();
    for (BirthPanel* panel : {panelA_, panelB_}) {
        panel->FillCombos();
        panel->SetToNow(now);
    }
    settings_ = std::make_unique<IniFile>(fileutil::Join(programFolder_, "dat/bzinit.ini"));
    RestoreWindowState();
    engine_ = std::make_unique<CBaZiEx>(programFolder_);
    // The case library: at start the tree shows the live cases among the
    // first 300 record numbers; "显示全部命例" lists them all.
    if (!store_.Open(programFolder_, 0))
        Messages().Notice(this,
                          QStringLiteral("无法打开案例库") +
                              Typed(QString::fromStdString(fileutil::Join(programFolder_, "dat/bazi0.dat"))) +
                              QStringLiteral("，命例不能保存。"),
                          QStringLiteral("错误"), MessageIcon::Error);
    ShowFirstCases();
    // An office server named in the settings is reached once the window shows.
    QTimer::singleShot(0, places_, &LibraryPlaces::OpenAtStart);
}

void TFrmMain::FillFirstCases() {
    std::vector<int> firstNumbers(300);
    std::iota(firstNumbers.begin(), firstNumbers.end(), 0);
    FillTree(firstNumbers);
}

void TFrmMain::ShowFirstCases() {
    FillFirstCases();
    // What the library holds damaged is skipped, and told once the window is up.
    const QString damage = DamageNotice(store_.Inspect());
    if (!damage.isEmpty())
        QTimer::singleShot(0, this, [this, damage] {
            Messages().Notice(this, damage, QStringLiteral("提示"), MessageIcon::Warning);
        });
}

void TFrmMain::RestoreWindowState() {
    const IniDocument ini = settings_->Snapshot();
    // The inner area, as it was saved: a frame position would move the
    // window by its title bar at every start.
    const QRect saved(ini.ReadInteger("winpos", "left", 10), ini.ReadInteger("winpos", "top", 10),
                      ini.ReadInteger("winpos", "width", kFirstRunWidth),
                      ini.ReadInteger("winpos", "height", kFirstRunHeight));
    setGeometry(FittedGeometry(saved));
    switch (ini.ReadInteger("winpos", "state", 0)) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: setWindowState(Qt::WindowNoState); break;
    }
    const int tree = std::max(kMinTreeWidth, ini.ReadInteger("winpos", "treewid", kFirstRunTreeWidth));
    centralWidget()->layout()->activate();
    Splitter1->setSizes({tree, std::max(1, Splitter1->width() - Splitter1->handleWidth() - tree)});

    Redtbazi->setFont(StoredReportFont(ini));
    SetReportBackground(*Redtbazi, FromWindowsColor(ini.ReadInteger("minggao", "bcolor", kDefaultBackground)));

    panelA_->SelectPlace(ini.ReadInteger("winpos", "sheng", 0), ini.ReadInteger("winpos", "shi", 0));
    panelB_->SelectPlace(ini.ReadInteger("winpos", "sheng2", 0), ini.ReadInteger("winpos", "shi2", 0));
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    if (!closed_ && shown_) {
        closed_ = true;
        FormClose();
    }
    QMainWindow::closeEvent(event);
}

void TFrmMain::FormClose() {
    OfferSaveEdited();
    SaveWindowState();
    settings_.reset();
    engine_.reset();
}

void TFrmMain::SaveWindowState() {
    IniFile& ini = *settings_;
    const int state = StateValue(windowState());
    // Only the normal-state geometry is kept, so that it survives a run
    // that ended maximised.
    if (state == 0) {
        ini.WriteInteger("winpos", "left", geometry().x());
        ini.WriteInteger("winpos", "top", geometry().y());
        ini.WriteInteger("winpos", "width", width());
        ini.WriteInteger("winpos", "height", height());
    }
    ini.WriteInteger("winpos", "treewid", Splitter1->sizes().value(0, Tree->width()));
    ini.WriteInteger("winpos", "state", state);
    const QFont font = Redtbazi->font();
    ini.WriteString("minggao", "fname", font.family().toStdString());
    ini.WriteInteger("minggao", "fsize", font.pointSize());
    ini.WriteInteger("minggao", "bcolor", ToWindowsColor(ReportBackground(*Redtbazi)));
    ini.WriteInteger("winpos", "sheng", panelA_->ProvinceIndex());
    ini.WriteInteger("winpos", "shi", panelA_->CityIndex());
    ini.WriteInteger("winpos", "sheng2", panelB_->ProvinceIndex());
    ini.WriteInteger("winpos", "shi2", panelB_->CityIndex());
}

void TFrmMain::LastPillars(uint8_t out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = lastPillars[i];
}

void TFrmMain::BtnPaiClick() {
    chartReady = false;
    if (!engine_ || !BtnPai->isEnabled()) return;
    if (!panelA_->ReadPanel(inputA) || !panelB_->ReadPanel(inputB)) return;
    if (inputA.male == inputB.male &&
        !Messages().Ask(this,
                        QStringLiteral("甲命和乙命的性别相同，一般情况下是一男一女不同的，确定无误要继续运算吗？"),
                        QStringLiteral("性别相同！"), MessageIcon::Information))
        return;
    OfferSaveEdited();

    const ScreenBefore before(*Redtbazi, *ImgBaZi);
    {
        const ProgramWrite write(*Redtbazi);
        ShowPlainReport(*Redtbazi, DisplayText(QStringLiteral("婚配运算中..............")));
    }
    engine_->showReport = 1;
    // A disabled button hands its focus on to the next control, "存新",
    // where the next Space or Enter would store a case; the report view is
    // a harmless place for it.
    Redtbazi->setFocus();
    BtnPai->setEnabled(false);
    const bool ok = engine_->ComputeCouple(inputA, inputB);
    BtnPai->setEnabled(true);
    if (!ok) {
        // The couple on screen stays the one computed last, report and picture.
        before.PutBack(*Redtbazi, *ImgBaZi);
        const QString person = engine_->FailedPerson() == 0 ? QStringLiteral("甲命：") : QStringLiteral("乙命：");
        Messages().Notice(this, person + QString::fromStdString(engine_->errorText), QStringLiteral("错误"),
                          MessageIcon::Error);
        return;
    }
    // Only a couple that could be computed is the case on screen.
    session_->SetCouple(inputA, inputB);
    ShowEngineResult();
    engine_->LastPillars(lastPillars);
    chartReady = true;
    if (engine_->PromptSaveSetting()) SaveCase();
}

void TFrmMain::ShowEngineResult() {
    const ProgramWrite write(*Redtbazi);
    if (engine_->showReport) {
        ShowStyledReport(*Redtbazi, engine_->viewText, engine_->viewSpans, engine_->viewLeftIndent);
        Redtbazi->ShowInScript(CoupleNames());
    }
    ImgBaZi->SetPicture(engine_->picture);
}
