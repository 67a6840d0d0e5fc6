#include "tests/playthrough/RunningGame.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Adds an option to those of a sanitizer that the environment already sets.
void addOption(const char* variable, const std::string& option) {
    const char* options = getenv(variable);
    setenv(variable, ((options ? options + std::string(":") : "") + option).c_str(), 1);
}

class WaysOut : public RunningGame {
protected:
    void expectFailureNaming(const std::string& trouble) {
        EXPECT_EQ(game->wait(), 1);
        const std::string errors = errorOutput();
        const std::size_t message = errors.find("quelmgame: ");
        ASSERT_NE(message, std::string::npos);
        EXPECT_THAT(errors.substr(message), AllOf(HasSubstr(trouble), Not(HasSubstr("Sanitizer"))));
    }
};

TEST_F(WaysOut, MissingFileIsNamedAndGivesStatusOne) {
    for (const fs::path name :
         {"plugins.cfg", "resources.cfg", "media/meshes/Sinbad.mesh", "media/heightmaps/terragen_00010001.jpg"}) {
        SCOPED_TRACE(name);
        fs::rename(gameFolder / name, folder.path() / "aside");
        start();
        expectFailureNaming(name.filename());
        fs::rename(folder.path() / "aside", gameFolder / name);
    }
}

TEST_F(WaysOut, BrokenFileIsNamedAndGivesStatusOne) {
    for (const fs::path name : {"media/textures/Reticle_Ballistic_45.png", "media/fonts/DejaVuSans.ttf"}) {
        SCOPED_TRACE(name);
        fs::copy_file(gameFolder / name, folder.path() / "whole");
        fs::resize_file(gameFolder / name, fs::file_size(gameFolder / name) / 2);
        start();
        expectFailureNaming(name.filename());
        fs::rename(folder.path() / "whole", gameFolder / name);
    }
}

TEST_F(WaysOut, MissingDisplayIsNamedAndGivesStatusOne) {
    start([] { unsetenv("DISPLAY"); });
    expectFailureNaming("display");
}

TEST_F(WaysOut, FailingEngineShutdownIsReportedOnceAndGivesStatusOne) {
    for (const std::string failures : {"once", "always"}) {
        SCOPED_TRACE(failures);
        // An engine that never shuts down never destroys its window's context, so the graphics driver never frees
        // what it made for it, and at the program's end the leak checker finds those blocks unreferenced. They are the
        // driver's (and its shader compiler's), so only they are left out, and only then.
        const std::string driverBlocks = folder.write("driver-blocks.supp", "leak:_dri.so\nleak:libLLVM\n");
        start([&] {
            setenv("LD_PRELOAD", QUELM_FAILING_SHUTDOWN, 1);
            setenv("QUELM_SHUTDOWN_FAILS", failures.c_str(), 1);
            // The shim comes before the sanitizers' runtime, which is fine for them.
            addOption("ASAN_OPTIONS", "verify_asan_link_order=0");
            if (failures == "always")
                addOption("LSAN_OPTIONS", "suppressions=" + driverBlocks);
        });
        ASSERT_TRUE(until([&] { return logged("main: EXIT CreateScene") && display.hasWindow(Title); }));
        display.closeWindow(Title);
        expectFailureNaming("the engine would not shut down");
        const std::string errors = errorOutput();
        EXPECT_EQ(errors.find("quelmgame: "), errors.rfind("quelmgame: ")) << errors;
        EXPECT_THAT(errors, Not(HasSubstr("terminate")));
        // After a single failure the engine's shutdown still runs.
        EXPECT_EQ(logged("*-*-* OGRE Shutdown") > 0, failures == "once");
    }
}

TEST_F(WaysOut, CancellingTheConfigurationDialogGivesStatusZero) {
    fs::remove(gameFolder / "ogre.cfg");
    start();
    ASSERT_TRUE(until([&] { return display.hasWindow("Rendering Settings"); }));
    // The dialog is centred on the screen. It may not be showing yet, so its Cancel button is clicked until it acts.
    EXPECT_TRUE(waitUntil([&] {
        display.xdotool("mousemove 762 643 click 1");
        return game->exitStatus().has_value();
    }));
    EXPECT_EQ(game->exitStatus(), 0);
    EXPECT_EQ(logged("Creating Scene"), 0);
}

TEST_F(WaysOut, CloseButtonGivesStatusZero) {
    ASSERT_TRUE(startAndWait());
    display.closeWindow(Title);
    EXPECT_EQ(game->wait(), 0);
}

} // namespace
