#pragma once

#include "kivcore/CKiv_Object.h"

/// One holder of a shared resource. All holders of that resource share a counter, from which a derived class learns
/// whether it is the last one. The counter is a plain int: the holders belong to one thread.
class CKiv_ReferencedObject : public CKiv_Object {
public:
    /// Joins the holders of `other`; without one, starts a new counter at 1. A holder that has counted itself out
    /// down to 0, as a released borrowed block does, is counted in again, so that the last one to go still frees the
    /// counter.
    explicit CKiv_ReferencedObject(const CKiv_ReferencedObject* other = nullptr);
    CKiv_ReferencedObject(const CKiv_ReferencedObject& other);
    /// Gives up its own reference and joins the holders of `other`.
    CKiv_ReferencedObject& operator=(const CKiv_ReferencedObject& other);
    virtual ~CKiv_ReferencedObject();

    /// A further holder of the same resource, for the caller to delete.
    virtual CKiv_ReferencedObject* Dup() = 0;

    /// Throws the int 0 when there is no counter.
    void IncrementReference();
    /// True when the counter is now 0, below which it never goes. Throws the int 0 when there is no counter.
    bool DecrementReference();
    int GetReferenceCount() const;

protected:
    bool IsShared() const { return GetReferenceCount() > 1; }
    /// Leaves the other holders and goes on with a counter of its own.
    void StopSharing();

    int* m_pReferenceCount = nullptr;

private:
    void ShareCounterOf(const CKiv_ReferencedObject& other);
    void ReleaseCounter();
};
