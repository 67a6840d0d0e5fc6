#pragma once

#include <OgreVector.h>

#include <vector>

namespace Procedural {

struct Vertex {
    Ogre::Vector3 mPosition;
    Ogre::Vector3 mNormal;
    Ogre::Vector2 mUV;
};

/// An indexed triangle list in plain memory: generators can fill it on any thread.
class TriangleBuffer {
public:
    /// Returns the index of the new vertex.
    unsigned addVertex(const Vertex& vertex);
    /// The corners run counter-clockwise, seen from the front.
    void addTriangle(unsigned a, unsigned b, unsigned c);

    const std::vector<Vertex>& getVertices() const { return mVertices; }
    const std::vector<unsigned>& getIndices() const { return mIndices; }

    /// The triangles as a new, plain white object of the engine's first scene manager, which owns it. Main thread only.
    Ogre::ManualObject* transformToManualObject() const;

private:
    std::vector<Vertex> mVertices;
    std::vector<unsigned> mIndices;
};

} // namespace Procedural
