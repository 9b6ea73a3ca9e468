// The supported years and the messages that name them.
#include "engine/calendar/years.h"

#include <gtest/gtest.h>

#include <string>

// The messages write the range out; it must be the range the checks use.
TEST(Years, MessagesNameTheRangeTheChecksUse) {
    const std::string span = std::to_string(years::kFirstEnterable) + "到" + std::to_string(years::kLast);
    for (const char* message : {years::kRangeMessage, years::kStartYearMessage.data(), years::kLunarOutside.data(),
                                years::kSolarTimeOutside.data()})
        EXPECT_NE(std::string(message).find(span), std::string::npos) << message;
}

TEST(Years, EnterableAndStoredYears) {
    struct Case {
        int typed;
        bool enterable;
        int stored;
    } cases[] = {{-851, false, -850}, {-850, true, -849}, {-1, true, 0}, {0, false, 0}, {1, true, 1},
                 {2100, true, 2100},  {2101, false, 2101}};
    for (const Case& c : cases) {
        EXPECT_EQ(years::IsEnterable(c.typed), c.enterable) << c.typed;
        EXPECT_EQ(years::Stored(c.typed), c.stored) << c.typed;
        if (c.enterable) EXPECT_TRUE(years::IsSupported(years::Stored(c.typed))) << c.typed;
    }
    EXPECT_FALSE(years::IsSupported(-850));
    EXPECT_FALSE(years::IsSupported(2101));
}
