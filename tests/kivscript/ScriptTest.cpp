/*
 * Feeds short texts to a script reader and checks what a reading call returns, what it leaves
 * unread and which comments it sets aside. Reading goes line by line, joining continued lines and
 * moving comments into a cache, so the cache is looked at after the words have been read. The
 * words left over, or the Remainder, show where a call stopped. The Reader alias keeps the text
 * alive beside its reader, and reports are checked by capturing standard output.
 */
#include "kivcore/CKiv_Exception.h"
#include "tests/kivscript/Reading.h"
#include "tests/support/TempFolder.h"

using CKiv::STRING;
using namespace CKivScript;

namespace {

using Reader = Reading<Script>;

// Takes the comments gathered so far. A further GetCommentCache finds nothing and returns false,
// as the first test checks.
std::string comments(Script& script) {
    STRING cache;
    script.GetCommentCache(cache);
    return cache;
}

TEST(Script, DropsCommentsAndJoinsContinuedLines) {
    const struct {
        char const* input;
        Texts words;
        char const* comments;
    } cases[] = {
        {"  Entity  foo %% note\n\n \t\nbar", {"Entity", "foo", "bar"}, "%% note\n"},
        {"ab\\\n  cd\\\n\nef g", {"abcdef", "g"}, ""},
        {"a\nlast\\", {"a", "last"}, ""},
        {"/* c */\nx", {"x"}, "/* c */\n"},
        {"/* one\n\"two\n*/\nx\n/**/", {"x"}, "/* one\n\"two\n*/\n/**/\n"},
        {"/* a */ /* b *//*c*/ x y", {"x", "y"}, "/* a */\n/* b */\n/*c*/\n"},
        {"/* a\nb */ x\\\ny", {"xy"}, "/* a\nb */\n"},
        {"/*/ a */ \nx", {"x"}, "/*/ a */\n"},
        {"\"word\"\n/* c */\nx", {"\"word\"", "x"}, "/* c */\n"},
        {"x /* c */", {"x", "/", "*", "c", "*", "/"}, ""},
        {"x\n/* never closed\ny", {"x"}, "/* never closed\ny\n"},
        {"\"a %% b\" c", {"\"a"}, "%% b\" c\n"},
        {"/* d %% e */ f\nx", {}, "%% e */ f\n/* d \nx\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.input);
        Reader script(each.input);
        EXPECT_EQ(words(script), each.words);
        EXPECT_EQ(comments(script), each.comments);
        STRING again;
        EXPECT_FALSE(script.GetCommentCache(again));
    }
}

TEST(Script, KeptCommentsAreTextAndContinueNoLine) {
    // With comments kept, the backslash after b stays part of the word, and c is read from a line
    // of its own.
    Reader script("  a %% b\\\nc");
    EXPECT_TRUE(script.SetSkipComments(false));
    script.SkipScriptWord(' ');
    EXPECT_TRUE(script.WithinComment());
    EXPECT_EQ(words(script), (Texts{"%%", "b\\", "c"}));
}

TEST(Script, TheMidlineMarkerCanBeChanged) {
    Reader script("a%% # b\nc # d");
    script.SetMidlineCommentIndicator("#");
    STRING line;
    script.ReadScriptLine_skipcomments(line);
    EXPECT_EQ(str(line), "a%% ");
    // An empty marker marks nothing, so the # of the second line is read as a word.
    script.SetMidlineCommentIndicator("");
    EXPECT_EQ(words(script), (Texts{"c", "#", "d"}));
}

TEST(Script, CharacterReadingSkipsCommentsOutsideQuotes) {
    Reader script("a b/* c */d\"/*e\\\"*/\"\nnext");
    STRING line;
    ASSERT_TRUE(script.ReadScriptLine(line));
    EXPECT_EQ(str(line), "abd\"/*e\\\"*/\"");
    EXPECT_EQ(words(script), Texts{"next"});
    EXPECT_FALSE(script.ReadScriptLine(line));
}

TEST(Script, ALineEndIsOneLinefeedWhileWhiteSpaceIsKept) {
    // Before the first line there is no line end to read, nor for a line that is all comment; one that ends in a
    // comment still has its own.
    for (const bool bufferedFirst : {true, false}) {
        // CR and LF together give one linefeed, the third line, all comment, gives none, and the
        // comment across two lines leaves the line end that follows e.
        Reader script("a b\r\n c\n/* d */\ne /* f\ng */ h");
        if (bufferedFirst)
            script.BufferNextLine();
        script.SetSkipWhitespace(false);
        std::string text;
        for (char c = '\0'; script.ReadScript_Character(c);)
            text += c;
        EXPECT_EQ(text, "a b\n c\ne \n h") << bufferedFirst;
    }
}

TEST(Script, SkipsTheRestOfALineOrAllOfTheNext) {
    Reader script("} x\nwhole line\nlast");
    char c = '\0';
    // Looking ahead at the brace buffers the first line, so the first skip takes what is left of
    // that line and the second takes "whole line" unread.
    script.ReadAheadScript_Character(c);
    EXPECT_TRUE(script.SkipScriptLine());
    EXPECT_TRUE(script.SkipScriptLine());
    EXPECT_EQ(words(script), Texts{"last"});
    EXPECT_FALSE(script.SkipScriptLine());
}

TEST(Script, ReadsDelimitedTexts) {
    const struct {
        bool (Script::*read)(STRING&);
        char const* input;
        char const* text; ///< Null for a failure.
        char const* rest;
    } cases[] = {
        {&Script::ReadScriptString, "\" a b\" c", " a b", "c"},
        {&Script::ReadScriptString, "\"\"c", "", "c"},
        {&Script::ReadScriptString, "\"/*.cfg\" c", "/*.cfg", "c"},
        {&Script::ReadScriptString, "\"open end", "open end", ""},
        {&Script::ReadScriptString, "plain", nullptr, "plain"},
        {&Script::ReadScriptPhrase, "a b, c", "a b", ", c"},
        {&Script::ReadScript_ArgumentList, "( a, b ) c", " a, b ", " c"},
        {&Script::ReadScript_ArgumentList, "(f(a), (b))c)", "f(a), (b)", "c)"},
        {&Script::ReadScript_ArgumentList, "(a (b)\n)", nullptr, "(a (b)"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.input);
        // The word in front makes the read begin in the middle of a line. A phrase stops before
        // the comma, an argument list ends at the parenthesis that matches its first one, and a
        // list not closed on its own line fails with both the text and the position as they were.
        Reader script(std::string("key ") + each.input);
        script.SkipScriptWord();
        STRING text("untouched");
        EXPECT_EQ((script.*each.read)(text), each.text != nullptr);
        EXPECT_EQ(str(text), each.text ? each.text : "untouched");
        EXPECT_EQ(str(script.Remainder()), each.rest);
    }
}

TEST(Script, ReadsTriplets) {
    const std::pair<char const*, std::vector<double>> cases[] = {
        {"(1.5, 2, -3)", {1.5, 2, -3}},
        {"( 1 , +2e1 ,3,4)", {1, 20, 3}},
        {"(0.1,0,0)", {0.1f, 0, 0}},
        {"(4)", {4, 1, 0}},
        {"(4,)", {4, 0, 0}},
        {"(1,x,3)", {1, 0, 0}},
        {"()", {0, 1, 0}},
    };
    for (const auto& [input, expected] : cases) {
        // The nines show that every coordinate is set. A missing argument takes a default of 0, 1
        // or 0 by its place, while an empty or unreadable one gives 0: (4) is 4, 1, 0 but (4,) is
        // 4, 0, 0. The 3 after the x is not used, nor is a fourth argument.
        CKiv::Position3d position(9, 9, 9);
        ASSERT_TRUE(Reader(input).ReadScript_ArgumentList_3dTriplet(position)) << input;
        EXPECT_EQ((std::vector<double>{position.GetX(), position.GetY(), position.GetZ()}), expected) << input;
    }
}

TEST(Script, ReadsNumbersAndPairs) {
    Reader script("12.5 (2.5,3.4)\n(-7)\nword");
    CKiv::Value number;
    CKiv::Size2dU rounded;
    CKiv::Size2d pair;
    ASSERT_TRUE(script.ReadScript_Number(number));
    EXPECT_EQ(number.GetValue_double(), 12.5);
    ASSERT_TRUE(script.ReadScript_ArgumentList_2dPair(rounded));
    // 2.5 is rounded up and 3.4 down.
    EXPECT_TRUE(rounded == CKiv::Size2dU(3, 3));
    ASSERT_TRUE(script.ReadScript_ArgumentList_2dPair(pair));
    // Failing on "word" leaves the pair alone: -7 from the line before, and 1 for its missing
    // second number.
    EXPECT_FALSE(script.ReadScript_ArgumentList_2dPair(pair));
    EXPECT_TRUE(pair == CKiv::Size2d(-7, 1));
    script.SkipScriptWord();
    EXPECT_FALSE(script.ReadScript_Number(number));
}

TEST(Script, MatchesWholeKeywordsInTheFirstColumn) {
    char const* const table[] = {"Entity", "Light", "Sound", "Soun", nullptr};
    Reader script("Sound Light Soun");
    int index = 9;
    // The last argument is the row width: with 2, only Entity and Sound are keys, and Sound is row
    // 1. Light is then no key, which gives -1 but still true, and the word stays to be matched at
    // width 1, where it is entry 1. Soun finds entry 3, not the longer Sound. At the end of the
    // text the call fails and the index keeps its value.
    EXPECT_TRUE(script.MatchScriptKey(table, index, 2));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(script.MatchScriptKey(table, index, 2));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(script.MatchScriptKey(table, index, 1));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(script.MatchScriptKey(table, index, 1));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(script.MatchScriptKey(table, index, 1));
    EXPECT_EQ(index, 3);
}

TEST(Script, RewindingStartsAfreshWithTheDefaults) {
    Reader script("a %% c\nb");
    script.SkipScriptWord();
    script.SetSkipComments(false);
    // Called through the base type, rewinding still resets the whole reader: comments are skipped
    // again, and the first line, though read twice, has its comment cached once.
    ASSERT_TRUE(static_cast<Script_Text&>(script).Rewind());
    EXPECT_EQ(words(script), (Texts{"a", "b"}));
    EXPECT_EQ(comments(script), "%% c\n");
    EXPECT_FALSE(Script().Rewind());
}

TEST(Script, RemovesEnclosedCommentsFromAText) {
    STRING text("a /* b */ c \"/* d */\" e/*/ open");
    Script().RemoveEnclosedComments(text);
    EXPECT_EQ(str(text), "a  c \"/* d */\" e");
}

TEST(Script, ReportsWithLineColumnAndFile) {
    const TempFolder folder;
    const std::string path = folder.write("a.cfg", "\nsome words\n");
    CKiv::Stream file(CKiv::Filename(path.c_str()), true);
    Script script(file);
    script.SkipScriptWord();
    EXPECT_EQ(printed([&] { script.SyntaxError(SYNTAX_ERROR, "Bad %s"); }),
              "\n      SYNTAX ERROR @line #2 col #5 (" + path + "):\n           Bad %s.\n");
}

TEST(Script, ShowsWarningsAndErrorsSeparately) {
    Script script;
    const auto reportAll = [&] {
        for (const int type : {0, 2, 7})
            script.SyntaxError(static_cast<SYNTAX_ERROR_TYPE>(type), "m");
    };
    const std::string tail = " @line #0 col #0 :\n           m.\n";
    // The first flag is for errors, the second for warnings.
    script.ShowErrors(false, true);
    EXPECT_EQ(printed(reportAll), "\n      SYNTAX Warning" + tail);
    script.ShowErrors(true, false);
    EXPECT_EQ(printed(reportAll), "\n      CONSTRUCTION ERROR" + tail + "\n      ERROR" + tail);

    std::string longMessage(3000, 'm');
    // The constness of the pointer picks the overload: the same 3000 characters throw as a const
    // text but are printed in full from a plain char pointer.
    EXPECT_THROW(script.SyntaxError(SYNTAX_ERROR, longMessage.c_str()), CKiv::Exception);
    EXPECT_THAT(printed([&] { script.SyntaxError(SYNTAX_ERROR, longMessage.data()); }),
                testing::HasSubstr(longMessage));
}

TEST(Script, AppendsTheRestOfAnotherScript) {
    Reader source("skip a  b\n  c\n\nd");
    source.SkipScriptWord();
    Reader target(std::string(13, '.'));
    EXPECT_TRUE(target.AppendScript(source));
    // The copy takes 12 of the 13 bytes: white space and blank lines are kept although the source
    // skips them, and the last line gains a linefeed. One dot is left, so the second copy below
    // fails for want of room.
    EXPECT_EQ(target.bytes(), "a  b\n  c\n\nd\n.");
    EXPECT_TRUE(source.SkippingLinefeeds());
    EXPECT_TRUE(source.SetSkipWhitespace(true));

    source.Rewind();
    EXPECT_FALSE(target.AppendScript(source));
}

} // namespace
