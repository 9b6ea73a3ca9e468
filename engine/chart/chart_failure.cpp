// The messages of the births that cannot be charted.
#include "engine/calendar/years.h"
#include "engine/chart/chart.h"

// Maps a chart failure to its message: fixed texts for the year-range, dropped-day and
// no-such-date errors, the place name set into a message for an unknown place abroad, and the
// failure's own detail for the lunar-date and birth-clock errors.
std::string FailureText(const ChartFailure& f) {
    switch (f.error) {
        case ChartError::YearOutOfRange: return years::kRangeMessage;
        case ChartError::DroppedDays: return "不存在1582-10-5到1582-10-14这10天时间。";
        case ChartError::NoSuchDate: return "不存在这个日期";
        case ChartError::LunarYearOutOfRange: return years::kLunarOutside.data();
        case ChartError::SolarTimeOutOfRange: return years::kSolarTimeOutside.data();
        case ChartError::UnknownAbroadPlace:
            return "海外出生地“" + f.detail + "”不在地点列表中，无法确定其时区，请重新选择出生地。";
        case ChartError::LunarDate:
        case ChartError::BirthClock: break;
    }
    return f.detail;
}
