#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_Position3d.h"
#include "kivcore/CKiv_Size2d.h"
#include "kivcore/CKiv_Value.h"
#include "kivscript/CKivScript_Phrase.h"
#include "kivscript/CKivScript_Text.h"

#include <memory>

namespace CKivScript {

class CodeState;
struct CodeReading;

enum SYNTAX_ERROR_TYPE : int { SYNTAX_WARNING, SYNTAX_ERROR, CONSTRUCTION_ERROR };

/// Reads a script word by word or character by character. It is the stream of the script and, as a `Phrase`, its
/// current line; whenever that line is used up the next one is buffered, so words never span lines. Leading white
/// space and empty lines are dropped, and a line that ends in a backslash is joined with the next. At the end of the
/// input the reading operations return false.
///
/// There are two kinds of comment. A midline comment runs from its marker ("%%" unless set otherwise) to the end of
/// the line; the marker counts wherever it stands, in quotes and in an enclosed comment too (a C reader's only in code:
/// it follows strings and character literals with their escapes and continued lines, raw strings to their ")x\"", and
/// takes a ' between digits for a separator). An enclosed comment, as
/// in C, is noticed at the start of a line and directly after a character that was read on its own; word reading takes
/// one inside a line for text. Removed comments gather in a cache, which grows until `GetCommentCache` takes it.
class Script : public Phrase, public Script_Text {
public:
    Script();
    /// Reads from a second holder of the stream's source.
    Script(CKiv::Stream& stream);
    ~Script() override;

    /// Drops the buffered line, the comment cache, and any open comment or quote.
    void Empty() override;
    /// Returns to the default settings and to the start of the buffered line.
    virtual void Reset();
    /// The rest of the line, read character by character: without any white space while that is skipped.
    virtual bool ReadScriptLine(CKiv::STRING& out);
    /// The rest of the line as it stands.
    virtual bool ReadScriptLine_skipcomments(CKiv::STRING& out);
    /// Drops the rest of the line, or the whole next line when this one is used up.
    virtual bool SkipScriptLine();
    /// Starts again at the first line, with the default settings.
    bool Rewind() override;
    /// Appends the next line that holds text to the buffered text, and puts the cursor at the start.
    virtual bool BufferScript();
    /// Makes sure that the cursor is on unread text.
    virtual bool BufferNextLine();
    bool SkippingLinefeeds() override;

    /// Forgets an open quote or enclosed comment.
    void newposition();
    /// The three switches start on. Each returns its old setting.
    bool SetSkipComments(bool skip);
    bool SetSkipWhitespace(bool skip);
    bool SetSkipLinefeeds(bool skip);
    bool GetSkippingComments() const { return m_b_skipComments; }
    void ShowErrors(bool errors, bool warnings);
    /// An empty marker turns midline comments off.
    bool SetMidlineCommentIndicator(const CKiv::STRING& marker);
    /// Does nothing.
    void SetMidlineCommentIndicators(const CKiv::Array<CKiv::STRING>& markers);
    /// Takes the comments removed since the last call; false, with `out` left alone, when there are none.
    bool GetCommentCache(CKiv::STRING& out);

    /// The position of the marker in `line`, or -1.
    int LocateMidlineComment(const CKiv::STRING& line);
    /// Moves the midline comment found last from `line` to the cache.
    void ZapMidlineComments(CKiv::STRING& line);
    /// Notes a quote or comment that opens or closes at the cursor, and steps over a comment that is to be skipped.
    void CheckBufferForEnclosedComment();
    /// Steps to the end of the open comment, or of the line.
    void JumpPastEnclosedComment();
    /// Whether the cursor is on a double quote with no backslash in front.
    bool AtQuote();
    /// Always false while comments are skipped.
    bool WithinComment();
    bool AfterMidlineComment();
    /// Removes the enclosed comments that stand outside double quotes.
    void RemoveEnclosedComments(CKiv::STRING& text);

    /// While white space is not skipped, the end of each line that has been read reads as one LF.
    bool ReadAheadScript_Character(char& out);
    bool ReadScript_Character(char& out);
    bool SkipScript_Character();
    bool AtEOL() { return Peek() == '\0'; }
    /// Steps over one character and an enclosed comment directly after it.
    void Skip_Bufferchar();

