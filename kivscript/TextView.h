#pragma once

#include "kivscript/CKivScript_Phrase.h"

#include <string_view>

// The library's own: neither installed nor exported.
#pragma GCC visibility push(hidden)

namespace CKivScript {

// Helpers of the library's own sources, which cut texts as views and keep them as strings.

inline constexpr std::string_view WhiteSpace = " \t\r\n";

/// The bytes of a string, valid until the string changes.
inline std::string_view viewOf(const CKiv::STRING& text) {
    return {text.c_str(), text.GetLength()};
}

/// Assigns without the length limit that a `char const*` or a `std::string` meets.
inline void assign(CKiv::STRING& out, std::string_view text) {
    out.SetEqual(text.data(), text.size());
}

inline CKiv::STRING stringOf(std::string_view text) {
    CKiv::STRING out;
    assign(out, text);
    return out;
}

inline bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

inline std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

/// The position of the `close` that ends the pair in which `text` starts, or npos.
inline std::size_t findClosing(std::string_view text, char open, char close) {
    std::size_t depth = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == close && depth-- == 0)
            return index;
        if (text[index] == open)
            ++depth;
    }
    return std::string_view::npos;
}

/// The length of the name that `text` begins with, letters, digits and underscores after a first that is no digit;
/// 0 when it begins with none.
inline std::size_t nameLength(std::string_view text) {
    if (text.empty() || (text[0] >= '0' && text[0] <= '9'))
        return 0;
    std::size_t length = 0;
    while (length < text.size() && isletter(text[length]))
        ++length;
    return length;
}

/// The position after the ')' that closes the '(' which `text` begins with, or npos.
inline std::size_t afterArgumentList(std::string_view text) {
    const std::size_t close =
        text.empty() || text[0] != '(' ? std::string_view::npos : findClosing(text.substr(1), '(', ')');
    return close == std::string_view::npos ? close : close + 2;
}

/// Follows a template's argument list from its '<' on, one character at a time, over nested lists; a '>' in
/// parentheses is a comparison.
class AngleList {
public:
    /// True at the '>' that closes the list.
    bool Take(char c) {
        if (c == '(')
            ++m_parentheses;
        else if (c == ')' && m_parentheses > 0)
            --m_parentheses;
        else if (m_parentheses == 0 && c == '<')
            ++m_angles;
        else if (m_parentheses == 0 && c == '>' && m_angles > 0)
            return --m_angles == 0;
        return false;
    }

private:
    std::size_t m_angles = 0;
    std::size_t m_parentheses = 0;
};

/// Steps over `mark` and the white space after it; false when the cursor is not on it.
inline bool skipMark(Phrase& phrase, char mark) {
    if (!phrase.SkipDeliminator(mark))
        return false;
    phrase.SkipWhiteSpace();
    return true;
}

inline bool nextIs(Phrase& phrase, char mark) {
    char next = '\0';
    return phrase.ReadAheadScriptCharacter(next) && next == mark;
}

} // namespace CKivScript

#pragma GCC visibility pop
