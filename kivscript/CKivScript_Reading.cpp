// What the script reader reads from its buffered lines, and what it reports.

#include "kivscript/CKivScript.h"

#include "kivscript/TextView.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using CKiv::STRING;

namespace CKivScript {
namespace {

/// The first three numbers of a list, as far as it is well formed.
std::array<CKiv::Value, 3> scanComponents(const STRING& list) {
    // The "C" locale makes '.' the decimal point whatever locale the program has set. It is made
    // on the first call and kept for later ones.
    static const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);

    std::array<CKiv::Value, 3> components;
    char const* text = list.c_str();
    // Without a comma the second component is 1: "5" gives 5 and 1, and the third keeps its
    // initial value. The loop can't overwrite the 1, as it goes past the first component only
    // after a comma.
    if (!std::strchr(text, ','))
        components[1] = CKiv::Value(1.0);
    for (CKiv::Value& component : components) {
        char* end = nullptr;
        const float number = strtof_l(text, &end, neutral);
        if (end == text)
            break;
        component = CKiv::Value(static_cast<double>(number));
        text = end + std::strspn(end, " \t");
        if (*text++ != ',')
            break;
    }
    return components;
}

std::string headingOf(SYNTAX_ERROR_TYPE type) {
    switch (type) {
    case SYNTAX_WARNING:
        return "SYNTAX Warning";
    case SYNTAX_ERROR:
        return "SYNTAX ERROR";
    case CONSTRUCTION_ERROR:
        return "CONSTRUCTION ERROR";
    }
    return "ERROR";
}

} // namespace

bool Script::ReadScriptWordInternal(STRING* out, const STRING& deliminators, bool lookAhead) {
    // The word operations of `Phrase` end up here, so a line is buffered before a word is cut from
    // it. When `BufferNextLine` fails, `out` is left as it was.
    return BufferNextLine() && Phrase::ReadScriptWordInternal(out, deliminators, lookAhead);
}

bool Script::ReadAheadScript_Character(char& out) {
    // Before the first line has been read there is no line end to give.
    if (!m_b_skipWhitespace && AtEOL() && !(IsEmpty() && Tell() == 0)) {
        out = '\n';
        return true;
    }
    // Skipping white space may carry the cursor to the end of the line, where `Peek` gives NUL;
    // another round then goes on with the next line.
    do {
        if (!BufferNextLine())
            return false;
        if (m_b_skipWhitespace)
            SkipWhiteSpace();
        out = Peek();
    } while (out == '\0');
    return true;
}

bool Script::ReadScript_Character(char& out) {
    if (!ReadAheadScript_Character(out))
        return false;
    // After a successful look ahead, the cursor is at a line's end only when the character given
    // was that line end. The result then tells whether a next line could be buffered.
    if (AtEOL())
        return BufferNextLine();
    Skip_Bufferchar();
    if (m_b_skipWhitespace)
        SkipWhiteSpace();
    return true;
}

bool Script::SkipScript_Character() {
    char skipped = '\0';
    return ReadScript_Character(skipped);
}

void Script::Skip_Bufferchar() {
    // The step comes first, so that the check sees the text at the new cursor. Lengths and views
    // taken before this call have to be taken again after it.
    Increment_BufPtr();
    CheckBufferForEnclosedComment();
}

bool Script::ReadScriptLine(STRING& out) {
    out.Empty();
    if (!BufferNextLine())
        return false;
    std::string line;
    for (char c = '\0'; !AtEOL() && ReadScript_Character(c);)
        line += c;
    assign(out, line);
    return true;
}

bool Script::ReadScriptLine_skipcomments(STRING& out) {
    if (!BufferNextLine())
        return false;
    out = Remainder();
    // The rest is copied before it is cut off. The cut leaves the cursor at the end of the text,
    // so nothing of this line is left to read.
    CutAt(GetIndex());
    return true;
}

bool Script::SkipScriptLine() {
    if (!BufferNextLine())
        return false;
    CutAt(GetIndex());
    return true;
}

bool Script::ReadScript_BetweenDeliminators(bool nested, STRING& out, char open, char close) {
    if (!BufferNextLine() || Peek() != open)
        return false;
    if (nested)
        return ReadNestedText(out, open, close);

    // Word reading notes no quotes, yet nothing inside this one may be taken for a comment.
    const bool quoted = open == '"';
    if (quoted)
        m_b_withinQuote = true;
    // The quote flag has to be set before this step, because the step already checks for a
    // comment.
    Skip_Bufferchar();
    const bool read = ReadScriptWord(out, close);
    SkipDeliminator(close);
    if (quoted)
        m_b_withinQuote = false;
    return read;
}

