/*
 * Checks which of an object's views hangs on its scene node as the camera moves. The fixture gives
 * one display a cube entity and six named impostors, track() hands it to the tracker, and
 * shownFrom() places the camera and reads the attached names back. An exact match therefore also
 * proves that the previous view was taken off.
 */
#include "game/world/UpClose.h"

#include "tests/support/engine/EngineTest.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>

namespace {

const Ogre::Vector3 Place(1000, 0, 0);

class UpCloseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto impostor = [&](char const* name) { return sceneMgr->createBillboardSet(name); };
        display.m_p_entity3d = sceneMgr->createEntity("entity", Ogre::SceneManager::PT_CUBE);
        display.m_p_2d_front = impostor("front");
        display.SetTopAndBottom(impostor("top"), impostor("bottom"))
            .SetSidesAndRear(impostor("left"), impostor("right"), impostor("rear"));
        node = sceneMgr->getRootSceneNode()->createChildSceneNode(Place);
    }

    // The tracked object lives only for this call, whereas the display belongs to the fixture and
    // can still be changed by a test afterwards.
    void track(char const* name, char const* group) {
        const Tracked_Object object(name, group, node, &display);
        tracker.AddTrackedObject(&object);
    }

    /// The names of what hangs on the node once the camera stands at this offset from it.
    std::string shownFrom(const Ogre::Vector3& offset, bool force = false) {
        tracker.RefreshScene(Place + offset, force);
        std::string names;
        for (const Ogre::MovableObject* object : node->getAttachedObjects())
            names += object->getName();
        return names;
    }

    Display_Object display;
    Ogre::SceneNode* node = nullptr;
    Object_Tracker tracker;
};

TEST_F(UpCloseTest, ShowsTheOneViewThatFitsTheCamera) {
    track("oak", "wood");
    // Below 100 units the entity shows, and from exactly 100 an impostor. The walk goes on with
    // one node, so the order matters. At x = -490 against z = 500 the front still wins. The last
    // two rows show height being weighed against z even when x is far larger: 2 over 1 gives the
    // top, 0 against 0 the bottom.
    const std::pair<Ogre::Vector3, char const*> walk[] = {
        {{0, 0, 100}, "front"},     {{0, 0, 99.99f}, "entity"}, {{-50, 0, -50}, "entity"}, {{0, 0, -500}, "rear"},
        {{600, 0, 500}, "left"},    {{-600, 0, 500}, "right"},  {{-490, 0, 500}, "front"}, {{0, 600, 500}, "top"},
        {{0, -600, 500}, "bottom"}, {{900, 2, 1}, "top"},       {{900, 0, 0}, "bottom"},
    };
    for (const auto& [offset, view] : walk)
        EXPECT_EQ(shownFrom(offset), view) << offset;
}

TEST_F(UpCloseTest, ASideWithoutAnImpostorShowsNothing) {
    display.m_p_2d_rear = nullptr;
    track("oak", "wood");
    EXPECT_EQ(shownFrom({0, 0, 200}), "front");
    // The missing rear is not replaced by another view, and the front has to be gone.
    EXPECT_EQ(shownFrom({0, 0, -200}), "");
    EXPECT_EQ(shownFrom({0, 0, -20}), "entity");
}

TEST_F(UpCloseTest, ACameraThatStandsStillChangesNothingButSeesNewObjects) {
    EXPECT_EQ(shownFrom({0, 0, 200}), "");
    track("oak", "wood");
    EXPECT_EQ(shownFrom({0, 0, 200}), "front");

    display.m_trigger_distance = 300;
    // A new trigger distance has no effect while the camera stands still, even when forced. One
    // unit further on, 201 is under 300 and the entity appears.
    EXPECT_EQ(shownFrom({0, 0, 200}, true), "front");
    EXPECT_EQ(shownFrom({0, 0, 201}), "entity");
}

TEST_F(UpCloseTest, GroupsAndNamesMatchWhole) {
    // "cave2" and "cav" are one character longer and shorter than the group removed. The three
    // matches include two neighbours and the last entry, and the survivors have to close up in
    // their old order.
    track("a", "cave");
    track("b", "cave");
    track("c", "cave2");
    track("d", "cav");
    track("e", "cave");
    tracker.RemoveGroup("cave");

    EXPECT_EQ(tracker.m_objs.GetCount(), 2u);
    EXPECT_EQ(tracker.LocateTrackedObject("c"), tracker.m_objs.GetAt(0));
    EXPECT_EQ(tracker.LocateTrackedObject("d"), tracker.m_objs.GetAt(1));
    EXPECT_EQ(tracker.LocateTrackedObject("cd"), nullptr);
}

} // namespace
