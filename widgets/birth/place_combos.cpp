/*
 * Fills the province combo from places::kProvinces and the city combo from the CityChoice that
 * abroad::BirthplaceCities builds.
 */
#include "widgets/birth/place_combos.h"

#include <QComboBox>
#include <QStringList>

#include "engine/base/ini_file.h"
#include "engine/zones/abroad_places.h"

void FillProvinces(QComboBox& combo) {
    for (std::string_view province : places::kProvinces)
        combo.addItem(QString::fromUtf8(province.data(), static_cast<qsizetype>(province.size())));
}

places::CityChoice CitiesOf(const std::string& placeFile, int province) {
    // The no-place province gets an empty document and never reads the file; any other province
    // loads the file on each call.
    return abroad::BirthplaceCities(
        province == places::kNoPlaceProvince ? IniDocument() : IniDocument::Load(placeFile), province);
}

void ShowCities(QComboBox& combo, const places::CityChoice& choice) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(choice.cities.size()));
    for (const places::City& city : choice.cities) names << QString::fromStdString(city.name);
    combo.clear();
    combo.addItems(names);
    combo.setCurrentIndex(0);
}
