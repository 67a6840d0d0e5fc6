#include "kivcore/CKiv_ReferencedAllocation.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
constexpr unsigned GrowthMargin = 4;
}

CKiv_ReferencedAllocation::CKiv_ReferencedAllocation(const CKiv_ReferencedAllocation* other)
    : CKiv_ReferencedPointer(other) {
    if (!other)
        return;
    m_slack = other->m_slack;
    m_borrowed = other->m_borrowed;
    m_fixed = other->m_fixed;
    m_bytesAllocated = other->m_bytesAllocated;
}

CKiv_ReferencedAllocation::~CKiv_ReferencedAllocation() {
    CKiv_ReferencedAllocation::Delete();
}

CKiv_ReferencedAllocation* CKiv_ReferencedAllocation::Dup() {
    return new CKiv_ReferencedAllocation(this);
}

bool CKiv_ReferencedAllocation::Delete() {
    if (!m_borrowed) {
        m_bytesAllocated = 0;
        return CKiv_ReferencedPointer::Delete();
    }
    ReleaseMemoryAssignment();
    if (IsShared())
        StopSharing();
    else
        DecrementReference();
    return true;
}

bool CKiv_ReferencedAllocation::Free() {
    return Delete();
}

bool CKiv_ReferencedAllocation::SetToAllocation(CKiv_ReferencedAllocation& other) {
    *this = other;
    return true;
}

bool CKiv_ReferencedAllocation::SetToData(const void* data, unsigned long size) {
    // The data may lie in the present block, which this second holder keeps alive across the resizing.
    const CKiv_ReferencedAllocation present(this);
    if (size > UINT_MAX || !SetBytesAllocated(static_cast<unsigned>(size)))
        return false;
    std::copy_n(static_cast<const unsigned char*>(data), size, m_pointer);
    return true;
}

bool CKiv_ReferencedAllocation::SetToMemory(const void* memory, unsigned long size) {
    if (size > UINT_MAX)
        return false;
    Free();
    m_borrowed = m_fixed = true;
    m_pointer = static_cast<unsigned char*>(const_cast<void*>(memory));
    m_bytesAllocated = static_cast<unsigned>(size);
    return true;
}

void CKiv_ReferencedAllocation::ReleaseMemoryAssignment() {
    if (!m_borrowed)
        return;
    m_borrowed = false;
    m_pointer = nullptr;
    m_bytesAllocated = 0;
}

bool CKiv_ReferencedAllocation::EnsureBytesAllocated(unsigned size) {
    if (size <= m_bytesAllocated)
        return true;
    return size <= MaxBytes && SetBytesAllocated(size + GrowthMargin);
}

bool CKiv_ReferencedAllocation::SetBytesAllocated(unsigned size) {
    if (m_fixed)
        return false;
    if (IsShared())
        return MoveToOwnBlock(size);

    void* block = std::realloc(m_pointer, std::size_t{size} + m_slack);
    if (!block)
        return false;
    m_pointer = static_cast<unsigned char*>(block);
    m_bytesAllocated = size;
    return true;
}

bool CKiv_ReferencedAllocation::MoveToOwnBlock(unsigned size) {
    CKiv_ReferencedAllocation own;
    if (!own.SetBytesAllocated(size))
        return false;
    std::copy_n(m_pointer, std::min(size, m_bytesAllocated), own.m_pointer);
    *this = own;
    return true;
}

bool CKiv_ReferencedAllocation::ReferenceBytes(unsigned long long offset, unsigned count, unsigned char*& bytes) const {
    bytes = m_pointer;
    if (offset > m_bytesAllocated)
        return false;
    bytes += offset;
    return count <= m_bytesAllocated - offset;
}
