#pragma once

#include "kivcore/CKiv_ReferencedObject.h"

/// A counted pointer to a block from `malloc`, which the last holder frees.
class CKiv_ReferencedPointer : public CKiv_ReferencedObject {
public:
    /// Shares the block of `other`; without one, points at nothing.
    explicit CKiv_ReferencedPointer(const CKiv_ReferencedPointer* other = nullptr);
    CKiv_ReferencedPointer(const CKiv_ReferencedPointer& other) = default;
    /// Gives up its own block as Delete() does, then shares that of `other`.
    CKiv_ReferencedPointer& operator=(const CKiv_ReferencedPointer& other);
    ~CKiv_ReferencedPointer() override;

    /// Sets the pointer only: a block held before is not freed.
    virtual CKiv_ReferencedPointer& operator=(void* block);
    /// Lets go of the block. The last holder frees it and gets true; any other goes on alone and gets false.
    virtual bool Delete();

    unsigned char* GetPtr() const { return m_pointer; }

protected:
    unsigned char* m_pointer = nullptr;
};
