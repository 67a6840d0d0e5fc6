/*
 * Lays a three by three grid of OGRE terrain tiles, loads them around a position, relights them
 * and digs pits into them. Defining a slot only settles where its heights come from; loadTile
 * makes the tile itself and first redefines a slot whose heightmap is used up. World positions
 * turn into slots and then into grid points, and LegalTile sorts out slots off the grid. OGRE
 * computes derived data in the background, so whatever removes or unloads tiles calls
 * waitUntilIdle first.
 */
#include "game/world/QuelmTerrain.h"

#include "game/core/Log.h"
#include "game/world/PointIterator.h"
#include "game/world/TerrainClipCache.h"
#include "game/world/TerrainLook.h"

#include <OgreImage.h>
#include <OgreLight.h>
#include <OgreRoot.h>

#include <bitset>
#include <chrono>
#include <thread>

char const* const TerrainFilenames[15] = {
    "Concrete",         "Dirt",          "Dirt-Grass_01",   "Grass_V1",
    "Dirt-Rock-Mix_01", "Grass-Dark_V1", "Grass-Yellow_V1", "Grass-Yellow-Green_V1",
    "Grass-Sand_01",    "Mushrooms_01",  "Rock_Light",      "Rock_01",
    "Rock_Dark",        "Sand",          "Pebble-Mix_01",
};

namespace {

// Neighbouring tiles repeat their common edge, so 257 points span 256 steps of 1000 / 256, about
// 3.9 world units, and point 256 of one tile is point 0 of the next. OGRE requires a power of two
// plus one.
constexpr Ogre::uint16 TilePoints = 257;
constexpr float TileWorldSize = 1000;
constexpr long LoadRadius = 2;
constexpr float WaterDistance = 1500;
constexpr int WaterPercent = 80;
// Layers are numbered from the lowest bit up: GRASS (bit 3) is layer 0, DIRT_ROCK (bit 4) is 1 and
// MUSHROOMS (bit 9) is 2. TWEIGHTS has five sizes, so a mask of more than five bits would read
// past its end.
constexpr unsigned long LayerMask = GRASS | DIRT_ROCK | MUSHROOMS;

/// The world size of each layer's texture, by layer number.
constexpr int TWEIGHTS[] = {100, 100, 100, 20, 10};

Ogre::Terrain::LayerInstanceList layersOf(unsigned long mask) {
    Ogre::Terrain::LayerInstanceList layers(QuelmTerrain::CountBitsSet(mask));
    size_t layer = 0;
    for (size_t bit = 0; bit < std::size(TerrainFilenames); ++bit) {
        if (!(mask >> bit & 1))
            continue;
        layers[layer].worldSize = static_cast<float>(TWEIGHTS[layer]);
        layers[layer].textureNames = {std::string("1024_") + TerrainFilenames[bit] + ".jpg", "LightNormal.jpg"};
        ++layer;
    }
    return layers;
}

/// Throws unless a file is a saved tile. The group must never find that out by itself: a tile that failed in reading
/// stays marked as being read, and on deletion waits for the end of that forever.
void requireSavedTile(const Ogre::TerrainGroup& group, const std::string& file) {
    struct TrialTile : Ogre::Terrain {
        using Terrain::Terrain;
        // Runs before the base destructor, which waits while this flag is set. A failed prepare
        // can leave it set, and then the trial tile itself would hang here.
        ~TrialTile() override { mPrepareInProgress = false; }
    } tile(group.getSceneManager());
    tile.setResourceGroup(group.getResourceGroup());
    try {
        if (tile.prepare(file))
            return;
    } catch (const Ogre::Exception& error) {
        logMessage(error.getFullDescription());
    }
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, file + " is no saved terrain tile", "QuelmTerrain::defineTerrain");
}

/// Visits the nine slots column by column, and down each column.
template <class Visit>
void forEachSlot(Visit visit) {
    for (long x = 0; x < QuelmTerrain::PIECES_WIDTH; ++x)
        for (long y = 0; y < QuelmTerrain::PIECES_HEIGHT; ++y)
            visit(x, y);
}

bool onTile(long x, long y) {
    return x >= 0 && x < TilePoints && y >= 0 && y < TilePoints;
}

