#pragma once

#include "kits/skyx/Paint.h"
#include "kits/skyx/Stage.h"

#include <vector>

namespace SkyX {

/// Triangles around the eye, in dome radii.
struct Shape {
    struct Vertex {
        Ogre::Vector3 position;
        // What these mean is up to the shader.
        Ogre::Vector3 first{0, 0, 0};
        Ogre::Vector3 second{0, 0, 0};
    };

    std::vector<Vertex> vertices;
    std::vector<Ogre::uint16> indices;

    /// Joins the last `width` vertices to the `width` before them with a row of quads.
    void joinRows(std::size_t width);

    /// Covers everything above the horizon, for shaders that need nothing but the direction.
    static Shape canopy();
};

/// One painted shape on the stage. Internal to the kit.
class Shell : public Paint {
public:
    Shell(Stage& stage, const std::string& materialName, const Shape& shape, Depth depth);
    ~Shell();

    /// Takes as many vertices as the shape had.
    void setVertices(const std::vector<Shape::Vertex>& vertices);

    void setVisible(bool visible);
    Ogre::Entity* entity() const { return mEntity; }

private:
    Stage& mStage;
    Ogre::MeshPtr mMesh;
    Ogre::Entity* mEntity;
};

} // namespace SkyX