    /// The text between `open`, which must be under the cursor, and `close`. A nested text may hold further pairs and
    /// must close on its line, else nothing is read; any other text also ends at the end of the line. What follows
    /// `close` stays under the cursor, a blank too: after "(1, 2) x" the next word read is the empty word, unless
    /// `SkipWhiteSpace` steps over the blank first.
    bool ReadScript_BetweenDeliminators(bool nested, CKiv::STRING& out, char open, char close);
    /// The text between double quotes; there are no escapes. The white space after it is skipped, while that is on.
    bool ReadScriptString(CKiv::STRING& out);
    /// The text up to the next comma, which stays unread.
    bool ReadScriptPhrase(CKiv::STRING& out);
    /// The text between parentheses. Like the pair and triplet below, it leaves the blank after ')' unread.
    bool ReadScript_ArgumentList(CKiv::STRING& out);
    /// Reads one word as a number. A sign is among the default delimiters: "-5" gives 0 and stays unread.
    bool ReadScript_Number(CKiv::Value& value);
    /// "(x, y)" and "(x, y, z)", in single precision. A missing number is 0, but y is 1 in a list without a comma.
    /// Blanks may stand before a comma as well as after it.
    bool ReadScript_ArgumentList_2dPair(CKiv::Size2d& pair);
    bool ReadScript_ArgumentList_2dPair(CKiv::Size2dU& pair);
    bool ReadScript_ArgumentList_3dTriplet(CKiv::Position3d& position);

    /// Looks the next word up in the first column of `table`, whose rows have `stride` entries and end with a null.
    /// A keyword is consumed and gives its row; any other word stays unread and gives -1.
    bool MatchScriptKey(char const* const* table, int& index, unsigned stride);

    /// Prints the message with the line and column to standard output; the reading is not affected.
    void SyntaxError(SYNTAX_ERROR_TYPE type, char* message);
    /// Throws, as string assignment does, for a message of more than 2046 bytes.
    void SyntaxError(SYNTAX_ERROR_TYPE type, char const* message);
    /// Prints the text to standard output.
    void Emit(const CKiv::STRING& text);
    /// Writes the rest of `other` to this script's stream; false when the stream refused some of it.
    bool AppendScript(Script& other);

protected:
    /// Leaves `out` alone at the end of the input.
    bool ReadScriptWordInternal(CKiv::STRING* out, const CKiv::STRING& deliminators, bool lookAhead) override;

    void Constructor();
    /// `SyntaxError` for a message of any length.
    void Report(SYNTAX_ERROR_TYPE type, const CKiv::STRING& message);
    /// Steps over the enclosed comment that begins at the cursor; false when there is none or comments are kept.
    bool SkipEnclosedComment();
    /// Adds to the comment cache, unless caching is off.
    void CacheComment(std::string_view text);

    bool m_b_cacheComments = true;
    /// Only the first marker is used.
    CKiv::Array<CKiv::STRING> m_midlineCommentIndicators;
    CKiv::STRING m_cs_commentCache;
    bool m_b_skipComments = true;
    bool m_b_skipWhitespace = true;
    bool m_b_skipLinefeeds = true;
    bool m_b_withinEnclosedComment = false;
    bool m_b_withinQuote = false;
    /// Where the marker of the last line stands, or stood, in the buffered text; -1 for a line without one.
    int m_i_midlineCommentPos = -1;
    bool m_b_showErrors = true;
    bool m_b_showWarnings = true;
    /// Whether the text is C source: the midline marker then counts only in code, and character literals, raw strings
    /// and escapes are followed. A line that ends in a backslash ends at a next line of comment or blanks alone, as a
    /// macro's definition does, and at an empty line. Set by `ReadAsCSource`.
    bool m_b_midlineMarkerInCodeOnly = false;
    void ReadAsCSource();
    /// Whether the cursor stands in code, and whether the character before it did, as the code state reads the
    /// buffered text; `RestartCodeAtCursor` takes the cursor to stand in code.
    bool InCodeAtCursor();
    bool LastReadWasCode();
    void RestartCodeAtCursor();
    /// Where the buffered text begins: in code, or in a comment or literal that an earlier line left open.
    const CodeState& CodeAtTextStart() const;
    /// Drops the rest of the buffered line, as `SkipScriptLine` does, but an enclosed comment that opens in the dropped
    /// text still goes on into the next lines, as the source has it.
    void DropRestOfLine();
    /// Where the buffered line, read to its end, leaves comments and literals; `ResumeCodeAtLineEnd` takes that up
    /// again once another source has been read in between.
    std::shared_ptr<const CodeReading> CodeAtLineEnd();
    void ResumeCodeAtLineEnd(const CodeReading& code);

private:
    bool ReadCleanLine(CKiv::STRING& line, bool joining);
    int FindMidlineComment(const CKiv::STRING& line, CodeState& state);
    void DropLeadingComments();
    void TrackQuoteOrComment();
    void FollowCodeTo(std::size_t index);
    void SettleCodeAtLineEnd();
    bool CutContinuationMark();
    bool ReadNestedText(CKiv::STRING& out, char open, char close);

    /// The line last read from the stream; a member so that its storage serves the next one too.
    CKiv::STRING m_cs_sourceLine;
    std::unique_ptr<CodeReading> m_p_code;
};

} // namespace CKivScript
