#pragma once

#include "kivcore/CKiv_Rect2d.h"

namespace CKiv {

/// A selection of grid cells: a rectangle, or the columns or rows that it spans. A walk always has its first cell,
/// even over an empty selection.
///
///     range.StartIteration(cell);
///     do visit(cell); while (range.GetNext(cell));
class Range2dU {
public:
    enum tagEKIV_DistanceUnits : int {
        EKIV_RANGE_NONE,    ///< Nothing after the first cell.
        EKIV_RANGE_RANGE,   ///< The rectangle, column by column.
        EKIV_RANGE_COLUMNS, ///< Its columns one by one, each from y = 0 down to its bottom.
        EKIV_RANGE_ROWS,    ///< Its rows one by one, each from x = 0 to its right edge.
    };

    explicit Range2dU(const Rect2dU& rect, tagEKIV_DistanceUnits rangeType = EKIV_RANGE_RANGE)
        : m_rect(rect), m_rangeType(rangeType) {}

    /// Puts the cursor on the first cell; always true.
    bool StartIteration(Size2dU& cursor) const;
    /// Moves the cursor to the next cell; false when there is none.
    bool GetNext(Size2dU& cursor) const;

private:
    Size2dU FirstCell() const;

    Rect2dU m_rect;
    tagEKIV_DistanceUnits m_rangeType;
};

} // namespace CKiv
