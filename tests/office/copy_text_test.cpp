// Lines of COPY's text form split into their fields, escapes undone.
#include "cases/office/copy_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each case gives a line, the number of fields asked for, and whether the line splits into exactly
// that many. A line with too few or too many tabs fails.
TEST(CopyText, SplitsAndUnescapes) {
    const struct {
        const char* line;
        int count;
        bool whole;
        std::vector<std::string> fields;
    } cases[] = {
        {"7\t张三\t", 3, true, {"7", "张三", ""}},
        {"a\\tb\t\\r\\n\\\\x", 2, true, {"a\tb", "\r\n\\x"}},
        {"\t\t", 3, true, {"", "", ""}},
        {"1\t2", 3, false, {}},
        {"1\t2\t3", 2, false, {}},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        std::vector<std::string_view> fields(c.count);
        ASSERT_EQ(office::SplitCopyLine(line, fields.data(), c.count), c.whole) << c.line;
        // On failure, the fields are left unchecked.
        if (!c.whole) continue;
        EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), c.fields) << c.line;
    }
}

}  // namespace
