/*
 * Checks reading text by lines, from bytes in memory and from a source that gives each byte only
 * once, and writing to memory or to a file. Input is read ahead into a buffer, so the position of
 * the next unread character and that of the stream below are checked apart. Wide characters are
 * narrowed to one byte on reading, by a width told from the data or set by the caller. Dots as
 * target text give a fixed amount of room, so that a write fails once it is used up.
 */
#include "tests/kivscript/Reading.h"
#include "tests/support/TempFolder.h"

using CKiv::STRING;
using CKivScript::Script_Text;

namespace {

struct Text : Reading<Script_Text> {
    using Reading::Reading;
    using Script_Text::m_b_skippingLinefeeds;
    using Script_Text::m_u_lineCount;
};

Texts lines(Script_Text& text) {
    Texts found;
    for (STRING line; text.ReadLine(line);)
        found.push_back(line);
    return found;
}

// Puts the low byte first: U+20AC becomes AC 20 at width 2 and AC 20 00 00 at width 4.
std::string widened(const std::u32string& text, unsigned width) {
    std::string bytes;
    for (const char32_t character : text) {
        for (unsigned byte = 0; byte < width; ++byte)
            bytes += static_cast<char>(character >> 8 * byte);
    }
    return bytes;
}

TEST(Text, ReadsAndCountsLines) {
    // A line holds 4095 characters at most and a longer one is cut there. So 4095 x and a linefeed
    // give the full line and then an empty one, counted as 2. Skipping linefeeds drops blank
    // lines, but they still count; a last line without an end does not.
    const std::string full(4095, 'x');
    const struct {
        std::string input;
        Texts kept, skipped;
        unsigned count;
    } cases[] = {
        {"a\r\nb\rc\nd", {"a\n", "b\n", "c\n", "d\n"}, {"a", "b", "c", "d"}, 3},
        {"a\n\nb\n", {"a\n", "\n", "b\n"}, {"a", "b"}, 3},
        {"a\r", {"a\n"}, {"a"}, 0},
        {"", {}, {}, 0},
        {full + "\n", {full + "\n", "\n"}, {full}, 2},
        {full + "yz\n", {full + "\n", "yz\n"}, {full, "yz"}, 2},
        // The CR is the last byte of one refill and its LF the first of the next.
        {"\n" + full.substr(1) + "\r\nb", {"\n", full.substr(1) + "\n", "b\n"}, {full.substr(1), "b"}, 2},
    };
    for (const auto& each : cases) {
        Text text(each.input);
        EXPECT_EQ(lines(text), each.kept);
        // Rewinding must set the line count back too, or the second pass would add to the first.
        ASSERT_TRUE(text.Rewind());
        text.m_b_skippingLinefeeds = true;
        EXPECT_EQ(lines(text), each.skipped);
        EXPECT_EQ(text.m_u_lineCount, each.count);

        // The width is told from the first bytes, which a source that cannot go back gives only once.
        Text once(OneWay{each.input});
        EXPECT_EQ(lines(once), each.kept) << "read once";
        EXPECT_EQ(once.m_u_lineCount, each.count);
    }
}

TEST(Text, PositionsAreThoseOfTheNextUnreadCharacter) {
    Text text("one\ntwo\nthree\n");
    STRING line;
    text.ReadLine(line);
    EXPECT_EQ(text.Tell(), 4);
    // Clearing the buffer puts the stream itself back to the first unread character, so nothing
    // read ahead is lost.
    text.ClearBuffer();
    EXPECT_EQ(text.Stream::Tell(), 4);
    EXPECT_EQ(text.NextCharacter(false), 't');
    text.Seek(8, 0, nullptr);
    EXPECT_EQ(lines(text), Texts{"three\n"});
}

TEST(Text, AttachingAnotherSourceDropsWhatWasBuffered) {
    Text text("old one\nold two\n");
    // Fills the buffer with the old text, of which nothing may show up once the other is attached.
    text.NextCharacter(true);
    char other[] = "new line";
    ASSERT_TRUE(text.AttachMemory(other, 8));
    EXPECT_EQ(lines(text), Texts{"new line\n"});
}

TEST(Text, WideTextIsNarrowedAndCannotBeWritten) {
    for (const bool once : {false, true}) {
        for (const unsigned width : {2u, 4u}) {
            SCOPED_TRACE(once ? "read once" : "in memory");
            // Only the first character can be a byte order mark, not the first of the second refill. The source read
            // once gives its bytes in pieces that cut characters in two.
            const std::string input =
                widened(U"\uFEFFa\u00E9\u20AC\n" + std::u32string(4091, '\n') + U"\uFEFFend", width) + "\x01";
            const auto text = once ? std::make_unique<Text>(OneWay{input}) : std::make_unique<Text>(input);
            text->m_b_skippingLinefeeds = true;
            EXPECT_EQ(text->GetBytesPerCharacter(), width);
            STRING line;
            text->ReadLine(line);
            // E9 fits in a byte and is kept; 20AC does not and becomes a question mark. The byte
            // order mark is dropped from the line but counts in the position, hence 5 characters.
            EXPECT_EQ(str(line), "a\xE9?");
            EXPECT_EQ(text->Tell(), 5 * width);
            // A copy takes the width over, and reads nothing of what the other has yet to read.
            EXPECT_EQ(Script_Text(static_cast<Script_Text&>(*text)).GetBytesPerCharacter(), width);
            // 5 and 4091 characters make 4096, so the second FEFF opens the next refill and is
            // narrowed like other text. The single byte at the end is no whole character and stays
            // unread.
            EXPECT_EQ(lines(*text), Texts{"?end"});
            EXPECT_EQ(text->Tell(), static_cast<long long>(input.size()) - 1);

            text->Rewind();
            EXPECT_FALSE(text->Write("x"));
        }
    }
}

TEST(Text, TheWidthStaysWhenTheDataDoesNotShowIt) {
    // The length 4 is given because the literal would otherwise end at its first zero byte.
    for (const std::string& input : {std::string("abc"), std::string("\0a\0b", 4)}) {
        Text text(input);
        text.SetBytesPerCharacter(2);
        EXPECT_EQ(text.DetectBytesPerCharacter(), 0u);
        EXPECT_EQ(text.GetBytesPerCharacter(), 2u);
    }
}

TEST(Text, FormatsOnlyWhereAFormatIsGiven) {
    const TempFolder folder;
    Script_Text text(CKiv::Filename((folder.path() / "out").c_str()), false);
    EXPECT_TRUE(text.Write("%d-", 7));
    EXPECT_TRUE(text.Write(static_cast<char const*>(nullptr)));
    EXPECT_TRUE(text.WriteLine("%s", "x"));
    EXPECT_TRUE(text.WriteLine(STRING("%d")));
    EXPECT_TRUE(text.Write_Tabbified("ab\n%s"));
    EXPECT_TRUE(text.Write_Tabbified("c\n"));
    // A null text writes nothing and succeeds. Each tabbed write starts with a tab, even in the
    // middle of a line, and puts none after a final linefeed.
    EXPECT_EQ(folder.read("out"), "7-x\n%d\n\tab\n\t%s\tc\n");
}

TEST(Text, CopiesWithSubstitutionUntilAWriteFails) {
    CKiv::Array<STRING> find;
    CKiv::Array<STRING> replace;
    find.AddDirect(new STRING("cat"));
    replace.AddDirect(new STRING("bird"));

    for (const bool skipping : {false, true}) {
        Text source("a cat\ncats");
        source.m_b_skippingLinefeeds = skipping;
        Text target(std::string(14, '.'));
        EXPECT_TRUE(target.AppendStreamWithSubstitution(source, find, replace));
        // 13 of the 14 bytes are used, and the linefeeds are there even if the source skips them.
        // The one byte left makes the next copy fail.
        EXPECT_EQ(target.bytes(), "a bird\nbirds\n.");
        source.Rewind();
        EXPECT_FALSE(target.AppendStreamWithSubstitution(source, find, replace));
    }
}

} // namespace
