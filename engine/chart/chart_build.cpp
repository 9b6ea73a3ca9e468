// One person's chart: the birth moment, the four pillars, the luck pillars,
// 胎元 and 命宫, the chart header text and the pillar records.
#include <cmath>

#include "engine/chart/chart.h"
#include "engine/base/gbk_codec.h"
#include "engine/zones/abroad_places.h"
#include "engine/chart/chart_header_text.h"
#include "engine/chart/chart_rules.h"
#include "engine/chart/chart_steps.h"
#include "engine/base/int_math.h"
#include "engine/chart/luck_pillars.h"
#include "engine/chart/pillars.h"
#include "engine/symbols/symbols.h"

using intmath::Mod;

namespace {

bool InDroppedDays(const BirthData& b) { return b.year == 1582 && b.month == 10 && b.day >= 5 && b.day <= 14; }

// 胎元: the month pillar one stem and three branches on.
int FetalOriginOf(int monthPillar) {
    return sym::CycleIndex((sym::StemOf(monthPillar) + 1) % 10, (sym::BranchOf(monthPillar) + 3) % 12);
}

// 命宫 from the month number m (1 for the 寅 month … 12 for the 丑 month) and
// the hour branch; its stem follows the year stem as the months do.
int LifePalaceOf(int m, int hourPillar, int yearPillar) {
    int branch = (Mod(2 - m, 12) + Mod(4 - sym::BranchOf(hourPillar), 12)) % 12;
    int stem = (Mod(branch - 3, 12) + 2 * (sym::StemOf(yearPillar) % 5) + 1) % 10;
    return sym::CycleIndex(stem, branch);
}

// What each stem and branch is to the day master, and the counts of the
// ten gods and their groups among the stems and the hidden stems.
void FillPillarRecords(ChartData& c) {
    const int pillars[4] = {c.yearPillar, c.monthPillar, c.dayPillar, c.hourPillar};
    int dayStem = sym::StemOf(c.dayPillar);
    int monthElement = sym::kBranchElement[sym::BranchOf(c.monthPillar)];
    for (int i = 0; i < 4; ++i) {
        int stem = sym::StemOf(pillars[i]);
        int branch = sym::BranchOf(pillars[i]);
        StemInfo& s = c.stemInfo[i];
        if (i == 2) {
            s.god = TenGod::None;
            s.group = GodGroup::None;
        } else {
            s.god = sym::TenGodOf(dayStem, stem);
            s.group = GroupOf(s.god);
            ++c.stemGodCount[Index(s.god)];
            ++c.stemGroupCount[Index(s.group)];
        }
        s.growth = sym::GrowthStageOf(stem, branch);
        s.season = sym::SeasonalState(sym::kStemElement[stem], monthElement);

        BranchInfo& b = c.branchInfo[i];
        b.god = sym::TenGodOf(dayStem, sym::kBranchMainStem[branch]);
        b.group = GroupOf(b.god);
        ++c.branchGodCount[Index(b.god)];
        ++c.branchGroupCount[Index(b.group)];
        b.season = sym::SeasonalState(sym::kBranchElement[branch], monthElement);
        int count = sym::HiddenStemCount(branch);
        for (int h = 0; h < 3; ++h) {
            if (h >= count) {
                b.hiddenGod[h] = TenGod::None;
                b.hiddenGroup[h] = GodGroup::None;
                continue;
            }
            b.hiddenGod[h] = sym::TenGodOf(dayStem, sym::HiddenStem(branch, h));
            b.hiddenGroup[h] = GroupOf(b.hiddenGod[h]);
            ++c.hiddenGodCount[Index(b.hiddenGod[h])];
            ++c.hiddenGroupCount[Index(b.hiddenGroup[h])];
        }
    }
}

// The birth moment of one record: the clock read on the birthplace's
// clocks, moved to the time basis, and the lunar date of the chart's day.
class BirthMoment {
public:
    BirthMoment(Chart& chart, const ChartSettings& settings, const places::CityChoice& abroadPlaces)
        : c_(chart), b_(chart.birth), settings_(settings), abroadPlaces_(abroadPlaces) {}

    std::expected<void, ChartFailure> Convert();
    double BirthJd() const { return birthJd_; }

private:
    std::expected<void, ChartFailure> ReadClock(const CalDate& entered);

