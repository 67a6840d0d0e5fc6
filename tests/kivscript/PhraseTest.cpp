/*
 * Checks Phrase, a string with a read cursor and a set of delimiters that decides where words end.
 * Reading and skipping move the cursor, looking ahead does not, and changing the text must leave
 * the cursor inside it. The tests therefore mostly read a little, change something and compare
 * Remainder or GetIndex.
 */
#include "tests/kivscript/Reading.h"

using CKiv::STRING;
using CKivScript::Phrase;

namespace {

TEST(Phrase, ADelimiterGivesEmptyWordsUntilItIsSteppedOver) {
    Phrase phrase("Name = value");
    STRING word;
    ASSERT_TRUE(phrase.ReadScriptWord(word));
    EXPECT_EQ(str(word), "Name");
    EXPECT_EQ(phrase.m_c_stopCharacter, ' ');

    // The cursor still stands on the blank that ended "Name", so this read succeeds with an empty
    // word. A loop that only reads words would not get any further.
    ASSERT_TRUE(phrase.ReadScriptWord(word));
    EXPECT_EQ(str(word), "");
    // Even a failed skip passes the blanks in front of the character it finds.
    EXPECT_FALSE(phrase.SkipDeliminator(','));
    EXPECT_EQ(str(phrase.Remainder()), "= value");
    EXPECT_TRUE(phrase.SkipDeliminator('='));
    EXPECT_EQ(str(phrase.Remainder()), " value");

    phrase.SkipWhiteSpace();
    ASSERT_TRUE(phrase.ReadScriptWord(word));
    EXPECT_EQ(str(word), "value");
    // At the end the read fails and also clears the word, which held "value".
    EXPECT_FALSE(phrase.ReadScriptWord(word));
    EXPECT_TRUE(phrase.IsEOL());
    EXPECT_TRUE(word.IsEmpty());
}

TEST(Phrase, TheEmptySetCutsRunsOfLettersAndOfOtherCharacters) {
    // Digits and the underscore count as letters. A blank inside a run of other characters is
    // kept, but the one between x and y gives no run of its own.
    Phrase phrase("abc_1+ -x y");
    Texts runs;
    for (STRING run; phrase.ReadScriptLetters(run);)
        runs.push_back(run);
    EXPECT_EQ(runs, (Texts{"abc_1", "+ -", "x", "y"}));

    STRING run;
    phrase.Reset();
    phrase.ReadScriptWord(run, 0);
    EXPECT_EQ(str(run), "abc_1");
}

TEST(Phrase, LookingAheadConsumesNothing) {
    Phrase phrase("a b,c");
    STRING word;
    // Delimiters given with the call replace the usual ones for that call, so the blank does not
    // end the word.
    phrase.ReadAheadScriptWord(word, ',');
    EXPECT_EQ(str(word), "a b");
    EXPECT_EQ(phrase.m_c_stopCharacter, ',');
    phrase.ReadAheadScriptWord(word, ";");
    EXPECT_EQ(str(word), "a b,c");
    EXPECT_FALSE(phrase.IsEOL());
    EXPECT_EQ(phrase.GetIndex(), 0u);
}

TEST(Phrase, StepsOverCharactersAndDelimiters) {
    Phrase phrase("x  , ;;y");
    EXPECT_TRUE(phrase.SkipScriptCharacter());
    EXPECT_TRUE(phrase.NextIsDeliminator(",;"));
    // Goes over the comma, both semicolons and the blanks among them, up to y.
    phrase.SkipDeliminators(",;");
    char c = '\0';
    EXPECT_TRUE(phrase.ReadAheadScriptCharacter(c));
    EXPECT_EQ(c, 'y');
    EXPECT_FALSE(phrase.NextIsDeliminator(",;"));

    // No comma follows, so this goes to the end at 8, and the increment must not go beyond it.
    phrase.SkipToDeliminator(",");
    phrase.Increment_BufPtr();
    EXPECT_EQ(phrase.GetIndex(), 8u);
    EXPECT_FALSE(phrase.SkipScriptCharacter());
    EXPECT_FALSE(phrase.SkipDeliminator('\0'));
    EXPECT_FALSE(phrase.ReadAheadScriptCharacter(c));
}

TEST(Phrase, TheCursorFollowsTheText) {
    // Long enough that the text can hardly stay where it was, so a cursor kept as an address would
    // be lost.
    const std::string longWord(5000, 'x');
    Phrase phrase("one two");
    phrase.SkipScriptWord();
    phrase += longWord.c_str();
    EXPECT_EQ(str(phrase.Remainder()), "two" + longWord);
    // Format replaces the text but keeps the cursor at 4, which is just behind "new ".
    phrase.Format("new %s%s", longWord.c_str(), longWord.c_str());
    EXPECT_EQ(str(phrase.Remainder()), longWord + longWord);

    phrase.Empty();
    EXPECT_EQ(phrase.GetIndex(), 0u);
    EXPECT_FALSE(phrase.SkipScriptWord());
}

TEST(Phrase, TextShortenedInFrontOfTheCursorLeavesItAtTheEnd) {
    // Each way leaves "ab" while the cursor stands at 7. The plus signs turn the lambdas into
    // plain function pointers, which gives the list a single type.
    for (auto shorten : {+[](Phrase& p) { p = STRING("ab"); }, +[](Phrase& p) { p.TrimRight(7); },
                         +[](Phrase& p) { p.Terminate(2); }, +[](Phrase& p) { p.Format("%s", "ab"); },
                         +[](Phrase& p) {
                             p.GetBuffer(1)[2] = '\0';
                             p.ReleaseBuffer();
                         }}) {
        Phrase phrase("abcdef gh");
        phrase.SkipScriptWord();
        shorten(phrase);
        // Nothing is read in between, which would bring the cursor back by itself.
        phrase += "cdefghij";
        EXPECT_EQ(str(phrase.Remainder()), "cdefghij");
        EXPECT_EQ(phrase.GetIndex(), 2u);
    }
}

TEST(Phrase, OnlyAssignmentCarriesTheDelimitersOver) {
    Phrase source("a b c,d");
    source.SkipScriptWord();
    source.SetDeliminators(",");

    // The copy takes the text and the cursor behind "a ", but splits at blanks. Set later brings
    // back both the start position and the blanks.
    Phrase copy(source);
    EXPECT_EQ(words(copy), (Texts{"b", "c,d"}));
    copy = source;
    EXPECT_EQ(words(copy), (Texts{"b c", ",", "d"}));
    copy.Set("x,y z");
    EXPECT_EQ(words(copy), (Texts{"x,y", "z"}));
}

TEST(Phrase, InterpretsControlCharacters) {
    // A caret with a character gives its control code: c is 0x63 and gives 3, [ is 0x5B and gives
    // 0x1B. A lone caret stands for itself, and other texts that are not one character long give
    // 0.
    for (auto [text, expected] : {std::pair{"x", 'x'}, {"^", '^'}, {"^c", '\3'}, {"^[", '\33'}, {"AB", 0}, {"", 0}})
        EXPECT_EQ(Phrase().InterpretCharacter(text), expected) << text;
}

} // namespace
