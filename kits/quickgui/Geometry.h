#pragma once

namespace QuickGUI {

/// A place in pixels; y grows downwards.
struct Point {
    Point() = default;
    Point(float x, float y) : x(x), y(y) {}

    Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }

    float x = 0;
    float y = 0;
};

struct Size {
    Size() = default;
    Size(float width, float height) : width(width), height(height) {}

    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }

    float width = 0;
    float height = 0;
};

struct Rect {
    Rect() = default;
    Rect(const Point& position, const Size& size) : position(position), size(size) {}
    Rect(float x, float y, float width, float height) : position(x, y), size(width, height) {}

    float right() const { return position.x + size.width; }
    float bottom() const { return position.y + size.height; }
    Point center() const { return position + Point(size.width / 2, size.height / 2); }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// The right and the bottom edge lie outside.
    bool contains(const Point& point) const {
        return point.x >= position.x && point.x < right() && point.y >= position.y && point.y < bottom();
    }

    /// Smaller by `margin` on every side.
    Rect inset(float margin) const {
        return {position.x + margin, position.y + margin, size.width - 2 * margin, size.height - 2 * margin};
    }

    bool operator==(const Rect& other) const { return position == other.position && size == other.size; }

    Point position;
    Size size;
};

} // namespace QuickGUI
