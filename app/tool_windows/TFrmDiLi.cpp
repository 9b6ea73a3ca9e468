/*
 * Edits the place file, a city's longitude, latitude and, for the abroad province, its time zone.
 * The constructor opens the place file, fills the province combo and selects the first province.
 * That fills the city combo from the province's section, and loading the first city puts its
 * values into the four number boxes. Add, edit and delete check the boxes in CheckedValue, write
 * the province section and, abroad, the zone section, and report a failed write through Written.
 * The city list changes only after the file has taken the change.
 */
#include "widgets/script/display_script.h"
#include "app/tool_windows/TFrmDiLi.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/gbk_input_limit.h"
#include "widgets/messages/message_box.h"
#include "engine/base/ini_file.h"
#include "engine/places/place_list.h"
#include "engine/zones/abroad_places.h"
#include "engine/zones/world_places.h"

namespace {

const QString kDone = QStringLiteral("完成");
const QString kCaution = QStringLiteral("注意");
const QString kInputError = QStringLiteral("输入错误");

// maxLength limits the characters typed, and the width is fixed so the degree and minute boxes
// stay compact.
QLineEdit* NumberBox(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    box->setFixedWidth(44);
    return box;
}

// Characters that would break the line structure of the place file.
bool UsableCityName(const QString& name) {
    // The name becomes a key in the place file, so '=' (the key/value separator), brackets and a
    // leading ';' are refused.
    return !name.contains(u'=') && !name.contains(u'[') && !name.contains(u']') && !name.startsWith(u';');
}

}  // namespace

TFrmDiLi::TFrmDiLi(const std::string& programFolder, QWidget* parent)
    : QDialog(parent), placeFile_(std::make_unique<IniFile>(places::PlaceFilePath(programFolder))) {
    setObjectName(QStringLiteral("FrmDiLi"));
    setWindowTitle(QStringLiteral("经纬度设置"));
    BuildControls();
    // Every province with a section: not "未知地".
    for (int i = 0; i < places::kProvinceCount; ++i)
        if (i != places::kNoPlaceProvince) CboSheng->addItem(QString::fromUtf8(places::kProvinces[i]));
    CboSheng->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the handler is called here to fill the cities.
    CboShengClick();
}

TFrmDiLi::~TFrmDiLi() = default;

