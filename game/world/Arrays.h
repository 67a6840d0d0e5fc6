#pragma once

// Conveniences for CKiv::Array.

#include "kivcore/CKiv_Array.h"

#include <memory>
#include <new>

/// An array's elements as a range: `for (Spawn* spawn : Each(spawns))`.
template <class T>
class Each {
public:
    struct Cursor {
        T& operator*() const { return *array.GetAt(index); }
        void operator++() { ++index; }
        bool operator!=(const Cursor& other) const { return index != other.index; }

        const CKiv::Array<T>& array;
        std::uint64_t index;
    };

    explicit Each(const CKiv::Array<T>& array) : mArray(array) {}

    Cursor begin() const { return {mArray, 0}; }
    Cursor end() const { return {mArray, mArray.GetCount()}; }

private:
    const CKiv::Array<T>& mArray;
};

// An array of pointers frees only its cells. These two are for holders that also own what the cells point to.

template <class Record>
void adoptRecord(CKiv::Array<Record*>& records, std::unique_ptr<Record> record) {
    Record* const pointer = record.get();
    if (!records.Add(&pointer))
        throw std::bad_alloc();
    record.release();
}

template <class Record>
void deleteRecords(CKiv::Array<Record*>& records) {
    for (Record* record : Each(records))
        delete record;
    records.Empty();
}
