#include "kivcore/CKiv_ReferencedPointer.h"

#include <cstdlib>

CKiv_ReferencedPointer::CKiv_ReferencedPointer(const CKiv_ReferencedPointer* other)
    : CKiv_ReferencedObject(other), m_pointer(other ? other->m_pointer : nullptr) {}

CKiv_ReferencedPointer& CKiv_ReferencedPointer::operator=(const CKiv_ReferencedPointer& other) {
    if (this != &other) {
        Delete();
        CKiv_ReferencedObject::operator=(other);
        m_pointer = other.m_pointer;
    }
    return *this;
}

CKiv_ReferencedPointer::~CKiv_ReferencedPointer() {
    CKiv_ReferencedPointer::Delete();
}

CKiv_ReferencedPointer& CKiv_ReferencedPointer::operator=(void* block) {
    m_pointer = static_cast<unsigned char*>(block);
    return *this;
}

bool CKiv_ReferencedPointer::Delete() {
    const bool last = !IsShared();
    if (last)
        std::free(m_pointer);
    else
        StopSharing();
    m_pointer = nullptr;
    return last;
}
