#include "kivcore/character.h"

#include "kivcore/CKiv_Platform.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

template <class Fold>
bool differBeforeEitherEnds(char const* a, char const* b, Fold fold) {
    for (; *a && *b; ++a, ++b) {
        if (fold(*a) != fold(*b))
            return true;
    }
    return false;
}

} // namespace

bool SKIV_Character::isWhiteSpace(char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool SKIV_Character::isAlphaNumeric(char c) {
    const char upper = UpperCase(c);
    return isDecimalDigit(c) || (upper >= 'A' && upper <= 'Z');
}

bool SKIV_Character::IsDigit(char c) {
    return isDecimalDigit(c) || c == '.' || c == '-';
}

unsigned SKIV_Character::BytesPerCharacter(unsigned c) {
    return (c & 0x80) ? 2 : 1;
}

char SKIV_Character::UpperCase(char c) {
    return toupper(c);
}

char SKIV_Character::toupper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

unsigned SKIV_Character::StringLength(char const* text) {
    return StringByteLength(text);
}

unsigned SKIV_Character::StringByteLength(char const* text) {
    return static_cast<unsigned>(std::strlen(text));
}

double SKIV_Character::StringToDouble(char const* text) {
    const CKiv::Platform::NeutralLocale neutral;
    return std::strtod(text, nullptr);
}

int SKIV_Character::StringToInteger(char const* text) {
    return static_cast<int>(std::clamp<long>(std::strtol(text, nullptr, 10), INT_MIN, INT_MAX));
}

char* SKIV_Character::StringCopy(char* target, char const* source) {
    const std::size_t length = std::strlen(source);
    std::memmove(target, source, length + 1);
    return target + length;
}

void SKIV_Character::StringCopyNoZero(char* target, char const* source) {
    std::memmove(target, source, std::strlen(source));
}

bool SKIV_Character::StringCompare(char const* a, char const* b) {
    return differBeforeEitherEnds(a, b, [](char c) { return c; });
}

bool SKIV_Character::StringCompareNoCase(char const* a, char const* b) {
    return differBeforeEitherEnds(a, b, UpperCase);
}

void SKIV_Character::DecrementCharacterPtr(char*& position, char* start) {
    if (!start || position <= start)
        return;
    char* end = std::find(start, position, '\0');
    position = end == start ? start : end - 1;
}

unsigned SKIV_Character::UTF8toUF16(char const* source, char* target) {
    return static_cast<unsigned>(StringCopy(target, source) - target) + 1;
}

unsigned SKIV_Character::UTF16toUF8(char const* source, char* target) {
    return UTF8toUF16(source, target);
}

void SKIV_Character::Block_UTF8toCharacter(char const* source, char* target, unsigned count) {
    while (count-- > 0)
        target[count] = source[count];
}

unsigned characterPtrM::GetNextCharacterLength() const {
    return isDoubleByteCharacter(m_p_pointer[0]) && m_p_pointer[1] ? 2 : 1;
}

wchar_t characterPtrM::operator*() const {
    auto* bytes = reinterpret_cast<const unsigned char*>(m_p_pointer);
    return GetNextCharacterLength() == 2 ? bytes[0] | bytes[1] << 8 : bytes[0];
}

characterPtrM& characterPtrM::operator++() {
    m_p_pointer += GetNextCharacterLength();
    return *this;
}

characterPtrM characterPtrM::operator++(int) {
    const characterPtrM before = *this;
    ++*this;
    return before;
}

characterPtrM& characterPtrM::operator+=(unsigned count) {
    for (; count > 0 && *m_p_pointer; --count)
        ++*this;
    return *this;
}

char* characterPtrM::operator[](unsigned steps) const {
    char* position = m_p_pointer;
    for (; steps > 0 && *position; --steps)
        position += isDoubleByteCharacter(position[1]) ? 2 : 1;
    return position;
}

unsigned characterPtrM::store(char c) {
    *m_p_pointer = c;
    return c == '\0' || isDoubleByteCharacter(c) ? 2 : 1;
}

unsigned characterPtrM::stav(char c) {
    const unsigned width = store(c);
    m_p_pointer += width;
    return width;
}

int characterPtrM::ReadInteger() {
    const int value = SKIV_Character::StringToInteger(m_p_pointer);
    while (SKIV_Character::IsDigit(*m_p_pointer))
        ++m_p_pointer;
    return value;
}

bool characterPtrM::InsertIntoString(characterPtrM& at, wchar_t c) {
    constexpr std::size_t TerminatorBytes = 4;
    const std::size_t length = std::strlen(at.m_p_pointer);
    char* moved = at.m_p_pointer + SKIV_Character::BytesPerCharacter(c);
    std::memmove(moved, at.m_p_pointer, length);
    at.store(static_cast<char>(c));
    std::memset(moved + length, 0, TerminatorBytes);
    return true;
}

void characterPtrM::operator delete(void* object) {
    if (object)
        delete[] std::exchange(static_cast<characterPtrM*>(object)->m_p_pointer, nullptr);
}

void copy_memory(unsigned char* target, const unsigned char* source, int count) {
    if (count > 0)
        std::memmove(target, source, count);
}
