/*
 * Runs a partner ranking for one person against the case library, in a modeless window that
 * deletes itself on close. BtnRankClick opens a library when an opener was given, starts
 * RankPartners on a jthread that shares control_ for cancel and progress, and starts a 100 ms
 * timer. PollRanking shows progress until finished_ is set, and FinishRanking joins the thread,
 * keeps the result and fills the category filter. ShowRows filters result_ through the spin boxes
 * and category box into rows_ and the table. A double-click or Enter emits the chosen partner, and
 * the export buttons write rows_ as CSV or text.
 */
#include "widgets/dialog_controls.h"
#include "widgets/list_table.h"
#include "widgets/script/display_script.h"
#include "app/case_dialogs/TFrmZeOu.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <set>

#include "widgets/messages/message_box.h"
#include "widgets/messages/save_file_dialog.h"
#include "engine/base/file_util.h"
#include "engine/calendar/years.h"
#include "engine/base/gbk_codec.h"

using namespace matching;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QSpinBox* Spin(QWidget* parent, const char* name, int low, int high, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

// The columns that hold numbers sort as numbers.
constexpr int kRankColumn = 0, kIndexColumn = 1, kNameColumn = 2, kCategoryColumn = 5;

}  // namespace

TFrmZeOu::TFrmZeOu(std::string programFolder, const BirthData& person, QWidget* parent, LibraryOpener openLibrary)
    : QDialog(parent), programFolder_(std::move(programFolder)), person_(person), openLibrary_(std::move(openLibrary)) {
    setObjectName(QStringLiteral("FrmZeOu"));
    setWindowTitle(QStringLiteral("择偶排行"));
    // Modeless with WA_DeleteOnClose: the window is deleted when it closes, which runs the
    // destructor below.
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    BuildLayout();
    timer_ = new QTimer(this);
    // The thread is polled, not signalled: every 100 ms PollRanking reads the shared counters.
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &TFrmZeOu::PollRanking);
}

// The lambda takes no stop token, so control_.cancel is the only stop request the ranking sees; it
// is set before the jthread member's destructor joins.
TFrmZeOu::~TFrmZeOu() { control_.cancel = true; }  // the ranking thread is joined with its member

void TFrmZeOu::BuildLayout() {
    LblPerson = new QLabel(this);
    LblPerson->setObjectName(QStringLiteral("LblPerson"));
    LblPerson->setText(QStringLiteral("为 %1（%2，%3）在案例库中排行异性配偶")
                           .arg(Typed(Q(NameText(person_))), Q(SexText(person_)), Q(BirthText(person_))));

    BtnRank = Button(this, "BtnRank", QStringLiteral("择偶排行"));
    BtnCancel = Button(this, "BtnCancel", QStringLiteral("取消"));
    // Cancel is enabled only while a ranking runs.
    BtnCancel->setEnabled(false);
    PgbRank = new QProgressBar(this);
    PgbRank->setObjectName(QStringLiteral("PgbRank"));
    PgbRank->setValue(0);
    connect(BtnRank, &QPushButton::clicked, this, &TFrmZeOu::BtnRankClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmZeOu::BtnCancelClick);
    auto* top = new QHBoxLayout;
    top->addWidget(BtnRank);
    top->addWidget(PgbRank, 1);
    top->addWidget(BtnCancel);

    SpnMinIndex = Spin(this, "SpnMinIndex", 0, 99, 0);
    SpnYearFrom = Spin(this, "SpnYearFrom", years::kFirstEnterable, years::kLast, years::kFirstEnterable);
    SpnYearTo = Spin(this, "SpnYearTo", years::kFirstEnterable, years::kLast, years::kLast);
    CboCategory = new QComboBox(this);
    CboCategory->setObjectName(QStringLiteral("CboCategory"));
    KeepAsTyped(CboCategory);  // the user's categories, after "全部类别"
    CboCategory->addItem(DisplayText(QStringLiteral("全部类别")));
    // Any filter change redraws the table from result_ without ranking again.
    for (QSpinBox* spin : {SpnMinIndex, SpnYearFrom, SpnYearTo})
        connect(spin, &QSpinBox::valueChanged, this, &TFrmZeOu::ShowRows);
    connect(CboCategory, &QComboBox::currentIndexChanged, this, &TFrmZeOu::ShowRows);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("最低指数"), this));
    filters->addWidget(SpnMinIndex);
    filters->addWidget(new QLabel(QStringLiteral("出生年份"), this));
    filters->addWidget(SpnYearFrom);
    filters->addWidget(new QLabel(QStringLiteral("至"), this));
    filters->addWidget(SpnYearTo);
    filters->addWidget(new QLabel(QStringLiteral("类别"), this));
    filters->addWidget(CboCategory, 1);

    const std::vector<std::string> captions = ColumnCaptions();
    GrdRank = new QTableWidget(0, static_cast<int>(captions.size()), this);
    GrdRank->setObjectName(QStringLiteral("GrdRank"));
    KeepAsTyped(GrdRank);  // its rows hold names; their program texts are converted as they are made
    QStringList headers;
    for (const std::string& c : captions) headers << DisplayText(Q(c));
    GrdRank->setHorizontalHeaderLabels(headers);
    ShapeAsSortableList(*GrdRank);
    // The column is ignored; ChooseRow reads the row's rank item.
    connect(GrdRank, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ChooseRow(row); });

    LblSummary = new QLabel(this);
    LblSummary->setObjectName(QStringLiteral("LblSummary"));
    BtnCsv = Button(this, "BtnCsv", QStringLiteral("导出CSV"));
    BtnText = Button(this, "BtnText", QStringLiteral("导出文本"));
    // Export stays off until a ranking succeeds (ranked_).
    BtnCsv->setEnabled(false);
    BtnText->setEnabled(false);
    connect(BtnCsv, &QPushButton::clicked, this, &TFrmZeOu::BtnCsvClick);
    connect(BtnText, &QPushButton::clicked, this, &TFrmZeOu::BtnTextClick);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LblSummary, 1);
    bottom->addWidget(BtnCsv);
    bottom->addWidget(BtnText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblPerson);
    layout->addLayout(top);
    layout->addLayout(filters);
    layout->addWidget(GrdRank, 1);
    layout->addLayout(bottom);
    resize(900, 560);
}

