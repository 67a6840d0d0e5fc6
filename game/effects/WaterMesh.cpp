/*
 * Simulates a square water surface on the CPU and streams it into an Ogre mesh. The constructor
 * builds the grid and its hardware buffers; after that updateMesh(), called once a frame, runs the
 * steps that are due, recomputes the normals and uploads the positions. Three copies of the grid
 * take turns as newest, previous and older surface. currentBuffNumber names the newest, which
 * push() changes and getHeight() reads, so a push shows on screen with the next updateMesh().
 */
#include "game/effects/WaterMesh.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using Ogre::HardwareBuffer;
using Ogre::Vector3;

// With 255 cells a side there are 256 * 256 = 65536 vertices, so the highest index is 65535, the
// last that 16 bits can hold.
constexpr int MaxComplexity = 255; // 16-bit indices
constexpr int MaxThreads = 6;
constexpr float StepsPerSecond = 30;
constexpr float MaxFrameTime = 5;
constexpr float FakeNormalHeight = 30;

/// Both clocks are wound back when they reach this, long before a float gets too coarse to count steps.
constexpr float ClockPeriod = 64;

int checkedComplexity(int complexity) {
    if (complexity < 1 || complexity > MaxComplexity)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The complexity of a water mesh must be 1 to 255");
    return complexity;
}

template <class Element>
void upload(HardwareBuffer& buffer, const std::vector<Element>& elements) {
    // The last argument discards the old contents, so the driver need not wait for a frame that
    // still draws from them. Each call therefore has to supply the whole buffer.
    buffer.writeData(0, elements.size() * sizeof(Element), elements.data(), true);
}

Ogre::HardwareVertexBufferSharedPtr addSource(Ogre::VertexData& data, unsigned short source,
                                              Ogre::VertexElementType type, Ogre::VertexElementSemantic semantic,
                                              HardwareBuffer::Usage usage) {
    // Each attribute starts at offset 0 of a source of its own, so positions and normals can be
    // rewritten without the texture coordinates. data.vertexCount must be set beforehand, as it
    // gives the buffer its length.
    const std::size_t size = data.vertexDeclaration->addElement(source, 0, type, semantic).getSize();
    const auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(size, data.vertexCount, usage);
    data.vertexBufferBinding->setBinding(source, buffer);
    return buffer;
}

} // namespace

WaterMesh::WaterMesh(const std::string& inMeshName, float planeSize, int inComplexity)
    : complexity(checkedComplexity(inComplexity)), meshName(inMeshName), numFaces(2 * complexity * complexity),
      numVertices((complexity + 1) * (complexity + 1)), vNormals(numVertices, Vector3::UNIT_Y) {
    mesh = Ogre::MeshManager::getSingleton().createManual(meshName, Ogre::RGN_DEFAULT);
    subMesh = mesh->createSubMesh();
    subMesh->useSharedVertices = false;
    createVertexBuffers(planeSize);
    createIndexBuffer();
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, planeSize, 0, planeSize));
    mesh->load();
}

WaterMesh::~WaterMesh() {
    Ogre::MeshManager::getSingleton().remove(meshName, Ogre::RGN_DEFAULT);
}

void WaterMesh::createVertexBuffers(float planeSize) {
    Vertices flat;
    std::vector<Ogre::Vector2> texcoords;
    for (int row = 0; row <= complexity; ++row) {
        for (int column = 0; column <= complexity; ++column) {
            const float x = static_cast<float>(column) / complexity;
            const float y = static_cast<float>(row) / complexity;
            flat.emplace_back(x * planeSize, 0, y * planeSize);
            texcoords.emplace_back(x, 1 - y);
        }
    }
    // All three generations need their x and z now, because step() writes nothing but y.
    vertexBuffers.fill(flat);

    subMesh->vertexData = new Ogre::VertexData;
    Ogre::VertexData& data = *subMesh->vertexData;
    data.vertexCount = numVertices;
    const auto everyFrame = HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE;
    const auto once = HardwareBuffer::HBU_STATIC_WRITE_ONLY;
    posVertexBuffer = addSource(data, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION, everyFrame);
    normVertexBuffer = addSource(data, 1, Ogre::VET_FLOAT3, Ogre::VES_NORMAL, everyFrame);
    texcoordsVertexBuffer = addSource(data, 2, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, once);
    upload(*posVertexBuffer, flat);
    upload(*normVertexBuffer, vNormals);
    upload(*texcoordsVertexBuffer, texcoords);
}

