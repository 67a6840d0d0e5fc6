#include "kivcore/CKiv_Range2d.h"

namespace CKiv {

Size2dU Range2dU::FirstCell() const {
    const Size2dU corner = m_rect.TopLeft();
    return {m_rangeType == EKIV_RANGE_ROWS ? 0 : corner.GetX(), m_rangeType == EKIV_RANGE_COLUMNS ? 0 : corner.GetY()};
}

bool Range2dU::StartIteration(Size2dU& cursor) const {
    return cursor.Set(FirstCell());
}

bool Range2dU::GetNext(Size2dU& cursor) const {
    if (m_rangeType == EKIV_RANGE_NONE)
        return false;

    const Size2dU end = m_rect.BottomRight();
    const Rect2dU cells(FirstCell(), end - FirstCell());
    if (m_rangeType == EKIV_RANGE_ROWS) {
        if (cursor.IterateX(cells))
            return true;
        cursor.IncrementY();
        return cursor.GetY() < end.GetY();
    }
    if (cursor.IterateY(cells))
        return true;
    cursor.IncrementX();
    return cursor.GetX() < end.GetX();
}

} // namespace CKiv
