#pragma once

#include "kivcore/CKiv_Size2d.h"

namespace CKiv {

/// What Rect2d and Rect2dU have in common: a top-left corner and a size. R is the rectangle, P its pair and N the
/// type of a component.
template <class R, class P, class N>
class Rectangle2d {
public:
    using Component = typename P::Component;

    /// An empty rectangle at (0, 0).
    Rectangle2d() = default;
    Rectangle2d(Component x, Component y, Component width, Component height)
        : m_position(x, y), m_size(width, height) {}
    Rectangle2d(const P& position, const P& size) : m_position(position), m_size(size) {}

    void Set(Component x, Component y, Component width, Component height) { *this = {x, y, width, height}; }
    void Set(const P& position, const P& size) { *this = {position, size}; }
    /// Also moves the rectangle to (0, 0).
    void Set(const P& size) { Set(P(), size); }
    void Set(const R& other) { *this = other; }
    void SetPosition(const P& position) { m_position = position; }
    void SetSize(const P& size) { m_size = size; }

    void Get(P& position, P& size) const {
        position = m_position;
        size = m_size;
    }
    /// A Rect2d rounds.
    void Get(UINT& x, UINT& y, UINT& width, UINT& height) const {
        m_position.Get(x, y);
        m_size.Get(width, height);
    }
    P TopLeft() const { return m_position; }
    /// The first point OUTSIDE the rectangle in each direction.
    P BottomRight() const { return m_position + m_size; }
    P GetSize() const { return m_size; }
    N Width() const { return m_size.GetX(); }
    N Height() const { return m_size.GetY(); }

    bool operator==(const R& other) const { return m_position == other.TopLeft() && m_size == other.GetSize(); }
    /// True when the other lies inside this one; their edges may touch.
    bool Encapsulates(R other) const { return !(other.TopLeft() < m_position || other.BottomRight() > BottomRight()); }

private:
    P m_position;
    P m_size;
};

/// A rectangle of Values.
class Rect2d : public Rectangle2d<Rect2d, Size2d, Value> {
public:
    using Rectangle2d::Rectangle2d;
};

/// A rectangle of grid cells. Its arithmetic is unsigned and wraps around.
class Rect2dU : public Rectangle2d<Rect2dU, Size2dU, UINT> {
public:
    using Rectangle2d::Rectangle2d;

    using Rectangle2d::Encapsulates;
    bool Encapsulates(Size2dU point) const { return !(point < TopLeft() || point >= BottomRight()); }
    /// The first and the last cell INSIDE the rectangle.
    void GetAbsolute(UINT& left, UINT& top, UINT& right, UINT& bottom) const;
    void SetWidth(UINT width) { SetSize({width, Height()}); }
    void SetHeight(UINT height) { SetSize({Width(), height}); }

    /// Scales both position and size, truncating.
    Rect2dU operator*(double factor) const { return {TopLeft() * factor, GetSize() * factor}; }
    /// The rectangle around both; an empty one still counts with its position.
    Rect2dU operator+(const Rect2dU& other) const;
    /// Grows around the other, even an empty one. While this one is empty, it becomes the other.
    void OR(const Rect2dU& other);
};

} // namespace CKiv
