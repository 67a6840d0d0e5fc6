#pragma once

#include "kivcore/CKiv_2dArray.h"

/// A matrix of doubles, of which only the size can be used.
class CKiv_MatrixDoubles : public CKiv_2dArrayDouble {
public:
    /// `size` is (columns, rows), rounded.
    explicit CKiv_MatrixDoubles(CKiv::Size2d const& size);

    bool IsSameSize(CKiv_MatrixDoubles const& other) const;
    /// Both do NOTHING: the matrix stays as it is.
    CKiv_MatrixDoubles& operator*=(CKiv_MatrixDoubles const&) { return *this; }
    CKiv_MatrixDoubles& operator=(CKiv_MatrixDoubles const&) { return *this; }
};
