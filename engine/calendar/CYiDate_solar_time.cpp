// Standard time of 120° E to local mean time or true solar time.
#include <cmath>

#include "engine/calendar/CYiDate.h"
#include "engine/calendar/calendar_math.h"
#include "engine/base/int_math.h"
#include "engine/calendar/tables/calendar_tables.h"

void CYiDate::ToSolarTime(double longitude, CalDate& t, int mode) const {
    double jd = DateToJulianDay(t);
    double correction = 0;  // the equation of time, in whole minutes
    if (mode == 1) {
        CalDate newYear = {t.year, 1, 1, t.hour, t.minute};
        int index = intmath::Mod(static_cast<int>(std::floor(jd - DateToJulianDay(newYear) + 0.2)), 366);
        correction = std::trunc(caltab::kEquationOfTime[index]);
    }
    double offset = correction - calmath::LocalMeanMinutesBehind(longitude);
    JulianDayToDate(jd + offset / 1440, t);
}
