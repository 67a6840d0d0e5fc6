// Everything that only reads a string: search, comparison and extraction.
#include "kivcore/CKiv_String.h"

#include <algorithm>

namespace CKiv {
namespace {

bool isWordEdge(char c) {
    constexpr std::string_view WordEdges = " \t\r\n\"\\';:.,=-+*/<>&|%!()[]{}";
    return WordEdges.find(c) != std::string_view::npos;
}

bool sameByte(char a, char b, bool caseSensitive) {
    return caseSensitive ? a == b : SKIV_Character::UpperCase(a) == SKIV_Character::UpperCase(b);
}

int toPosition(std::size_t index) {
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

} // namespace

int STRING::Find(char c, unsigned start, bool reverse) const {
    if (start >= m_length)
        return -1;
    if (!reverse)
        return toPosition(View().find(c, start));
    const int last = static_cast<int>(m_length) - 1;
    const int index = toPosition(View().rfind(c, last - start));
    return index < 0 ? -1 : last - index;
}

int STRING::Find(const STRING& pattern, unsigned start, bool wholeWord, bool caseSensitive) const {
    const std::string_view text = View();
    const std::string_view wanted = pattern.View();
    if (wanted.empty())
        return -1;

    const auto same = [caseSensitive](char a, char b) { return sameByte(a, b, caseSensitive); };
    const auto standsAlone = [&](std::size_t first, std::size_t end) {
        return (first == start || isWordEdge(text[first - 1])) && (end == text.size() || isWordEdge(text[end]));
    };
    for (std::size_t at = start; at + wanted.size() <= text.size() && text[at] != '\0'; ++at) {
        if (std::equal(wanted.begin(), wanted.end(), text.begin() + at, same) &&
            (!wholeWord || standsAlone(at, at + wanted.size())))
            return toPosition(at);
    }
    return -1;
}

int STRING::FindOneOf(char const* set) const {
    return set ? toPosition(View().find_first_of(set)) : -1;
}

int STRING::CompareBytes(char const* text, unsigned count, bool caseSensitive) const {
    if (!text)
        text = "";
    if (IsEmpty())
        return *text ? 1 : 0;

    const unsigned compared = count > 0 ? std::min(count, m_lengthBytes) : m_lengthBytes;
    for (unsigned i = 0; i < compared; ++i) {
        if (!sameByte(GetPtr()[i], text[i], caseSensitive))
            return static_cast<int>(i) + 1;
        if (text[i] == '\0')
            break;
    }
    return 0;
}

int STRING::Compare(char const* text, unsigned count) const {
    return CompareBytes(text, count, true);
}

int STRING::CompareNoCase(char const* text, unsigned count) const {
    return CompareBytes(text, count, false);
}

int STRING::Compare(const STRING& other, bool caseSensitive) const {
    return m_lengthBytes == other.m_lengthBytes ? CompareBytes(other.c_str(), 0, caseSensitive) : -1;
}

STRING STRING::Left(unsigned count) const {
    return Mid(0, count - 1);
}

STRING STRING::LeftFrom(unsigned count) const {
    return count < m_length ? Left(m_length - count) : STRING();
}

STRING STRING::Right(unsigned count) const {
    return count <= m_length ? RightFrom(m_length - count) : STRING();
}

STRING STRING::RightFrom(unsigned index) const {
    return Mid(index, m_length - 1);
}

STRING STRING::Mid(unsigned first, unsigned last) const {
    STRING part;
    if (first < m_length)
        part.Assign(View().substr(first, last - first + 1));
    return part;
}

STRING STRING::SpanExcluding(char const* set) const {
    const int index = FindOneOf(set);
    return index < 0 ? *this : Left(index);
}

unsigned STRING::ParseLines(unsigned start, STRING& line) const {
    const int lineFeed = Find('\n', start);
    if (lineFeed < 0)
        return 0;
    line = Mid(start, lineFeed - 1);
    return lineFeed + 1;
}

} // namespace CKiv
