#include "tools/Impostors.h"

#include "tools/Noise.h"
#include "tools/Picture.h"

#include <algorithm>

using Ogre::Vector2;

namespace {

constexpr float BillboardSize = 25;
constexpr int Pixels = 128;

struct View {
    char const* side;
    float bearing;
    float elevation;
};

/// The game also picks "top" and "bottom" for a player who stands well to one side and only a little higher or lower,
/// and on foot that is the only way to meet them. So they are slanted views from the side, not plans.
constexpr View Views[] = {{"front", 0, 4},   {"rear", 180, 4}, {"left", 90, 4},
                          {"right", 270, 4}, {"top", 90, 14},  {"bottom", 90, -8}};

/// What media/materials/sunlit.vert makes of a face at noon.
Colour noonLight(const Face& face, const Corner& corner) {
    const float up = face.normal().y;
    const Colour sky = mix(Colour(0.58f, 0.58f, 0.52f), Colour(0.66f, 0.72f, 0.86f), 0.5f + 0.5f * up);
    return corner.colour * (sky + Colour(0.52f, 0.44f, 0.17f) * std::max(0.25f, up)) * 0.92f;
}

/// Looks down -z at a point of the plane. The background has no alpha, and a colour that leaves no fringe.
Colour colourSeen(const Model& model, const Vector2& point) {
    Colour seen(0.4f, 0.36f, 0.32f, 0);
    float nearest = -BillboardSize;
    for (const Face& face : model.faces) {
        const auto weight = [&](int corner) {
            return (face.corners[(corner + 1) % 3].position.xy() - point)
                .crossProduct(face.corners[(corner + 2) % 3].position.xy() - point);
        };
        const float a = weight(0), b = weight(1), c = weight(2);
        if (a < 0 || b < 0 || c < 0)
            continue;
        const auto& [first, second, third] = face.corners;
        const float depth = (a * first.position.z + b * second.position.z + c * third.position.z) / (a + b + c);
        if (depth > nearest) {
            nearest = depth;
            seen = Colour(first.colour.r, first.colour.g, first.colour.b);
        }
    }
    return seen;
}

} // namespace

void saveImpostors(const std::filesystem::path& folder, const std::string& name, const Model& model) {
    const Model centred = model.painted(noonLight).moved(-10, -10, -10);
    for (const View& view : Views) {
        const Model posed = centred.turned(-view.bearing).tipped(view.elevation).without([](const Face& face) {
            return face.normal().z < 0.01f;
        });
        savePicture(
            folder / (name + "_" + view.side + ".png"), Pixels, Pixels, Ogre::PF_BYTE_RGBA,
            [&](const Vector2& at) { return colourSeen(posed, Vector2(at.x - 0.5f, 0.5f - at.y) * BillboardSize); });
    }
}
