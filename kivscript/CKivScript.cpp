// The script reader's settings, its line buffer and its comments. CKivScript_Reading.cpp has what is read from them.

#include "kivscript/CKivScript.h"

#include "kivcore/character.h"
#include "kivscript/CodeState.h"
#include "kivscript/TextView.h"

#include <string>
#include <utility>

using CKiv::STRING;

namespace CKivScript {
namespace {

constexpr std::string_view CommentOpen = "/*";
constexpr std::string_view CommentClose = "*/";

bool isQuote(std::string_view text, std::size_t index) {
    return index < text.size() && text[index] == '"' && (index == 0 || text[index - 1] != '\\');
}

/// Where `marker` first stands in `line`; `state` follows the line from where the one before it ended, to its end.
/// A line that a comment ending in a backslash runs into is comment from its first character. The backslash that
/// joins the next line is no character of the text, so it escapes nothing.
std::size_t findMarker(CodeState& state, std::string_view line, std::string_view marker) {
    const bool continued = !line.empty() && line.back() == '\\';
    if (state.InLineComment()) {
        state.EndLine(continued);
        return 0;
    }
    if (continued)
        line.remove_suffix(1);
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (state.InCode() && startsWith(line.substr(index), marker)) {
            state.StartLineComment();
            state.EndLine(continued);
            return index;
        }
        state.Take(line[index]);
    }
    state.EndLine(continued);
    return std::string_view::npos;
}

} // namespace

Script::Script() : m_p_code(std::make_unique<CodeReading>(CodeState::Dialect::Script)) {
    Constructor();
}

Script::Script(CKiv::Stream& stream)
    : Script_Text(stream), m_p_code(std::make_unique<CodeReading>(CodeState::Dialect::Script)) {
    Constructor();
}

Script::~Script() = default;

void Script::Constructor() {
    Reset();
    SetMidlineCommentIndicator("%%");
}

void Script::Empty() {
    Phrase::Empty();
    m_cs_commentCache.Empty();
    newposition();
}

void Script::Reset() {
    ShowErrors(true, true);
    newposition();
    m_b_skipComments = true;
    m_b_skipWhitespace = true;
    m_b_skipLinefeeds = true;
    m_b_cacheComments = true;
    Phrase::Reset();
}

bool Script::Rewind() {
    if (!Script_Text::Rewind())
        return false;
    Empty();
    Script::Reset();
    return true;
}

void Script::newposition() {
    m_b_withinQuote = false;
    m_b_withinEnclosedComment = false;
    m_p_code->lines.Reset();
    RestartCodeAtCursor();
}

void Script::ReadAsCSource() {
    m_b_midlineMarkerInCodeOnly = true;
    m_p_code = std::make_unique<CodeReading>(CodeState::Dialect::C);
    RestartCodeAtCursor();
}

/// Brings the code state of the buffered text up to `index`. In C source a kept midline comment begins where the line
/// was found to have one, which is also at the start of a line that a comment ending in a backslash runs into.
void Script::FollowCodeTo(std::size_t index) {
    CodeReading& code = *m_p_code;
    const std::string_view text = viewOf(*this);
    index = std::min(index, text.size());
    if (code.scanned > index) {
        code.cursor = code.lineStart;
        code.scanned = 0;
    }
    const bool marked = m_b_midlineMarkerInCodeOnly && m_i_midlineCommentPos >= 0;
    const std::size_t comment = marked ? static_cast<std::size_t>(m_i_midlineCommentPos) : text.size();
    for (; code.scanned < index; ++code.scanned) {
        if (code.scanned == comment && code.cursor.InCode())
            code.cursor.StartLineComment();
        code.cursor.Take(text[code.scanned]);
    }
}

bool Script::InCodeAtCursor() {
    FollowCodeTo(GetIndex());
    return m_p_code->cursor.InCode();
}

bool Script::LastReadWasCode() {
    FollowCodeTo(GetIndex());
    return m_p_code->cursor.LastWasCode();
}

const CodeState& Script::CodeAtTextStart() const {
    return m_p_code->lineStart;
}

void Script::DropRestOfLine() {
    FollowCodeTo(GetLength());
    m_b_withinEnclosedComment = m_p_code->cursor.InEnclosedComment();
    Phrase::Empty();
    m_p_code->lineStart = m_p_code->cursor;
    m_p_code->scanned = 0;
}

std::shared_ptr<const CodeReading> Script::CodeAtLineEnd() {
    FollowCodeTo(GetLength());
    return std::make_shared<const CodeReading>(*m_p_code);
}

void Script::ResumeCodeAtLineEnd(const CodeReading& code) {
    *m_p_code = code;
    m_p_code->lineStart = m_p_code->cursor;
    m_p_code->scanned = GetIndex();
    m_b_withinEnclosedComment = code.cursor.InEnclosedComment();
    m_b_withinQuote = false;
}

