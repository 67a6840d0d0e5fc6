#pragma once

#include "kivcore/CKiv_2dArray.h"

/// A matrix of doubles, of which only the size can be used.
class CKiv_MatrixDoubles : public CKiv_2dArrayDouble {
public:
    /// `size` is (columns, rows), rounded.
    explicit CKiv_MatrixDoubles(const CKiv::Size2d& size);

    bool IsSameSize(const CKiv_MatrixDoubles& other) const;
    /// Both do NOTHING: the matrix stays as it is, whatever the sizes.
    CKiv_MatrixDoubles& operator*=(const CKiv_MatrixDoubles& other) {
        IsSameSize(other);
        return *this;
    }
    CKiv_MatrixDoubles& operator=(const CKiv_MatrixDoubles&) { return *this; }
};
