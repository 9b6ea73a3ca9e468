/*
 * Turns the dialog's controls into the shared SearchCriteria and runs CaseLibrary::Find on a
 * worker while a busy bar shows. FormShow fills the controls from the criteria the last search
 * left. RunSearch writes them back in the order province, sex, years, name, category, makes sure
 * the library holds records, and FindCases collects the numbers into result_. BtnFindClick accepts
 * with showResult_ set only when cases were found and the user agreed. BtnAllClick empties every
 * control and then goes the same way. The criteria are changed even when a search then fails or is
 * declined.
 */
#include "app/case_dialogs/TFrmSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/birth/BirthPanel.h"
#include "widgets/birth/PlaceSearchButton.h"
#include "widgets/birth/place_combos.h"
#include "widgets/RadioGroup.h"
#include "widgets/category_combo.h"
#include "widgets/dialog_controls.h"
#include "widgets/gbk_input_limit.h"
#include "widgets/long_work.h"
#include "widgets/messages/message_box.h"
#include "widgets/number_input.h"
#include "cases/library/case_library.h"
#include "widgets/messages/write_failure.h"
#include "engine/base/gbk_codec.h"
#include "engine/places/place_list.h"

namespace {

constexpr std::size_t kNameBytes = 10;

const QString kHint = QStringLiteral("提示");

// Year entry of at most four digits, at a fixed narrow width.
QLineEdit* YearBox(QWidget* parent, const char* name) {
    auto* box = Named(new QLineEdit(parent), name);
    box->setMaxLength(4);
    box->setFixedWidth(48);
    return box;
}

// A text condition: contains (1) or whole match (2) when text was given.
template <std::size_t N>
uint8_t TextCondition(const QString& text, bool whole, char (&field)[N]) {
    if (text.isEmpty()) return 0;  // the old text stays, unused
    // Example: a text given with whole unchecked writes it into field and returns 1; with whole
    // checked, 2.
    gbk::WriteField(field, text.toStdString());
    return whole ? 2 : 1;
}

// Gives the text back for display; mode 0 shows empty, since the field then holds an older, unused
// text.
template <std::size_t N>
QString ShownCondition(uint8_t mode, const char (&field)[N]) {
    return mode == 0 ? QString() : QString::fromStdString(gbk::ReadField(field));
}

}  // namespace

TFrmSearch::TFrmSearch(CaseLibrary& library, const IniFile& settings, const std::string& programFolder,
                       SearchCriteria& criteria, QWidget* parent)
    : QDialog(parent), library_(library), settings_(settings), criteria_(criteria) {
    setObjectName(QStringLiteral("FrmSearch"));
    setWindowTitle(QStringLiteral("查找命例"));
    BuildControls(places::PlaceFilePath(programFolder));
    FormShow();
    Edtname->setFocus();  // the name is what a search is mostly for
}

