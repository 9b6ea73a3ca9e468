// The years the calendar covers, as users write them and as they are kept.
// Users write historical years without a year 0 (1 BC is −1), from 850 BC
// to 2100; years are kept astronomically (1 BC is 0) and shown again by
// DisplayYear (cal_date.h).
#pragma once

#include <array>
#include <cstddef>

namespace years {

inline constexpr int kFirstEnterable = -850;
inline constexpr int kLast = 2100;

// A year as users write it: −850 … 2100, no year 0.
constexpr bool IsEnterable(int userYear) { return userYear >= kFirstEnterable && userYear <= kLast && userYear != 0; }

// The kept (astronomical) year of a year as users write it; DisplayYear
// turns it back.
constexpr int Stored(int userYear) { return userYear < 0 ? userYear + 1 : userYear; }

// A kept year inside the calendar: 850 BC (−849) … 2100.
constexpr bool IsSupported(int storedYear) { return storedYear >= Stored(kFirstEnterable) && storedYear <= kLast; }

namespace detail {

// A string literal as an array, its NUL included.
template <std::size_t N>
constexpr std::array<char, N> Text(const char (&literal)[N]) {
    std::array<char, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = literal[i];
    return out;
}

// NUL-terminated texts joined into one, at compile time.
template <std::size_t... N>
constexpr auto Join(const std::array<char, N>&... parts) {
    std::array<char, (N + ...) - sizeof...(N) + 1> out{};
    std::size_t at = 0;
    auto append = [&](const auto& part) {
        for (std::size_t i = 0; i + 1 < part.size(); ++i) out[at++] = part[i];
    };
    (append(parts), ...);
    return out;
}

}  // namespace detail

// The years of the messages: kFirstEnterable to kLast.
inline constexpr auto kSpan = detail::Text("-850到2100");
// The rule a year outside the calendar breaks, said after the word for the
// year ("年份", "起始年"), and the hint on years BC that follows it.
inline constexpr auto kRule = detail::Join(detail::Text("必须在"), kSpan, detail::Text("年之间，并且没有公元0年"));
inline constexpr auto kBcHint = detail::Text("\r\n注意：公元前用负数，比如公元前120年，就输入-120");

// What a user reads for a year outside the calendar.
inline constexpr auto kRangeMessageText = detail::Join(detail::Text("年份"), kRule, kBcHint);
inline constexpr const char* kRangeMessage = kRangeMessageText.data();
// The same of the start year of the reverse search.
inline constexpr auto kStartYearMessage = detail::Join(detail::Text("起始年"), kRule, kBcHint);

// What a user reads for a date whose year falls outside the calendar once
// converted: a lunar date turned solar, and the moment on the solar-time basis.
inline constexpr auto kLunarOutside = detail::Join(detail::Text("时间越界，年份在"), kSpan, detail::Text("之间"));
inline constexpr auto kSolarTimeOutside =
    detail::Join(detail::Text("公、农历正常转换年份在"), kSpan, detail::Text("之间"));

}  // namespace years
