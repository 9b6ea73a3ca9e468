/*
 * Edits a copy of a case record, one of its two persons at a time, chosen with the tab bar.
 * ShowPerson copies a person into the controls and remembers the place shown. StoreBirthData
 * checks the name and year, then copies the controls back into record_; it runs both on a tab
 * change and on save. Save also needs a non-blank note and GBK-storable texts before the note is
 * written and the dialog accepts. The province box refills cities_ through cbodiZClick, and
 * StoreBirthData reads cities_ when a new place abroad was chosen.
 */
#include "app/case_dialogs/TFrmInfo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "widgets/birth/BirthPanel.h"
#include "widgets/birth/PlaceSearchButton.h"
#include "widgets/birth/place_combos.h"
#include "widgets/UpDownButtons.h"
#include "widgets/birth/date_time_items.h"
#include "widgets/dialog_controls.h"
#include "widgets/gbk_input_limit.h"
#include "widgets/memo_text.h"
#include "widgets/messages/message_box.h"
#include "widgets/number_input.h"
#include "engine/base/gbk_codec.h"
#include "widgets/paste_guard.h"

namespace {

// Byte caps for the GBK input limits of the name box and of the note.
constexpr std::size_t kNameBytes = 10;
constexpr std::size_t kNoteBytes = 1000;

const QString kHint = QStringLiteral("提示");

// Selects the item, or the first one when the index lies outside the items.
void SelectOrFirst(QComboBox* combo, int index) {
    // Example: a stored month of 0 gives index -1 and selects the first month.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

}  // namespace

TFrmInfo::TFrmInfo(const std::string& programFolder, const CaseRecord& record, QWidget* parent)
    : QDialog(parent), placeFile_(places::PlaceFilePath(programFolder)), record_(record) {
    setObjectName(QStringLiteral("FrmInfo"));
    setWindowTitle(QStringLiteral("命例信息"));
    // The controls must exist before FormShow fills them from record_.
    BuildControls();
    FormShow();
}

void TFrmInfo::BuildControls() {
    TabPerson = Named(new QTabBar(this), "TabPerson");
    TabPerson->addTab(QStringLiteral("甲命"));
    TabPerson->addTab(QStringLiteral("乙命"));
    connect(TabPerson, &QTabBar::currentChanged, this, &TFrmInfo::TabPersonChanged);
    Edtname = Named(new QLineEdit(this), "Edtname");
    LimitToGbkBytes(*Edtname, kNameBytes);
    EdtYear = Named(new QLineEdit(this), "EdtYear");
    EdtYear->setMaxLength(4);
    EdtYear->setFixedWidth(48);
    UpDyear = Named(new UpDownButtons(years::kFirstEnterable + 1, years::kLast, this), "UpDyear");
    connect(UpDyear, &UpDownButtons::Clicked, this, &TFrmInfo::UpDyearClick);
    cbom = DropDownList(this, "cbom");
    cbod = DropDownList(this, "cbod");
    cbos = DropDownList(this, "cbos");
    cbomin = DropDownList(this, "cbomin");
    FillDateTimeCombos(*cbom, *cbod, *cbos, *cbomin);

    Rdogl = Named(new QRadioButton(QStringLiteral("公历"), this), "Rdogl");
    Rdonl = Named(new QRadioButton(QStringLiteral("农历"), this), "Rdonl");
    Chkrun = Named(new QCheckBox(QStringLiteral("农历闰月"), this), "Chkrun");
    Rdona = Named(new QRadioButton(QStringLiteral("男"), this), "Rdona");
    Rdonv = Named(new QRadioButton(QStringLiteral("女"), this), "Rdonv");
    // Each pair gets its own exclusive group, so choosing a calendar does not clear the sex
    // choice, and the reverse.
    for (auto pair : {std::pair{Rdogl, Rdonl}, std::pair{Rdona, Rdonv}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }

    cbodiZ = DropDownList(this, "cbodiZ");
    FillProvinces(*cbodiZ);
    // activated fires only on a user's choice, not on setCurrentIndex, so ShowPerson and
    // SelectPlace call cbodiZClick themselves.
    connect(cbodiZ, &QComboBox::activated, this, &TFrmInfo::cbodiZClick);
    cbodiC = DropDownList(this, "cbodiC");
    cbodiC->setToolTip(QStringLiteral("选择邻近城市"));
    cbodiC->setMinimumWidth(110);
    search_ = Named(new PlaceSearchButton(placeFile_, this), "PlaceSearch");
    connect(search_, &PlaceSearchButton::PlaceChosen, this, &TFrmInfo::SelectPlace);

    Memo1 = Named(new QPlainTextEdit(this), "Memo1");
    GuardPaste(*Memo1);
    LimitMemoToGbkBytes(*Memo1, kNoteBytes);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("姓名"), this), 0, 0);
    grid->addWidget(Edtname, 0, 1);
    auto* date = new QHBoxLayout;
    date->addWidget(EdtYear);
    date->addWidget(UpDyear);
    for (QComboBox* c : {cbom, cbod, cbos, cbomin}) date->addWidget(c);
    date->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("出生"), this), 1, 0);
    grid->addLayout(date, 1, 1);
    auto* kind = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Rdogl, Rdonl, Chkrun, Rdona, Rdonv}) kind->addWidget(w);
    kind->addStretch();
    grid->addLayout(kind, 2, 1);
    auto* place = new QHBoxLayout;
    place->addWidget(cbodiZ);
    place->addWidget(cbodiC);
    place->addWidget(search_);
    place->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("出生地"), this), 3, 0);
    grid->addLayout(place, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    AddButton(this, buttons, QStringLiteral("保存"), "BtnSave", &TFrmInfo::BtnSaveClick)->setDefault(true);
    AddButton(this, buttons, QStringLiteral("关闭"), "BtnClose", &TFrmInfo::BtnCloseClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabPerson);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("附加信息"), this));
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
}

