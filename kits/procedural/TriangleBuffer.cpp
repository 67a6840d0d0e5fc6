/*
 * Gathers vertices and index triples, then replays them into an engine object as one section.
 * Indices count from the buffer's first vertex, and they are not checked against the number of
 * vertices.
 */
#include "kits/procedural/TriangleBuffer.h"

#include <OgreManualObject.h>
#include <OgreRoot.h>

namespace Procedural {

unsigned TriangleBuffer::addVertex(const Vertex& vertex) {
    mVertices.push_back(vertex);
    return unsigned(mVertices.size() - 1);
}

void TriangleBuffer::addTriangle(unsigned a, unsigned b, unsigned c) {
    mIndices.insert(mIndices.end(), {a, b, c});
}

Ogre::ManualObject* TriangleBuffer::transformToManualObject() const {
    // At least one scene manager must exist by now.
    Ogre::SceneManager* sceneMgr = Ogre::Root::getSingleton().getSceneManagers().begin()->second;
    Ogre::ManualObject* object = sceneMgr->createManualObject();
    object->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    for (const Vertex& vertex : mVertices) {
        // The position comes first because it begins a new vertex; the other two calls add to it.
        object->position(vertex.mPosition);
        object->textureCoord(vertex.mUV);
        object->normal(vertex.mNormal);
    }
    for (const unsigned index : mIndices)
        object->index(index);
    object->end();
    return object;
}

} // namespace Procedural