void TFrmSearch::BuildControls(const std::string& placeFile) {
    const QStringList sexes = {QStringLiteral("不分"), QStringLiteral("男"), QStringLiteral("女")};
    // Item 0 means no sex condition; items 1 and 2 are the two sexes, mapped to sexOn and sex in
    // FormShow and RunSearch.
    RdoSex = Named(new RadioGroup(QStringLiteral("性别"), sexes, 3, this), "RdoSex");
    LedtY1 = YearBox(this, "LedtY1");
    LedtY2 = YearBox(this, "LedtY2");
    CboFenLei = CategoryCombo(this, settings_);
    ChkClass = Named(new QCheckBox(QStringLiteral("全字匹配"), this), "ChkClass");
    Edtname = Named(new QLineEdit(this), "Edtname");
    LimitToGbkBytes(*Edtname, kNameBytes);
    ChkName = Named(new QCheckBox(QStringLiteral("全字匹配"), this), "ChkName");
    // Item 0 of this box is an empty entry for any province, so province p sits at index p + 1.
    cbodiZ = Named(new QComboBox(this), "cbodiZ");
    cbodiZ->setMaxVisibleItems(24);
    // The search is by province: a place found by name sets its province.
    search_ = Named(new PlaceSearchButton(placeFile, this), "PlaceSearch");
    connect(search_, &PlaceSearchButton::PlaceChosen, this,
            [this](int province, int) { cbodiZ->setCurrentIndex(province + 1); });
    Animate1 = Named(new QProgressBar(this), "Animate1");
    Animate1->setRange(0, 0);  // a busy indicator
    Animate1->setTextVisible(false);
    Animate1->hide();

    auto* grid = new QGridLayout;
    grid->addWidget(RdoSex, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("出生年从"), this), 1, 0);
    auto* years = new QHBoxLayout;
    years->addWidget(LedtY1);
    years->addWidget(new QLabel(QStringLiteral("到"), this));
    years->addWidget(LedtY2);
    years->addStretch();
    grid->addLayout(years, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("类别"), this), 2, 0);
    grid->addWidget(CboFenLei, 2, 1, 1, 2);
    grid->addWidget(ChkClass, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("姓名"), this), 3, 0);
    grid->addWidget(Edtname, 3, 1, 1, 2);
    grid->addWidget(ChkName, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("出生地"), this), 4, 0);
    grid->addWidget(cbodiZ, 4, 1, 1, 2);
    grid->addWidget(search_, 4, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Animate1);
    buttons->addStretch();
    // buttons_ is kept so FindCases can disable all three while the worker runs.
    buttons_[0] = AddButton(this, buttons, QStringLiteral("查找"), "BtnFind", &TFrmSearch::BtnFindClick);
    buttons_[1] = AddButton(this, buttons, QStringLiteral("全部"), "BtnAll", &TFrmSearch::BtnAllClick);
    buttons_[2] = AddButton(this, buttons, QStringLiteral("关闭"), "BtnClose", &TFrmSearch::BtnCloseClick);
    buttons_[0]->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TFrmSearch::FormShow() {
    // The empty item must come before FillProvinces, or every province index would be off by one.
    cbodiZ->addItem(QString());
    FillProvinces(*cbodiZ);

    const int province = criteria_.province;
    // A province outside 0 to kProvinceCount - 1, such as -1 for no condition, selects the empty
    // item.
    cbodiZ->setCurrentIndex(province >= 0 && province < places::kProvinceCount ? province + 1 : 0);
    // sexOn 0 selects item 0; otherwise sex 1 selects item 1 and any other sex item 2.
    RdoSex->SetItemIndex(criteria_.sexOn == 0 ? 0 : criteria_.sex == 1 ? 1 : 2);
    // Years are shown only when the last search used them; both boxes empty is what ReadYears
    // reads as no condition.
    if (criteria_.yearsOn) {
        LedtY1->setText(QString::number(DisplayYear(criteria_.yearFrom)));
        LedtY2->setText(QString::number(DisplayYear(criteria_.yearTo)));
    }
    ChkName->setChecked(criteria_.nameMode == 2);
    Edtname->setText(ShownCondition(criteria_.nameMode, criteria_.name));
    ChkClass->setChecked(criteria_.categoryMode == 2);
    CboFenLei->setEditText(ShownCondition(criteria_.categoryMode, criteria_.category));
    showResult_ = false;
}

bool TFrmSearch::ReadYears() {
    // Both boxes empty means no year condition; a single empty box goes on to the range check.
    if (LedtY1->text().isEmpty() && LedtY2->text().isEmpty()) {
        criteria_.yearsOn = 0;
        return true;
    }
    const int from = NumberOr(LedtY1->text(), kNotAYear);
    const int to = NumberOr(LedtY2->text(), kNotAYear);
    if (!years::IsEnterable(from) || !years::IsEnterable(to)) {
        Messages().Notice(this, kYearRangeFault, kYearFaultCaption, MessageIcon::Warning);
        return false;
    }
    // Equal years are allowed: from 1980 to 1980 searches that one year.
    if (to < from) {
        Messages().Notice(this, QStringLiteral("结束年必须大于或等于起始年"), kYearFaultCaption, MessageIcon::Warning);
        return false;
    }
    criteria_.yearsOn = 1;
    criteria_.yearFrom = static_cast<int16_t>(years::Stored(from));
    criteria_.yearTo = static_cast<int16_t>(years::Stored(to));
    return true;
}

