/*
 * Builds cones into a shared triangle buffer and checks them twice: by geometry, through the
 * winding and the enclosed volume, and by eye, through pixels of the rendered object.
 */
#include "kits/procedural/ConeGenerator.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreManualObject.h>

using Procedural::ConeGenerator;
using Procedural::TriangleBuffer;

// The signed volume only comes out right when the surface is closed and every triangle faces outward.
TEST(Cone, IsClosedAndFacesOutwardAlsoAfterOtherGeometry) {
    TriangleBuffer buffer;
    ConeGenerator(1, 1, 16, 1).addToTriangleBuffer(buffer);
    // Appended to the same buffer, so its indices must count on from the first cone's vertices.
    ConeGenerator(2, 3, 4, 3).addToTriangleBuffer(buffer);

    // The volume of a closed surface does not depend on this point. One in the plane of a face
    // would hide that the face is missing.
    const Ogre::Vector3 anywhere(5, -7, 2);
    float volume = 0;
    for (size_t i = 0; i < buffer.getIndices().size(); i += 3) {
        const auto corner = [&](size_t k) { return buffer.getVertices().at(buffer.getIndices().at(i + k)); };
        const Ogre::Vector3 a = corner(0).mPosition;
        const Ogre::Vector3 normal = (corner(1).mPosition - a).crossProduct(corner(2).mPosition - a);
        // The order of the corners must agree with the normal stored in the vertex.
        EXPECT_GT(normal.dotProduct(corner(0).mNormal), 0) << "triangle " << i / 3;
        // The signed volume of the tetrahedron between the triangle and the point.
        volume += normal.dotProduct(a - anywhere) / 6;
    }
    // A third of base times height. A regular n-gon of radius r has the area n / 2 * r * r * sin(2
    // * pi / n), so the second cone has 2 * 4 * 1 = 8 and, with height 3, the volume 8.
    const float sixteenSided = 8 * std::sin(Ogre::Math::PI / 8) / 3;
    const float fourSided = 8;
    EXPECT_NEAR(volume, sixteenSided + fourSided, 1e-3);
}

using TriangleBufferTest = EngineTest;

TEST_F(TriangleBufferTest, BecomesAWhiteObjectOfTheScene) {
    TriangleBuffer buffer;
    ConeGenerator(1, 1, 16, 1).addToTriangleBuffer(buffer);
    sceneMgr->getRootSceneNode()
        ->createChildSceneNode(Ogre::Vector3(0, -0.5f, -5))
        ->attachObject(buffer.transformToManualObject());
    renderFrames();

    const Picture shown = picture();
    EXPECT_EQ(shown.at(400, 300).brightness(), 255);
    // This pixel and the next lie equally far below and above the middle, so a cone standing on
    // its tip would fail.
    EXPECT_EQ(shown.at(500, 360).brightness(), 255) << "near the base";
    EXPECT_EQ(shown.at(500, 240).brightness(), 0) << "beside the tip";
}