/// The buffered text is about to give way to the next line.
void Script::SettleCodeAtLineEnd() {
    FollowCodeTo(GetLength());
    m_p_code->cursor.EndLine(false);
    m_p_code->lineStart = m_p_code->cursor;
    m_p_code->scanned = 0;
}

/// The cursor stands in code, whatever came before it.
void Script::RestartCodeAtCursor() {
    m_p_code->cursor.Reset();
    m_p_code->lineStart.Reset();
    m_p_code->scanned = GetIndex();
}

bool Script::SkippingLinefeeds() {
    return m_b_skipLinefeeds;
}

bool Script::SetSkipComments(bool skip) {
    return std::exchange(m_b_skipComments, skip);
}

bool Script::SetSkipWhitespace(bool skip) {
    return std::exchange(m_b_skipWhitespace, skip);
}

bool Script::SetSkipLinefeeds(bool skip) {
    if (m_b_skipLinefeeds && !skip && !AtEOL())
        *this += '\n';
    return std::exchange(m_b_skipLinefeeds, skip);
}

void Script::ShowErrors(bool errors, bool warnings) {
    m_b_showErrors = errors;
    m_b_showWarnings = warnings;
}

bool Script::SetMidlineCommentIndicator(const STRING& marker) {
    m_midlineCommentIndicators.Empty();
    return m_midlineCommentIndicators.Add(&marker);
}

void Script::SetMidlineCommentIndicators(const CKiv::Array<STRING>&) {}

bool Script::GetCommentCache(STRING& out) {
    if (m_cs_commentCache.IsEmpty())
        return false;
    out = m_cs_commentCache;
    m_cs_commentCache.Empty();
    return true;
}

void Script::CacheComment(std::string_view text) {
    if (m_b_cacheComments)
        m_cs_commentCache.AddPtr(text.data(), static_cast<unsigned>(text.size()));
}

bool Script::BufferNextLine() {
    if (!AtEOL())
        return true;
    SettleCodeAtLineEnd();
    CutAt(0);
    m_p_code->joinEnded = false;
    while (BufferScript() && !m_p_code->joinEnded && CutContinuationMark()) {
    }
    m_p_code->joinEnded = false;
    Phrase::Reset();
    return !AtEOL();
}

bool Script::BufferScript() {
    for (;;) {
        const bool continued = !IsEmpty();
        if (!ReadCleanLine(m_cs_sourceLine, continued && m_b_midlineMarkerInCodeOnly))
            return false;
        // A preprocessor joins the next line whatever it holds: a macro continued onto a line of comment alone ends
        // there, and the directive after it is a line of its own.
        if (m_cs_sourceLine.IsEmpty() && continued && m_b_midlineMarkerInCodeOnly) {
            m_i_midlineCommentPos = -1;
            m_p_code->joinEnded = true;
            return true;
        }
        if (m_cs_sourceLine.IsEmpty())
            continue;
        if (m_i_midlineCommentPos >= 0)
            m_i_midlineCommentPos += static_cast<int>(GetLength());
        *this += m_cs_sourceLine;
        Phrase::Reset();
        if (!continued)
            DropLeadingComments();
        if (!AtEOL())
            return true;
    }
}

/// `joining`: the line is to be joined to the one before it in C source. After an empty line it is not: it is to be
/// read again, and `line` comes back empty. The stream keeps what it read for that, so the source never goes back.
bool Script::ReadCleanLine(STRING& line, bool joining) {
    const unsigned linesBefore = m_u_lineCount;
    const bool filledBefore = m_p_code->lineFilledBuffer;
    if (joining)
        KeepWhatIsRead();
    const bool read = ReadLine(line);
    const bool afterEmptyLine = read && m_u_lineCount > linesBefore + (filledBefore ? 2 : 1);
    if (joining && afterEmptyLine)
        ReadAgain();
    else
        ForgetKept();
    if (!read)
        return false;
    // The stream leaves empty lines out, and one of them ends the comment, the string or the line that a backslash
    // continued. A line that filled the line buffer has its end read as an empty line of its own.
    m_p_code->lineFilledBuffer = line.GetLength() + 1 == m_u_readChunk;
    if (afterEmptyLine) {
        if (joining) {
            m_u_lineCount = linesBefore;
            m_p_code->lineFilledBuffer = filledBefore;
            line.Empty();
            m_i_midlineCommentPos = -1;
            return true;
        }
        m_p_code->lines.EndLine(false);
    }
    if (m_b_skipWhitespace)
        line.TrimLeft();
    // Only the lines as they come from the stream show where a literal or a comment runs on into the next one.
    m_i_midlineCommentPos = FindMidlineComment(line, m_p_code->lines);
    if (m_b_skipComments)
        ZapMidlineComments(line);
    return true;
}

