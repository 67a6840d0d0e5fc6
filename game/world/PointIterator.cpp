#include "game/world/PointIterator.h"

#include <cmath>

CirclePointIterator::CirclePointIterator(int centerX, int centerY, int radius)
    : m_center_x(centerX), m_center_y(centerY), m_radius(radius) {
    FillArray();
}

void CirclePointIterator::Reset() {
    m_index = 0;
}

bool CirclePointIterator::Next(int& x, int& y) {
    const CKiv::Size2dU* point = m_points.GetAt(m_index);
    if (!point)
        return false;
    x = static_cast<int>(point->GetX());
    y = static_cast<int>(point->GetY());
    ++m_index;
    return true;
}

void CirclePointIterator::AddPoint(int x, int y) {
    const CKiv::Size2dU point(static_cast<unsigned>(x), static_cast<unsigned>(y));
    m_points.Add(&point);
}

void CirclePointIterator::FillArray() {
    const int half = static_cast<int>(std::sqrt(static_cast<float>(m_radius * m_radius / 2)));
    for (int y = m_center_y - half; y <= m_center_y + half; ++y)
        for (int x = m_center_x - half; x <= m_center_x + half; ++x)
            AddPoint(x, y);
    for (int distance = half + 1; distance <= m_radius; ++distance)
        addBands(distance);
}

/// The circle's four chords at a distance from the centre.
void CirclePointIterator::addBands(int distance) {
    // Each step is rounded from double: whether a chord of exactly 6 comes out as 5 or 6 must not hang on the last
    // bit of the C library's float functions.
    const float radius = static_cast<float>(m_radius);
    const float angle = static_cast<float>(std::asin(double{static_cast<float>(distance) / radius}));
    const float cosine = static_cast<float>(std::cos(double{angle}));
    const int length = static_cast<int>(radius * (cosine + cosine));
    const int x = m_center_x - length / 2;
    const int y = m_center_y - length / 2;
    for (int i = 0; i < length; ++i) {
        AddPoint(x + i, m_center_y - distance);
        AddPoint(x + i, m_center_y + distance);
        AddPoint(m_center_x + distance, y + i);
        AddPoint(m_center_x - distance, y + i);
    }
}
