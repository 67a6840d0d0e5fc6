/*
 * Runs the media generator as a separate program and examines what it leaves in a folder. Two runs
 * are compared byte by byte, and blocked output paths have to show in the exit status. The
 * heightmap tests load the tiles through the engine instead, from its resource group.
 */
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/EngineTest.h"

#include <OgreImage.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

std::optional<int> makeMedia(const fs::path& folder) {
    // The variable is removed in the child only, so the tests keep their display. A run that never
    // ends gives no status, which equals neither 0 nor 1.
    return Process({QUELM_MAKEMEDIA, folder.string()}, [] { unsetenv("DISPLAY"); }).wait();
}

TEST(MakeMedia, WritesTheSameFilesOnEveryRunWithoutADisplay) {
    const TempFolder first, second;
    ASSERT_EQ(makeMedia(first.path()), 0);
    ASSERT_EQ(makeMedia(second.path()), 0);

    // A missing file reads as empty, so this also proves that the run wrote something before the
    // loop compares files.
    ASSERT_NE(first.read("meshes/Sinbad.mesh"), "");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(first.path())) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = fs::relative(entry, first.path());
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its binary
        // content.
        EXPECT_TRUE(first.read(name) == second.read(name)) << name;
    }
}

TEST(MakeMedia, FailsWhenAFileCannotBeWritten) {
    for (char const* name : {"heightmaps/terragen_00000000.jpg", "music/chime.ogg", "meshes/Sinbad.mesh"}) {
        const TempFolder media;
        // A folder that already has the file's name makes opening it for writing fail.
        fs::create_directories(media.path() / name);
        EXPECT_EQ(makeMedia(media.path()), 1) << name;
    }
}

class Heightmaps : public EngineTest {
protected:
    static Ogre::Image tile(int column, int row) {
        // Indices wrap at two, so the tiles repeat: tile(2, 0) is terragen_00000000.jpg again, the
        // eastern neighbour of column 1.
        const std::string name = "terragen_000" + std::to_string(column % 2) + "000" + std::to_string(row % 2) + ".jpg";
        return Ogre::Image().load(name, "Heightmaps");
    }
};

TEST_F(Heightmaps, JoinExactlyAfterCompression) {
    constexpr int Last = 256;
    for (int column : {0, 1}) {
        for (int row : {0, 1}) {
            const Ogre::Image here = tile(column, row), east = tile(column + 1, row), north = tile(column, row + 1);
            ASSERT_EQ(here.getWidth(), Last + 1u);
            ASSERT_EQ(here.getHeight(), Last + 1u);
            for (int along = 0; along <= Last; ++along) {
                SCOPED_TRACE(testing::Message() << "tile " << column << ", " << row << " at " << along);
                ASSERT_EQ(here.getColourAt(Last, along, 0).r, east.getColourAt(0, along, 0).r);
                // Row 0 is the north edge of an image, so it meets the last row of the tile to the
                // north.
                ASSERT_EQ(here.getColourAt(along, 0, 0).r, north.getColourAt(along, Last, 0).r);
            }
        }
    }
}

} // namespace
