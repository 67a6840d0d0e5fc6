#pragma once

#include "kivcore/CKiv_Object.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace CKiv {

/// A growable array that owns its elements. Each element is a heap object of its own, so a pointer to it stays valid
/// until it is removed. When T is a pointer, the array owns the cell that holds the pointer and never the object
/// pointed at. Reading outside the array gives null.
///
///     for (unsigned long cursor = names.StartIteration(); STRING* name = names.GetNext(cursor);)
template <class T>
class Array : public CKiv_Object {
public:
    Array() = default;
    /// The slots grow by `listChunk` (at least 1) at a time, never by doubling. `dataChunk` has no effect.
    Array(unsigned listChunk, unsigned dataChunk) : m_uListChunk(std::max(listChunk, 1u)), m_uDataChunk(dataChunk) {}
    /// Copying is deep: no element is shared.
    Array(const Array& source) : Array() { *this = source; }
    Array& operator=(const Array& source);
    virtual ~Array() { Empty(); }

    /// Appends a slot that holds no element. Like the two below, false and without effect when memory runs out.
    bool Add() { return AddDirect(nullptr); }
    /// Appends a copy of `*source`.
    bool Add(const T* source) { return MakeRoom() && AddDirect(source ? new T(*source) : nullptr); }
    /// Appends the object itself, which on success belongs to the array.
    bool AddDirect(T* object);

    std::uint64_t GetCount() const { return m_uCount; }
    /// The low 32 bits of the count.
    unsigned long GetCountAsULONG() const { return static_cast<std::uint32_t>(m_uCount); }
    /// The number of slots; one is always kept spare.
    std::uint64_t GetCapacity() const { return m_uListLen; }
    bool IsEmpty() const { return m_uCount == 0; }
    /// Grows by one at each element added or removed and at each emptying, and never goes back. An index kept beside
    /// the array is up to date while this stays what it was; changes made inside an element are not counted.
    std::uint64_t GetChangeCount() const { return m_uChanges; }

    T* GetAt(int index) const { return index < 0 ? nullptr : Element(index); }
    T* GetAt(unsigned index) const { return Element(index); }
    T* GetAt(unsigned long index) const { return Element(index); }
    T* GetAt(unsigned long long index) const { return Element(index); }
    T* operator[](unsigned index) const { return Element(index); }
    T* GetLast() const { return IsEmpty() ? nullptr : Element(m_uCount - 1); }

    /// The index of the first element equal to `value`, or -1.
    std::int64_t Find(const T& value) const;
    bool ArrayEquals(const Array& other) const;

    unsigned long StartIteration() const { return 0; }
    /// The element at the cursor, which moves on; null at the end. After removing that element, step the cursor back.
    T* GetNext(unsigned long& cursor) const { return cursor < m_uCount ? m_bcpList[cursor++] : nullptr; }

    /// Deletes an element and closes the gap. Gives the number removed: 1, or 0 when there is no element there.
    unsigned RemoveAt(int index);
    void RemoveLast() {
        if (m_uCount != 0)
            RemoveAt(static_cast<int>(m_uCount - 1));
    }
    /// Deletes the elements, first to last, and frees the slots.
    bool Empty();

private:
    T* Element(std::uint64_t index) const { return index < m_uCount ? m_bcpList[index] : nullptr; }
    bool MakeRoom();

    T** m_bcpList = nullptr;
    std::uint64_t m_uListLen = 0;
    unsigned m_uListChunk = 16;
    unsigned m_uDataChunk = 1;
    std::uint64_t m_uCount = 0;
    std::uint64_t m_uChanges = 0;
};

template <class T>
Array<T>& Array<T>::operator=(const Array& source) {
    if (this == &source)
        return *this;
    Empty();
    m_uListChunk = source.m_uListChunk;
    m_uDataChunk = source.m_uDataChunk;
    for (std::uint64_t i = 0; i < source.m_uCount; ++i)
        Add(source.m_bcpList[i]);
    return *this;
}

template <class T>
bool Array<T>::AddDirect(T* object) {
    if (!MakeRoom())
        return false;
    m_bcpList[m_uCount++] = object;
    ++m_uChanges;
    return true;
}

template <class T>
std::int64_t Array<T>::Find(const T& value) const {
    for (std::uint64_t i = 0; i < m_uCount; ++i) {
        if (m_bcpList[i] && *m_bcpList[i] == value)
            return static_cast<std::int64_t>(i);
    }
    return -1;
}

template <class T>
bool Array<T>::ArrayEquals(const Array& other) const {
    return std::equal(m_bcpList, m_bcpList + m_uCount, other.m_bcpList, other.m_bcpList + other.m_uCount,
                      [](T* mine, T* theirs) { return mine && theirs ? !(*mine != *theirs) : mine == theirs; });
}

template <class T>
unsigned Array<T>::RemoveAt(int index) {
    T* element = GetAt(index);
    if (!element)
        return 0;
    // The gap is closed first, so that a destructor which looks at the array finds it whole.
    std::copy(m_bcpList + index + 1, m_bcpList + m_uCount, m_bcpList + index);
    --m_uCount;
    ++m_uChanges;
    delete element;
    return 1;
}

template <class T>
bool Array<T>::Empty() {
    for (std::uint64_t i = 0; i < m_uCount; ++i)
        delete std::exchange(m_bcpList[i], nullptr);
    std::free(std::exchange(m_bcpList, nullptr));
    m_uListLen = m_uCount = 0;
    ++m_uChanges;
    return true;
}

template <class T>
bool Array<T>::MakeRoom() {
    while (m_uCount + 1 >= m_uListLen) {
        void* slots = std::realloc(m_bcpList, (m_uListLen + m_uListChunk) * sizeof(T*));
        if (!slots)
            return false;
        m_bcpList = static_cast<T**>(slots);
        m_uListLen += m_uListChunk;
    }
    return true;
}

class STRING;

using StringArray = Array<STRING>;
using ArrayBool = Array<bool>;
using ArrayChar = Array<char>;
using ArrayUnsignedChar = Array<unsigned char>;
using ArrayShort = Array<short>;
using ArrayUnsignedShort = Array<unsigned short>;
using ArrayInt = Array<int>;
using ArrayUnsignedInt = Array<unsigned int>;
using ArrayLong = Array<long>;
using ArrayUnsignedLong = Array<unsigned long>;
using ArrayInt64 = Array<std::int64_t>;
using ArrayUnsignedInt64 = Array<std::uint64_t>;
using ArrayFloat = Array<float>;
using ArrayDouble = Array<double>;
using ArrayLongDouble = Array<long double>;
using ArrayPtr = Array<void*>;

} // namespace CKiv