void TFrmInfo::FormShow() {
    ShowPerson(0);
    // The note belongs to the record, not to a person, so it is loaded once here and not again on
    // a tab change.
    Memo1->setPlainText(FromCrLf(gbk::ReadField(record_.note)));
    Edtname->setFocus();
}

void TFrmInfo::ShowPerson(int person) {
    // person_ is set first so that a later StoreBirthData writes back to this same person.
    person_ = person;
    const BirthData& a = Person(person);
    // The buttons hold the stored year and the box shows DisplayYear of it; StoreBirthData
    // converts back with years::Stored.
    UpDyear->SetPosition(a.year);
    EdtYear->setText(QString::number(DisplayYear(a.year)));
    // Month and day are stored from 1 and the combos count from 0; hour and minute map to their
    // indexes directly.
    SelectOrFirst(cbom, a.month - 1);
    SelectOrFirst(cbod, a.day - 1);
    SelectOrFirst(cbos, a.hour);
    SelectOrFirst(cbomin, a.minute);
    (a.lunar ? Rdonl : Rdogl)->setChecked(true);
    Chkrun->setChecked(a.leap != 0);
    (a.male ? Rdona : Rdonv)->setChecked(true);
    Edtname->setText(QString::fromStdString(gbk::ReadField(a.name)));
    SelectOrFirst(cbodiZ, a.province);
    // Rebuilds cities_ for this province before the city index is looked up in it.
    cbodiZClick();
    // The city index comes from the refreshed cities_, the stored place text and the stored city.
    SelectOrFirst(cbodiC, places::StoredCityIndex(cities_, cbodiZ->currentIndex(), gbk::ReadField(a.place), a.city));
    // The place as shown is kept so StoreBirthData can tell whether the user changed it.
    shownProvince_ = cbodiZ->currentIndex();
    shownCity_ = cbodiC->currentIndex();
}

void TFrmInfo::TabPersonChanged(int person) {
    // Skips a repeat of the tab already shown.
    if (person == person_) return;
    if (!StoreBirthData()) {
        // Blocks currentChanged so that putting the old tab back does not re-enter this slot.
        const QSignalBlocker stay(TabPerson);
        TabPerson->setCurrentIndex(person_);
        return;
    }
    // The person being left is already written into record_, so the new tab's person can replace
    // the controls.
    ShowPerson(person);
}

