/*
 * Computes cones on a worker thread and leaves placing them in the scene to the caller. The worker
 * first creates the pieces, then fills them one by one, and last sets a flag under the lock. The
 * geometry itself has no lock, so Show relies on the worker having ended.
 */
#include "game/core/GameThread.h"

#include "kits/procedural/ConeGenerator.h"

#include <OgreManualObject.h>
#include <OgreSceneManager.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

Ogre::Real randomCoordinate() {
    return Ogre::Real(std::rand() % 500 - 250);
}

Ogre::Radian randomAngle() {
    // From -3.1415 to 3.1414 radians, about half a turn either way.
    return Ogre::Radian(Ogre::Real(std::rand() % 62830 - 31415) / 10000.0f);
}

} // namespace

void GamePiece::makeHelmet() {
    // On the worker the pieces are new and `mop` is null, so this returns before touching the
    // scene.
    DestroyMop();
    mGeometry = Procedural::TriangleBuffer();
    Procedural::ConeGenerator(1, 1, 16, 1).addToTriangleBuffer(mGeometry);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void GamePiece::Show() {
    if (mop)
        mop->detachFromParent();
    else
        mop = mGeometry.transformToManualObject();

    Ogre::Vector3 location;
    location.z = randomCoordinate();
    location.y = randomCoordinate();
    location.x = randomCoordinate();
    helmet = mSceneMgr->getRootSceneNode()->createChildSceneNode(location);
    helmet->attachObject(mop);
    helmet->yaw(randomAngle());
    helmet->pitch(randomAngle());
    helmet->roll(randomAngle());
}

void GamePiece::DestroyMop() {
    if (!mop)
        return;
    mSceneMgr->destroyManualObject(mop);
    mSceneMgr->destroySceneNode(helmet);
    mop = nullptr;
    helmet = nullptr;
}

GameThread::~GameThread() {
    // Without this, join would wait for all the remaining pieces, each taking a millisecond or
    // more.
    m_Thread.interrupt();
    join();
}

void GameThread::start(int N) {
    m_Thread = boost::thread([this, N] { DoWork(N); });
}

void GameThread::DoWork(int) {
    for (auto& piece : m_pieces)
        piece = std::make_unique<GamePiece>(mSceneMgr);
    for (auto& piece : m_pieces) {
        // The standard library's sleep in makeHelmet does not notice a Boost interrupt, so it is
        // asked for here, before each piece. A stopped run leaves m_finished false.
        if (boost::this_thread::interruption_requested())
            return;
        piece->makeHelmet();
    }
    const std::lock_guard<GameThread> guard(*this);
    m_finished = true;
}

void GameThread::join() {
    // Lets the destructor call join again after the caller has.
    if (m_Thread.joinable())
        m_Thread.join();
}

void GameThread::Show() {
    for (auto& piece : m_pieces)
        piece->Show();
}