void WaterMesh::createIndexBuffer() {
    std::vector<std::uint16_t> indices;
    for (int row = 0; row < complexity; ++row) {
        for (int column = 0; column < complexity; ++column) {
            const int p0 = indexOf(column, row);
            const int p2 = indexOf(column, row + 1);
            // Two triangles, counter-clockwise seen from above. With complexity 2 the first cell
            // has p0 = 0 and p2 = 3 and yields 3, 1, 0 and 3, 4, 1.
            for (const int index : {p2, p0 + 1, p0, p2, p2 + 1, p0 + 1})
                indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
    // The last argument asks for a shadow copy in main memory, from which calculateNormals() can
    // read the indices back.
    indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(), HardwareBuffer::HBU_STATIC, true);
    upload(*indexBuffer, indices);
    subMesh->indexData->indexBuffer = indexBuffer;
    subMesh->indexData->indexCount = indices.size();
}

/// Calls `visit` with the index and the distances along x and y of those of the four points that are on the grid.
template <class Visitor>
void WaterMesh::forPointsAround(float x, float y, Visitor visit) const {
    for (const float row : {std::floor(y), std::floor(y) + 1}) {
        for (const float column : {std::floor(x), std::floor(x) + 1}) {
            if (column >= 0 && column <= complexity && row >= 0 && row <= complexity)
                visit(indexOf(static_cast<int>(column), static_cast<int>(row)), std::abs(column - x),
                      std::abs(row - y));
        }
    }
}

void WaterMesh::push(float x, float y, float depth, bool absolute) {
    // At 60 frames a second a depth of 10 gives 10 * 1/60 * 30 = 5. Until the first updateMesh()
    // lastFrameTime is 0, and so is the impulse.
    const float impulse = depth * lastFrameTime * StepsPerSecond;
    forPointsAround(x, y, [&](int index, float dx, float dy) {
        // Falls off to 0 at a distance of one cell. At (2.25, 3) the point (2, 3) gets 0.75 of the
        // impulse and (3, 3) gets 0.25; the two in row 4 get 0, which `absolute` writes as their
        // height.
        const float share = impulse * std::max(0.0f, 1 - std::hypot(dx, dy));
        float& height = vertexBuffers[currentBuffNumber][index].y;
        height = absolute ? share : height + share;
    });
}

float WaterMesh::getHeight(float x, float y) const {
    float height = 0;
    forPointsAround(x, y, [&](int index, float dx, float dy) {
        // Bilinear weights, which sum to 1 inside the grid. On the last row or column the points
        // beyond are skipped, but their weight would be 0 anyway.
        height += (1 - dx) * (1 - dy) * vertexBuffers[currentBuffNumber][index].y;
    });
    return height;
}

void WaterMesh::updateMesh(float timeSinceLastFrame) {
    // Negative times count as 0, and the cap limits a long pause to about 150 steps.
    lastFrameTime = timeSinceLastFrame > 0 ? std::min(timeSinceLastFrame, MaxFrameTime) : 0;
    lastTimeStamp += lastFrameTime;
    for (; lastAnimationTimeStamp <= lastTimeStamp; lastAnimationTimeStamp += 1 / StepsPerSecond)
        step();
    // Both clocks move by the same amount, so the next step stays due at the same moment.
    if (lastTimeStamp >= ClockPeriod) {
        lastTimeStamp -= ClockPeriod;
        lastAnimationTimeStamp -= ClockPeriod;
    }

    if (useFakeNormals)
        calculateFakeNormals();
    else
        calculateNormals();
    upload(*posVertexBuffer, vertexBuffers[currentBuffNumber]);
}

void WaterMesh::step() {
    // With the default parameters stiffness is (0.3 * 0.13 / 0.4)^2, about 0.0095. ownTerm,
    // oldTerm and four times neighbourTerm add up to 1, so a level surface stays level. With a
    // stiffness above 0.5 this explicit scheme becomes unstable and the heights grow without
    // bound.
    const double stiffness = std::pow(static_cast<double>(PARAM_C) * PARAM_T / PARAM_D, 2);
    const double damping = static_cast<double>(PARAM_U) * PARAM_T;
    const auto ownTerm = static_cast<float>((4 - 8 * stiffness) / (damping + 2));
    const auto oldTerm = static_cast<float>((damping - 2) / (damping + 2));
    const auto neighbourTerm = static_cast<float>(2 * stiffness / (damping + 2));

    // The oldest surface is overwritten: going from 0 to 1, next is 1, previous is 0 and old is 2.
    currentBuffNumber = (currentBuffNumber + 1) % 3;
    Vertices& next = vertexBuffers[currentBuffNumber];
    const Vertices& previous = vertexBuffers[(currentBuffNumber + 2) % 3];
    const Vertices& old = vertexBuffers[(currentBuffNumber + 1) % 3];
    const int stride = complexity + 1;

#pragma omp parallel for num_threads(MaxThreads)
    // Rows can run in parallel since each writes its own part of next and reads from the other two
    // buffers. Border points lack a neighbour and are left out.
    for (int row = 1; row < complexity; ++row) {
        for (int i = indexOf(1, row); i < indexOf(complexity, row); ++i) {
            const float around =
                previous[i + stride].y + previous[i - 1].y + previous[i + 1].y + previous[i - stride].y;
            next[i].y = neighbourTerm * around + ownTerm * previous[i].y + oldTerm * old[i].y;
        }
    }
}

void WaterMesh::calculateFakeNormals() {
    const Vertices& surface = vertexBuffers[currentBuffNumber];
    const int stride = complexity + 1;
    std::fill(vNormals.begin(), vNormals.end(), Vector3::UNIT_Y);
    for (int row = 1; row < complexity; ++row) {
        for (int i = indexOf(1, row); i < indexOf(complexity, row); ++i) {
            const float alongX = surface[i + 1].y - surface[i - 1].y;
            const float alongZ = surface[i - stride].y - surface[i + stride].y;
            // The fixed upward part keeps the vector from having length 0. A difference of 30
            // along one axis tilts the normal by 45 degrees.
            vNormals[i] = Vector3(alongX, FakeNormalHeight, alongZ).normalisedCopy();
        }
    }
    upload(*normVertexBuffer, vNormals);
}

void WaterMesh::calculateNormals() {
    const Vertices& surface = vertexBuffers[currentBuffNumber];
    std::vector<std::array<std::uint16_t, 3>> faces(numFaces);
    indexBuffer->readData(0, indexBuffer->getSizeInBytes(), faces.data());

    std::fill(vNormals.begin(), vNormals.end(), Vector3::ZERO);
    for (const auto& face : faces) {
        const Vector3& corner = surface[face[1]];
        // The length of the cross product is twice the area of the face, so larger faces count for
        // more in the sum.
        const Vector3 normal = (surface[face[2]] - corner).crossProduct(surface[face[0]] - corner);
        for (const std::uint16_t index : face)
            vNormals[index] += normal;
    }
    for (Vector3& normal : vNormals)
        normal.normalise();
    upload(*normVertexBuffer, vNormals);
}
