#pragma once

#include "kivcore/CKiv_ReferencedAllocation.h"
#include "kivcore/CKiv_Size2d.h"

#include <cstdint>
#include <memory>

/// The shape of a grid of T in columns and rows. It offers no access to the elements, and so allocates none itself.
template <class T>
class CKiv_2dArrayT : public CKiv_Object {
public:
    /// Becomes a further holder of `block`, when one is given.
    CKiv_2dArrayT(UINT columns, UINT rows, CKiv_ReferencedAllocation* block = nullptr)
        : m_u_sizeX(columns), m_u_sizeY(rows), m_u_pitchBytes(static_cast<UINT>(columns * sizeof(T))),
          m_b_externalAllocation(block != nullptr), m_p_allocation(block ? block->Dup() : nullptr) {}
    virtual ~CKiv_2dArrayT() = default;

    /// Gives (columns, rows).
    bool GetSize(CKiv::Size2d& size) const { return size.Set(m_u_sizeX, m_u_sizeY); }

private:
    UINT m_u_sizeX;
    UINT m_u_sizeY;
    UINT m_u_pitchBytes;
    bool m_b_externalAllocation;
    std::unique_ptr<CKiv_ReferencedAllocation> m_p_allocation;
};

using CKiv_2dArrayChar = CKiv_2dArrayT<char>;
using CKiv_2dArrayUnsignedChar = CKiv_2dArrayT<unsigned char>;
using CKiv_2dArrayShort = CKiv_2dArrayT<short>;
using CKiv_2dArrayUnsignedShort = CKiv_2dArrayT<unsigned short>;
using CKiv_2dArrayInt = CKiv_2dArrayT<int>;
using CKiv_2dArrayUnsignedInt = CKiv_2dArrayT<unsigned int>;
using CKiv_2dArrayLong = CKiv_2dArrayT<long>;
using CKiv_2dArrayUnsignedLong = CKiv_2dArrayT<unsigned long>;
using CKiv_2dArrayInt64 = CKiv_2dArrayT<std::int64_t>;
using CKiv_2dArrayUnsignedInt64 = CKiv_2dArrayT<std::uint64_t>;
using CKiv_2dArrayFloat = CKiv_2dArrayT<float>;
using CKiv_2dArrayDouble = CKiv_2dArrayT<double>;
using CKiv_2dArrayLongDouble = CKiv_2dArrayT<long double>;