void TFrmZeOu::BtnRankClick() {
    // A click while a ranking runs is ignored.
    if (Running()) return;
    // FinishRanking releases library_, so each click with an opener opens the library again.
    if (openLibrary_) {
        LibraryResult<std::unique_ptr<CaseLibrary>> opened = openLibrary_();
        if (!opened) {
            Messages().Notice(this, Q(FailureText(opened.error())), QStringLiteral("择偶排行"), MessageIcon::Error);
            return;
        }
        library_ = std::move(*opened);
    }
    // Counters are reset before the thread starts, so the first poll shows no progress from an
    // earlier run.
    control_.cancel = false;
    control_.slotsDone = 0;
    control_.slotsTotal = 0;
    finished_ = false;
    BtnRank->setEnabled(false);
    BtnCancel->setEnabled(true);
    ShowProgramText(LblSummary, QStringLiteral("排行中……"));
    // The request is copied into the lambda; the library, control_ and, through this, pending_ and
    // finished_ are shared with the thread.
    RankingRequest request;
    request.programFolder = programFolder_;
    request.person = person_;
    request.library = library_.get();
    ranking_ = std::jthread([this, request] {
        // pending_ is written before finished_ is set, and FinishRanking reads pending_ only after
        // it sees finished_ and joins.
        pending_ = RankPartners(request, &control_);
        finished_ = true;
    });
    timer_->start();
}

void TFrmZeOu::BtnCancelClick() { control_.cancel = true; }

void TFrmZeOu::PollRanking() {
    // max(1, …) keeps the maximum non-zero while slotsTotal is still 0, so the bar shows 0 of 1
    // instead of a busy bar.
    PgbRank->setMaximum(std::max(1, control_.slotsTotal.load()));
    PgbRank->setValue(control_.slotsDone.load());
    if (finished_) FinishRanking();
}

void TFrmZeOu::FinishRanking() {
    timer_->stop();
    ranking_.join();
    // The finished thread is replaced by an empty jthread so the member holds no thread.
    ranking_ = std::jthread();
    library_.reset();  // a server's connection is not held while the window only shows the list
    // pending_ is moved out and reset so the next run starts empty.
    auto outcome = std::move(pending_);
    pending_ = RankingResult{};
    BtnRank->setEnabled(true);
    BtnCancel->setEnabled(false);
    // ranked_ decides in ShowRows whether the export buttons are enabled.
    ranked_ = outcome.has_value();
    if (!outcome) {
        result_ = RankingResult{};
        LblSummary->setText(QString());
        Messages().Notice(this, Q(FailureText(outcome.error())), QStringLiteral("择偶排行"), MessageIcon::Information);
        return;
    }
    result_ = std::move(*outcome);
    // A full bar on success, even if slotsDone stopped short of slotsTotal.
    PgbRank->setValue(PgbRank->maximum());
    FillCategories();
    ShowRows();
}

