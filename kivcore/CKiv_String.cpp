// Storage, the change hooks, and everything that writes to a string.
#include "kivcore/CKiv_String.h"

#include "kivcore/CKiv_Exception.h"
#include "kivcore/CKiv_Value.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace CKiv {

STRING::STRING() = default;

STRING::STRING(char const* text) {
    if (text)
        Assign(text);
}

STRING::STRING(const STRING* other) {
    if (other)
        *this = *other;
}

STRING::STRING(const STRING& other) : STRING(&other) {}

STRING::STRING(const std::string& text) {
    *this = text.c_str();
}

STRING::~STRING() = default;

void STRING::Empty() {
    UnLock();
    m_allocation.Free();
    m_length = m_lengthBytes = 0;
    m_asciiBuffer.reset();
}

void STRING::Changed() {}

void STRING::Lock() {
    m_lockedPtr = GetPtr();
    AssessStringLength();
    Changed();
}

void STRING::Lock(int appended) {
    AssessStringLengthDelta(appended);
    Changed();
}

void STRING::AssessStringLength() {
    m_length = m_lengthBytes = MeasureFrom(0);
}

void STRING::AssessStringLengthDelta(int appended) {
    m_lockedPtr = GetPtr();
    if (!m_lockedPtr) {
        m_length = m_lengthBytes = 0;
        return;
    }
    m_length += MeasureFrom(m_lengthBytes);
    m_lengthBytes += appended;
}

/// Counts the bytes from `position` to the next NUL. A text that fills the allocation is ended in its slack.
unsigned STRING::MeasureFrom(unsigned position) {
    if (!GetPtr())
        return 0;
    char* start = GetPtr() + position;
    char* end = std::find(start, GetPtr() + GetBytesAllocated(), '\0');
    *end = '\0';
    return static_cast<unsigned>(end - start);
}

bool STRING::MakeRoom(std::size_t size) {
    const bool fresh = !GetPtr();
    if (size > CKiv_ReferencedAllocation::MaxBytes ||
        !m_allocation.EnsureBytesAllocated(std::max(static_cast<unsigned>(size), 1u)))
        return false;
    if (fresh)
        *GetPtr() = '\0';
    return true;
}

/// Grows to `room` bytes and ends the text, from `position` on, with the given bytes, which may be its own.
bool STRING::WriteTail(unsigned position, char const* bytes, std::size_t count, std::size_t room) {
    const std::less_equal<char const*> notAfter;
    const bool own = GetPtr() && notAfter(GetPtr(), bytes) && notAfter(bytes, GetPtr() + GetBytesAllocated());
    const std::ptrdiff_t offset = own ? bytes - GetPtr() : 0;
    if (count > CKiv_ReferencedAllocation::MaxBytes || !MakeRoom(room))
        return false;
    std::char_traits<char>::move(GetPtr() + position, own ? GetPtr() + offset : bytes, count);
    GetPtr()[position + count] = '\0';
    return true;
}

void STRING::SetEqual(char const* bytes, unsigned long count) {
    if (!bytes || count == 0) {
        Empty();
        return;
    }
    UnLock();
    WriteTail(0, bytes, count, count + 1);
    Lock();
}

STRING& STRING::operator=(const STRING& other) {
    SetEqual(other.GetPtr(), other.m_lengthBytes);
    return *this;
}

STRING& STRING::operator=(char* text) {
    SetEqual(text, text ? std::strlen(text) : 0);
    return *this;
}

STRING& STRING::operator=(char const* text) {
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length > MaxConstTextLength)
        throw Exception(Exception::EKIV_EXC_STRING_LIMITATION);
    SetEqual(text, length + 1);
    return *this;
}

void STRING::AddPtr(char const* bytes, unsigned count) {
    UnLock();
    const bool written = count > 0 && WriteTail(m_lengthBytes, bytes, count, std::size_t{m_lengthBytes} + count);
    Lock(written ? static_cast<int>(count) : 0);
}

STRING& STRING::operator+=(const STRING& other) {
    if (!other.IsEmpty())
        AddPtr(other.GetPtr(), other.m_lengthBytes);
    return *this;
}

STRING& STRING::operator+=(char const* text) {
    if (text && *text)
        AddPtr(text, SKIV_Character::StringByteLength(text));
    return *this;
}

STRING& STRING::operator+=(char c) {
    AddPtr(&c, 1);
    return *this;
}

void STRING::InsertAt(const STRING& text, unsigned position) {
    if (text.IsEmpty())
        return;
    const bool itself = &text == this;
    position = std::min(position, m_length);
    const std::size_t count = text.m_length;
    UnLock();
    if (MakeRoom(std::size_t{m_lengthBytes} + count)) {
        char* start = GetPtr();
        std::char_traits<char>::move(start + position + count, start + position, m_length - position + 1);
        if (itself) {
            // Growing may have moved the text; its head stands before the gap and its tail after it.
            std::char_traits<char>::copy(start + position, start, position);
            std::char_traits<char>::copy(start + 2 * position, start + position + count, count - position);
        } else {
            std::char_traits<char>::copy(start + position, text.GetPtr(), count);
        }
    }
    Lock();
}

void STRING::SetLength(unsigned long length) {
    if (length <= m_length)
        return;
    UnLock();
    if (MakeRoom(length))
        *std::fill_n(GetPtr() + m_length, length - m_length, ' ') = '\0';
    Lock();
}