/// Lowers those points of one tile that a second tile has too; that one lies (dx, dy) slots away, and may be the same.
void lowerPoints(PointIterator& points, Ogre::Terrain& second, long dx, long dy, float depth) {
    bool changed = false;
    // PunchEntrance passes the same iterator for up to nine tiles, so each pass has to start it
    // afresh.
    points.Reset();
    for (int x = 0, y = 0; points.Next(x, y);) {
        // Turns a point of the first tile into the second's numbering. With dx = 1, x = 256
        // becomes 0, a shared edge point, while x = 250 becomes -6 and is skipped. With dx and dy
        // both 0 nothing shifts, and the first tile itself is lowered.
        const long secondX = x - dx * (TilePoints - 1);
        const long secondY = y - dy * (TilePoints - 1);
        if (!onTile(x, y) || !onTile(secondX, secondY))
            continue;
        second.setHeightAtPoint(secondX, secondY, second.getHeightAtPoint(secondX, secondY) - depth);
        changed = true;
    }
    if (!changed)
        return;

    // The engine aborts on a change that misses one of a tile's quarters, and it makes such changes itself when it
    // tells the neighbours. So this is update(false) for the whole tile, and for this tile alone.
    second.dirty();
    second.updateGeometryWithoutNotifyNeighbours();
    // The false starts this work in the background; IsBusy reports it and waitUntilIdle waits for
    // it.
    second.updateDerivedData(false);
}

} // namespace

QuelmTerrain::QuelmTerrain(Ogre::SceneManager* sceneMgr, Ogre::Vector3 origin) : mSceneMgr(sceneMgr) {
    try {
        // The destructor does not run for an object whose constructor throws, so the tidying up is
        // done here before the error goes on.
        Configure_Terrain(origin);
    } catch (...) {
        release();
        throw;
    }
}

QuelmTerrain::~QuelmTerrain() {
    release();
}

// The group is null when construction failed before making it. It has to go before the options,
// which its tiles use; left to themselves, the members would be destroyed in reverse order of
// declaration, options first.
void QuelmTerrain::release() {
    if (mTerrainGroup)
        waitUntilIdle();
    mTerrainGroup.reset();
    mTerrainGlobals.reset();
    TerrainLook::freeUnusedShaders();
}

/// No tile may go while any is being worked on: the engine's threads read a tile's neighbours too, without a lock.
void QuelmTerrain::waitUntilIdle() {
    while (mTerrainGroup->isDerivedDataUpdateInProgress()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The work counts as finished only once its responses have been handled on this thread, so
        // sleeping alone would loop forever.
        Ogre::Root::getSingleton().getWorkQueue()->processResponses();
    }
}

void QuelmTerrain::Configure_Terrain(Ogre::Vector3 origin) {
    // Tiles look up this object as a singleton, so it has to exist before any tile is made, even
    // the trial one in requireSavedTile.
    mTerrainGlobals = std::make_unique<Ogre::TerrainGlobalOptions>();
    mTerrainGroup =
        std::make_unique<Ogre::TerrainGroup>(mSceneMgr, Ogre::Terrain::ALIGN_X_Z, TilePoints, TileWorldSize);
    mTerrainGroup->setFilenameConvention("terragen", "jpg");
    configureTerrainDefaults();
    defineAllTerrains();
    mTerrainGroup->setOrigin(origin);
    LoadCloseTerrains(Ogre::Vector3::ZERO);
}

void QuelmTerrain::configureTerrainDefaults() {
    mTerrainGlobals->setMaxPixelError(8);
    mTerrainGlobals->setCompositeMapDistance(3000);
    TerrainLook::configure(*mTerrainGlobals);
    UpdateLighting();

    // The group copies these settings into each slot defined by an image, so they must be complete
    // before defineAllTerrains. The input scale turns image values of 0 to 1 into heights of 0 to
    // 300.
    Ogre::Terrain::ImportData& import = mTerrainGroup->getDefaultImportSettings();
    import.terrainSize = TilePoints;
    import.worldSize = TileWorldSize;
    import.inputScale = 300;
    import.minBatchSize = 17;
    import.maxBatchSize = 65;
    import.layerList = layersOf(LayerMask);
}

void QuelmTerrain::defineAllTerrains() {
    forEachSlot([this](long x, long y) { defineTerrain(x, y); });
    logMessage("TERRAINs DEFINED.");
}

