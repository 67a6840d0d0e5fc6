#include "kivcore/CKiv_ReferencedObject.h"

#include <algorithm>

CKiv_ReferencedObject::CKiv_ReferencedObject(const CKiv_ReferencedObject* other) {
    if (other)
        ShareCounterOf(*other);
    else
        m_pReferenceCount = new int(1);
}

CKiv_ReferencedObject::CKiv_ReferencedObject(const CKiv_ReferencedObject& other) : CKiv_ReferencedObject(&other) {}

CKiv_ReferencedObject& CKiv_ReferencedObject::operator=(const CKiv_ReferencedObject& other) {
    if (m_pReferenceCount != other.m_pReferenceCount) {
        ReleaseCounter();
        ShareCounterOf(other);
    }
    return *this;
}

CKiv_ReferencedObject::~CKiv_ReferencedObject() {
    ReleaseCounter();
}

void CKiv_ReferencedObject::IncrementReference() {
    if (!m_pReferenceCount)
        throw 0;
    ++*m_pReferenceCount;
}

bool CKiv_ReferencedObject::DecrementReference() {
    if (!m_pReferenceCount)
        throw 0;
    *m_pReferenceCount = std::max(*m_pReferenceCount - 1, 0);
    return *m_pReferenceCount == 0;
}

int CKiv_ReferencedObject::GetReferenceCount() const {
    return m_pReferenceCount ? *m_pReferenceCount : 0;
}

void CKiv_ReferencedObject::StopSharing() {
    int* own = new int(1);
    ReleaseCounter();
    m_pReferenceCount = own;
}

void CKiv_ReferencedObject::ShareCounterOf(const CKiv_ReferencedObject& other) {
    m_pReferenceCount = other.m_pReferenceCount;
    // A live holder that had counted itself out still uses the counter, so it is counted in again.
    if (GetReferenceCount() == 0)
        IncrementReference();
    IncrementReference();
}

void CKiv_ReferencedObject::ReleaseCounter() {
    if (IsShared())
        --*m_pReferenceCount;
    else
        delete m_pReferenceCount;
    m_pReferenceCount = nullptr;
}
