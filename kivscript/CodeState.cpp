// How the readers follow comments and literals through source text.

#include "kivscript/CodeState.h"

#include "kivscript/CKivScript_Phrase.h"

#include <utility>

namespace CKivScript {
namespace {

/// Longer raw-string delimiters are no delimiters.
constexpr std::size_t MaxDelimiter = 16;
// The length of the longest raw-string prefix, "u8R". TakeCode keeps one character more, so that a
// longer identifier such as "u8Rx" is not cut down to a prefix.
constexpr std::size_t MaxPrefix = 3;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isExponent(char c) {
    return c == 'e' || c == 'E' || c == 'p' || c == 'P';
}

} // namespace

bool CodeState::Take(char c) {
    // Stored before the state is handled, because the branches below may reset m_previous to keep
    // a character from counting twice.
    const char previous = std::exchange(m_previous, c);
    m_lastWasCode = false;
    switch (m_state) {
    case State::Code:
        m_lastWasCode = TakeCode(c, previous);
        break;
    case State::LineComment:
        break;
    case State::BlockComment:
        if (previous == '*' && c == '/') {
            m_state = State::Code;
            m_previous = '\0'; // "*//" opens no line comment.
        }
        break;
    case State::String:
    case State::Character:
        // An escaped character ends the escape and nothing else. After two backslashes a quote
        // therefore closes the literal; after one it does not.
        if (m_escaped)
            m_escaped = false;
        else if (c == '\\')
            m_escaped = true;
        else if (c == (m_state == State::String ? '"' : '\''))
            m_state = State::Code;
        break;
    case State::RawOpening:
    case State::RawString:
        TakeRaw(c);
        break;
    }
    return m_lastWasCode;
}

bool CodeState::TakeCode(char c, char previous) {
    const bool source = m_dialect == Dialect::C;
    // The comment shows only at its second character; the '/' before it has already been reported
    // as code.
    if (previous == '/' && (c == '*' || (source && c == '/'))) {
        m_state = c == '*' ? State::BlockComment : State::LineComment;
        m_previous = '\0'; // "/*/" does not close the comment.
        m_inNumber = false;
        return false;
    }
    if (!source)
        return c != '"' || (m_state = State::String, false);

    // A number runs over letters, digits, points, separators and the sign after an exponent's letter.
    if (m_inNumber && (isletter(c) || c == '.' || c == '\'' || ((c == '+' || c == '-') && isExponent(previous))))
        return true;
    // A digit after a letter belongs to an identifier. So the 8 in u8'a' starts no number and the
    // quote opens a literal, while the quote in 1'000 is a separator.
    m_inNumber = isDigit(c) && !isletter(previous);
    if (m_inNumber) {
        m_word.clear();
        return true;
    }

    if (isletter(c)) {
        if (m_word.size() <= MaxPrefix)
            m_word += c;
        return true;
    }
    // Any character that is no letter ends the word, so a prefix counts only when it touches the
    // quote.
    const std::string word = std::exchange(m_word, std::string());
    if (c == '"') {
        const bool raw = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
        m_state = raw ? State::RawOpening : State::String;
        m_delimiter.clear();
        return false;
    }
    if (c == '\'') {
        m_state = State::Character;
        return false;
    }
    return true;
}

void CodeState::TakeRaw(char c) {
    if (m_state == State::RawOpening) {
        if (c == '(') {
            m_state = State::RawString;
            m_tail.clear();
        } else if (m_delimiter.size() >= MaxDelimiter || c == ' ' || c == ')' || c == '\\' || c == '\t' || c == '"') {
            // No raw string after all: read on as a plain one.
            m_state = c == '"' ? State::Code : State::String;
        } else {
            m_delimiter += c;
        }
        return;
    }
    // m_tail holds the last characters, one more than the delimiter has. In R"x(a)x" it goes from
    // "a)" to ")x", and the quote then closes the string.
    if (c == '"' && m_tail.size() == m_delimiter.size() + 1 && m_tail.front() == ')' &&
        m_tail.compare(1, std::string::npos, m_delimiter) == 0) {
        m_state = State::Code;
        return;
    }
    m_tail += c;
    if (m_tail.size() > m_delimiter.size() + 1)
        m_tail.erase(0, 1);
}

void CodeState::EndLine(bool continued) {
    // A '/' that ends one line and a '*' that starts the next open no comment, even when the lines
    // are joined.
    m_previous = '\0';
    m_escaped = m_escaped && continued;
    switch (m_state) {
    case State::Code:
        break;
    case State::LineComment:
        if (!continued)
            m_state = State::Code;
        break;
    case State::BlockComment:
    case State::RawString:
        break;
    case State::String:
    case State::Character:
        if (!continued && m_dialect == Dialect::C)
            m_state = State::Code;
        break;
    // A line end cannot be part of a delimiter, so the opening is given up.
    case State::RawOpening:
        m_state = State::Code;
        break;
    }
    m_inNumber = false;
    m_word.clear();
    // The line end is part of the string's content: a ")x" before it and a quote after it do not
    // close the string.
    if (m_state == State::RawString)
        TakeRaw('\n');
}

} // namespace CKivScript
