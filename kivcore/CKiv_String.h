#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_ReferencedAllocation.h"
#include "kivcore/character.h"

#include <cstdarg>
#include <memory>
#include <string>
#include <string_view>

namespace CKiv {

/// A NUL-terminated byte string. Positions and lengths count bytes, a position beyond the text is harmless, and a
/// search that finds nothing gives -1. An argument may be, or point into, the string itself.
///
/// A derived class can follow the text through two hooks. Assigning, appending, inserting and padding end in
/// Changed(); assigning nothing, or trimming down to nothing, calls Empty() instead. The operations marked "silent"
/// call neither.
///
/// Storage grows to the size needed plus 4, never by doubling. When it can't grow (beyond 640,000,000 bytes), the
/// text stays as it was.
class STRING {
public:
    /// The longest text that assignment from a `char const*`, and construction from a std::string, accept.
    static constexpr unsigned MaxConstTextLength = 2046;

    STRING();
    /// Takes a text of any length; null is the empty text.
    STRING(char const* text);
    STRING(const STRING* other);
    STRING(const STRING& other);
    /// Throws as assignment from a `char const*` does.
    STRING(const std::string& text);
    virtual ~STRING();

    /// Frees the storage, after which GetPtr() is null.
    virtual void Empty();
    /// Called after a change, with the new text and lengths in place. Does nothing here.
    virtual void Changed();

    // Assignment

    /// Takes `count` bytes; the text ends at the first NUL among them.
    void SetEqual(char const* bytes, unsigned long count);
    STRING& operator=(const STRING& other);
    /// Takes a text of any length; null and "" call Empty().
    STRING& operator=(char* text);
    /// Above 2046 bytes, throws Exception (EKIV_EXC_STRING_LIMITATION) and keeps the old text; assign `STRING(text)`
    /// to get round that. Null calls Empty(), but "" calls Changed().
    STRING& operator=(char const* text);

    // Editing

    /// An appended NUL counts in GetLengthBytes() and not in GetLength().
    void AddPtr(char const* bytes, unsigned count);
    STRING& operator+=(const STRING& other);
    STRING& operator+=(char const* text);
    STRING& operator+=(char c);
    /// A position beyond the end appends.
    void InsertAt(const STRING& text, unsigned position);
    /// Pads with spaces; never shortens.
    void SetLength(unsigned long length);
    /// Pads up to `index` if need be; the write itself is silent.
    void SetAt(char c, unsigned index);
    void RemoveAt(unsigned index);
    /// Removes every `c`.
    void Remove(char c);
    /// Cuts the text to `length` bytes, silently. False when it was no longer than that.
    bool Terminate(unsigned length);

    // Access

    bool IsEmpty() const { return m_lengthBytes == 0 || !GetPtr(); }
    /// The text; never null.
    char const* c_str() const { return GetPtr() ? GetPtr() : ""; }
    operator std::string() const { return c_str(); }
    /// The bytes; null while nothing is allocated, as in a new or emptied string.
    char* GetPtr() const { return reinterpret_cast<char*>(m_allocation.GetPtr()); }
    char* GetBufferPtr() const { return GetPtr(); }
    unsigned GetLength() const { return m_length; }
    unsigned GetLengthBytes() const { return m_lengthBytes; }
    unsigned GetLengthChars() const { return m_lengthBytes; }
    unsigned GetBytesAllocated() const { return m_allocation.GetBytesAllocated(); }
    /// NUL beyond the text.
    char GetAt(unsigned index) const { return index < m_length ? GetPtr()[index] : '\0'; }
    char operator[](unsigned index) const { return GetAt(index); }
    /// Null beyond the allocation.
    char* GetAtPtr(unsigned index) const { return index < GetBytesAllocated() ? GetPtr() + index : nullptr; }
    char const* GetAtPtr_const(unsigned index) const { return GetAtPtr(index); }
    /// True from the end of one change to the start of the next. It has nothing to do with threads.
    bool IsLocked() const { return m_lockedPtr != nullptr; }

    /// A copy of the text, for the caller to `delete[]`.
    char* MakeAsciiBuffer() const;
    /// A copy of the text that lives until the next call, Empty() or the string's end.
    char* BorrowAsciiBuffer() const;
    bool ReferenceBuffer(char*& bytes) const;
    /// Gives nothing back; true when `bytes` is set.
    bool DeReferenceBuffer(char*& bytes) const { return bytes != nullptr; }
    /// Room to write at least `size` bytes over the text, or null. Follow it with ReleaseBuffer(). Silent.
    char* GetBuffer(unsigned size);
    /// Measures the text anew. Silent.
    bool ReleaseBuffer();

    // Search

    /// In reverse, both `start` and the result count from the END: 0 is the last byte.
    int Find(char c, unsigned start = 0, bool reverse = false) const;
    int ReverseFind(char c, unsigned start = 0) const { return Find(c, start, true); }
    /// A whole word is bounded by `start`, the end of the text, white space or one of "\';:.,=-+*/<>&|%!()[]{}
    int Find(const STRING& pattern, unsigned start = 0, bool wholeWord = false, bool caseSensitive = true) const;
    int FindOneOf(const STRING& set) const { return FindOneOf(set.c_str()); }
    int FindOneOf(char const* set) const;

    // Comparison. None of these orders texts.