void TFrmZeOu::FillCategories() {
    // A std::set lists each category once, in byte order, from ranked and unchartable candidates
    // alike.
    std::set<std::string> names;
    for (const std::vector<Candidate>* list : {&result_.ranked, &result_.unchartable})
        for (const Candidate& c : *list) names.insert(CategoryText(c));
    // Signals are blocked so clearing and refilling do not call ShowRows for every item;
    // FinishRanking calls it once afterwards.
    const QSignalBlocker block(CboCategory);
    CboCategory->clear();
    CboCategory->addItem(DisplayText(QStringLiteral("全部类别")));
    for (const std::string& name : names) CboCategory->addItem(Q(name));
}

void TFrmZeOu::ShowRows() {
    RankingFilter filter;
    filter.minIndex = SpnMinIndex->value();
    filter.fromYear = SpnYearFrom->value();
    filter.toYear = SpnYearTo->value();
    // Index 0 is the all-categories item, which sets no category filter.
    if (CboCategory->currentIndex() > 0) filter.category = CboCategory->currentText().toStdString();
    rows_ = FilteredRows(result_, filter);

    // Sorting is off while filling, or rows would move as items are set and later cells would land
    // in the wrong rows.
    GrdRank->setSortingEnabled(false);
    GrdRank->clearContents();
    GrdRank->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const std::vector<std::string> cells = RowCells(rows_[r]);
        for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
            auto* item = new QTableWidgetItem;
            // Rank and index become ints only for charted candidates, so 10 sorts after 9; other
            // candidates' cells stay text.
            bool number = (col == kRankColumn || col == kIndexColumn) && rows_[r].candidate->charted;
            if (number)
                item->setData(Qt::DisplayRole, std::stoi(cells[col]));
            else
                item->setText(col == kNameColumn || col == kCategoryColumn ? Q(cells[col]) : DisplayText(Q(cells[col])));
            // The unsorted row number r is kept in the rank item, because sorting reorders the
            // table but not rows_.
            if (col == kRankColumn) item->setData(Qt::UserRole, r);
            GrdRank->setItem(r, col, item);
        }
    }
    GrdRank->setSortingEnabled(true);
    // Every redraw sorts ascending by rank, whatever column the user sorted by before.
    GrdRank->sortByColumn(kRankColumn, Qt::AscendingOrder);
    ShowProgramText(LblSummary, Q(SummaryLine(result_)));
    BtnCsv->setEnabled(ranked_);
    BtnText->setEnabled(ranked_);
}

void TFrmZeOu::ChooseRow(int row) {
    QTableWidgetItem* item = GrdRank->item(row, kRankColumn);
    if (!item) return;
    // UserRole maps the visible row back to rows_: if rows_[3] is shown first after sorting, its
    // rank item holds 3.
    const Candidate& c = *rows_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())].candidate;
    chosenNumber_ = c.number;
    chosenSide_ = c.side;
    emit PartnerChosen(c.number, c.side);
}

void TFrmZeOu::keyPressEvent(QKeyEvent* event) {
    // Enter with a current row picks that row; otherwise the key goes to QDialog as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && GrdRank->currentRow() >= 0) {
        ChooseRow(GrdRank->currentRow());
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmZeOu::reject() {
    // Closing stops a running ranking first; the library is left as it was.
    control_.cancel = true;
    // Joins here rather than waiting for the timer, so the thread has ended before the window
    // closes and is deleted.
    if (Running()) ranking_.join();
    timer_->stop();
    QDialog::reject();
}

void TFrmZeOu::Export(const QString& title, const QString& caption, const QString& extension, const std::string& bytes) {
    const ChosenFile file = ChooseSaveFile(this, title, {{caption, extension}});
    // An empty path returns without writing or a message.
    if (file.path.isEmpty()) return;
    // The path goes through QFile::encodeName into the local file-name encoding before the write.
    if (!fileutil::WriteAtomically(QFile::encodeName(file.path).toStdString(), bytes)) {
        Messages().Notice(this, QStringLiteral("无法写入文件：%1").arg(Typed(file.path)), QStringLiteral("错误"),
                          MessageIcon::Error);
        return;
    }
    Messages().Plain(this, QStringLiteral("已保存！"));
}

void TFrmZeOu::BtnCsvClick() {
    // Exports rows_, so the filters as last shown decide which rows are written.
    Export(QStringLiteral("导出CSV"), QStringLiteral("CSV格式"), QStringLiteral(".csv"), ListAsCsv(rows_, result_));
}

void TFrmZeOu::BtnTextClick() {
    Export(QStringLiteral("导出文本"), QStringLiteral("文本格式"), QStringLiteral(".txt"), ListAsText(rows_, result_));
}
