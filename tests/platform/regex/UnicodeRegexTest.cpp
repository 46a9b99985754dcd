#include <gtest/gtest.h>

#include "platform/regex/UnicodeRegex.h"

namespace {

using Platform::UnicodeRegex;

TEST(UnicodeRegex, ClassesKnowEveryScript) {
    struct Row {
        const char* pattern;
        const char* text;
        bool match;
    };
    const Row rows[] = {
        {"^\\w+$", "Nguy\xE1\xBB\x85n", true},   // "Nguyễn": a Vietnamese letter is a word letter
        {"^\\w+$", "ab_9", true},
        {"^\\w+$", "a-b", false},
        {"^\\S+$", "\xC4\x91\xC3\xA2y", true},   // "đây"
        {"^\\S+$", "a\xC2\xA0" "b", false},      // a no-break space is white space
        {"^(\\w{3,15})$", "\xC3\xA1\xC3\xA1", false},  // two letters of two bytes each count as two
        {"^(\\w{3,15})$", "\xC3\xA1\xC3\xA1\xC3\xA1", true},
        {"^\\w+$", "\xC3", false},                // broken UTF-8 matches nothing
        {"(", "(", false},                        // a pattern that does not compile matches nothing
    };
    for (const auto& r : rows) EXPECT_EQ(UnicodeRegex::IsMatch(r.text, r.pattern), r.match) << r.pattern << " " << r.text;
    EXPECT_FALSE(UnicodeRegex("(").IsValid());
}

}  // namespace
