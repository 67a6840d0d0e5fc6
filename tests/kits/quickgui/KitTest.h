/*
 * Gives the QuickGUI tests a running kit with one active sheet, short ways to create widgets and
 * inject input, and a counter for events. The constructor prepares the skin script and its reader
 * before EngineTest::SetUp() runs; SetUp() then builds the kit, the manager and the sheet on the
 * engine's viewport. Tests usually create widgets, act through press(), release(), click() or
 * type(), and judge the result by nextPicture().
 */
#pragma once

#include "kits/quickgui/QuickGUI.h"
#include "tests/support/engine/EngineTest.h"

#include <OISKeyboard.h>

/// Counts the events it is registered for.
struct Counter {
    void count(const QuickGUI::EventArgs&) { ++calls; }

    int calls = 0;
};

/// The kit on the real engine, showing one empty sheet without a cursor. Beside the game's skin types there are the
/// plain ones "red" and "green" for panels and lists.
class KitTest : public EngineTest {
protected:
    KitTest() {
        // The border and sparkle lines are unreadable on purpose; a drawing test expects them in
        // the log.
        folder.write("kit/plain.skinTypes", "[Panel/red]\nbackground = 1 0 0 1\n"
                                            "[List/green]\nbackground = 0 1 0 1\nborder = thick\nsparkle = 1 1 1 1\n");
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation("kit", "FileSystem");
        QuickGUI::registerScriptReader();
    }

    void SetUp() override {
        EngineTest::SetUp();
        // Comes first because the kit's singletons exist only as long as its root does.
        kit = std::make_unique<QuickGUI::Root>();
        kit->setDefaultFontName("micross.12");
        QuickGUI::SkinTypeManager::getSingleton().loadTypes();
        manager = kit->createGUIManager({viewport, sceneMgr, false, {}});
        sheet = createSheet(false);
        manager->setActiveSheet(sheet);
    }

    static QuickGUI::Sheet* createSheet(bool cursorVisible) {
        auto desc = at<QuickGUI::SheetDesc>({0, 0, 800, 600});
        // The same name for each sheet, so tests with two of them also show that names may repeat.
        desc.name = "Sheet";
        desc.cursorVisible = cursorVisible;
        return QuickGUI::SheetManager::getSingleton().createSheet(&desc);
    }

    template <class Desc>
    static Desc at(const QuickGUI::Rect& dimensions) {
        // All but the dimensions keeps its default. The type cannot be deduced, so callers must
        // name it.
        Desc desc;
        desc.dimensions = dimensions;
        return desc;
    }

    static QuickGUI::Panel* createRedPanel(QuickGUI::Container* parent, const QuickGUI::Rect& dimensions) {
        auto desc = at<QuickGUI::PanelDesc>(dimensions);
        // Pressing on such a panel and moving the pointer drags it along, unless it is disabled.
        desc.draggable = true;
        QuickGUI::Panel* panel = parent->createPanel(&desc);
        panel->setSkinType("red");
        return panel;
    }

    void press(int x, int y) {
        manager->injectMousePosition(x, y);
        manager->injectMouseButtonDown(QuickGUI::MB_Left);
    }
    void release(int x, int y) {
        // Moves before letting go, so a place other than that of the press makes it a drag.
        manager->injectMousePosition(x, y);
        manager->injectMouseButtonUp(QuickGUI::MB_Left);
    }
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    void type(std::initializer_list<OIS::KeyCode> keys) {
        for (const OIS::KeyCode key : keys) {
            // The cast relies on both libraries numbering their keys alike.
            manager->injectKeyDown(static_cast<QuickGUI::KeyCode>(key));
            manager->injectKeyUp(static_cast<QuickGUI::KeyCode>(key));
        }
    }

    Picture nextPicture() {
        renderFrames(2);
        return picture();
    }

    std::unique_ptr<QuickGUI::Root> kit;
    // Not owned here: this pointer and the next must not be used once the kit is reset.
    QuickGUI::GUIManager* manager = nullptr;
    QuickGUI::Sheet* sheet = nullptr;
};
