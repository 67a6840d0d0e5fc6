#pragma once

#include "game/core/QuelmFrameListener.h"
#include "game/gui/QuelmGUI.h"
#include "tests/support/Wait.h"
#include "tests/support/game/GameTest.h"

#include <OgreTextureManager.h>

/// The started application on a black screen, with ways to open dialogs and to work them with the real devices.
class DialogTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        app.mFrameListener->showDebugOverlay(false);
    }

    /// Registers and enables a new dialog.
    template <class Dialog, class... Arguments>
    Dialog* open(Arguments... arguments) {
        auto* dialog = new Dialog(&app, arguments...);
        app.RegisterGUI(dialog);
        dialog->Enable();
        return dialog;
    }

    static QuickGUI::Sheet* shownSheet() { return QuelmGUI::mQuickGUIManager->getActiveSheet(); }

    Picture nextPicture() {
        renderFrames(2);
        return picture();
    }

    static int litPixels(const Picture& picture, const Area& area) {
        return picture.count(area, [](const Rgb& pixel) { return pixel.brightness() > 40; });
    }

    void renderUntil(const std::function<bool()>& condition) {
        ASSERT_TRUE(waitUntil([&] { return renderFrames() && condition(); }));
    }

    void resizeWindow(unsigned width, unsigned height) {
        display.resizeWindow(app.mWindow->getName(), width, height);
        renderUntil([&] { return app.mWindow->getWidth() == width && app.mWindow->getHeight() == height; });
    }

    /// The input library counts the position up from relative moves, and a new mouse takes its first one for a jump.
    void pointAt(const QuickGUI::Point& point) {
        const OIS::MouseState& mouse = app.mFrameListener->mMouse->getMouseState();
        renderUntil([&] {
            const int x = mouse.X.abs, y = mouse.Y.abs;
            const int right = std::clamp(int(point.x) - x, -90, 90), down = std::clamp(int(point.y) - y, -90, 90);
            if (right == 0 && down == 0)
                return true;
            display.xdotool("mousemove_relative -- " + std::to_string(right) + " " + std::to_string(down));
            renderFrames(2);
            return false;
        });
    }

    void setLeftButton(bool down) {
        display.xdotool(down ? "mousedown 1" : "mouseup 1");
        renderUntil([&] { return app.mFrameListener->mMouse->getMouseState().buttonDown(OIS::MB_Left) == down; });
    }

    void click(const QuickGUI::Point& point) {
        pointAt(point);
        setLeftButton(true);
        setLeftButton(false);
    }
    void click(const QuickGUI::Widget* widget) { click(widget->getScreenDimensions().center()); }
};