    /// Compares this string's bytes, or only its first `count`, with the start of `text`: 0 when they agree, else
    /// the index of the first difference plus 1. An empty string agrees only with "".
    int Compare(char const* text, unsigned count = 0) const;
    int CompareNoCase(char const* text, unsigned count = 0) const;
    /// Likewise, but -1 when the lengths differ.
    int Compare(const STRING& other, bool caseSensitive = true) const;
    int CompareNoCase(const STRING& other) const { return Compare(other, false); }
    bool operator==(const STRING& other) const { return Compare(other, true) == 0; }
    bool operator!=(const STRING& other) const { return !(*this == other); }
    /// A prefix test: "ab" equals the text "abc". Compare two STRINGs for an exact match.
    bool operator==(char const* text) const { return Compare(text, 0) == 0; }
    bool operator!=(char const* text) const { return !(*this == text); }
    /// True when EITHER string begins with the other. An empty string matches only another.
    bool LeftEquals(const STRING& other) const { return other.Compare(c_str(), m_lengthBytes) == 0; }
    bool EndsWith(const STRING& other) const { return Right(other.m_length) == other; }

    // Extraction

    STRING Left(unsigned count) const;
    /// All but the last `count` bytes.
    STRING LeftFrom(unsigned count) const;
    /// The last `count` bytes; EMPTY when there are fewer.
    STRING Right(unsigned count) const;
    /// The last byte, or NUL.
    char Right() const { return GetAt(m_length - 1); }
    STRING RightFrom(unsigned index) const;
    /// From `first` to `last`, both included. `first` - 1 gives nothing, and a smaller `last` all the rest.
    STRING Mid(unsigned first, unsigned last) const;
    /// The text before the first byte that occurs in `set`.
    STRING SpanExcluding(char const* set) const;
    /// Gives the line at `start`, which may be empty, without its LF, and returns where the next one starts. When no
    /// LF follows, returns 0 and leaves `line` alone.
    unsigned ParseLines(unsigned start, STRING& line) const;

    // Trimming

    /// Drop that many bytes.
    void TrimLeft(unsigned count);
    void TrimRight(unsigned count);
    void Trim(unsigned left, unsigned right);
    /// Drop white space; true when there was some.
    bool TrimLeft();
    bool TrimRight();
    bool Trim();
    /// Drops the length of `prefix` when LeftEquals(prefix), so a string that `prefix` begins with is emptied.
    bool TrimLeft(const STRING& prefix);
    /// Drops an opening double quote and, with it, a closing one. False without an opening quote.
    bool RemoveQuotes();
    void RemoveWhitespace();
    /// Maps a-z to A-Z. Silent.
    void ToUpperCase();

    // Replacement: a silent cut, then an append each for the new text and the old tail, unless that is empty.

    /// Replaces the bytes from `start` up to, not including, `end`. A negative position changes nothing.
    void Replace(int start, int end, const STRING& replacement);
    /// Replaces as many bytes as `find` is long, without looking at them.
    void Replace(int position, const STRING& find, const STRING& replacement);
    /// Replaces every occurrence and gives their number. Text that was put in is not searched.
    int Replace(const STRING& find, const STRING& replacement, bool wholeWord, bool caseSensitive);
    /// Replaces each key in turn by the value of the same index; true when anything was replaced.
    bool Substitute(const Array<STRING>& keys, const Array<STRING>& values);

    // Formatting

    /// Becomes the printf-style text, silently. "I64" marks a 64-bit integer, "I32" a 32-bit one and "I" one of the
    /// size of a pointer; numbers look alike under every locale. False, with the old text kept, when the new one
    /// can't be made.
    bool Format(char const* format, ...);
    bool FormatV(char const* format, va_list arguments);

protected:
    /// Opens a change.
    void UnLock() { m_lockedPtr = nullptr; }
    /// Closes a change: measures the text and calls Changed().
    void Lock();
    /// The same after an append, measuring only what was added.
    void Lock(int appended);
    void AssessStringLength();
    void AssessStringLengthDelta(int appended);

private:
    std::string_view View() const { return {c_str(), m_length}; }
    void Assign(std::string_view text) { SetEqual(text.data(), text.size()); }
    bool MakeRoom(std::size_t size);
    bool WriteTail(unsigned position, char const* bytes, std::size_t count, std::size_t room);
    unsigned MeasureFrom(unsigned position);
    int CompareBytes(char const* text, unsigned count, bool caseSensitive) const;

    CKiv_ReferencedAllocation m_allocation;
    unsigned m_length = 0;
    unsigned m_lengthBytes = 0;
    char* m_lockedPtr = nullptr;
    mutable std::unique_ptr<char[]> m_asciiBuffer;
};

STRING operator+(const STRING& left, const STRING& right);
STRING operator+(const STRING& left, char const* right);
STRING operator+(char const* left, const STRING& right);

/// A string that keeps a writable buffer of at least 75 bytes when it is new or emptied, so that a cursor can always
/// point into it. Only one that was constructed as a copy of an empty string starts with nothing allocated.
class StringBuffer : public STRING {
public:
    StringBuffer();
    StringBuffer(const STRING& text) : STRING(text) {}
    StringBuffer(const StringBuffer& other) = default;
    StringBuffer& operator=(const StringBuffer& other) = default;
    using STRING::operator=;

    void Empty() override;

    /// Moves `position` one byte back, but not before the start of the text.
    void DecrementCharacterPtr(char*& position) const;
};

/// A string that can be read as a number.
class STRINGEX : public STRING {
public:
    using STRING::STRING;
    using STRING::operator=;
    ~STRINGEX() override;

    /// The number that the text begins with, 0 when there is none.
    double GetAsDouble() const;
    /// That number, rounded as Value::GetValue_UINT() does.
    unsigned GetAsUINT() const;
};

/// A list of key and value pairs in the order of adding; a key may occur more than once.
class StringMap2d : public CKiv_Object {
public:
    /// False when memory runs out; the key is then taken out again, so that the two lists stay in step.
    bool Add(const STRING& key, const STRING& value);

    /// The keys, and at the same indexes their values.
    Array<STRING> m_indexArray;
    Array<STRING> m_dataArray;
};

} // namespace CKiv
