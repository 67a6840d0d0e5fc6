#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_Size2d.h"

/// Walks a set of grid points.
class PointIterator {
public:
    /// Goes back to the first point.
    virtual void Reset() = 0;

    /// False once every point has been given; x and y are then left alone.
    virtual bool Next(int& x, int& y) = 0;

protected:
    ~PointIterator() = default;
};

/// Walks the grid points of a filled circle: the inner square row by row, then the bands around it.
class CirclePointIterator final : public PointIterator {
public:
    CirclePointIterator(int centerX, int centerY, int radius);

    void Reset() override;
    bool Next(int& x, int& y) override;

    /// Appends a point to the walk.
    void AddPoint(int x, int y);

private:
    void FillArray();
    void addBands(int distance);

    int m_index = 0;
    int m_center_x;
    int m_center_y;
    int m_radius;
    CKiv::Array<CKiv::Size2dU> m_points{16, 1};
};
