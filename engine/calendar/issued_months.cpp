/*
 * Builds, on first use, one ordered list of all issued lunar months from the stored table of lunar
 * years, and answers lookups by Julian day number or by year and month number. Build lays each
 * year's months end to end from its first day. firstOfYear lets MonthOf scan only one year's
 * months, and MonthHolding binary-searches the first days.
 */
#include "engine/calendar/issued_months.h"

#include <algorithm>
#include <vector>

#include "engine/calendar/tables/calendar_tables.h"

namespace issued {

namespace {

struct MonthList {
    std::vector<LunarMonth> months;
    std::vector<int> firstOfYear;  // index into months of each lunar year's first month, and the end
};

// The numbers of a year's months in order, a leap month negative.
std::vector<int> NumbersOf(int year, int leap) {
    // A year in the unusual table takes its numbers from there, stopping at the first 0, and the
    // leap argument is not used.
    for (int i = 0; i < caltab::kUnusualLunarYearCount; ++i) {
        const caltab::LunarYearNumbers& u = caltab::kUnusualLunarYears[i];
        if (u.year != year) continue;
        std::vector<int> numbers;
        for (int n : u.numbers) {
            if (n == 0) break;
            numbers.push_back(n);
        }
        return numbers;
    }
    std::vector<int> numbers;
    for (int n = 1; n <= 12; ++n) {
        numbers.push_back(n);
        // The leap month follows its plain namesake; for leap 4 this gives 1 2 3 4 −4 5 … 12.
        if (n == leap) numbers.push_back(-n);
    }
    return numbers;
}

MonthList Build() {
    MonthList list;
    constexpr int kYears = caltab::kLunarLastYear - caltab::kLunarFirstYear + 1;
    for (int i = 0; i < kYears; ++i) {
        const caltab::LunarYearRow& row = caltab::kLunarYears[i];
        const int year = caltab::kLunarFirstYear + i;
        const int nextFirstDay = i + 1 < kYears ? caltab::kLunarYears[i + 1].firstDay : caltab::kLunarEndDay;
        const std::vector<int> numbers = NumbersOf(year, row.leap);
        list.firstOfYear.push_back(static_cast<int>(list.months.size()));
        int day = row.firstDay;
        for (size_t k = 0; k < numbers.size(); ++k) {
            const bool last = k + 1 == numbers.size();
            // The last month runs up to the next year's first day (or kLunarEndDay), so the list
            // has no gaps; otherwise bit k of longMonths marks month k as 30 days.
            const int length = last ? nextFirstDay - day : ((row.longMonths >> k) & 1 ? 30 : 29);
            list.months.push_back({day, year, numbers[k] < 0 ? -numbers[k] : numbers[k], numbers[k] < 0, length});
            day += length;
        }
    }
    // The closing entry lets MonthOf read firstOfYear[i + 1] for the last year too.
    list.firstOfYear.push_back(static_cast<int>(list.months.size()));
    return list;
}

const MonthList& List() {
    // A function-local static, so the list is built once, on the first lookup.
    static const MonthList list = Build();
    return list;
}

}  // namespace

const LunarMonth* MonthHolding(int jdn) {
    const std::vector<LunarMonth>& months = List().months;
    // Rejecting days before the first month also ensures upper_bound returns a position past
    // begin, so after − 1 is valid.
    if (jdn < months.front().firstDay || jdn >= caltab::kLunarEndDay) return nullptr;
    auto after = std::upper_bound(months.begin(), months.end(), jdn,
                                  [](int day, const LunarMonth& m) { return day < m.firstDay; });
    // upper_bound finds the first month starting after jdn; the month before it holds the day.
    return &*(after - 1);
}

const LunarMonth* MonthOf(int year, int number, bool leap) {
    if (year < caltab::kLunarFirstYear || year > caltab::kLunarLastYear) return nullptr;
    const MonthList& list = List();
    const int i = year - caltab::kLunarFirstYear;
    for (int k = list.firstOfYear[i]; k < list.firstOfYear[i + 1]; ++k) {
        const LunarMonth& m = list.months[k];
        if (m.number == number && m.leap == leap) return &m;
    }
    return nullptr;
}

}  // namespace issued
