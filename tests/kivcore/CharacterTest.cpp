/*
 * Checks the character helpers and a pointer class that walks through UTF-8 text by whole
 * characters. The classifiers are tried with all 256 byte values; the copying and storing
 * functions work on small buffers whose filler characters show how far a write went.
 */
#include "kivcore/character.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Collects the accepted bytes in ascending order, which is why the expected strings are sorted by
// byte value. The counter is an int because an unsigned char would wrap at 255 and never end the
// loop.
std::string bytesAccepted(bool (*accepts)(char)) {
    std::string bytes;
    for (int c = 0; c <= UCHAR_MAX; ++c) {
        if (accepts(static_cast<char>(c)))
            bytes += static_cast<char>(c);
    }
    return bytes;
}

TEST(Character, ClassifiesEveryByte) {
    const std::string lower = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(bytesAccepted(SKIV_Character::isWhiteSpace), "\t\n\r ");
    // The minus sign and the point count as digits here, so the function accepts what a number may
    // contain.
    EXPECT_EQ(bytesAccepted(SKIV_Character::IsDigit), "-.0123456789");
    EXPECT_EQ(bytesAccepted(SKIV_Character::isAlphaNumeric), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" + lower);
    EXPECT_EQ(bytesAccepted([](char c) { return SKIV_Character::UpperCase(c) != c; }), lower);
}

TEST(Character, ComparisonTellsOfADifferenceBeforeEitherEnd) {
    EXPECT_TRUE(SKIV_Character::StringCompare("abc", "abd"));
    EXPECT_TRUE(SKIV_Character::StringCompare("abc", "aBc"));
    // True means different. The comparison stops at the end of the shorter text, so a text equals
    // any of its beginnings.
    EXPECT_FALSE(SKIV_Character::StringCompare("abc", "ab"));
    EXPECT_FALSE(SKIV_Character::StringCompareNoCase("aB", "Abc"));
}

TEST(Character, Copies) {
    char buffer[] = "........";
    SKIV_Character::StringCopyNoZero(buffer, "ab");
    EXPECT_STREQ(buffer, "ab......");
    EXPECT_EQ(SKIV_Character::StringCopy(buffer, "abc"), buffer + 3);
    // The source comes first here, unlike in StringCopy. The two ranges overlap by three bytes,
    // and the fourth byte copied is the terminator.
    SKIV_Character::Block_UTF8toCharacter(buffer, buffer + 1, 4);
    EXPECT_STREQ(buffer, "aabc");
    // The 3 includes the terminator, and the lone lead byte passes through unchanged.
    EXPECT_EQ(SKIV_Character::UTF16toUF8("x\xC3", buffer), 3u);
    EXPECT_STREQ(buffer, "x\xC3");
}

TEST(Character, CopyMemoryAllowsOverlapAndIgnoresANegativeCount) {
    char buffer[] = "abcdef..";
    auto* bytes = reinterpret_cast<unsigned char*>(buffer);
    // The target overlaps the end of the source, so a plain forward copy would read bytes it had
    // already overwritten and repeat "ab".
    copy_memory(bytes + 2, bytes, 6);
    EXPECT_STREQ(buffer, "ababcdef");
    copy_memory(bytes, bytes + 4, -1);
    copy_memory(bytes, bytes + 2, 6);
    EXPECT_STREQ(buffer, "abcdefef");
}

TEST(Character, StepsBackWithinTheText) {
    char buffer[] = "abc\0de";
    // Position 0 cannot go further back. Position 6 lies behind the zero at 3, so the step goes to
    // the last character before that zero, at 2.
    for (auto [from, to] : {std::pair{0, 0}, {2, 1}, {3, 2}, {6, 2}}) {
        char* position = buffer + from;
        SKIV_Character::DecrementCharacterPtr(position, buffer);
        EXPECT_EQ(position - buffer, to) << from;
    }
}

TEST(CharacterPtr, WalksByCharactersAndStopsAtTheEnd) {
    char buffer[] = "a\xC3\xA9z\xC3";
    characterPtrM walker(buffer);
    // A two-byte character is returned with its lead byte in the low half, so C3 A9 becomes
    // 0xA9C3. The C3 at the end has no second byte and counts as one, or the walker would step
    // over the terminator.
    for (int expected : {0x61, 0xA9C3, 0x7A, 0xC3})
        EXPECT_EQ(static_cast<int>(*walker++), expected);
    EXPECT_EQ(static_cast<char*>(walker), buffer + 5);

    walker = buffer;
    EXPECT_EQ(walker[1], buffer + 2);
    EXPECT_EQ(walker[99], buffer + 5);
    // Two characters are three bytes here, one for the a and two for the accented letter.
    EXPECT_EQ(static_cast<char*>(walker += 2), buffer + 3);
    EXPECT_EQ(static_cast<char*>(walker += 99), buffer + 5);
}

TEST(CharacterPtr, ReadsAnIntegerAndPassesTheWholeNumber) {
    // Only the whole part is returned, but the fraction is passed over too, so 12.5x leaves x.
    // Without a number the walker stays put, and a value too large for an int becomes INT_MAX.
    const std::tuple<char const*, int, char const*> cases[] = {
        {"12.5x", 12, "x"}, {"-7", -7, ""}, {"x1", 0, "x1"}, {"99999999999 ", INT_MAX, " "}};
    for (auto [text, value, rest] : cases) {
        characterPtrM walker(text);
        EXPECT_EQ(walker.ReadInteger(), value);
        EXPECT_STREQ(walker, rest);
    }
}

TEST(CharacterPtr, StoresAndInserts) {
    char buffer[] = "..........";
    characterPtrM walker(buffer);
    EXPECT_EQ(walker.stav('a'), 1u);
    // A lead byte counts as a two-byte character even when stored alone, so the walker skips the
    // dot at index 2 and the zero lands at index 3.
    EXPECT_EQ(walker.stav('\xC3'), 2u);
    EXPECT_EQ(walker.store('\0'), 2u);
    EXPECT_STREQ(buffer, "a\xC3.");

    walker = buffer + 1;
    EXPECT_TRUE(characterPtrM::InsertIntoString(walker, L'x'));
    // The text moves up by one together with its zero bytes, and the two dots at the end show that
    // nothing was written beyond index 7.
    EXPECT_EQ(std::string(buffer, 10), std::string("ax\xC3.\0\0\0\0..", 10));
}

TEST(CharacterPtr, DeleteFreesTheText) {
    characterPtrM walker(new char[4]);
    // Called through a pointer, or the compiler warns that `walker` itself is being freed.
    void (*volatile deleteText)(void*) = characterPtrM::operator delete;
    // The operator frees the text and clears the pointer inside the walker, which itself lives on
    // the stack and must not be freed.
    deleteText(&walker);
    EXPECT_EQ(static_cast<char*>(walker), nullptr);
}

} // namespace
