#pragma once

#include "kivcore/CKiv_ReferencedPointer.h"

/// A counted, growable block of bytes: the storage of strings and memory streams. It is empty, owns its block, or
/// wraps memory borrowed from the caller. An owned block is 256 bytes longer than its recorded size, so there is
/// always room for a terminator.
class CKiv_ReferencedAllocation : public CKiv_ReferencedPointer {
public:
    /// The largest request that EnsureBytesAllocated() grants.
    static constexpr unsigned MaxBytes = 640000000;

    /// Shares the block of `other`; without one, starts empty.
    explicit CKiv_ReferencedAllocation(const CKiv_ReferencedAllocation* other = nullptr);
    CKiv_ReferencedAllocation(const CKiv_ReferencedAllocation& other) = default;
    CKiv_ReferencedAllocation& operator=(const CKiv_ReferencedAllocation& other) = default;
    using CKiv_ReferencedPointer::operator=;
    ~CKiv_ReferencedAllocation() override;

    CKiv_ReferencedAllocation* Dup() override;
    /// Lets go of the block; borrowed memory is never freed. False when other holders keep an owned block alive.
    bool Delete() override;
    /// The same as Delete().
    virtual bool Free();

    /// Becomes a further holder of the other's block.
    bool SetToAllocation(CKiv_ReferencedAllocation& other);
    /// Holds a copy of the bytes, which may lie in its own block.
    bool SetToData(const void* data, unsigned long size);
    /// Wraps memory that stays the caller's. From then on this allocation can never be resized. False, with nothing
    /// changed, for a block of 4 GiB or more, whose size can't be recorded.
    bool SetToMemory(const void* memory, unsigned long size);
    /// Forgets borrowed memory; does nothing to an owned block.
    void ReleaseMemoryAssignment();

    /// Grows, when it must, to `size` + 4 bytes: there is no doubling.
    bool EnsureBytesAllocated(unsigned size);
    /// Resizes, keeping the contents; on failure the block stays as it was. A holder that shares its block moves to
    /// a copy and leaves the old block to the others.
    bool SetBytesAllocated(unsigned size);
    unsigned GetBytesAllocated() const { return m_bytesAllocated; }
    unsigned char* GetEndPtr() const { return m_pointer + m_bytesAllocated; }

    bool ReferenceAll(unsigned char*& bytes) const { return ReferenceBytes(0, m_bytesAllocated, bytes); }
    /// Points `bytes` at `offset`, or at the start when that is outside the block. True when `count` bytes lie there.
    bool ReferenceBytes(unsigned long long offset, unsigned count, unsigned char*& bytes) const;
    /// The same for a char, unsigned short or wchar_t pointer; offset and count are still in bytes.
    template <class T>
    bool ReferenceBytes(unsigned long long offset, unsigned count, T*& items) const {
        unsigned char* bytes = nullptr;
        const bool inside = ReferenceBytes(offset, count, bytes);
        items = reinterpret_cast<T*>(bytes);
        return inside;
    }
    /// Does nothing: referenced bytes need no giving back.
    bool DeReferenceBytes(void*) const { return true; }

private:
    bool MoveToOwnBlock(unsigned size);

    int m_slack = 256;
    bool m_borrowed = false;
    bool m_fixed = false;
    unsigned m_bytesAllocated = 0;
};
