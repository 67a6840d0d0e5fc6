/*
 * Checks the preprocessor in Script_C: conditions, macros, comments, bracketed blocks and include
 * files. Most tests give text to a Source and let preprocess() drive it, which passes directives
 * to the reader, collects the remaining lines and returns from each finished include file to the
 * one that included it. The lines are joined with '|', so a single string shows what came through
 * and in which order. Messages are caught with printed(), and the Includes tests work in a
 * temporary folder of their own.
 */
#include "kivscript/Script_C.h"
#include "tests/kivscript/Reading.h"
#include "tests/support/TempFolder.h"

using CKiv::STRING;
using namespace CKivScript;
using testing::HasSubstr;

namespace {

struct Source : Reading<Script_C> {
    // A template, so that plain text and a OneWay source can both be passed on. The macros come
    // first here, but last in the base class, so the arguments are reordered.
    template <class Text>
    explicit Source(Text text, const STRING& defines = "", const STRING& paths = "", const STRING& ignore = "")
        : Reading(std::move(text), paths, ignore, defines) {
        ShowErrors(true, false);
    }
};

/// Drives the preprocessor; the lines that come through, each followed by '|'.
std::string preprocess(Script_C& source) {
    std::string lines;
    do {
        // Looks ahead without expanding macros, so that only a '#' standing in the text itself
        // starts a directive.
        for (char c = '\0'; source.ReadAheadScript_Character_NoDefines(c);) {
            STRING line;
            // In a skipped block the line is read all the same and dropped afterwards, because the
            // loop has to get past it. For that reason skipping_code is asked last.
            if (c == '#')
                source.ProcessDirective();
            else if (!source.AtEOL() && source.ReadScriptLine_skipcomments(line) && !source.skipping_code())
                lines += str(line) + "|";
        }
    } while (source.PopSource());
    return lines;
}

std::string preprocess(const std::string& text, const STRING& defines = "") {
    Source source(text, defines);
    return preprocess(source);
}

TEST(Preprocessor, TestsConditions) {
    // ONE is defined without a value and counts as 1, while BLANK has an equals sign with nothing
    // behind it and counts as false.
    const auto outcome = [](const std::string& condition) {
        return preprocess("#" + condition + "\nyes\n#else\nno\n#endif\nafter", "ONE;ZERO=0;BLANK=");
    };
    // An unknown name makes both "if UNKNOWN" and "if !UNKNOWN" true, unlike in standard C, where
    // it would count as 0. Directive names may be shortened, as "ifd" shows.
    for (char const* condition :
         {"if 1", "if ONE", "if UNKNOWN", "if !UNKNOWN", "if !0", "if ! ZERO", "if !BLANK", "if !(0)", "ifdef ZERO",
          "ifndef UNKNOWN", "if defined ONE", "if defined(ZERO)", "if defined ( ONE )", "if !defined UNKNOWN",
          " ifdef ONE // note", "ifd /* note */ ONE"})
        EXPECT_EQ(outcome(condition), "yes|after|") << condition;
    // A missing condition is false, and a name must match in full: ON is not found although ONE is
    // defined.
    for (char const* condition : {"if 0", "if (0)", "if ZERO", "if BLANK", "if", "if !1", "if !ONE", "ifdef UNKNOWN",
                                  "ifdef ON", "ifndef ONE", "if defined UNKNOWN", "if !defined(ONE)"})
        EXPECT_EQ(outcome(condition), "no|after|") << condition;
}

TEST(Preprocessor, NothingInASkippedBlockTakesEffect) {
    // The inner #else belongs to the inner #if and must not end the skipping; the shortened "#el"
    // does. A then comes through as it stands, because its definition was skipped.
    EXPECT_EQ(preprocess("#if 0\n#define A 1\n#if 1\na\n#else\nb\n#endif\nc\n#el\nA\n#endif"), "A|");
}

TEST(Preprocessor, ADirectiveNeverReachesIntoTheNextLine) {
    // Each directive lacks its operand, and a search for one that ran over the line end would
    // swallow the letter below it.
    EXPECT_EQ(preprocess("#\na\n#pragma\nb\n#undef\nc\n#define\nd\n#if 0\n#error\n#endif\ne"), "a|b|c|d|e|");
}

TEST(Preprocessor, AStrayElseOrEndifIsReportedAndIgnored) {
    const std::string report = printed([] { EXPECT_EQ(preprocess("#else\na\n#endif\nb\n#if 0\nc\n#endif"), "a|b|"); });
    EXPECT_THAT(report, HasSubstr("SYNTAX ERROR @line #1 col #5 :\n           #else without #if."));
    EXPECT_THAT(report, HasSubstr("#endif without #if."));
}

TEST(Preprocessor, ExpandsMacros) {
    // The first definition holds until #undef, so a second "#define A" is ignored, unless the
    // first defined A as itself. A body is expanded when it is defined and again when it is used:
    // B keeps the old value 1 of A, yet names defined later are still replaced.
    const std::pair<char const*, char const*> cases[] = {
        {"#define MAX 10\nx = MAX; MAXI \"MAX\"", "x = 10; MAXI \"10\"|"},
        {"#define T unsigned  int /* a\nb */\nT x", "unsigned  int x|"},
        {"#define S \"/* kept */\" // note\nS", "\"/* kept */\"|"},
        {"#define A 1\n#define A 2\nA\n#undef A\nA", "1|A|"},
        {"#define A 1\n#define B A\n#undef A\n#define A 3\nB A", "1 3|"},
        {"#define A A\n#define A 2\nA", "2|"},
        {"#define A B\n#define B 1\\\n+2\nA", "1+2|"},
        {"#define NONE\nNONE x\nNONE\ny", "x|y|"},
        {"#define A (A+B)\n#define B A\nA", "(A+(A+B))|"},
        {"#define F(a, b) b-a\nF (1, F(2, (3,4))); F; F(5", "(3,4)-2-1; F; F(5|"},
        {"#define G(x) F(x)\n#define F(y) [y]\nG(7) x", "[7] x|"},
        {"#define F(a, b) b-a\nF(')', \"a,b)\") x", "\"a,b)\"-')' x|"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(preprocess(input), expected) << input;
    // Entries are separated by semicolons. One without a value gets 1, an empty one is passed
    // over, and the blank before NAME is not part of the name.
    EXPECT_EQ(preprocess("DEBUG LEVEL NAME", "DEBUG;;LEVEL=3; NAME=\"x y\""), "1 3 x y|");
}

TEST(Preprocessor, AMidlineCommentStartsOnlyOutsideQuotesAndComments) {
    // The slashes in a web address or in a string must not cut the line, nor must an escaped quote
    // be taken for the end of the string. A block comment in midline is kept, while the note
    // behind // is dropped.
    const std::pair<char const*, char const*> cases[] = {
        {"/* licence\n   <https://www.gnu.org/licenses/>.  */\n#define X 1\nX", "1|"},
        {"a /* b // c */ X // d\n#define X 1\nX", "a /* b // c */ X |1|"},
        {"s = \"http://x\"; // note\nc = '/'; // note", "s = \"http://x\"; |c = '/'; |"},
        {"q = \"\\\"//\"; // note", "q = \"\\\"//\"; |"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(preprocess(input), expected) << input;
}

TEST(Preprocessor, WordsAreReadPastALineThatExpandsToNothing) {
    // NONE expands to nothing, so its line holds no word and reading must go on to the line after
    // it.
    Source source("a\nNONE\nNONE b", "NONE=");
    EXPECT_EQ(words(source), (Texts{"a", "b"}));
}

/// A reader that changes its own macros, as a derived reader may.
struct EditingMacros : Source {
    using Source::Source;

    // Gives a pointer to the stored macro itself, so that a test can change it in place; it holds
    // until the macro is removed.
    C_Define* macro(const STRING& name) {
        unsigned index = 0;
        return LocateDefine(name, index) ? m_defines[index] : nullptr;
    }
    std::string body(const STRING& name) {
        const C_Define* found = macro(name);
        return found ? str(found->m_cs_substitute) : "(none)";
    }
    void replace(const STRING& name, const STRING& body) {
        unsigned index = 0;
        ASSERT_TRUE(LocateDefine(name, index));
        // The macros behind the removed one move up a place and the replacement is added anew, so
        // the number is the same but remembered positions are not.
        m_defines.RemoveAt(static_cast<int>(index));
        const C_Define replacement(name, body);
        m_defines.Add(&replacement);
    }
};

TEST(Preprocessor, FindsTheMacrosThatADerivedReaderHasChanged) {
    EditingMacros replaced("A B C", "A=1;B=2;C=3");
    replaced.replace("B", "two");
    EXPECT_EQ(replaced.body("B"), "two");
    EXPECT_EQ(replaced.body("A"), "1");
    EXPECT_EQ(preprocess(replaced), "1 two 3|");

    // Assigning a string shares its block, so the old name's block is freed.
    EditingMacros renamed("A B C D", "A=1;B=2;C=3");
    // Looks B up before the rename, so that a remembered entry under the old name exists and must
    // be given up.
    ASSERT_TRUE(renamed.macro("B"));
    renamed.macro("B")->m_cs_defname = STRING("D");
    EXPECT_EQ(renamed.body("B"), "(none)");
    EXPECT_EQ(renamed.body("D"), "2");
    renamed.macro("A")->m_cs_substitute = STRING("one");
    EXPECT_EQ(preprocess(renamed), "one B 3 2|");
}

TEST(Preprocessor, ExpansionIsBounded) {
    // Builds M0, which leads to M1 and so on up to a last name that has no definition. With
    // doubling each link names the next twice, so 2 links give 4 copies of M2 and 100 links would
    // give 2 to the power of 100.
    const auto chain = [](int length, bool doubling) {
        Source source("M0");
        for (int link = 0; link < length; ++link) {
            const std::string next = "M" + std::to_string(link + 1);
            source.AddDefine("M" + std::to_string(link), doubling ? next + " " + next : next, "");
        }
        return preprocess(source);
    };
    EXPECT_EQ(chain(2, true), "M2 M2 M2 M2|");
    EXPECT_LT(chain(100, true).size(), 20'000u);
    // A plain chain does not grow in size, so this shows that the number of successive
    // replacements is limited as well.
    EXPECT_NE(chain(1000, false), "M1000|");
}

TEST(Preprocessor, ReadsABracedBlockAsItStands) {
    // X is defined as 1 but stays X in the block, and comments are kept too. Reading goes on
    // directly behind the closing bracket, where the usual treatment of comments applies again.
    Source source("  { a {'}', 'b' } // c\n  X /* d */ } rest // note\nnext", "X=1");
    STRING block;
    EXPECT_TRUE(source.ReadBetweenBrackets(block));
    EXPECT_EQ(str(block), "{ a {'}', 'b' } // c\n  X /* d */ }");
    source.SkipWhiteSpace();
    EXPECT_EQ(words(source), (Texts{"rest", "next"}));

    // Braces in comments and literals never count, nor one directly after a single quote.
    for (const auto& [input, expected] :
         {std::pair{"{ s = \"'{\"; } rest", "{ s = \"'{\"; }"},
          {"{ c = 'x'} }", "{ c = 'x'} }"},
          {"{ /* \\{ */ s = \"}\\\"}\"; // }\n c = '}'; } rest", "{ /* \\{ */ s = \"}\\\"}\"; // }\n c = '}'; }"}}) {
        block.Empty();
        EXPECT_TRUE(Source(input).ReadBetweenBrackets(block)) << input;
        EXPECT_EQ(str(block), expected);
    }

    // A block that never closes fails, and so does text that does not begin with a bracket, which
    // is also reported.
    EXPECT_FALSE(Source("{ {}").ReadBetweenBrackets(block));
    EXPECT_THAT(printed([&] { EXPECT_FALSE(Source("x {}").ReadBetweenBrackets(block)); }),
                HasSubstr("Expecting '{' Open Bracket!."));
}

TEST(Preprocessor, JoinsSourceLinesWithoutFusingWords) {
    // A line break between two words becomes a blank, as in "void f", but none is added after the
    // comma.
    Source source("void\nf(int a,\nint b)\n{ unfinished");
    STRING text;
    char end = '\0';
    EXPECT_TRUE(source.ReadSourceLine(text, end));
    EXPECT_EQ(str(text), "void f(int a,int b)");
    EXPECT_EQ(end, '{');
    // The bracket that ended the line is still unread and has to be stepped over. The text behind
    // it has no ending character, so the next read returns false.
    source.SkipScript_Character();
    EXPECT_FALSE(source.ReadSourceLine(text, end));

    // A directive ends the line as well and stays unread. The driver can then carry it out, which
    // is why X comes through as 1.
    Source cut("DECLARE\n  #define X 1\nX;");
    EXPECT_TRUE(cut.ReadSourceLine(text, end));
    EXPECT_EQ(str(text), "DECLARE");
    EXPECT_EQ(end, '#');
    EXPECT_EQ(preprocess(cut), "1;|");
}

class Includes : public testing::Test {
protected:
    TempFolder folder;
    // Built from the folder's path, so it has to be declared after the folder.
    WorkingFolder working{folder.path()};
};

TEST_F(Includes, AreSoughtBesideTheIncludingFileAndThenOnThePath) {
    // a.h exists in both src and lib, and the one beside main.c wins. The second include of it
    // adds nothing.
    folder.write("src/main.c", "#include \"a.h\"\n#include <b.h>\n#include \"a.h\"\n#include \"c.h\"\nend");
    folder.write("src/a.h", "src-a");
    folder.write("src/c.h", "src-c");
    folder.write("lib/a.h", "lib-a");
    folder.write("lib/b.h", "lib-b\n#include \"d.h\"\nlib-b-end");
    folder.write("lib/d.h", "lib-d");
    // This folder comes first on the path, but d.h is asked for from lib/b.h, so lib/d.h is
    // preferred.
    folder.write("other/d.h", "other-d");
    CKiv::Stream file(CKiv::Filename("src/main.c"), true);
    // Folders on the path are separated by semicolons and may end with a slash or not.
    Script_C source(file, "other;lib/", "", "");
    EXPECT_THAT(printed([&] { EXPECT_EQ(preprocess(source), "src-a|lib-b|lib-d|lib-b-end|src-c|end|"); }),
                HasSubstr("SYNTAX Warning @line #2 col #0 (src/main.c):\n           *** Popped Back to top."));
}

TEST_F(Includes, MayFollowTheDirectiveDirectlyAndMayBeAbsolute) {
    folder.write("src/e.h", "src-e");
    folder.write("abs/x.h", "abs-x");
    const std::string absolute = (folder.path() / "abs/x.h").string();
    // No blank stands between the directive and the name, in either form.
    folder.write("src/main.c", "#include<e.h>\n#include\"" + absolute + "\"\nend");
    CKiv::Stream file(CKiv::Filename("src/main.c"), true);
    Script_C source(file, "", "", "");
    EXPECT_THAT(printed([&] { EXPECT_EQ(preprocess(source), "src-e|abs-x|end|"); }), testing::Not(HasSubstr("ERROR")));
}

TEST_F(Includes, OfATextInMemoryAreSoughtInTheCurrentFolder) {
    folder.write("sub/first.h", "first // not cached");
    // Text of two bytes per character. The length is given because the string would otherwise end
    // at its first zero byte.
    folder.write("my file.h", std::string("w\0i\0d\0e\0", 8));
    const std::string text = "#include \"sub/first.h\"\n#include NAME\n#include <b.h>\nend // cached";
    // A source that cannot go back keeps what it has buffered while the include files are read.
    for (const bool once : {false, true}) {
        const auto source = once ? std::make_unique<Source>(OneWay{text}, "NAME=<my file.h>", "", "a.h;b.h")
                                 : std::make_unique<Source>(text, "NAME=<my file.h>", "", "a.h;b.h");
        // Nothing may be printed: b.h does not exist, but it is on the list of files to ignore.
        EXPECT_EQ(printed([&] { EXPECT_EQ(preprocess(*source), "first |wide|end |") << once; }), "");
        STRING comments;
        source->GetCommentCache(comments);
        // Comments from the included file stay out of the cache.
        EXPECT_EQ(str(comments), "// cached\n");
    }
}

TEST_F(Includes, OfASourceThatCannotGoBackLoseNothingOfIt) {
    folder.write("a.h", "in-a");
    folder.write("wide.h", std::string("w\0i\0d\0e\0", 8));
    // The #define ends in a continuation whose next line is empty; "second X" must not be drawn
    // into the body.
    const std::string pushed = "first\n#include \"a.h\"\n#define X 1 \\\n\nsecond X\n#include \"wide.h\"\nlast";
    Source source("outer");
    // The reader takes over the source and frees it, so it must come from new.
    source.PushSource(new OneWaySource(pushed));
    EXPECT_EQ(preprocess(source), "first|in-a|second 1|wide|last|outer|");
    Source wide("outer");
    std::string widened;
    // Puts a zero byte behind every character, which gives the same text in its two-byte form.
    for (const char c : pushed)
        widened += std::string{c, '\0'};
    wide.PushSource(new OneWaySource(widened));
    EXPECT_EQ(preprocess(wide), "first|in-a|second 1|wide|last|outer|");
}

TEST_F(Includes, ThatFailAreReportedAndReadingGoesOn) {
    // The %s must appear in the message as written, so the name cannot serve as a format string.
    // The device /dev/zero exists but would never end, so it has to be refused as an include file.
    const std::pair<char const*, char const*> cases[] = {
        {"a %s.h", "Garbled Include Statement a %s.h!"},
        {"\"", "Garbled Include Statement \"!"},
        {"<no such.h>", "Include File no such.h not Located!"},
        {"</dev/zero>", "Include File /dev/zero not Located!"},
    };
    for (const auto& each : cases) {
        const std::string input = "#include " + std::string(each.first) + "\nnext";
        EXPECT_THAT(printed([&] { EXPECT_EQ(preprocess(input), "next|"); }), HasSubstr(each.second));
    }
}

TEST_F(Includes, LeaveAnUnclosedCommentOrQuoteBehind) {
    folder.write("comment.h", "/* never closed");
    folder.write("quote.h", "\"never closed");
    // What an include file leaves open ends with that file; otherwise the including text would be
    // taken as comment or string.
    Source source("#include \"comment.h\"\nnext /* c */\n#include \"quote.h\"\n/* c */ last");
    EXPECT_EQ(preprocess(source), "next /* c */|\"never closed|last|");
}

TEST_F(Includes, KeepTheCommentThatTheirDirectiveOpens) {
    folder.write("plain.h", "inside");
    // The include file is read before the rest of its directive's line. The comment that began
    // there must still be open afterwards, or "goes on" would come through as text.
    Source source("#include \"plain.h\" /* opens\n  goes on */ after\nnext");
    EXPECT_EQ(preprocess(source), "inside|after|next|");
}

TEST_F(Includes, StillOpenAreFreedWithTheReader) {
    // Each source holds a share of the token, so the token's count tells whether the sources have
    // been destroyed.
    struct Watched : CKiv::StreamSource_Memory {
        explicit Watched(std::shared_ptr<int> token) : StreamSource_Memory(STRING("x")), held(std::move(token)) {}
        std::shared_ptr<int> held;
    };
    const auto token = std::make_shared<int>();
    {
        Source source("");
        source.PushSource(new Watched(token));
        source.PushSource(new Watched(token));
    }
    // Neither source was popped, so only the reader's destructor can have brought the count back
    // to the one share held here.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Includes, NestedTooDeepEndTheProcess) {
    Source source("");
    const auto push = [&] { source.PushSource(new CKiv::StreamSource_Memory(STRING("x"))); };
    // 101 open sources on top of the first are still accepted.
    for (int depth = 0; depth < 101; ++depth)
        push();
    // The next one ends the process with code 253. EXPECT_EXIT runs it in a child process, so the
    // test program itself goes on.
    EXPECT_EXIT(push(), testing::ExitedWithCode(253), "");
}

} // namespace
