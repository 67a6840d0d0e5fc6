/*
 * Reduces every shape to quads of two triangles, with position, texture coordinates and packed
 * colour in each vertex. Fills, frames and texts pass through `addRect`, which applies `clip`;
 * triangles, quads and images go straight to `addQuad` and are not clipped. `addQuad` applies
 * `opacity` and groups the vertices into batches. Both settings act at the time of the call, so
 * changing them leaves earlier shapes alone.
 */
#include "kits/quickgui/Canvas.h"

#include <OgreMath.h>

#include <algorithm>
#include <cmath>

namespace QuickGUI {
namespace {

std::array<Point, 4> cornersOf(const Rect& rect) {
    return {rect.position, Point(rect.right(), rect.position.y), Point(rect.right(), rect.bottom()),
            Point(rect.position.x, rect.bottom())};
}

// Rectangles that lie apart give a negative width or height, which `addRect` must find empty.
Rect intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.position.x, b.position.x);
    const float top = std::max(a.position.y, b.position.y);
    return {left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
}

/// A texture drawn between two pixels would blur.
Point snapped(const Point& point) {
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

void Canvas::fill(const Rect& rect, const Ogre::ColourValue& colour) {
    addRect(rect, {}, nullptr, colour);
}

void Canvas::frame(const Rect& rect, const Ogre::ColourValue& colour) {
    if (rect.isEmpty())
        return;
    const auto [x, y] = rect.position;
    const auto [width, height] = rect.size;
    fill({x, y, width, 1}, colour);
    fill({x, rect.bottom() - 1, width, 1}, colour);
    // The sides leave out the top and bottom rows, so that a translucent colour is not laid twice
    // on the corners. A frame 5 high has sides of 3.
    fill({x, y + 1, 1, height - 2}, colour);
    fill({rect.right() - 1, y + 1, 1, height - 2}, colour);
}

void Canvas::triangle(const Point& a, const Point& b, const Point& c, const Ogre::ColourValue& colour) {
    // With the last corner doubled, the quad's second triangle has no area.
    quad({a, b, c, c}, colour);
}

void Canvas::quad(const std::array<Point, 4>& corners, const Ogre::ColourValue& colour) {
    addQuad(corners, {}, nullptr, colour);
}

void Canvas::image(const Rect& rect, const Ogre::TexturePtr& texture, float clockwiseDegrees) {
    const Rect place(snapped(rect.position), rect.size);
    const float angle = Ogre::Degree(clockwiseDegrees).valueRadians();
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);

    std::array<Point, 4> corners = cornersOf(place);
    for (Point& corner : corners) {
        const Point arm = corner - place.center();
        // As y runs downwards, this turns clockwise: at 90 degrees an arm of (10, 0) becomes (0,
        // 10), from right to below.
        corner = place.center() + Point(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
    }
    addQuad(corners, {0, 0, 1, 1}, texture, Ogre::ColourValue::White);
}

void Canvas::text(const Point& topLeft, const TextLayout& layout, const Ogre::ColourValue& colour) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // The text's corner is rounded once, not glyph by glyph, which would disturb the spacing
        // of the layout.
        if (!glyph.uv.isEmpty())
            addRect({snapped(topLeft) + glyph.place.position, glyph.place.size}, glyph.uv, layout.texture, colour);
    }
}

void Canvas::addRect(const Rect& rect, const Rect& uv, const Ogre::TexturePtr& texture,
                     const Ogre::ColourValue& colour) {
    const Rect shown = clip ? intersection(rect, *clip) : rect;
    if (shown.isEmpty())
        return;
    // The texture is cut in proportion. If a rectangle 10 wide with a uv width of 0.5 loses 4
    // pixels on the left, its uv starts 0.2 further on and is 0.3 wide. A shown part that is not
    // empty means `rect` has a size to divide by.
    const float uPerPixel = uv.size.width / rect.size.width;
    const float vPerPixel = uv.size.height / rect.size.height;
    const Point cut = shown.position - rect.position;
    const Rect shownUv(uv.position + Point(cut.x * uPerPixel, cut.y * vPerPixel),
                       {shown.size.width * uPerPixel, shown.size.height * vPerPixel});
    addQuad(cornersOf(shown), shownUv, texture, colour);
}

void Canvas::addQuad(const std::array<Point, 4>& corners, const Rect& uv, const Ogre::TexturePtr& texture,
                     Ogre::ColourValue colour) {
    colour.a *= opacity;
    if (colour.a <= 0)
        return;
    // Only the last batch can be continued. Joining an earlier one with the same texture would
    // draw this quad beneath what came between.
    if (mBatches.empty() || mBatches.back().texture != texture)
        mBatches.push_back({texture, mVertices.size(), 0});

    const std::array<Point, 4> uvCorners = cornersOf(uv);
    // Packing needs channels from 0 to 1, so brighter colours are limited first.
    const std::uint32_t packed = colour.saturateCopy().getAsABGR();
    // Corners 0 and 2 are written twice, since the vertices are drawn without indices.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        mVertices.push_back({corners[corner], uvCorners[corner], packed});
        ++mBatches.back().vertexCount;
    }
}

} // namespace QuickGUI
