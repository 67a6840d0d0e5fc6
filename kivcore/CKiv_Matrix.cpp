#include "kivcore/CKiv_Matrix.h"

CKiv_MatrixDoubles::CKiv_MatrixDoubles(const CKiv::Size2d& size)
    : CKiv_2dArrayDouble(size.GetX().GetValue_UINT(), size.GetY().GetValue_UINT()) {}

bool CKiv_MatrixDoubles::IsSameSize(const CKiv_MatrixDoubles& other) const {
    CKiv::Size2d mine;
    CKiv::Size2d theirs;
    return GetSize(mine) && other.GetSize(theirs) && mine == theirs;
}
