/*
 * Fills a media folder with generated files: it starts just enough of Ogre, makes the subfolders
 * and runs one maker after another. The engine lives until the last maker is done. A standard
 * exception on the way ends the run with a message and exit code 1.
 */
#include "tools/Media.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <iostream>

namespace {

/// As much of the engine as its serializers and codecs need: no render system, no window and no log file.
class HeadlessEngine {
public:
    HeadlessEngine() {
        // Must come before Root, which sets up a log manager of its own if it finds none.
        mLogs.createLog("makemedia", true, false, true);
        mRoot = std::make_unique<Ogre::Root>("", "", "");
        mRoot->loadPlugin(QUELM_PLUGIN_DIR "/Codec_FreeImage");
    }

private:
    // Members are destroyed in reverse, so Root goes while the managers above it still exist.
    Ogre::LogManager mLogs;
    Ogre::DefaultHardwareBufferManager mBuffers;
    std::unique_ptr<Ogre::Root> mRoot;
};

Folder subfolder(const Folder& media, char const* name) {
    // Accepts a folder that already exists.
    std::filesystem::create_directories(media / name);
    return media / name;
}

void makeMedia(const Folder& media) {
    const HeadlessEngine engine;
    const Folder meshes = subfolder(media, "meshes");
    const Folder textures = subfolder(media, "textures");

    makeHeightmaps(subfolder(media, "heightmaps"));
    makeTextures(textures);
    makeMusic(subfolder(media, "music"));
    makeFigure(meshes);
    makePlants(meshes);
    makeBuildings(meshes, textures);
    makeDungeons(meshes);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: makemedia <media folder>\n";
        return 2;
    }
    try {
        makeMedia(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "makemedia: " << error.what() << '\n';
        return 1;
    }
}
