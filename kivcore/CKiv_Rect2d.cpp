#include "kivcore/CKiv_Rect2d.h"

namespace CKiv {

void Rect2dU::GetAbsolute(UINT& left, UINT& top, UINT& right, UINT& bottom) const {
    TopLeft().Get(left, top);
    (BottomRight() - Size2dU(1, 1)).Get(right, bottom);
}

Rect2dU Rect2dU::operator+(const Rect2dU& other) const {
    const Size2dU position = Size2dU::Minimum(TopLeft(), other.TopLeft());
    return {position, Size2dU::Maximum(BottomRight(), other.BottomRight()) - position};
}

void Rect2dU::OR(const Rect2dU& other) {
    *this = Width() == 0 || Height() == 0 ? other : *this + other;
}

} // namespace CKiv
