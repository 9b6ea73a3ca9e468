/*
 * A Qt panel for one person's birth entry: name, year, date and time, solar or lunar calendar,
 * leap month, sex and place, for person 0 (甲) or person 1 (乙命). The constructor builds the
 * controls; FillCombos fills the lists and must come before SetToNow or ShowPerson select in them.
 * UpdateDays keeps the day list matched to the year, month and calendar, and ProvinceChanged
 * reloads cities_ from placeFile_ and refills the city list, which ReadPanel indexes when it
 * checks the fields and writes a BirthData. Enter in the panel emits ComputeAsked.
 */
#include "widgets/dialog_controls.h"
#include "widgets/birth/BirthPanel.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "widgets/UpDownButtons.h"
#include "widgets/birth/PlaceSearchButton.h"
#include "widgets/birth/date_time_items.h"
#include "widgets/birth/place_combos.h"
#include "widgets/gbk_input_limit.h"
#include "widgets/messages/message_box.h"
#include "widgets/number_input.h"
#include "widgets/screen/palette_colours.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"
#include "engine/calendar/CYiDate.h"
#include "engine/calendar/month_days.h"

namespace {

// The name's limit in GBK bytes (LimitToGbkBytes), the encoding ReadPanel writes it in.
constexpr std::size_t kNameBytes = 10;
const QColor kGreen(0, 128, 0);  // the heading 乙命

}  // namespace

// cities_ starts as the no-place province's list from the INI document, so ReadPanel has a list to
// index before any province is chosen.
BirthPanel::BirthPanel(int person, std::string placeFile, QWidget* parent)
    : QWidget(parent),
      person_(person),
      placeFile_(std::move(placeFile)),
      cities_(places::PanelCities(IniDocument(), places::kNoPlaceProvince)) {
    setObjectName(person == 0 ? QStringLiteral("PanelA") : QStringLiteral("PanelB"));
    BuildControls();
}

void BirthPanel::BuildControls() {
    // Panel 乙命's controls carry the names of panel 甲命's with a "2".
    const QString suffix = person_ == 0 ? QString() : QStringLiteral("2");
    auto named = [&suffix](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name) + suffix);
        return w;
    };

    heading_ = new QLabel(person_ == 0 ? QStringLiteral("甲") : QStringLiteral("乙命"), this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    // Only panel 1's heading is coloured; changeEvent repeats this on palette changes.
    ColourHeading();

    Edtname = new QLineEdit(QStringLiteral("某人"), this);
    named(Edtname, "Edtname");
    LimitToGbkBytes(*Edtname, kNameBytes);
    Edtname->setFixedWidth(72);

    EdtYear = new QLineEdit(this);
    named(EdtYear, "EdtYear");
    EdtYear->setMaxLength(4);
    EdtYear->setToolTip(QStringLiteral("年份在-850至2100"));
    EdtYear->setFixedWidth(40);
    // Clicks pass the new position to UpDyearClick, which writes the displayed year into EdtYear
    // and so runs UpdateDays.
    UpDyear = new UpDownButtons(years::kFirstEnterable + 1, years::kLast, this);
    named(UpDyear, "UpDyear");
    connect(UpDyear, &UpDownButtons::Clicked, this, &BirthPanel::UpDyearClick);

    // Created in the order of the tab key: date, calendar, leap flag, sex, place.
    cbom = DropDownList(this, "cbom", 52);
    cbod = DropDownList(this, "cbod", 52);
    cbos = DropDownList(this, "cbos", 66);
    cbomin = DropDownList(this, "cbomin", 52);
    CboLi = DropDownList(this, "CboLi", 52);
    Chkrun = new QCheckBox(QStringLiteral("农闰"), this);
    named(Chkrun, "Chkrun");
    Rdona = new QRadioButton(QStringLiteral("男"), this);
    named(Rdona, "Rdona");
    Rdonv = new QRadioButton(QStringLiteral("女"), this);
    named(Rdonv, "Rdonv");
    sex_ = new QButtonGroup(this);
    sex_->addButton(Rdona);
    sex_->addButton(Rdonv);
    (person_ == 0 ? Rdona : Rdonv)->setChecked(true);
    cbodiZ = DropDownList(this, "cbodiZ", 84);
    cbodiC = DropDownList(this, "cbodiC", 92);
    for (QComboBox* c : {cbom, cbod, cbos, cbomin, CboLi, cbodiZ, cbodiC}) c->setObjectName(c->objectName() + suffix);
    CboLi->addItems({QStringLiteral("公历"), QStringLiteral("农历")});
    cbodiZ->setToolTip(QStringLiteral("真太阳时可在菜单\"选项->八字预测设置\"里设定"));
    cbodiC->setToolTip(QStringLiteral("选择邻近城市"));
    // Room in the list for the long names of places abroad ("美国 印第安纳州温森斯").
    cbodiC->view()->setMinimumWidth(220);
    // activated fires only on a user's choice, not on setCurrentIndex, so SetToNow and SelectPlace
    // call ProvinceChanged themselves.
    connect(cbodiZ, &QComboBox::activated, this, &BirthPanel::ProvinceChanged);
    search_ = new PlaceSearchButton(placeFile_, this);
    named(search_, "PlaceSearch");
    connect(search_, &PlaceSearchButton::PlaceChosen, this, &BirthPanel::SelectPlace);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(3);
    nameRow->addWidget(new QLabel(QStringLiteral("姓名"), this));
    nameRow->addWidget(Edtname);
    nameRow->addWidget(EdtYear);
    nameRow->addWidget(UpDyear);
    for (QComboBox* c : {cbom, cbod, cbos, cbomin}) nameRow->addWidget(c);
    nameRow->addStretch();
    auto* placeRow = new QHBoxLayout;
    placeRow->setSpacing(3);
    placeRow->addWidget(CboLi);
    placeRow->addWidget(Chkrun);
    placeRow->addWidget(Rdona);
    placeRow->addWidget(Rdonv);
    placeRow->addWidget(cbodiZ);
    placeRow->addWidget(cbodiC);
    placeRow->addWidget(search_);
    placeRow->addStretch();
    grid->addWidget(heading_, 0, 0, 2, 1);
    grid->addLayout(nameRow, 0, 1);
    grid->addLayout(placeRow, 1, 1);

    // The day list depends on year, month, calendar and leap flag, so each change of these
    // recounts it; the day and time lists need no such link.
    connect(EdtYear, &QLineEdit::textChanged, this, &BirthPanel::UpdateDays);
    connect(cbom, &QComboBox::currentIndexChanged, this, &BirthPanel::UpdateDays);
    connect(CboLi, &QComboBox::currentIndexChanged, this, &BirthPanel::UpdateDays);
    connect(Chkrun, &QCheckBox::toggled, this, &BirthPanel::UpdateDays);
}

