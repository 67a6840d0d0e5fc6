#pragma once

#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMesh.h>

#include <array>
#include <string>
#include <vector>

/// A square mesh whose heights follow a damped wave equation, in fixed steps of 1/30 second. Grid points are counted
/// from 0 to the complexity, x along the world's x axis and y along its z axis.
class WaterMesh {
public:
    /// Makes the flat mesh `inMeshName`, from the origin to (planeSize, 0, planeSize), with `inComplexity` cells along
    /// each side. Throws unless that is 1 to 255.
    WaterMesh(const std::string& inMeshName, float planeSize, int inComplexity);
    virtual ~WaterMesh();
    WaterMesh(const WaterMesh&) = delete;
    WaterMesh& operator=(const WaterMesh&) = delete;

    /// Raises the four grid points around (x, y) by `depth`, or with `absolute` sets them to it, the nearer the more.
    /// The depth is per 1/30 second of the last frame time. Points off the grid are left out.
    void push(float x, float y, float depth, bool absolute = false);

    /// Blends the four grid points around (x, y). Off the grid the water is level, at 0.
    float getHeight(float x, float y) const;

    /// Runs the steps that are due and uploads the surface. A frame time counts as five seconds at most.
    void updateMesh(float timeSinceLastFrame);

    /// Cheap normals from height differences; those of the border point straight up.
    void calculateFakeNormals();

    /// True normals, from the faces around each vertex.
    void calculateNormals();

    float PARAM_C = 0.3f;  ///< wave speed
    float PARAM_D = 0.4f;  ///< distance between grid points
    float PARAM_U = 0.05f; ///< damping
    float PARAM_T = 0.13f; ///< time step of the equation
    bool useFakeNormals = true;

private:
    using Vertices = std::vector<Ogre::Vector3>;

    void createVertexBuffers(float planeSize);
    void createIndexBuffer();
    void step();

    int indexOf(int column, int row) const { return column + (complexity + 1) * row; }
    template <class Visitor>
    void forPointsAround(float x, float y, Visitor visit) const;

    Ogre::MeshPtr mesh;
    Ogre::SubMesh* subMesh = nullptr;
    std::array<Vertices, 3> vertexBuffers; ///< three generations of the surface, used in turn
    int currentBuffNumber = 0;
    int complexity;
    std::string meshName;
    int numFaces;
    int numVertices;
    Vertices vNormals;

    Ogre::HardwareVertexBufferSharedPtr posVertexBuffer;
    Ogre::HardwareVertexBufferSharedPtr normVertexBuffer;
    Ogre::HardwareVertexBufferSharedPtr texcoordsVertexBuffer;
    Ogre::HardwareIndexBufferSharedPtr indexBuffer;

    float lastTimeStamp = 0;          ///< the time that has passed
    float lastAnimationTimeStamp = 0; ///< the time that the steps have reached
    float lastFrameTime = 0;
};
