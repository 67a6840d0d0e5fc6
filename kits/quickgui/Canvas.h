#pragma once

#include "kits/quickgui/Geometry.h"
#include "kits/quickgui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace QuickGUI {

/// Collects what widgets draw as triangles in viewport pixels, back to front. Whatever is transparent is left out.
class Canvas {
public:
    struct Vertex {
        Point position;
        Point uv;
        std::uint32_t colour;
    };

    /// A run of vertices with one texture, or with none.
    struct Batch {
        Ogre::TexturePtr texture;
        size_t firstVertex;
        size_t vertexCount;
    };

    void fill(const Rect& rect, const Ogre::ColourValue& colour);
    /// A line of one pixel along the inside of the rectangle.
    void frame(const Rect& rect, const Ogre::ColourValue& colour);
    void triangle(const Point& a, const Point& b, const Point& c, const Ogre::ColourValue& colour);
    /// Fills the four-cornered convex shape.
    void quad(const std::array<Point, 4>& corners, const Ogre::ColourValue& colour);
    void image(const Rect& rect, const Ogre::TexturePtr& texture, float clockwiseDegrees);
    void text(const Point& topLeft, const TextLayout& layout, const Ogre::ColourValue& colour);

    const std::vector<Vertex>& vertices() const { return mVertices; }
    const std::vector<Batch>& batches() const { return mBatches; }

    /// Multiplies the alpha of whatever is drawn next.
    float opacity = 1;
    /// While set, fills and texts are cut off outside it.
    std::optional<Rect> clip;

private:
    void addRect(const Rect& rect, const Rect& uv, const Ogre::TexturePtr& texture, const Ogre::ColourValue& colour);
    void addQuad(const std::array<Point, 4>& corners, const Rect& uv, const Ogre::TexturePtr& texture,
                 Ogre::ColourValue colour);

    std::vector<Vertex> mVertices;
    std::vector<Batch> mBatches;
};

} // namespace QuickGUI
