#pragma once

#include <cstddef>
#include <string>

// The library's own: neither installed nor exported.
#pragma GCC visibility push(hidden)

namespace CKivScript {

/// Where a text stands as the reader goes through it: in code, in a comment or in a literal. It takes the text one
/// character at a time, and the end of each line as a call of its own, so the line copy, the comment removal and the
/// block reading all follow literals and comments alike.
///
/// C source knows "//" and "/*" comments, double-quoted strings and character literals with their escapes, raw strings
/// (R"x(...)x", also after u8, u, U or L), which run over lines to their ")x\"", and the digit separator ('), which a
/// number may hold between its digits. A script knows only "/*" comments and double-quoted texts; those stay open at
/// the end of a line, as the script reader has always read them.
class CodeState {
public:
    enum class Dialect { Script, C };

    explicit CodeState(Dialect dialect = Dialect::Script) : m_dialect(dialect) {}

    /// Takes the next character; true when it stands in code and neither opens nor closes a comment or a literal.
    bool Take(char c);
    /// The end of a line. `continued`: the line ended in a backslash that joins the next one to it, which carries a
    /// literal or a "//" comment on; a raw string and an enclosed comment go on in any case. That backslash is not
    /// to be taken: it is no character of the text.
    void EndLine(bool continued);
    /// The rest of the line is a comment, as after a "//".
    void StartLineComment() { m_state = State::LineComment; }
    void Reset() { *this = CodeState(m_dialect); }

    bool InCode() const { return m_state == State::Code; }
    bool InEnclosedComment() const { return m_state == State::BlockComment; }
    /// In a "//" comment, also at the start of a line that a comment ending in a backslash runs into.
    bool InLineComment() const { return m_state == State::LineComment; }
    bool InLiteral() const { return m_state >= State::String; }
    /// What `Take` said of the last character.
    bool LastWasCode() const { return m_lastWasCode; }

private:
    enum class State { Code, LineComment, BlockComment, String, Character, RawOpening, RawString };

    bool TakeCode(char c, char previous);
    void TakeRaw(char c);

    Dialect m_dialect;
    State m_state = State::Code;
    char m_previous = '\0';
    bool m_escaped = false;
    bool m_inNumber = false;
    bool m_lastWasCode = true;
    /// The identifier that ends right before the cursor, as far as a raw string's prefix goes.
    std::string m_word;
    /// A raw string's delimiter, and its last characters so far.
    std::string m_delimiter;
    std::string m_tail;
};

/// A script reader's code state: over the lines as they come from the stream, where it finds the midline comments,
/// and over its buffered text up to the cursor, where it finds the quotes and enclosed comments.
struct CodeReading {
    explicit CodeReading(CodeState::Dialect dialect) : lines(dialect), cursor(dialect), lineStart(dialect) {}

    CodeState lines;
    /// Over the buffered text up to `scanned`, from `lineStart`, the state at the text's start.
    CodeState cursor;
    CodeState lineStart;
    std::size_t scanned = 0;
    /// In C source a continued line that holds only a comment or blanks ends the line it continues, and so does an
    /// empty one.
    bool joinEnded = false;
    /// The last line from the stream filled the line buffer, so that its end comes as an empty line of its own.
    bool lineFilledBuffer = false;
};

} // namespace CKivScript

#pragma GCC visibility pop
