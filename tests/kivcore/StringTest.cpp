#include "kivcore/CKiv_Exception.h"
#include "kivcore/CKiv_String8.h"
#include "tests/kivcore/Texts.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using CKiv::STRING;

namespace {

struct Edit {
    char const* before;
    void (*apply)(STRING&);
    char const* after;
    char const* hooks;
};

void expectEdits(std::initializer_list<Edit> edits) {
    for (const Edit& edit : edits) {
        SCOPED_TRACE("row " + std::to_string(&edit - edits.begin()));
        Watched<> string(edit.before);
        edit.apply(string);
        EXPECT_EQ(text(string), edit.after);
        EXPECT_EQ(string.GetLengthBytes(), string.GetLength());
        EXPECT_EQ(string.hooks, edit.hooks);
    }
}

TEST(String, AssignmentEndsInExactlyOneHook) {
    expectEdits({
        {"old", [](STRING& s) { s = STRING("newer"); }, "newer", "C5"},
        {"old", [](STRING& s) { s.SetEqual("abcdef", 2); }, "ab", "C2"},
        {"old", [](STRING& s) { s.SetEqual("a\0c", 3); }, "a", "C1"},
        {"old", [](STRING& s) { s = ""; }, "", "C0"},
        {"old", [](STRING& s) { s = std::string().data(); }, "", "E"},
        {"old", [](STRING& s) { s = STRING(); }, "", "E"},
        {"old", [](STRING& s) { s = static_cast<char*>(nullptr); }, "", "E"},
        {"old", [](STRING& s) { s = static_cast<char const*>(nullptr); }, "", "E"},
        {"old", [](STRING& s) { s.SetEqual("abc", 0); }, "", "E"},
    });
}

TEST(String, Editing) {
    expectEdits({
        {"ab", [](STRING& s) { s += "cde"; }, "abcde", "C5"},
        {"", [](STRING& s) { s += 'x'; }, "x", "C1"},
        {"ab", [](STRING& s) { (s += "") += STRING(); }, "ab", ""},
        {"abc", [](STRING& s) { s.InsertAt("XY", 1); }, "aXYbc", "C5"},
        {"abc", [](STRING& s) { s.InsertAt("XY", 99); }, "abcXY", "C5"},
        {"abc", [](STRING& s) { s.InsertAt("", 1); }, "abc", ""},
        {"ab", [](STRING& s) { s.SetLength(5); }, "ab   ", "C5"},
        {"ab", [](STRING& s) { s.SetLength(1); }, "ab", ""},
        {"ab", [](STRING& s) { s.SetAt('x', 4); }, "ab  x", "C5"},
        {"ab", [](STRING& s) { s.SetAt('x', 1); }, "ax", ""},
        {"abc", [](STRING& s) { s.RemoveAt(1); }, "ac", "C2"},
        {"abc", [](STRING& s) { s.RemoveAt(UINT_MAX); }, "abc", "C3"},
        {"a", [](STRING& s) { s.RemoveAt(0); }, "", "E"},
        {"aaba", [](STRING& s) { s.Remove('a'); }, "b", "C3C2C1"},
        {"abcd", [](STRING& s) { EXPECT_TRUE(s.Terminate(2)); }, "ab", ""},
        {"abcd", [](STRING& s) { EXPECT_FALSE(s.Terminate(4)); }, "abcd", ""},
        {"az-\xC3\xA9", [](STRING& s) { s.ToUpperCase(); }, "AZ-\xC3\xA9", ""},
        {"", [](STRING& s) { s.ToUpperCase(); }, "", ""},
        {"old", [](STRING& s) { s.Format("%d", 7); }, "7", ""},
        {"", [](STRING& s) { std::strcpy(s.GetBuffer(10), "written"), s.ReleaseBuffer(); }, "written", ""},
        {"", [](STRING& s) { s.GetBuffer(10), s.ReleaseBuffer(); }, "", ""},
    });
}

TEST(String, Trimming) {
    expectEdits({
        {"abcde", [](STRING& s) { s.Trim(1, 2); }, "bc", "C4C2"},
        {"abc", [](STRING& s) { s.TrimLeft(3); }, "", "E"},
        {"abc", [](STRING& s) { s.TrimRight(9); }, "", "E"},
        {" \tx ", [](STRING& s) { EXPECT_TRUE(s.TrimLeft()); }, "x ", "C2"},
        {" x\r\n", [](STRING& s) { EXPECT_TRUE(s.Trim()); }, "x", "C3C2C1"},
        {" ", [](STRING& s) { EXPECT_TRUE(s.TrimRight()); }, "", "E"},
        {"x", [](STRING& s) { EXPECT_FALSE(s.Trim()); }, "x", ""},
        {"", [](STRING& s) { EXPECT_FALSE(s.Trim()); }, "", ""},
        {"abc", [](STRING& s) { EXPECT_TRUE(s.TrimLeft("ab")); }, "c", "C1"},
        {"abc", [](STRING& s) { EXPECT_TRUE(s.TrimLeft("abcd")); }, "", "E"},
        {"abc", [](STRING& s) { EXPECT_FALSE(s.TrimLeft("b")); }, "abc", ""},
        {"\"abc\"", [](STRING& s) { EXPECT_TRUE(s.RemoveQuotes()); }, "abc", "C3"},
        {"\"abc", [](STRING& s) { EXPECT_TRUE(s.RemoveQuotes()); }, "abc", "C3"},
        {"\"\"", [](STRING& s) { EXPECT_TRUE(s.RemoveQuotes()); }, "", "E"},
        {"\"", [](STRING& s) { EXPECT_TRUE(s.RemoveQuotes()); }, "", "E"},
        {"abc\"", [](STRING& s) { EXPECT_FALSE(s.RemoveQuotes()); }, "abc\"", ""},
        {"a \tb\n", [](STRING& s) { s.RemoveWhitespace(); }, "ab", "C4C3C2"},
    });
}

TEST(String, Replacement) {
    expectEdits({
        {"abcd", [](STRING& s) { s.Replace(1, 3, "XYZ"); }, "aXYZd", "C4C5"},
        {"abcd", [](STRING& s) { s.Replace(2, 4, ""); }, "ab", ""},
        {"abcd", [](STRING& s) { s.Replace(1, "??", "X"); }, "aXd", "C2C3"},
        {"abcd", [](STRING& s) { s.Replace(-1, "??", "X"); }, "abcd", ""},
        {"banana", [](STRING& s) { EXPECT_EQ(s.Replace("a", "aa", false, true), 3); }, "baanaanaa", "C3C7C6C8C9"},
        {"Cat cats", [](STRING& s) { EXPECT_EQ(s.Replace("cat", "", true, false), 1); }, " cats", "C5"},
        {"abc", [](STRING& s) { EXPECT_EQ(s.Replace("", "x", false, true), 0); }, "abc", ""},
    });
}

TEST(String, SubstitutesPairByPairAsFarAsBothListsGo) {
    CKiv::StringMap2d map;
    ASSERT_TRUE(map.Add("a", "b") && map.Add("b", "c"));
    const STRING keyWithoutValue("x");
    map.m_indexArray.Add(&keyWithoutValue);

    STRING string("abAx");
    EXPECT_TRUE(string.Substitute(map.m_indexArray, map.m_dataArray));
    EXPECT_EQ(text(string), "ccAx");
    EXPECT_FALSE(string.Substitute(map.m_indexArray, map.m_dataArray));
}

TEST(String, KeepsItsTextWhenItCannotGrow) {
    constexpr unsigned TooLong = CKiv_ReferencedAllocation::MaxBytes + 1;
    expectEdits({
        {"ab", [](STRING& s) { s.SetLength(TooLong); }, "ab", "C2"},
        {"ab", [](STRING& s) { s.SetAt('x', UINT_MAX); }, "ab", "C2"},
        {"ab", [](STRING& s) { s.SetEqual("x", ULONG_MAX); }, "ab", "C2"},
        {"ab", [](STRING& s) { s.AddPtr("x", UINT_MAX); }, "ab", "C2"},
        {"ab", [](STRING& s) { EXPECT_EQ(s.GetBuffer(TooLong), nullptr); }, "ab", ""},
        {"ab", [](STRING& s) { EXPECT_FALSE(s.Format("%*d", TooLong, 1)); }, "ab", ""},
    });
}

/// The address space that the process holds now, in bytes.
rlim_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

/// Lets the heap grow by no more than 64 MB from now on.
void capTheHeap() {
    const rlimit cap{addressSpaceInUse() + (64 << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &cap);
}

/// Takes all that a capped heap still gives, down to its smallest blocks, and never frees it. Not under the
/// sanitizers, whose allocator ends the process when it can't map more for its small blocks.
void exhaustTheHeap() {
#ifndef __SANITIZE_ADDRESS__
    // Volatile, so that the compiler leaves the taking in place.
    static void* volatile taken = nullptr;
    for (std::size_t size = 1 << 20; size >= sizeof(void*); size /= 2) {
        while (void* block = std::malloc(size)) {
            *static_cast<void**>(block) = taken;
            taken = block;
        }
    }
#endif
}

/// Ends the process with 0 when a format and an insertion that the capped heap refuses leave their strings as they
/// were.
[[noreturn]] void editUnderACappedHeap() {
    constexpr unsigned Large = 200'000'000;
    STRING large;
    large.SetLength(Large);
    Watched<> formatted(STRING("old"));
    Watched<> inserted(STRING("ab"));
    capTheHeap();

    const bool formattedAnyway = formatted.Format("%300000000d", 1);
    inserted.InsertAt(large, 1);
    const bool kept = !formattedAnyway && formatted.GetLength() == 3 && formatted.hooks.empty() &&
                      inserted.GetLength() == 2 && inserted.hooks == "C2";
    std::_Exit(kept ? 0 : 1);
}

/// The same for a string inserted into itself when the heap has not even a small block left.
[[noreturn]] void insertItselfUnderAnExhaustedHeap() {
    constexpr unsigned Large = 200'000'000;
    Watched<> large(STRING("ab"));
    large.SetLength(Large);
    large.hooks.clear();
    capTheHeap();
    exhaustTheHeap();

    large.InsertAt(large, 1);
    const bool kept =
        large.GetLength() == Large && std::memcmp(large.GetPtr(), "ab ", 3) == 0 && large.hooks == "C200000000";
    std::_Exit(kept ? 0 : 1);
}

TEST(String, ReportsARefusedHeapByItsResult) {
    // The sanitizers' allocator must give null, as the C library's does, rather than end the process.
    const std::string options = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (options + ":allocator_may_return_null=1").c_str(), 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(editUnderACappedHeap(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(insertItselfUnderAnExhaustedHeap(), testing::ExitedWithCode(0), "");
}

TEST(String, TakesItselfAsAnArgument) {
    // Longer than the slack, so that growing really moves the block.
    const std::string t = "ab" + std::string(1000, '.');
    const std::pair<void (*)(STRING&), std::string> cases[] = {
        {[](STRING& s) { s = *std::addressof(s); }, t},
        {[](STRING& s) { s = s.GetPtr() + 1; }, t.substr(1)},
        {[](STRING& s) { s = s.c_str() + 1; }, t.substr(1)},
        {[](STRING& s) { s += s; }, t + t},
        {[](STRING& s) { s += s.GetPtr() + 1; }, t + t.substr(1)},
        {[](STRING& s) { s.InsertAt(s, 1); }, "a" + t + t.substr(1)},
        {[](STRING& s) { s.Format("<%s|%s>", s.GetPtr(), s.GetPtr()); }, "<" + t + "|" + t + ">"},
        {[](STRING& s) { s.Format(s.GetPtr()); }, t},
        {[](STRING& s) { s.Replace(1, 2, s); }, "a" + t + t.substr(2)},
        {[](STRING& s) { s.Replace("a", s, false, true); }, t + t.substr(1)},
        {[](STRING& s) { s.Replace(s, "x", false, true); }, "x"},
    };
    for (const auto& [apply, expected] : cases) {
        STRING string(t);
        apply(string);
        EXPECT_EQ(text(string), expected);
    }
}

TEST(String, OnlyConstantTextIsLimitedTo2046Bytes) {
    std::string longText(2047, 'x');
    STRING string;
    string = longText.c_str() + 1;
    try {
        string = longText.c_str();
        ADD_FAILURE() << "2047 bytes were accepted";
    } catch (const CKiv::Exception& error) {
        EXPECT_EQ(CKiv::Exception(error).GetType(), 6);
    }
    EXPECT_EQ(string.GetLength(), 2046u);
    EXPECT_THROW(STRING{longText}, CKiv::Exception);

    string = longText.data();
    EXPECT_EQ(text(string), longText);
    EXPECT_EQ(text("<" + STRING(longText.c_str()) + string + ">"), "<" + longText + longText + ">");
}

TEST(String, WithoutStorageIsTheEmptyText) {
    STRING emptied("text");
    EXPECT_TRUE(emptied.IsLocked());
    emptied.Empty();
    for (const STRING& string : {STRING(), STRING(static_cast<char*>(nullptr)), emptied}) {
        EXPECT_TRUE(string.IsEmpty());
        EXPECT_EQ(string.GetAtPtr(0), nullptr);
        EXPECT_EQ(text(string), "");
        EXPECT_STREQ(string.BorrowAsciiBuffer(), "");
    }
    EXPECT_EQ(emptied.GetBufferPtr(), nullptr);
    EXPECT_FALSE(emptied.IsLocked());
}

TEST(String, GrowsToWhatItNeedsPlusFour) {
    STRING string("abc");
    EXPECT_EQ(string.GetBytesAllocated(), 8u);
    string += "defgh";
    EXPECT_EQ(string.GetBytesAllocated(), 8u);
    EXPECT_EQ(text(string), "abcdefgh");
    string += 'i';
    EXPECT_EQ(string.GetBytesAllocated(), 13u);

    std::memset(string.GetBuffer(13), 'x', 20);
    string.ReleaseBuffer();
    EXPECT_EQ(text(string), std::string(13, 'x'));
}

TEST(String, AnAppendedNulCountsOnlyAsAByte) {
    STRING string("ab");
    string += '\0';
    EXPECT_EQ(string.GetLength(), 2u);
    EXPECT_EQ(string.GetLengthBytes(), 3u);
}

TEST(String, CopiesShareNoBytes) {
    STRING string("abc");
    const CKiv::STRING8 copy(&string);
    const std::unique_ptr<char[]> made(string.MakeAsciiBuffer());
    char const* borrowed = string.BorrowAsciiBuffer();
    string.SetAt('x', 0);
    EXPECT_STREQ(copy.GetPtr8(), "abc");
    EXPECT_STREQ(made.get(), "abc");
    EXPECT_STREQ(borrowed, "abc");
}

TEST(StringBuffer, KeepsABufferWhenNewOrEmptied) {
    Watched<CKiv::StringBuffer> emptied("text");
    emptied = STRING();
    EXPECT_EQ(emptied.hooks, "E");
    const CKiv::StringBuffer fresh;
    for (const STRING* buffer : std::initializer_list<const STRING*>{&fresh, &emptied}) {
        EXPECT_STREQ(buffer->GetPtr(), "");
        EXPECT_GE(buffer->GetBytesAllocated(), 75u);
    }
    EXPECT_EQ(CKiv::StringBuffer(fresh).GetPtr(), nullptr);
}

TEST(StringEx, ReadsTheLeadingNumber) {
    EXPECT_EQ(CKiv::STRINGEX("2.5cm").GetAsDouble(), 2.5);
    EXPECT_EQ(CKiv::STRINGEX("2.5cm").GetAsUINT(), 3u);
    EXPECT_EQ(CKiv::STRINGEX().GetAsDouble(), 0);
}

} // namespace
