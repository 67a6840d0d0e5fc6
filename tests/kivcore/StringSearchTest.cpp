/*
 * Checks searching, comparing and cutting STRING texts, largely through tables of cases. A search
 * gives a position, or -1 when nothing is found. Many cases sit at the limits: empty texts, and
 * starts, counts or indexes that lie beyond the end.
 */
#include "tests/kivcore/Texts.h"

#include <climits>

using CKiv::STRING;

namespace {

TEST(StringSearch, ReverseSearchCountsFromTheEnd) {
    const STRING string("abcab");
    EXPECT_EQ(string.Find('a', 1), 3);
    EXPECT_EQ(string.Find('a', 5), -1);
    EXPECT_EQ(string.ReverseFind('b'), 0);
    EXPECT_EQ(string.ReverseFind('a'), 1);
    // Results and starts count back from the last character, so 4 stands for index 5 - 1 - 4 = 0.
    EXPECT_EQ(string.ReverseFind('a', 2), 4);
    EXPECT_EQ(string.ReverseFind('c', 3), -1);
    EXPECT_EQ(string.ReverseFind('a', 5), -1);
    EXPECT_EQ(STRING().ReverseFind('a'), -1);
}

TEST(StringSearch, FindsText) {
    // A start of UINT_MAX must not wrap round when a length is added to it. For whole words an
    // underscore belongs to the word, so the match in "cat_ (cat)" is at 6. Text before the start
    // is not considered, so "tomcat" matches from 3.
    const struct {
        char const* text;
        char const* pattern;
        unsigned start;
        bool wholeWord;
        bool caseSensitive;
        int position;
    } cases[] = {
        {"abc", "bc", 0, false, true, 1},        {"abc", "abc", 0, true, true, 0},
        {"abc", "abcd", 0, false, true, -1},     {"abc", "", 0, false, true, -1},
        {"", "a", 0, false, true, -1},           {"abab", "ab", 1, false, true, 2},
        {"abc", "c", UINT_MAX, false, true, -1}, {"a CAT", "cat", 0, false, true, -1},
        {"a CAT", "cat", 0, true, false, 2},     {"a category", "cat", 0, true, true, -1},
        {"tomcat", "cat", 0, true, true, -1},    {"tomcat", "cat", 3, true, true, 3},
        {"cat_ (cat)", "cat", 0, true, true, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(STRING(c.text).Find(c.pattern, c.start, c.wholeWord, c.caseSensitive), c.position)
            << c.pattern << " in " << c.text;
}

TEST(StringSearch, FindsOneOfASet) {
    const STRING string("key=value;");
    // The earliest position in the string wins, not the first character of the set.
    EXPECT_EQ(string.FindOneOf(";="), 3);
    EXPECT_EQ(string.FindOneOf(STRING()), -1);
    EXPECT_EQ(text(string.SpanExcluding(";=")), "key");
    EXPECT_EQ(text(string.SpanExcluding("#")), "key=value;");
}

TEST(StringComparison, WithATextIsAPrefixTestAndWithAStringIsExact) {
    // A difference is reported as its position counted from 1: "abc" and "abd" give 3. Against a
    // plain text the comparison ends with the string, so "ab" equals "abc" but not the reverse,
    // and an empty string equals just an empty text. Against a STRING, unequal lengths give -1.
    const struct {
        char const* string;
        char const* other;
        int withText;
        int withString;
        bool leftEquals;
    } cases[] = {
        {"abc", "abc", 0, 0, true}, {"abc", "abd", 3, 3, false}, {"abc", "Abc", 1, 1, false},
        {"ab", "abc", 0, -1, true}, {"abc", "ab", 3, -1, true},  {"", "", 0, 0, true},
        {"", "a", 1, -1, false},    {"a", "", 1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.string) + " with " + c.other);
        const STRING string(c.string);
        EXPECT_EQ(string.Compare(c.other), c.withText);
        EXPECT_EQ(string == c.other, c.withText == 0);
        EXPECT_EQ(string.Compare(STRING(c.other)), c.withString);
        EXPECT_EQ(string != STRING(c.other), c.withString != 0);
        EXPECT_EQ(string.LeftEquals(c.other), c.leftEquals);
    }
}

TEST(StringComparison, ByCountCaseAndEnding) {
    const STRING string("Hello");
    EXPECT_EQ(string.Compare("Help", 3), 0);
    EXPECT_EQ(string.Compare("Help", 99), 4);
    EXPECT_EQ(string.CompareNoCase("HELLO there"), 0);
    EXPECT_EQ(string.CompareNoCase(STRING("hELLx")), 5);
    EXPECT_TRUE(string.EndsWith("llo"));
    EXPECT_FALSE(string.EndsWith("oHello"));
}

TEST(StringExtraction, ClampsToTheText) {
    const STRING s("abcdef");
    // Mid takes the first and last index, both included, and a last index of 0 means the end of
    // the text. Right(7) gives nothing, whereas Left(10) gives the whole text.
    const std::pair<STRING, char const*> cases[] = {
        {s.Left(2), "ab"},   {s.Left(0), ""},        {s.Left(10), "abcdef"}, {s.LeftFrom(1), "abcde"},
        {s.LeftFrom(7), ""}, {s.Right(2), "ef"},     {s.Right(6), "abcdef"}, {s.Right(7), ""},
        {s.Right(0), ""},    {s.RightFrom(4), "ef"}, {s.RightFrom(6), ""},   {s.Mid(1, 3), "bcd"},
        {s.Mid(2, 1), ""},   {s.Mid(3, 0), "def"},   {s.Mid(4, 99), "ef"},   {s.Mid(6, 9), ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(text(row.first), row.second) << "row " << &row - cases;
    EXPECT_EQ(s.Right(), 'f');
    EXPECT_EQ(STRING().Right(), '\0');
    EXPECT_EQ(s[99], '\0');
}

TEST(StringExtraction, ParsesEveryLineThatEndsInALineFeed) {
    const STRING string("\nab\r\n\ncd\nrest");
    std::string lines;
    STRING line;
    // ParseLines returns the start for the next call, or 0 when no line feed is left. "rest" is
    // therefore not delivered, and line keeps "cd".
    for (unsigned next = 0; (next = string.ParseLines(next, line)) != 0;)
        lines += "[" + text(line) + "]";
    EXPECT_EQ(lines, "[][ab\r][][cd]");
    EXPECT_EQ(text(line), "cd");
}

} // namespace
