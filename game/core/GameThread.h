#pragma once

#include "kits/procedural/TriangleBuffer.h"

#include <OgrePrerequisites.h>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread_only.hpp>

#include <array>
#include <memory>

/// One small cone. Its geometry can be computed on any thread; only the main thread may show it.
/// What it has put into the scene stays there when the piece is deleted.
class GamePiece {
public:
    explicit GamePiece(Ogre::SceneManager* sceneMgr) : mSceneMgr(sceneMgr) {}

    /// Computes the cone, taking at least a millisecond.
    void makeHelmet();
    /// Puts the cone into the scene, at a random place around the origin and turned at random.
    void Show();
    /// Takes the cone out of the scene again, if it was shown.
    void DestroyMop();

    Ogre::SceneNode* helmet = nullptr;
    Ogre::ManualObject* mop = nullptr;

private:
    Ogre::SceneManager* mSceneMgr;
    Procedural::TriangleBuffer mGeometry;
};

/// Computes a thousand pieces on a worker thread. The main thread polls m_finished under the lock, then joins the
/// worker and shows the pieces.
class GameThread {
public:
    explicit GameThread(Ogre::SceneManager* sceneMgr) : mSceneMgr(sceneMgr) {}
    /// Stops a worker that is still running and waits for it.
    ~GameThread();

    /// Starts the worker. N has no effect, here and in DoWork.
    void start(int N);
    void DoWork(int N);
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    void join();
    /// Main thread only, after join.
    void Show();

    bool m_finished = false; ///< Read and written only under the lock.

private:
    std::array<std::unique_ptr<GamePiece>, 1000> m_pieces;
    Ogre::SceneManager* mSceneMgr;
    boost::thread m_Thread;
    boost::mutex m_mutex;
};
