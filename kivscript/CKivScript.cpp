// The script reader's settings, its line buffer and its comments. CKivScript_Reading.cpp has what is read from them.

#include "kivscript/CKivScript.h"

#include "kivcore/character.h"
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

/// Where `marker` first stands outside a quote, a character literal and an enclosed comment, as in C source. The
/// text begins inside an enclosed comment when `inComment` is set.
std::size_t findInCode(std::string_view text, std::string_view marker, bool inComment) {
    char quote = '\0';
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::string_view rest = text.substr(index);
        if (inComment) {
            inComment = !startsWith(rest, CommentClose);
            index += inComment ? 0 : CommentClose.size() - 1;
        } else if (quote) {
            if (rest.front() == '\\')
                ++index;
            else if (rest.front() == quote)
                quote = '\0';
        } else if (startsWith(rest, marker)) {
            return index;
        } else if (startsWith(rest, CommentOpen)) {
            inComment = true;
            index += CommentOpen.size() - 1;
        } else if (rest.front() == '"' || rest.front() == '\'') {
            quote = rest.front();
        }
    }
    return std::string_view::npos;
}

} // namespace

Script::Script() {
    Constructor();
}

Script::Script(CKiv::Stream& stream) : Script_Text(stream) {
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
    SettleQuoteAtLineEnd();
    CutAt(0);
    while (BufferScript() && CutContinuationMark()) {
    }
    Phrase::Reset();
    return !AtEOL();
}

bool Script::BufferScript() {
    while (ReadCleanLine(m_cs_sourceLine)) {
        if (m_cs_sourceLine.IsEmpty())
            continue;
        const bool continued = !IsEmpty();
        if (m_i_midlineCommentPos >= 0)
            m_i_midlineCommentPos += static_cast<int>(GetLength());
        *this += m_cs_sourceLine;
        Phrase::Reset();
        if (!continued)
            DropLeadingComments();
        if (!AtEOL())
            return true;
    }
    return false;
}

bool Script::ReadCleanLine(STRING& line) {
    if (!ReadLine(line))
        return false;
    if (m_b_skipWhitespace)
        line.TrimLeft();
    m_i_midlineCommentPos = LocateMidlineComment(line);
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
    if (AtEOL())
        Phrase::Empty();
    else
        TrimLeft(dropped);
    Phrase::Reset();
    if (m_i_midlineCommentPos >= 0)
        m_i_midlineCommentPos -= static_cast<int>(dropped);
}

/// Word reading passes quotes unseen. A quote therefore stays open only if the whole line leaves it open; otherwise
/// it would hide every enclosed comment that follows.
void Script::SettleQuoteAtLineEnd() {
    if (m_b_withinQuote) {
        const std::string_view line = viewOf(*this);
        m_b_withinQuote = m_b_lineBeganInQuote;
        for (std::size_t index = 0; index < line.size(); ++index)
            m_b_withinQuote ^= isQuote(line, index);
    }
    m_b_lineBeganInQuote = m_b_withinQuote;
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
    const STRING* marker = m_midlineCommentIndicators.GetAt(0);
    if (!marker || marker->IsEmpty())
        return -1;
    const std::size_t position = m_b_midlineMarkerInCodeOnly
                                     ? findInCode(viewOf(line), viewOf(*marker), m_b_withinEnclosedComment)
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
    if (m_b_withinEnclosedComment) {
        if (Peek() == '/' && GetIndex() > 0 && GetAt(GetIndex() - 1) == '*')
            m_b_withinEnclosedComment = false;
    } else if (AtQuote()) {
        m_b_withinQuote = !m_b_withinQuote;
    } else if (!m_b_withinQuote && startsWith(Unread(), CommentOpen)) {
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
    if (AtEOL())
        Phrase::Empty();
}

bool Script::SkipEnclosedComment() {
    if (!m_b_skipComments || AfterMidlineComment() || !startsWith(Unread(), CommentOpen))
        return false;
    newposition();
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
