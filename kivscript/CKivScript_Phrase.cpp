/*
 * Reads words and characters from one string buffer through a cursor. The public word calls differ
 * only in their deliminators and in whether they keep the word or look ahead; they all end in the
 * overridable ReadScriptWordInternal. It finds the word's end with a skip method, copies the span
 * and steps over the blanks behind it. Skips go through Advance, which also refreshes m_b_eol,
 * while plain repositioning uses MoveTo and leaves that flag alone.
 */
#include "kivscript/CKivScript_Phrase.h"

#include "kivcore/character.h"
#include "kivscript/TextView.h"

#include <cstring>

using CKiv::STRING;

namespace CKivScript {
namespace {

/// Built on first use, so that a phrase may be a static object.
const STRING& csDefaultDeliminators() {
    static const STRING deliminators(" =(*/-+\t\n\r");
    return deliminators;
}

// A deliminator of 0 gives an empty set, which makes ReadScriptWordInternal split by letters
// instead.
STRING setOf(int deliminator) {
    const char text[] = {static_cast<char>(deliminator), '\0'};
    return text;
}

bool contains(const STRING& set, char c) {
    return viewOf(set).find(c) != std::string_view::npos;
}

} // namespace

bool isletter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

Phrase::Phrase() : m_cs_deliminators(csDefaultDeliminators()) {
    Reset();
}

Phrase::Phrase(const STRING& text) : StringBuffer(text), m_cs_deliminators(csDefaultDeliminators()) {
    Reset();
}

Phrase::Phrase(const Phrase& other) : StringBuffer(other), m_cs_deliminators(csDefaultDeliminators()) {
    MoveTo(other.m_u_index);
}

Phrase& Phrase::operator=(const Phrase& other) {
    if (this == &other)
        return *this;
    StringBuffer::operator=(other);
    m_c_stopCharacter = other.m_c_stopCharacter;
    m_b_eol = other.m_b_eol;
    m_cs_deliminators = other.m_cs_deliminators;
    // m_p_bufPtr has to point into this object's own buffer, so it is derived again from the index
    // and not copied.
    MoveTo(other.m_u_index);
    return *this;
}

Phrase::~Phrase() = default;

void Phrase::Empty() {
    StringBuffer::Empty();
    Reset();
}

void Phrase::Changed() {
    Advance(0);
}

void Phrase::Increment_BufPtr() {
    MoveTo(GetIndex() + 1);
}

void Phrase::Reset() {
    MoveTo(0);
}

// Assigning a fresh phrase puts the cursor at 0 and also brings back the default deliminators.
void Phrase::Set(const STRING& text) {
    *this = Phrase(text);
}

STRING Phrase::Remainder() const {
    return stringOf(Unread());
}

STRING Phrase::GetDefaultDeliminators() {
    return csDefaultDeliminators();
}

void Phrase::SetDeliminators(const STRING& deliminators) {
    m_cs_deliminators = deliminators;
}

bool Phrase::ReadScriptWord(STRING& out) {
    return ReadScriptWordInternal(&out, m_cs_deliminators, false);
}

bool Phrase::ReadScriptWord(STRING& out, const STRING& deliminators) {
    return ReadScriptWordInternal(&out, deliminators, false);
}

bool Phrase::ReadScriptWord(STRING& out, int deliminator) {
    return ReadScriptWordInternal(&out, setOf(deliminator), false);
}

bool Phrase::ReadAheadScriptWord(STRING& out) {
    return ReadScriptWordInternal(&out, m_cs_deliminators, true);
}

bool Phrase::ReadAheadScriptWord(STRING& out, const STRING& deliminators) {
    return ReadScriptWordInternal(&out, deliminators, true);
}

bool Phrase::ReadAheadScriptWord(STRING& out, int deliminator) {
    return ReadScriptWordInternal(&out, setOf(deliminator), true);
}

bool Phrase::SkipScriptWord() {
    return ReadScriptWordInternal(nullptr, m_cs_deliminators, false);
}

bool Phrase::SkipScriptWord(const STRING& deliminators) {
    return ReadScriptWordInternal(nullptr, deliminators, false);
}

bool Phrase::SkipScriptWord(int deliminator) {
    return ReadScriptWordInternal(nullptr, setOf(deliminator), false);
}

bool Phrase::ReadScriptLetters(STRING& out) {
    return ReadScriptWordInternal(&out, STRING(), false);
}

// A deliminator ends a word but stays unread. With the defaults, "width = 5" gives "width" and
// leaves the cursor on '='; the next call succeeds with an empty word and does not move, so a
// caller's loop must step over the '=' itself.
bool Phrase::ReadScriptWordInternal(STRING* out, const STRING& deliminators, bool lookAhead) {
    if (Peek() == '\0') {
        Advance(0);
        if (out)
            out->Empty();
        return false;
    }

    const unsigned start = GetIndex();
    if (deliminators.IsEmpty())
        SkipToNonLetter();
    else
        SkipToDeliminator(deliminators);
    // Taken before blanks are skipped: after reading "a" from "a b" it is ' ', not 'b'. A
    // look-ahead sets it too.
    m_c_stopCharacter = Peek();
    if (out)
        assign(*out, viewOf(*this).substr(start, GetIndex() - start));

    if (lookAhead) {
        MoveTo(start);
        // Finding the end of the last word set the flag, and MoveTo does not clear it.
        m_b_eol = false;
    } else {
        SkipWhiteSpace();
    }
    return true;
}

// Stops at a NUL even if the predicate would accept it.
template <class Predicate>
void Phrase::SkipWhile(Predicate matches) {
    const std::string_view text = Unread();
    std::size_t count = 0;
    while (count < text.size() && text[count] != '\0' && matches(text[count]))
        ++count;
    Advance(count);
}

void Phrase::SkipWhiteSpace() {
    SkipWhile(SKIV_Character::isWhiteSpace);
}

bool Phrase::SkipScriptCharacter() {
    if (Peek() == '\0') {
        m_b_eol = true;
        return false;
    }
    Advance(1);
    SkipWhiteSpace();
    return true;
}

bool Phrase::ReadAheadScriptCharacter(char& out) {
    out = Peek();
    m_b_eol = out == '\0';
    return !m_b_eol;
}

bool Phrase::NextIsDeliminator(const STRING& deliminators) const {
    return Peek() == '\0' || contains(deliminators, Peek());
}

// strcspn needs the NUL behind the buffered text, which the view reaches up to; without a match
// the cursor lands there.
void Phrase::SkipToDeliminator(const STRING& deliminators) {
    Advance(std::strcspn(Unread().data(), deliminators.c_str()));
}

// The first character decides which kind of run is taken, and blanks count as non-letters: "a+= 1"
// splits into "a", "+= " and "1".
void Phrase::SkipToNonLetter() {
    SkipWhile([onLetter = isletter(Peek())](char c) { return isletter(c) == onLetter; });
}

// Peek gives NUL at the end of the text, so a NUL deliminator is refused rather than matched
// there.
bool Phrase::SkipDeliminator(char deliminator) {
    if (deliminator == '\0' || Peek() != deliminator)
        return false;
    Advance(1);
    return true;
}

void Phrase::SkipDeliminators(const STRING& deliminators) {
    SkipWhile([&](char c) { return SKIV_Character::isWhiteSpace(c) || contains(deliminators, c); });
}

bool Phrase::Terminate(unsigned length) {
    const bool cut = StringBuffer::Terminate(length);
    // The index may now lie beyond the shortened text; MoveTo clamps it and renews the pointer.
    MoveTo(m_u_index);
    return cut;
}

bool Phrase::Format(char const* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const bool formatted = FormatV(format, arguments);
    va_end(arguments);
    return formatted;
}

bool Phrase::FormatV(char const* format, va_list arguments) {
    const bool formatted = StringBuffer::FormatV(format, arguments);
    MoveTo(m_u_index);
    return formatted;
}

bool Phrase::ReleaseBuffer() {
    const bool released = StringBuffer::ReleaseBuffer();
    MoveTo(m_u_index);
    return released;
}

// A single character stands for itself, even '^'. Otherwise "^C" or "^c" gives 'C' - '@' = 67 - 64
// = 3, and a text without the leading '^' gives NUL.
char Phrase::InterpretCharacter(const STRING& text) const {
    if (text.GetLength() == 1)
        return text.GetAt(0);
    if (text.GetAt(0) != '^')
        return '\0';
    return static_cast<char>(SKIV_Character::UpperCase(text.GetAt(1)) - '@');
}

std::string_view Phrase::Unread() const {
    return viewOf(*this).substr(GetIndex());
}

// Keeps index and pointer in step, and the index never beyond the terminating NUL.
void Phrase::MoveTo(std::size_t index) {
    m_u_index = static_cast<unsigned>(std::min<std::size_t>(index, GetLength()));
    m_p_bufPtr = GetBufferPtr() + m_u_index;
}

// Unlike Terminate, this also refreshes m_b_eol, by way of Changed.
void Phrase::CutAt(unsigned index) {
    StringBuffer::Terminate(index);
    Changed();
}

void Phrase::Advance(std::size_t count) {
    MoveTo(m_u_index + count);
    m_b_eol = Peek() == '\0';
}

} // namespace CKivScript