void STRING::SetAt(char c, unsigned index) {
    SetLength(index + 1ul);
    if (index < m_length)
        GetPtr()[index] = c;
}

void STRING::RemoveAt(unsigned index) {
    *this = index < m_length ? Left(index) + RightFrom(index + 1) : Left(index);
}

void STRING::Remove(char c) {
    for (int index = Find(c); index >= 0; index = Find(c, index))
        RemoveAt(index);
}

bool STRING::Terminate(unsigned length) {
    if (length >= m_length)
        return false;
    GetPtr()[length] = '\0';
    m_length = m_lengthBytes = length;
    return true;
}

char* STRING::MakeAsciiBuffer() const {
    char* copy = new char[m_lengthBytes + 1];
    *std::copy_n(c_str(), m_lengthBytes, copy) = '\0';
    return copy;
}

char* STRING::BorrowAsciiBuffer() const {
    m_asciiBuffer.reset(MakeAsciiBuffer());
    return m_asciiBuffer.get();
}

bool STRING::ReferenceBuffer(char*& bytes) const {
    bytes = GetPtr();
    return true;
}

char* STRING::GetBuffer(unsigned size) {
    return MakeRoom(size) ? GetPtr() : nullptr;
}

bool STRING::ReleaseBuffer() {
    AssessStringLength();
    return true;
}

void STRING::TrimLeft(unsigned count) {
    *this = RightFrom(count);
}

void STRING::TrimRight(unsigned count) {
    *this = LeftFrom(count);
}

void STRING::Trim(unsigned left, unsigned right) {
    TrimLeft(left);
    TrimRight(right);
}

bool STRING::TrimLeft() {
    unsigned count = 0;
    while (SKIV_Character::isWhiteSpace(GetAt(count)))
        ++count;
    if (count > 0)
        TrimLeft(count);
    return count > 0;
}

bool STRING::TrimRight() {
    const bool found = SKIV_Character::isWhiteSpace(Right());
    while (SKIV_Character::isWhiteSpace(Right()))
        TrimRight(1);
    return found;
}

bool STRING::Trim() {
    const bool left = TrimLeft();
    return TrimRight() || left;
}

bool STRING::TrimLeft(const STRING& prefix) {
    if (!LeftEquals(prefix))
        return false;
    TrimLeft(prefix.m_length);
    return true;
}

bool STRING::RemoveQuotes() {
    if (GetAt(0) != '"')
        return false;
    *this = m_length > 1 && Right() == '"' ? Mid(1, m_length - 2) : RightFrom(1);
    return true;
}

void STRING::RemoveWhitespace() {
    for (unsigned index = 0; index < m_length;) {
        if (SKIV_Character::isWhiteSpace(GetAt(index)))
            RemoveAt(index);
        else
            ++index;
    }
}

void STRING::ToUpperCase() {
    std::transform(GetPtr(), GetPtr() + m_lengthBytes, GetPtr(), SKIV_Character::UpperCase);
}

void STRING::Replace(int start, int end, const STRING& replacement) {
    if (start < 0 || end < 0)
        return;
    const STRING middle = replacement; // It may be this string.
    const STRING tail = RightFrom(end);
    Terminate(start);
    *this += middle;
    *this += tail;
}

void STRING::Replace(int position, const STRING& find, const STRING& replacement) {
    Replace(position, static_cast<int>(position + find.m_length), replacement);
}

int STRING::Replace(const STRING& find, const STRING& replacement, bool wholeWord, bool caseSensitive) {
    if (&find == this || &replacement == this)
        return Replace(STRING(find), STRING(replacement), wholeWord, caseSensitive);

    int count = 0;
    int position = Find(find, 0, wholeWord, caseSensitive);
    for (; position >= 0; ++count) {
        Replace(position, find, replacement);
        position = Find(find, position + replacement.m_length, wholeWord, caseSensitive);
    }
    return count;
}

bool STRING::Substitute(const Array<STRING>& keys, const Array<STRING>& values) {
    bool replaced = false;
    for (unsigned i = 0; i < keys.GetCount(); ++i) {
        if (keys[i] && values[i] && Replace(*keys[i], *values[i], false, true) > 0)
            replaced = true;
    }
    return replaced;
}

STRING operator+(const STRING& left, const STRING& right) {
    STRING sum(left);
    sum += right;
    return sum;
}

STRING operator+(const STRING& left, char const* right) {
    return left + STRING(right);
}

STRING operator+(char const* left, const STRING& right) {
    return STRING(left) + right;
}

StringBuffer::StringBuffer() {
    StringBuffer::Empty();
}

void StringBuffer::Empty() {
    constexpr unsigned MinimumBuffer = 75;
    STRING::Empty();
    GetBuffer(MinimumBuffer);
}

void StringBuffer::DecrementCharacterPtr(char*& position) const {
    SKIV_Character::DecrementCharacterPtr(position, GetPtr());
}

STRINGEX::~STRINGEX() = default;

double STRINGEX::GetAsDouble() const {
    return SKIV_Character::StringToDouble(c_str());
}

unsigned STRINGEX::GetAsUINT() const {
    return Value(GetAsDouble()).GetValue_UINT();
}

bool StringMap2d::Add(const STRING& key, const STRING& value) {
    if (!m_indexArray.Add(&key))
        return false;
    if (m_dataArray.Add(&value))
        return true;
    m_indexArray.RemoveLast();
    return false;
}

} // namespace CKiv