void TFrmInfo::cbodiZClick() {
    // cities_ is replaced on every province change, so it always matches cbodiZ when
    // StoreBirthData indexes it with the city.
    cities_ = CitiesOf(placeFile_, cbodiZ->currentIndex());
    ShowCities(*cbodiC, cities_);
}

void TFrmInfo::SelectPlace(int province, int city) {
    SelectOrFirst(cbodiZ, province);
    cbodiZClick();
    // cbodiZClick runs first so the city index refers to the new province's list.
    SelectOrFirst(cbodiC, city);
}

// Only the shown text follows the buttons; the year itself is read from EdtYear when the person is
// stored.
void TFrmInfo::UpDyearClick(int position) { EdtYear->setText(QString::number(DisplayYear(position))); }

bool TFrmInfo::StoreBirthData() {
    // Every check comes before the first write, so a failed check leaves this person's data in
    // record_ unchanged.
    if (Edtname->text().isEmpty()) {
        Messages().Notice(this, QStringLiteral("姓名不能为空"), kHint, MessageIcon::None);
        Edtname->setFocus();
        return false;
    }
    // Text that is not a number becomes kNotAYear and fails the range check.
    const int year = NumberOr(EdtYear->text(), kNotAYear);
    if (!years::IsEnterable(year)) {
        Messages().Notice(this, kYearRangeFault, kYearFaultCaption, MessageIcon::Warning);
        EdtYear->setFocus();
        return false;
    }
    BirthData& a = Person(person_);
    a.year = static_cast<int16_t>(years::Stored(year));
    // Puts the buttons on the stored year so a later click continues from it.
    UpDyear->SetPosition(a.year);
    a.month = static_cast<int16_t>(cbom->currentIndex() + 1);
    a.day = static_cast<int16_t>(cbod->currentIndex() + 1);
    a.hour = static_cast<int16_t>(cbos->currentIndex());
    a.minute = static_cast<int16_t>(cbomin->currentIndex());
    a.lunar = Rdonl->isChecked() ? 1 : 0;
    a.leap = Chkrun->isChecked() ? 1 : 0;
    a.male = Rdona->isChecked() ? 1 : 0;
    a.province = static_cast<int16_t>(cbodiZ->currentIndex());
    a.city = static_cast<int16_t>(cbodiC->currentIndex());
    // A place abroad is found again by the name in its place text: one
    // chosen anew brings its place text (and its coordinates), or the case
    // would open on the old place. In China the indexes alone count.
    if (a.province == places::kAbroadProvince && (a.province != shownProvince_ || a.city != shownCity_)) {
        const places::City& city = cities_.cities.at(static_cast<std::size_t>(a.city));
        a.longitude = city.longitude;
        a.latitude = city.latitude;
        gbk::WriteField(a.place, places::PlaceText(cities_, a.province, a.city));
    }
    gbk::WriteField(a.name, Edtname->text().toStdString());
    return true;
}

void TFrmInfo::BtnSaveClick() {
    // The question comes first; after a Yes, StoreBirthData writes the shown person into record_
    // even when the note check then refuses.
    if (!Messages().Ask(this, QStringLiteral("确定要保存修改吗？"), kHint, MessageIcon::None)) return;
    if (!StoreBirthData()) return;
    const QString note = Memo1->toPlainText();
    // Only a blank note is refused; the note is stored untrimmed.
    if (note.trimmed().isEmpty()) {
        Messages().Notice(this, QStringLiteral("附加信息不能为空"), QStringLiteral("错误"), MessageIcon::Error);
        Memo1->setFocus();
        return;
    }
    if (!StorableInGbk(this, {Edtname->text(), note})) return;
    // The note is written last, after all checks have passed.
    gbk::WriteField(record_.note, WithCrLf(note));
    accept();
}

void TFrmInfo::BtnCloseClick() { reject(); }