// Returns early while the year is not enterable, no month is chosen or the day list is still empty
// (before FillCombos). Otherwise the list is trimmed from the end or grown with "N日" items until
// it holds DaysToOffer's count, so kept items keep their index: going from 31 to 29 days removes
// only "30日" and "31日".
void BirthPanel::UpdateDays() {
    const int year = NumberOr(EdtYear->text(), kNotAYear);
    if (!years::IsEnterable(year) || cbom->currentIndex() < 0 || cbod->count() == 0) return;
    const int days = DaysToOffer(CYiDate(), years::Stored(year), cbom->currentIndex() + 1, CboLi->currentIndex() == 1,
                                 Chkrun->isChecked());
    while (cbod->count() > days) cbod->removeItem(cbod->count() - 1);
    while (cbod->count() < days) cbod->addItem(QStringLiteral("%1日").arg(cbod->count() + 1));
}

void BirthPanel::ColourHeading() {
    if (person_ == 1) heading_->setStyleSheet(QStringLiteral("color: %1;").arg(ReadableOn(palette(), kGreen).name()));
}

void BirthPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) ColourHeading();
    QWidget::changeEvent(event);
}

// Enter that a field leaves unanswered (a line, a closed list, a button of
// the panel) computes; a list that is open takes Enter itself.
void BirthPanel::keyPressEvent(QKeyEvent* event) {
    // Only Return or Enter with no modifier but the keypad one counts; Shift+Enter and the like go
    // on to QWidget.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        emit ComputeAsked();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The city list gets only the no-place entry here; ProvinceChanged fills it for a chosen province.
void BirthPanel::FillCombos() {
    FillDateTimeCombos(*cbom, *cbod, *cbos, *cbomin);
    FillProvinces(*cbodiZ);
    cbodiC->addItem(QString::fromUtf8(places::kNoPlaceName));
}

// The order matters: the year text and the month index can each rerun UpdateDays, so the day index
// is set after them; UpDyear gets the year as it is, not through DisplayYear.
void BirthPanel::SetToNow(const QDateTime& now) {
    int year = now.date().year();
    if (year > years::kLast) year = 2050;
    UpDyear->SetPosition(year);
    EdtYear->setText(QString::number(year));
    cbom->setCurrentIndex(now.date().month() - 1);
    cbod->setCurrentIndex(now.date().day() - 1);
    cbos->setCurrentIndex(now.time().hour());
    cbomin->setCurrentIndex(now.time().minute());
    cbodiZ->setCurrentIndex(places::kNoPlaceProvince);
    ProvinceChanged();
}

void BirthPanel::SelectPlace(int province, int city) {
    // An out-of-range province falls back to 0, and a city outside the reloaded list to 0 as well.
    if (province < 0 || province >= places::kProvinceCount) province = 0;
    cbodiZ->setCurrentIndex(province);
    ProvinceChanged();
    cbodiC->setCurrentIndex(city >= 0 && city < cbodiC->count() ? city : 0);
}

// The city is chosen twice: first by the stored index through SelectPlace, which also reloads
// cities_, then by places::StoredCityIndex from the stored place text and index, falling back to 0
// on a negative result.
void BirthPanel::ShowPerson(const BirthData& person) {
    UpDyear->SetPosition(person.year);
    EdtYear->setText(QString::number(DisplayYear(person.year)));
    cbom->setCurrentIndex(person.month - 1);
    cbos->setCurrentIndex(person.hour);
    cbomin->setCurrentIndex(person.minute);
    CboLi->setCurrentIndex(person.lunar ? 1 : 0);
    Chkrun->setChecked(person.leap != 0);
    cbod->setCurrentIndex(person.day - 1);  // after the calendar, which sets the days offered
    (person.male ? Rdona : Rdonv)->setChecked(true);
    Edtname->setText(QString::fromStdString(gbk::ReadField(person.name)));
    SelectPlace(person.province, person.city);
    const int stored = places::StoredCityIndex(cities_, ProvinceIndex(), gbk::ReadField(person.place), person.city);
    cbodiC->setCurrentIndex(stored >= 0 ? stored : 0);
}

int BirthPanel::ProvinceIndex() const { return cbodiZ->currentIndex(); }
int BirthPanel::CityIndex() const { return cbodiC->currentIndex(); }

// A negative index (no selection) leaves cities_ and the list as they were; otherwise both are
// reloaded together, so a city index means the same entry in each, which ReadPanel relies on.
void BirthPanel::ProvinceChanged() {
    int province = cbodiZ->currentIndex();
    if (province < 0) return;
    cities_ = CitiesOf(placeFile_, province);
    ShowCities(*cbodiC, cities_);
}

void BirthPanel::UpDyearClick(int position) { EdtYear->setText(QString::number(DisplayYear(position))); }

QString BirthPanel::PersonWord() const { return person_ == 0 ? QStringLiteral("甲命") : QStringLiteral("乙命"); }

bool BirthPanel::Male() const { return Rdona->isChecked(); }

// The checks run in order (name present, name storable in GBK, year enterable); the first failure
// shows a message, focuses its field and returns false with `birth` untouched, since it is reset
// only after all pass.
bool BirthPanel::ReadPanel(BirthData& birth) {
    if (Edtname->text().isEmpty()) {
        Messages().Notice(window(), PersonWord() + QStringLiteral("姓名不能为空"), QStringLiteral("提示"),
                          MessageIcon::Information);
        Edtname->setFocus();
        return false;
    }
    if (!StorableInGbk(window(), {Edtname->text()})) {
        Edtname->setFocus();
        return false;
    }
    const int year = NumberOr(EdtYear->text(), kNotAYear);
    if (!years::IsEnterable(year)) {
        Messages().Notice(window(), PersonWord() + kYearRangeFault, kYearFaultCaption, MessageIcon::Warning);
        EdtYear->setFocus();
        return false;
    }
    // The spin buttons follow the stored form of the year read from the text.
    UpDyear->SetPosition(years::Stored(year));

    birth = BirthData{};
    birth.person = static_cast<uint8_t>(person_);
    gbk::WriteField(birth.name, Edtname->text().toStdString());
    birth.year = static_cast<int16_t>(years::Stored(year));
    birth.month = static_cast<int16_t>(cbom->currentIndex() + 1);
    birth.day = static_cast<int16_t>(cbod->currentIndex() + 1);
    birth.hour = static_cast<int16_t>(cbos->currentIndex());
    birth.minute = static_cast<int16_t>(cbomin->currentIndex());
    birth.lunar = CboLi->currentIndex() == 1 ? 1 : 0;
    birth.leap = Chkrun->isChecked() ? 1 : 0;
    birth.male = Rdona->isChecked() ? 1 : 0;
    birth.province = static_cast<int16_t>(cbodiZ->currentIndex());
    int cityIndex = cbodiC->currentIndex();
    // A city index outside cities_ becomes 0; longitude and latitude come from that city, and the
    // place text from places::PlaceText.
    if (cityIndex < 0 || cityIndex >= static_cast<int>(cities_.cities.size())) cityIndex = 0;
    birth.city = static_cast<int16_t>(cityIndex);
    const places::City& city = cities_.cities.at(birth.city);
    birth.longitude = city.longitude;
    birth.latitude = city.latitude;
    gbk::WriteField(birth.place, places::PlaceText(cities_, birth.province, birth.city));
    return true;
}