    Chart& c_;
    BirthData& b_;
    const ChartSettings& settings_;
    const places::CityChoice& abroadPlaces_;
    CYiDate calendar_;
    double birthJd_ = 0;
};

std::unexpected<ChartFailure> Fail(ChartError error, std::string detail = {}) {
    return std::unexpected(ChartFailure{error, std::move(detail)});
}

std::expected<void, ChartFailure> BirthMoment::Convert() {
    BirthMoments& m = c_.moments;
    const CalDate entered{b_.year, b_.month, b_.day, b_.hour, b_.minute};
    if (b_.hour < 0 || b_.hour > 23 || b_.minute < 0 || b_.minute > 59) return Fail(ChartError::NoSuchDate);
    CalDate solar{};
    if (b_.lunar) {
        std::string message;
        if (!calendar_.LunarToSolar(entered, solar, b_.leap != 0, message))
            return Fail(ChartError::LunarDate, message);
        if (!InSupportedYears(solar.year)) return Fail(ChartError::LunarYearOutOfRange);
    } else {
        if (!calendar_.IsValidSolarDate(entered)) return Fail(ChartError::NoSuchDate);
        solar = entered;
    }
    // A damaged record may hold coordinates that are no place on earth: they
    // count as no place given.
    if (!(std::fabs(b_.longitude) <= 180)) b_.longitude = 120.0f;
    if (!(std::fabs(b_.latitude) <= 90)) b_.latitude = 30.0f;
    if (auto read = ReadClock(solar); !read) return read;
    // The year and month follow the moment against the solar terms, whose
    // moments are in standard time of 120° E; the day and the hour follow
    // the time of the birthplace: true solar or local mean time of its
    // longitude, or else the standard time of its zone.
    m.solarTime = m.clock.standard;
    m.clockTime = m.solarTime;
    birthJd_ = calendar_.DateToJulianDay(m.clockTime);
    if (settings_.timeBasis != TimeBasis::Entered)
        calendar_.ToSolarTime(b_.longitude, m.solarTime, static_cast<int>(settings_.timeBasis));
    else if (m.clock.abroad)
        m.solarTime = m.clock.localStandard;
    // With the late-子 option off, 23:00 already belongs to the next day.
    CalDate d = m.solarTime;
    if (d.hour == 23 && !settings_.lateZiKeepsDay) calendar_.NextDay(d);
    if (!InSupportedYears(d.year)) return Fail(ChartError::SolarTimeOutOfRange);
    b_.leap = calendar_.SolarToLunar(d, m.lunarDate) ? 1 : 0;
    m.leap = b_.leap;
    return {};
}

std::expected<void, ChartFailure> BirthMoment::ReadClock(const CalDate& entered) {
    BirthClock& clock = c_.moments.clock;
    std::string error;
    if (b_.province == places::kAbroadProvince) {
        const std::string stored = gbk::ReadField(b_.place);
        const int city = places::StoredCityIndex(abroadPlaces_, places::kAbroadProvince, stored, b_.city);
        if (city < 0 || abroadPlaces_.noPlace) return Fail(ChartError::UnknownAbroadPlace, stored);
        const places::City& place = abroadPlaces_.cities[static_cast<std::size_t>(city)];
        c_.abroadPlace = place.name;
        if (!AbroadClock(place.zone, entered, settings_.localClock, b_.longitude, clock, error))
            return Fail(ChartError::BirthClock, error);
        return {};
    }
    // The clocks of a birthplace in China may have kept summer time or
    // another zone's time: the chart is cast in standard time of 120° E.
    if (!settings_.localClock) {
        clock = UncorrectedClock(entered);
        return {};
    }
    if (!CorrectedClock(clockzone::ZoneOfProvince(b_.province), entered, clock, error))
        return Fail(ChartError::BirthClock, error);
    return {};
}

}  // namespace

std::expected<Chart, ChartFailure> BuildChart(const BirthData& birth, const ChartSettings& settings,
                                              const places::CityChoice& abroadPlaces) {
    if (!InSupportedYears(birth.year)) return Fail(ChartError::YearOutOfRange);
    if (!birth.lunar && InDroppedDays(birth)) return Fail(ChartError::DroppedDays);
    Chart out;
    out.birth = birth;
    BirthMoment moment(out, settings, abroadPlaces);
    if (auto converted = moment.Convert(); !converted) return std::unexpected(std::move(converted.error()));

    const CYiDate calendar;
    const BirthMoments& m = out.moments;
    ChartData& chart = out.data;
    const double birthJd = moment.BirthJd();
    const bool lateZi = settings.lateZiKeepsDay;
    chart.yearPillar = static_cast<int16_t>(YearPillarOf(calendar, m.clockTime));
    const MonthPillar month = MonthPillarOf(calendar, m.clockTime, chart.yearPillar);
    chart.monthPillar = static_cast<int16_t>(month.pillar);
    chart.dayPillar = static_cast<int16_t>(DayPillarOf(calendar, m.solarTime, lateZi));
    chart.hourPillar = static_cast<int16_t>(HourPillarOf(m.solarTime.hour, chart.dayPillar, lateZi));
    const int pillars[4] = {chart.yearPillar, chart.monthPillar, chart.dayPillar, chart.hourPillar};
    for (int i = 0; i < 4; ++i) chart.nayin[i] = sym::kNayinElements[sym::NayinPair(pillars[i])];

    const bool male = birth.male != 0;
    const bool forward = RunsForward(male, chart.yearPillar);
    out.luck = LuckStartOf(calendar, forward, birthJd, month.prevJieJd, month.nextJieJd, m.solarTime);
    chart.luckStartAge = static_cast<uint8_t>(out.luck.age);

    chart.fetalOrigin = static_cast<uint8_t>(FetalOriginOf(chart.monthPillar));
    int monthNumber = sym::BranchOf(chart.monthPillar) - 2;
    if (settings.lifePalaceByTerm) {
        // The month counted from the 中气 instead of the 节.
        CalDate qi;
        const int c = calendar.SolarTermOfMonth(m.clockTime.year, m.clockTime.month, 0, qi);
        monthNumber = birthJd >= calendar.DateToJulianDay(qi) ? c : c - 1;
    }
    if (monthNumber < 1) monthNumber += 12;
    chart.lifePalace = static_cast<uint8_t>(LifePalaceOf(monthNumber, chart.hourPillar, chart.yearPillar));

    FillPillarRecords(chart);
    MarkStars(chart, male, m.clockTime, birthJd, m.solarTime);
    AnalyseChart(chart, settings.specialPatterns);
    return out;
}