/// Four files make the nine tiles: the third column and the third row repeat the first.
void QuelmTerrain::defineTerrain(long x, long y) {
    // Slot (2, 1), for example, takes the file of (0, 1). If the group's resource group has it, it
    // counts as a saved tile and is tried first; otherwise it is loaded as a heightmap image.
    const std::string file = mTerrainGroup->generateFilename(x % 2, y % 2);
    if (Ogre::ResourceGroupManager::getSingleton().resourceExists(mTerrainGroup->getResourceGroup(), file)) {
        logMessage("TERRAIN EXISTS, USING PREDEFINED: " + file + ".");
        requireSavedTile(*mTerrainGroup, file);
        mTerrainGroup->defineTerrain(x, y, file);
        return;
    }
    Ogre::Image heightmap;
    heightmap.load(file, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    mTerrainGroup->defineTerrain(x, y, &heightmap);
    mTerrainsImported = true;
}

/// The blend maps stay as the engine made them, so the first layer covers the whole tile.
void QuelmTerrain::initBlendMaps(Ogre::Terrain*) {}

// The range check comes first because LoadCloseTerrains also asks about slots beyond the grid.
// After Enable(false) no slot has a definition, so nothing is loaded until Enable(true).
bool QuelmTerrain::awaitsLoading(long x, long y) const {
    return LegalTile(x, y) && mTerrainGroup->getTerrainDefinition(x, y) && !mTerrainGroup->getTerrain(x, y);
}

void QuelmTerrain::loadTile(long x, long y) {
    // Loading uses up a heightmap, so a tile that has been unloaded needs its own again.
    const Ogre::TerrainGroup::TerrainSlotDefinition* definition = mTerrainGroup->getTerrainDefinition(x, y);
    if (definition->filename.empty() && !definition->importData)
        defineTerrain(x, y);

    mTerrainGroup->loadTerrain(x, y, true);
    Ogre::Terrain* tile = mTerrainGroup->getTerrain(x, y);
    TerrainLook::dress(*tile, mSceneMgr->getLight("Sun")->getDiffuseColour());
    if (mTerrainsImported)
        initBlendMaps(tile);
}

void QuelmTerrain::LoadCloseTerrains(const Ogre::Vector3& pos) {
    long slotX = 0, slotY = 0;
    // The result is ignored, as the slot is set even off the grid. From slot 3 the loop runs over
    // 1 to 5, and awaitsLoading can let only 1 and 2 through.
    ConvertWorldToTerrain(pos, slotX, slotY);

    bool loaded = false;
    for (long x = slotX - LoadRadius; x <= slotX + LoadRadius; ++x) {
        for (long y = slotY - LoadRadius; y <= slotY + LoadRadius; ++y) {
            if (!awaitsLoading(x, y))
                continue;
            logMessage(" * Loading Terrain Tile: " + std::to_string(x) + ", " + std::to_string(y) + ".");
            loadTile(x, y);
            loaded = true;
        }
    }
    if (loaded)
        finishLoading();
}

void QuelmTerrain::finishLoading() {
    mTerrainGroup->freeTemporaryResources();
    mTerrainNeedsSaving = true;
}

void QuelmTerrain::UpdateLighting() {
    const Ogre::Light* sun = mSceneMgr->getLight("Sun");
    mTerrainGlobals->setLightMapDirection(sun->getDerivedDirection());
    mTerrainGlobals->setCompositeMapAmbient(mSceneMgr->getAmbientLight());
    mTerrainGlobals->setCompositeMapDiffuse(sun->getDiffuseColour());
    // The terrain is all that receives shadows.
    mSceneMgr->setShadowColour(TerrainLook::shade(sun->getDerivedDirection(), sun->getDiffuseColour()));
    for (auto tiles = mTerrainGroup->getTerrainIterator(); tiles.hasMoreElements();)
        if (const Ogre::Terrain* tile = tiles.getNext()->instance)
            TerrainLook::light(*tile, sun->getDiffuseColour());
}

void QuelmTerrain::Enable(bool on) {
    if (!on) {
        waitUntilIdle();
        // Unlike unloading, this takes the definitions along. The other branch tells by the
        // missing definition that there is something to bring back, so a second Enable(true)
        // changes nothing.
        mTerrainGroup->removeAllTerrains();
        TerrainLook::freeUnusedShaders();
    } else if (!mTerrainGroup->getTerrainDefinition(0, 0)) {
        defineAllTerrains();
        // From the middle slot (1, 1) the load radius of 2 reaches all nine tiles.
        LoadCloseTerrains(GetCenter());
    }
}

bool QuelmTerrain::IsBusy(std::string& status) {
    if (mTerrainGroup->isDerivedDataUpdateInProgress()) {
        status = mTerrainsImported ? "Building terrain, please wait..." : "Updating textures, patience...";
        return true;
    }
    if (mTerrainsImported)
        mTerrainNeedsSaving = false;
    return false;
}

void QuelmTerrain::FrameUpdate() {
    UpdateLighting();
}

void QuelmTerrain::PositionChanged(const Ogre::Vector3& pos) {
    LoadCloseTerrains(pos);
}

bool QuelmTerrain::WaterIsVisible(const Ogre::Vector3& pos) const {
    return PercentFromCenter(pos) >= WaterPercent;
}

// The fraction is cut off, so 79.9 percent counts as 79 and WaterIsVisible is still false. There
// is no upper limit: 3000 units give 200.
int QuelmTerrain::PercentFromCenter(const Ogre::Vector3& pos) const {
    const float distance = (Ogre::Vector3(pos.x, 0, pos.z) - GetCenter()).length();
    return static_cast<int>(100 * distance / WaterDistance);
}

float QuelmTerrain::GetElevationAtPos(const Ogre::Vector3& pos) const {
    return mTerrainGroup->getHeightAtWorldPosition(pos);
}

bool QuelmTerrain::PunchEntrance(const Ogre::Vector3& pos, int radius, int depth) {
    long centerX = 0, centerY = 0;
    if (!GetTerrainPosition(pos, centerX, centerY))
        return false;
    long slotX = 0, slotY = 0;
    ConvertWorldToTerrain(pos, slotX, slotY);

    // The pit ends at its tile's edge, but the neighbours share the points of that edge.
    CirclePointIterator circle(static_cast<int>(centerX), static_cast<int>(centerY), radius);
    // Offsets of 0 are the tile itself. If only one tile's copy of an edge point were lowered, a
    // gap would open between the tiles. Neighbours that are not loaded give null and are passed
    // over.
    for (long dx = -1; dx <= 1; ++dx)
        for (long dy = -1; dy <= 1; ++dy)
            if (Ogre::Terrain* tile = mTerrainGroup->getTerrain(slotX + dx, slotY + dy))
                lowerPoints(circle, *tile, dx, dy, static_cast<float>(depth));
    return true;
}

// Slot y runs against world z, hence the opposite signs. With the origin at (0, 0, 0), x is -500 +
// 3 * 500 = 1000 and z is 500 - 3 * 500 = -1000.
Ogre::Vector3 QuelmTerrain::GetCenter() const {
    const Ogre::Vector3& origin = mTerrainGroup->getOrigin();
    constexpr float HalfTile = TileWorldSize / 2;
    return {origin.x - HalfTile + PIECES_WIDTH * HalfTile, origin.y, origin.z + HalfTile - PIECES_HEIGHT * HalfTile};
}

// x and y are written only when a tile is returned.
Ogre::Terrain* QuelmTerrain::GetTerrainPosition(const Ogre::Vector3& pos, long& x, long& y) const {
    long slotX = 0, slotY = 0;
    Ogre::Terrain* tile = ConvertWorldToTerrain(pos, slotX, slotY) ? mTerrainGroup->getTerrain(slotX, slotY) : nullptr;
    if (!tile)
        return nullptr;
    const Ogre::Vector3 point = tile->convertPosition(Ogre::Terrain::WORLD_SPACE, pos, Ogre::Terrain::POINT_SPACE);
    x = static_cast<long>(point.x);
    y = static_cast<long>(point.y);
    return tile;
}

// x and y are set even when the result is false; LoadCloseTerrains and UnloadDistantTerrains count
// on that.
bool QuelmTerrain::ConvertWorldToTerrain(const Ogre::Vector3& pos, long& x, long& y) const {
    mTerrainGroup->convertWorldPositionToTerrainSlot(pos, &x, &y);
    return LegalTile(x, y);
}

bool QuelmTerrain::LegalTile(long x, long y) const {
    return x >= 0 && x < PIECES_WIDTH && y >= 0 && y < PIECES_HEIGHT;
}

void QuelmTerrain::LoadAllTerrains() {
    forEachSlot([this](long x, long y) {
        if (awaitsLoading(x, y))
            loadTile(x, y);
    });
    finishLoading();
}

// The definitions stay, so PositionChanged can load the tiles again, but from their files and
// without any pits.
void QuelmTerrain::UnloadAllTerrains() {
    waitUntilIdle();
    forEachSlot([this](long x, long y) { mTerrainGroup->unloadTerrain(x, y); });
}

void QuelmTerrain::UnloadDistantTerrains(const Ogre::Vector3& pos) {
    long slotX = 0, slotY = 0;
    ConvertWorldToTerrain(pos, slotX, slotY);
    waitUntilIdle();
    forEachSlot([&](long x, long y) {
        if (std::abs(x - slotX) > 1 && std::abs(y - slotY) > 1)
            mTerrainGroup->unloadTerrain(x, y);
    });
}

bool QuelmTerrain::GetTerrain(const Ogre::Vector3& pos, const CKiv::Size2dU& size, float* heights) {
    TerrainClipCache cache(this);
    cache.Create(pos, size);
    cache.CopyBlocks(heights, size.GetX());
    return true;
}

bool QuelmTerrain::ModifyTerrain(const Ogre::Vector3&, const CKiv::Size2dU&, float*) {
    return true;
}

int QuelmTerrain::CountBitsSet(unsigned long mask) {
    return static_cast<int>(std::bitset<32>(mask).count());
}
