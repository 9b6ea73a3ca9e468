// The province and city combos that every window offering a birthplace
// shows (birth panels, case details, case search, place editor).
#pragma once

#include <string>

#include "engine/places/place_list.h"

class QComboBox;

// The whole province list, "未知地" and "海外" included.
void FillProvinces(QComboBox& combo);

// The cities a birth panel offers for the province: those of the place file
// `placeFile` (dat/dili.ini), the places abroad for "海外", the single
// "未知地" for no place (without reading the file).
places::CityChoice CitiesOf(const std::string& placeFile, int province);

// The cities into the combo, the first one selected.
void ShowCities(QComboBox& combo, const places::CityChoice& choice);