void TFrmDiLi::BuildControls() {
    CboSheng = new QComboBox(this);
    CboSheng->setObjectName(QStringLiteral("CboSheng"));
    CboShi = new QComboBox(this);
    CboShi->setObjectName(QStringLiteral("CboShi"));
    CboShi->setMinimumWidth(110);
    CboShi->setMaxVisibleItems(24);
    // The names of the place file, which the user edits here, and its keys.
    KeepAsTyped(CboSheng);
    KeepAsTyped(CboShi);
    // activated fires only on a user's choice, so programmatic index changes call the handlers
    // directly.
    connect(CboSheng, &QComboBox::activated, this, &TFrmDiLi::CboShengClick);
    connect(CboShi, &QComboBox::activated, this, &TFrmDiLi::CboShiClick);
    // Typing part of a zone's place or id ("york", "纽约") lists the zones.
    CboZone = new QComboBox(this);
    CboZone->setObjectName(QStringLiteral("CboZone"));
    CboZone->setEditable(true);
    CboZone->setInsertPolicy(QComboBox::NoInsert);
    CboZone->setMinimumWidth(260);
    CboZone->setMaxVisibleItems(20);
    // Matching anywhere in the text, ignoring case, lets a part of a city or country name find the
    // zone.
    CboZone->completer()->setFilterMode(Qt::MatchContains);
    CboZone->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    CboZone->completer()->setCompletionMode(QCompleter::PopupCompletion);
    CboZone->setToolTip(QStringLiteral("海外城市的时区：输入城市或国家名的一部分（中文或英文）查找"));
    for (const worldplaces::WorldPlace& place : worldplaces::WorldPlaces())
        CboZone->addItem(QString::fromStdString(place.text + "（" + place.zone + "）"), QString::fromStdString(place.zone));

    // Room for a sign: −179 and −89 are valid.
    LedtJingDu = NumberBox(this, "LedtJingDu", 4);
    LedtJingFen = NumberBox(this, "LedtJingFen", 2);
    LedtWeiDu = NumberBox(this, "LedtWeiDu", 3);
    LedtWeiFen = NumberBox(this, "LedtWeiFen", 2);
    LedtShiName = new QLineEdit(QStringLiteral("市县名"), this);
    LedtShiName->setObjectName(QStringLiteral("LedtShiName"));
    // The length limit counts GBK bytes, up to kMaxCityNameBytes.
    LimitToGbkBytes(*LedtShiName, places::kMaxCityNameBytes);

    auto* add = new QPushButton(QStringLiteral("增加"), this);
    add->setObjectName(QStringLiteral("BtnAdd"));
    auto* edit = new QPushButton(QStringLiteral("修改"), this);
    edit->setObjectName(QStringLiteral("BtnEdit"));
    auto* remove = new QPushButton(QStringLiteral("删除"), this);
    remove->setObjectName(QStringLiteral("BtnDelete"));
    // Without autoDefault, pressing Enter in a box does not click one of these buttons.
    for (QPushButton* b : {add, edit, remove}) b->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &TFrmDiLi::BtnAddClick);
    connect(edit, &QPushButton::clicked, this, &TFrmDiLi::BtnEditClick);
    connect(remove, &QPushButton::clicked, this, &TFrmDiLi::BtnDeleteClick);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("省份"), this), 0, 0);
    grid->addWidget(CboSheng, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("市县"), this), 0, 2);
    grid->addWidget(CboShi, 0, 3);
    auto coordinateRow = [this](const QString& title, QLineEdit* degrees, QLineEdit* minutes) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(title, this));
        row->addWidget(degrees);
        row->addWidget(new QLabel(QStringLiteral("度"), this));
        row->addWidget(minutes);
        row->addWidget(new QLabel(QStringLiteral("分"), this));
        row->addStretch();
        return row;
    };
    grid->addLayout(coordinateRow(QStringLiteral("经度"), LedtJingDu, LedtJingFen), 1, 0, 1, 4);
    grid->addLayout(coordinateRow(QStringLiteral("纬度"), LedtWeiDu, LedtWeiFen), 2, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("时区"), this), 3, 0);
    grid->addWidget(CboZone, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("新市或县名"), this), 4, 0);
    grid->addWidget(LedtShiName, 4, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    grid->addLayout(buttons, 5, 0, 1, 4);
}

std::string TFrmDiLi::Province() const { return CboSheng->currentText().toStdString(); }

// Only the abroad province has zones, and this decides whether the zone combo is used and written.
bool TFrmDiLi::Abroad() const { return Province() == places::kAbroadName; }

void TFrmDiLi::CboShengClick() {
    CboZone->setEnabled(Abroad());
    // Index -1 clears the zone, so a zone from the last province never carries over.
    CboZone->setCurrentIndex(-1);
    CboShi->clear();
    // The city combo is refilled from the province's section of the place file.
    for (const std::string& city : placeFile_->ReadSection(Province())) CboShi->addItem(QString::fromStdString(city));
    // An empty province leaves the number boxes showing the previous values.
    if (CboShi->count() > 0) {
        CboShi->setCurrentIndex(0);
        CboShiClick();
    }
}

void TFrmDiLi::CboShiClick() {
    // -1 means the city list is empty.
    if (CboShi->currentIndex() < 0) return;
    const places::PlaceValue v = places::ReadPlaceValue(
        placeFile_->ReadString(Province(), CboShi->currentText().toStdString(), places::kDefaultValue));
    LedtJingDu->setText(QString::number(v.longitudeDegrees));
    LedtJingFen->setText(QString::number(v.longitudeMinutes));
    LedtWeiDu->setText(QString::number(v.latitudeDegrees));
    LedtWeiFen->setText(QString::number(v.latitudeMinutes));
    if (!Abroad()) return;
    const std::string zone = abroad::UserCityZone(placeFile_->Snapshot(), CboShi->currentText().toStdString());
    // findData gives -1 for a zone not in the list, which clears the combo.
    CboZone->setCurrentIndex(CboZone->findData(QString::fromStdString(zone)));
}