bool TFrmSearch::RunSearch() {
    // Box index 0 (the empty item) or -1 becomes province -1, and index k becomes province k - 1.
    criteria_.province = static_cast<int16_t>(cbodiZ->currentIndex() <= 0 ? -1 : cbodiZ->currentIndex() - 1);
    const int sex = RdoSex->ItemIndex();
    criteria_.sexOn = sex > 0 ? 1 : 0;
    // With the condition off, sex keeps its old value; item 1 stores 1, item 2 stores 0.
    if (sex > 0) criteria_.sex = sex == 1 ? 1 : 0;
    // Province and sex are already written into criteria_ when a year fault returns here.
    if (!ReadYears()) return false;
    criteria_.nameMode = TextCondition(Edtname->text(), ChkName->isChecked(), criteria_.name);
    // The category text is trimmed; the name is taken as typed.
    criteria_.categoryMode =
        TextCondition(CboFenLei->currentText().trimmed(), ChkClass->isChecked(), criteria_.category);

    // Counting first lets an empty library end with a plain notice instead of a search.
    const LibraryResult<int> count = library_.Count();
    if (!count) {
        ShowLibraryFailure(this, count.error());
        return false;
    }
    if (*count == 0) {
        Messages().Plain(this, QStringLiteral("没有记录，无从查找。"));
        return false;
    }
    if (!FindCases()) return false;
    if (result_.empty()) {
        Messages().Notice(this, QStringLiteral("没有找到符合条件的命例。"), QStringLiteral("信息"), MessageIcon::Information);
        return false;
    }
    // The answer decides whether BtnFindClick accepts; a No keeps the dialog open with result_
    // filled.
    return Messages().Ask(this, QStringLiteral("共找到%1条记录，要显示到命例列表中吗？").arg(result_.size()), kHint,
                          MessageIcon::Information);
}

bool TFrmSearch::FindCases() {
    // Buttons are off while the worker runs, so no second search starts on the same criteria_.
    for (QPushButton* b : buttons_) b->setEnabled(false);
    Animate1->show();
    // repaint draws the bar at once, before the worker starts.
    Animate1->repaint();
    result_.clear();
    LongWork work(this, QStringLiteral("正在查找命例……"), LongWork::Cancel::Offered);
    // found starts as an empty success; the worker writes it through a reference, and it is read
    // only after RunInWorker returns.
    LibraryResult<std::vector<int>> found = std::vector<int>{};
    work.RunInWorker([this, &found] { found = library_.Find(criteria_); });
    Animate1->hide();
    for (QPushButton* b : buttons_) b->setEnabled(true);
    // A cancelled or failed search shows nothing: the tree stays as it was.
    if (work.Cancelled()) return false;
    if (!found) {
        ShowLibraryFailure(this, found.error());
        return false;
    }
    // result_ was cleared above, so a cancelled or failed search leaves it empty.
    result_ = std::move(*found);
    return true;
}

void TFrmSearch::BtnFindClick() {
    if (!RunSearch()) return;
    // showResult_ is set only here, after cases were found and the user agreed to show them.
    showResult_ = true;
    accept();
}

void TFrmSearch::BtnAllClick() {
    if (!Messages().Ask(this, QStringLiteral("这将清除所有输入的条件参数，以便搜索所有命例，确定吗？"), kHint,
                        MessageIcon::None))
        return;
    // The same empty conditions a fresh dialog would have, so RunSearch writes criteria with every
    // condition off.
    RdoSex->SetItemIndex(0);
    LedtY1->clear();
    LedtY2->clear();
    Edtname->clear();
    ChkName->setChecked(false);
    CboFenLei->setEditText(QString());
    ChkClass->setChecked(false);
    cbodiZ->setCurrentIndex(0);
    BtnFindClick();
}

void TFrmSearch::BtnCloseClick() {
    // Closing never shows a result, even though this dialog's searches may have changed criteria_.
    showResult_ = false;
    reject();
}