bool Script::ReadNestedText(STRING& out, char open, char close) {
    // The cursor is on `open`, which is left out of the search. Without a closing character the
    // method fails here with the cursor unmoved.
    if (findClosing(Unread().substr(1), open, close) == std::string_view::npos)
        return false;
    Skip_Bufferchar();
    // That step may have passed a comment, and the closing character with it.
    const std::size_t length = findClosing(Unread(), open, close);
    if (length == std::string_view::npos)
        return false;
    // With `(a,b) c` the unread text is now `a,b) c` and the length 3: `out` gets `a,b`, and the
    // cursor goes to the ')' and then past it.
    assign(out, Unread().substr(0, length));
    MoveTo(GetIndex() + length);
    m_c_stopCharacter = close;
    return SkipDeliminator(close);
}

bool Script::ReadScriptString(STRING& out) {
    if (!ReadScript_BetweenDeliminators(false, out, '"', '"'))
        return false;
    if (m_b_skipWhitespace)
        SkipWhiteSpace();
    return true;
}

bool Script::ReadScriptPhrase(STRING& out) {
    return ReadScriptWord(out, ',');
}

bool Script::ReadScript_ArgumentList(STRING& out) {
    return ReadScript_BetweenDeliminators(true, out, '(', ')');
}

bool Script::ReadScript_Number(CKiv::Value& value) {
    STRING word;
    return ReadScriptWord(word) && value.SetFromString(word);
}

bool Script::ReadScript_ArgumentList_2dPair(CKiv::Size2d& pair) {
    STRING list;
    if (!ReadScript_ArgumentList(list))
        return false;
    const auto components = scanComponents(list);
    return pair.Set(components[0], components[1]);
}

bool Script::ReadScript_ArgumentList_2dPair(CKiv::Size2dU& pair) {
    CKiv::Size2d exact;
    return ReadScript_ArgumentList_2dPair(exact) &&
           pair.Set(exact.GetX().GetValue_UINT(), exact.GetY().GetValue_UINT());
}

bool Script::ReadScript_ArgumentList_3dTriplet(CKiv::Position3d& position) {
    STRING list;
    if (!ReadScript_ArgumentList(list))
        return false;
    const auto [x, y, z] = scanComponents(list);
    return position.Set(x, y, z);
}

bool Script::MatchScriptKey(char const* const* table, int& index, unsigned stride) {
    STRING word;
    if (!ReadAheadScriptWord(word))
        return false;
    // `index` counts entries, not pointers: with a stride of 2 and the table {"a", "x", "b", "y",
    // null}, the word "b" gives 1. The null has to stand where an entry would begin.
    for (index = 0; *table; ++index, table += std::max(stride, 1u)) {
        if (viewOf(word) == *table)
            return SkipScriptWord();
    }
    // An unknown word is no failure: it stays unread and the result is true, so callers have to
    // look at `index`.
    index = -1;
    return true;
}

void Script::SyntaxError(SYNTAX_ERROR_TYPE type, char* message) {
    Report(type, message);
}

void Script::SyntaxError(SYNTAX_ERROR_TYPE type, char const* message) {
    Report(type, std::string(message ? message : ""));
}

void Script::Report(SYNTAX_ERROR_TYPE type, const STRING& message) {
    if (!(type == SYNTAX_WARNING ? m_b_showWarnings : m_b_showErrors))
        return;
    std::string report = "\n      " + headingOf(type);
    report += " @line #" + std::to_string(m_u_lineCount) + " col #" + std::to_string(GetIndex()) + " ";
    if (STRING filename; GetFilename(filename))
        report.append("(").append(viewOf(filename)).append(")");
    report.append(":\n           ").append(viewOf(message)).append(".\n");
    Emit(stringOf(report));
}

void Script::Emit(const STRING& text) {
    std::fputs(text.c_str(), stdout);
}

bool Script::AppendScript(Script& other) {
    // Both flags are off while copying, so that the lines keep their white space and line ends. A
    // failed write does not end the loop: `other` is still read to its end, and the result is
    // false.
    const bool skippedWhitespace = other.SetSkipWhitespace(false);
    const bool skippedLinefeeds = other.SetSkipLinefeeds(false);
    bool written = true;
    for (STRING line; other.ReadScriptLine_skipcomments(line);)
        written &= Write(line);
    other.SetSkipLinefeeds(skippedLinefeeds);
    other.SetSkipWhitespace(skippedWhitespace);
    return written;
}

} // namespace CKivScript