bool TFrmDiLi::CheckedValue(std::string& value) {
    places::PlaceValue v;
    // CheckPlaceInput parses the four boxes into v and names the first range that fails.
    switch (places::CheckPlaceInput(LedtJingDu->text().toStdString(), LedtJingFen->text().toStdString(),
                                    LedtWeiDu->text().toStdString(), LedtWeiFen->text().toStdString(), v)) {
    case places::PlaceInputError::Longitude:
        Messages().Notice(this, QStringLiteral("经度在-180到180之间，分数在0-60之间"), kInputError, MessageIcon::Error);
        return false;
    case places::PlaceInputError::Latitude:
        Messages().Notice(this, QStringLiteral("纬度在-90到90之间，分数在0-60之间"), kInputError, MessageIcon::Error);
        return false;
    case places::PlaceInputError::None: break;
    }
    // An abroad city must have a zone that exactly matches a list item.
    if (Abroad() && ChosenZone().empty()) {
        Messages().Notice(this, QStringLiteral("请从时区列表中选定这个海外城市的时区"), kInputError, MessageIcon::Error);
        CboZone->setFocus();
        return false;
    }
    // Only checked values are formatted into the string written to the file.
    value = places::FormatPlaceValue(v);
    return true;
}

std::string TFrmDiLi::ChosenZone() const {
    // The typed text must equal an item's text exactly, so a partly typed search counts as no
    // zone.
    const int index = CboZone->findText(CboZone->currentText());
    return index < 0 ? std::string() : CboZone->itemData(index).toString().toStdString();
}

bool TFrmDiLi::WriteZone(const std::string& city, const std::string& zone) {
    // Outside abroad nothing is written and the result counts as success.
    return !Abroad() || placeFile_->WriteString(abroad::kZoneSection, city, zone);
}

bool TFrmDiLi::InFile(const std::string& city) const {
    std::string value;
    return placeFile_->Snapshot().Find(Province(), city, value);
}

bool TFrmDiLi::Written(bool ok) {
    if (!ok)
        Messages().Notice(this, QStringLiteral("无法写入地理数据文件dat/dili.ini，修改没有保存。"), QStringLiteral("错误"),
                          MessageIcon::Error);
    return ok;
}

void TFrmDiLi::BtnEditClick() {
    if (CboShi->currentIndex() < 0) return;
    std::string value;
    if (!CheckedValue(value)) return;
    const std::string city = CboShi->currentText().toStdString();
    // The && short-circuits, so the zone is written only after the place value was written.
    if (Written(placeFile_->WriteString(Province(), city, value) && WriteZone(city, ChosenZone())))
        Messages().Plain(this, kDone);
}

void TFrmDiLi::BtnAddClick() {
    const QString name = LedtShiName->text().trimmed();
    if (name.isEmpty()) return;
    if (!UsableCityName(name)) {
        Messages().Notice(this, QStringLiteral("市县名里不能有“=”、“[”、“]”，也不能以“;”开头"), kInputError,
                          MessageIcon::Warning);
        return;
    }
    // A name GBK cannot hold stops the add here.
    if (!StorableInGbk(this, {name})) return;
    const std::string key = name.toStdString();
    std::string existing;
    // The existence check comes before any write, so a name already there asks before it is
    // overwritten.
    const bool exists = placeFile_->Snapshot().Find(Province(), key, existing);
    if (exists && !Messages().Ask(this, QStringLiteral("已有这个地方的地理数据，要覆盖吗？"), kCaution, MessageIcon::None))
        return;
    std::string value;
    if (!CheckedValue(value)) return;
    // InFile checks that the key can be found again after the write before the add counts as done.
    if (!Written(placeFile_->WriteString(Province(), key, value) && InFile(key) && WriteZone(key, ChosenZone())))
        return;
    // Only a new name is added to the list, since an overwritten one is already there.
    if (!exists) CboShi->addItem(name);
    Messages().Plain(this, kDone);
}

void TFrmDiLi::BtnDeleteClick() {
    if (CboShi->currentIndex() < 0) return;
    const QString city = CboShi->currentText();
    if (!Messages().Ask(this, QStringLiteral("确定要删除\"") + Typed(CboSheng->currentText() + city) + QStringLiteral("\"吗？"),
                        kCaution, MessageIcon::Warning))
        return;
    const std::string key = city.toStdString();
    // The city must be in the file before the delete and gone after it. Any failed step shows the
    // write error and keeps the list as it was.
    if (!Written(InFile(key) && placeFile_->DeleteKey(Province(), key) && !InFile(key))) return;
    // For an abroad city, its entry in the zone section is deleted as well.
    if (Abroad()) placeFile_->DeleteKey(abroad::kZoneSection, key);
    CboShi->removeItem(CboShi->currentIndex());
    Messages().Plain(this, kDone);
}