/// Leaves the cursor at index 0 on the first character that is to be read, or the text empty.
void Script::DropLeadingComments() {
    CheckBufferForEnclosedComment();
    while (m_b_skipWhitespace && GetIndex() > 0 && SKIV_Character::isWhiteSpace(Peek())) {
        SkipWhiteSpace();
        CheckBufferForEnclosedComment();
    }

    const unsigned dropped = GetIndex();
    if (dropped == 0)
        return;
    FollowCodeTo(dropped);
    if (AtEOL())
        Phrase::Empty();
    else
        TrimLeft(dropped);
    Phrase::Reset();
    m_p_code->lineStart = m_p_code->cursor;
    m_p_code->scanned = 0;
    if (m_i_midlineCommentPos >= 0)
        m_i_midlineCommentPos -= static_cast<int>(dropped);
}

bool Script::CutContinuationMark() {
    if (Right() != '\\')
        return false;
    MoveTo(GetLength() - 1);
    if (WithinComment())
        return false;
    CutAt(GetIndex());
    return true;
}

int Script::LocateMidlineComment(const STRING& line) {
    CodeState state = m_p_code->lines;
    return FindMidlineComment(line, state);
}

int Script::FindMidlineComment(const STRING& line, CodeState& state) {
    const STRING* marker = m_midlineCommentIndicators.GetAt(0);
    if (!marker || marker->IsEmpty())
        return -1;
    const std::size_t position = m_b_midlineMarkerInCodeOnly ? findMarker(state, viewOf(line), viewOf(*marker))
                                                             : viewOf(line).find(viewOf(*marker));
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

void Script::ZapMidlineComments(STRING& line) {
    if (m_i_midlineCommentPos < 0)
        return;
    const unsigned position = std::min<unsigned>(m_i_midlineCommentPos, line.GetLength());
    CacheComment(viewOf(line).substr(position));
    CacheComment("\n");
    line.Terminate(position);
}

void Script::CheckBufferForEnclosedComment() {
    while (!AfterMidlineComment()) {
        TrackQuoteOrComment();
        if (!m_b_withinEnclosedComment || !m_b_skipComments)
            return;
        JumpPastEnclosedComment();
        if (AtEOL())
            return;
    }
}

void Script::TrackQuoteOrComment() {
    FollowCodeTo(GetIndex());
    if (m_b_withinEnclosedComment) {
        if (Peek() == '/' && GetIndex() > 0 && GetAt(GetIndex() - 1) == '*')
            m_b_withinEnclosedComment = false;
        return;
    }
    m_b_withinQuote = m_p_code->cursor.InLiteral();
    if (m_p_code->cursor.InCode() && startsWith(Unread(), CommentOpen)) {
        m_b_withinEnclosedComment = true;
        if (m_b_skipComments) {
            CacheComment(CommentOpen);
            MoveTo(GetIndex() + CommentOpen.size());
        }
    }
}

void Script::JumpPastEnclosedComment() {
    std::string_view comment = Unread();
    if (const std::size_t close = comment.find(CommentClose); close != std::string_view::npos) {
        comment = comment.substr(0, close + CommentClose.size());
        m_b_withinEnclosedComment = false;
    }
    CacheComment(comment);
    CacheComment("\n");
    MoveTo(GetIndex() + comment.size());
    if (!AtEOL())
        return;
    // The state of an enclosed comment that stays open goes on into the next line.
    FollowCodeTo(GetIndex());
    Phrase::Empty();
    m_p_code->lineStart = m_p_code->cursor;
    m_p_code->scanned = 0;
}

bool Script::SkipEnclosedComment() {
    if (!m_b_skipComments || AfterMidlineComment() || !startsWith(Unread(), CommentOpen))
        return false;
    m_b_withinQuote = false;
    m_b_withinEnclosedComment = false;
    RestartCodeAtCursor();
    CheckBufferForEnclosedComment();
    return true;
}

bool Script::AtQuote() {
    return isQuote(viewOf(*this), GetIndex());
}

bool Script::WithinComment() {
    return !m_b_skipComments && (m_b_withinEnclosedComment || AfterMidlineComment());
}

bool Script::AfterMidlineComment() {
    return m_i_midlineCommentPos >= 0 && GetIndex() >= static_cast<unsigned>(m_i_midlineCommentPos);
}

void Script::RemoveEnclosedComments(STRING& text) {
    std::string kept;
    bool quoted = false;
    for (std::string_view rest = viewOf(text); !rest.empty();) {
        if (!quoted && startsWith(rest, CommentOpen)) {
            const std::size_t close = rest.find(CommentClose, CommentOpen.size());
            rest.remove_prefix(close == std::string_view::npos ? rest.size() : close + CommentClose.size());
            continue;
        }
        quoted ^= rest.front() == '"';
        kept += rest.front();
        rest.remove_prefix(1);
    }
    assign(text, kept);
}

} // namespace CKivScript
