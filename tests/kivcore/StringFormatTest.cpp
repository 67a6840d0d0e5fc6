/*
 * Checks STRING::Format: its conversions, the memory it reserves and how it depends on the locale.
 * Under a locale with a decimal comma, numbers must still be printed and parsed with a point,
 * while wide text must follow the character encoding in force, be it the program's or the
 * thread's. Tests that change a locale put it back before they end, since the setting would
 * otherwise outlast them.
 */
#include "kivcore/CKiv_Value.h"
#include "tests/kivcore/Texts.h"
#include "tests/support/TempFolder.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

using CKiv::STRING;

namespace {

template <class... Arguments>
STRING format(char const* pattern, Arguments... arguments) {
    STRING string;
    EXPECT_TRUE(string.Format(pattern, arguments...)) << pattern;
    return string;
}

// A negative width argument aligns left, so -3 with 2 prints "2" and two spaces. A percent sign
// that starts no conversion is printed as it is.
TEST(StringFormat, PrintsEveryKindOfArgument) {
    // No zero ends this array, so a precision of 2 must stop the reading after two characters.
    const char unterminated[] = {'a', 'b'};
    // Each ends in a text, which is only found when the arguments before it were stepped over rightly.
    const std::pair<STRING, char const*> cases[] = {
        {format("%d%% %c %#x %s", 7, 'c', 255, "end"), "7% c 0xff end"},
        {format("%I64d %I64x I64 %s", -5000000000LL, 1ULL << 40, "end"), "-5000000000 10000000000 I64 end"},
        {format("%I32d %Iu %s", -1, sizeof(char), "end"), "-1 1 end"},
        {format("%lld %ld %zu %hd %s", 1LL, 2L, sizeof(char), 4, "end"), "1 2 1 4 end"},
        {format("%qd %Zu %s", -5000000000LL, sizeof(char), "end"), "-5000000000 1 end"},
        {format("%5.2f|%5.*f|%.1Lf|%g|%s", 1.0, 1, 2.0, 3.0L, 0.5, "end"), " 1.00|  2.0|3.0|0.5|end"},
        {format("%*d|%*d|%-3s|%s", 3, 1, -3, 2, "a", "end"), "  1|2  |a  |end"},
        {format("%.2s|%3.2s|%s", unterminated, unterminated, "end"), "ab| ab|end"},
        {format("%ls %hS %hC %Fs %Ns", L"wide", "narrow", 'c', "far", "end"), "wide narrow c far end"},
        {format("\xE2\x82\xAC%d %s", 5, "end"), "\xE2\x82\xAC"
                                                "5 end"},
        {format("%s", static_cast<char const*>(nullptr)), "(null)"},
        {format("100%"), "100%"},
        {format("\xE9"), "\xE9"},
        {format(""), ""},
    };
    for (const auto& [string, expected] : cases)
        EXPECT_EQ(text(string), expected);
}

TEST(StringFormat, ReservesItsEstimate) {
    const auto estimate = [](char const* pattern, auto... arguments) {
        constexpr unsigned TerminatorAndMargin = 1 + 4;
        STRING string;
        string.Format(pattern, arguments...);
        return static_cast<int>(string.GetBytesAllocated() - TerminatorAndMargin);
    };
    // The reserve is added up by pieces: 32 for %d and two for each of the 6 characters in "
    // items". A text argument counts its length, but an empty one still counts 1, hence 3 + 1
    // below.
    EXPECT_EQ(estimate("%d items", 7), 32 + 6 * 2);
    EXPECT_EQ(estimate("%%%c", 'c'), 2 + 2);
    EXPECT_EQ(estimate("%#40x", 1), 2 + 40);
    EXPECT_EQ(estimate("%s%s", "abc", ""), 3 + 1);
    EXPECT_EQ(estimate("%g", 1.0), 128);
    EXPECT_EQ(estimate("%.3f", 1.0), 3 + 312);
    // With a width given, the precision no longer adds its 3 to the 312.
    EXPECT_EQ(estimate("%5.3f", 1.0), 312);
}

TEST(StringFormat, GrowsBeyondItsEstimateAndTakesALongFormat) {
    EXPECT_EQ(text(format("%900f", 1.0)), std::string(892, ' ') + "1.000000");
    const std::string filler(5000, 'x');
    EXPECT_EQ(text(format((filler + "%d").c_str(), 1)), filler + "1");
}

/// Compiles a locale with a decimal comma, since a machine need not have one installed, and selects it.
class DecimalComma : public testing::Test {
protected:
    void SetUp() override {
        mFolder.write("charmap", "<code_set_name> ANSI_X3.4-1968\n<escape_char> /\n"
                                 "CHARMAP\n<U0000>..<U007F> /x00\nEND CHARMAP\n");
        mFolder.write("source", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
        const WorkingFolder inside(mFolder.path());
        // -1 means that no child process could be started. Other exit codes pass here, because the
        // setlocale below shows whether the locale was made.
        ASSERT_NE(std::system("localedef --quiet --force -f ./charmap -i ./source ./comma"), -1);
        setenv("LOCPATH", mFolder.path().c_str(), 1);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
    }

    void TearDown() override {
        // The locale and LOCPATH belong to the whole process and would otherwise reach later
        // tests.
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

private:
    TempFolder mFolder;
};

TEST_F(DecimalComma, ChangesNeitherPrintingNorParsing) {
    CKiv::Value value;
    value.SetFromString("2.5");
    EXPECT_EQ(value.GetValue_double(), 2.5);
    EXPECT_EQ(text(format("%.1f", 2.5)), "2.5");
    EXPECT_EQ(std::to_string(2.5), "2,500000") << "the program's own locale must still be in force";
}

TEST(StringFormat, KeepsTheProgramsCharacterEncoding) {
    EXPECT_FALSE(STRING().Format("%ls", L"caf\u00e9")) << "in the \"C\" locale there is no such character";
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    const std::string cafe = format("%ls|%lc|%.1f", L"caf\u00e9", L'\u00e9', 2.5).c_str();
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(cafe, "caf\xC3\xA9|\xC3\xA9|2.5");
}

/// Whether "%ls" of a text with a letter beyond ASCII prints under a thread locale.
bool printsWideText(locale_t locale) {
    // This changes the calling thread alone. Going back to the global locale afterwards lets the
    // caller free the given one, which must not be in use by then.
    uselocale(locale);
    const bool printed = STRING().Format("%ls", L"caf\u00e9");
    uselocale(LC_GLOBAL_LOCALE);
    return printed;
}

TEST(StringFormat, TakesTheCharactersOfAThreadLocaleMadeWhereAFreedOneWas) {
    // Each is made of one category, so that the C library's allocator hands the freed one's memory to the next.
    const int utf8Characters = LC_CTYPE_MASK, utf8Numbers = LC_NUMERIC_MASK;
    // One row switches UTF-8 characters on and the other switches them off. An answer remembered
    // by the locale's address would carry over from the first check to the second and be wrong.
    const std::pair<int, int> changes[] = {{utf8Numbers, utf8Characters}, {utf8Characters, utf8Numbers}};
    for (const auto& [before, after] : changes) {
        // With no base locale, categories outside the mask come from the "C" locale, so the one
        // made for numbers cannot print the letter.
        const locale_t first = newlocale(before, "C.UTF-8", nullptr);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(printsWideText(first), before == utf8Characters);
        freelocale(first);

        const locale_t second = newlocale(after, "C.UTF-8", nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(printsWideText(second), after == utf8Characters)
            << (second == first ? "made where the first one was" : "made elsewhere");
        freelocale(second);
    }
}

} // namespace
