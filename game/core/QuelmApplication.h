#pragma once

#include "game/core/QuelmRenderer.h"
#include "kivcore/CKiv_Array.h"

class QuelmGUI;
namespace QuickGUI {
class Root;
}

/// Starts the engine from the configuration files in the working folder, runs the render loop and owns the dialogs.
/// A derived class supplies the scene. Failures arrive as exceptions; the object can be destroyed after any of them.
class QuelmApplication : public QuelmRenderer {
public:
    QuelmApplication();
    ~QuelmApplication() override;

    bool frameRenderingQueued(const Ogre::FrameEvent& evt, bool bExiting) override;

    /// Sets up, renders until a frame listener ends the loop, and destroys the scene.
    virtual void go();
    /// False only when the player cancelled the configuration dialog.
    virtual bool setup();
    /// Opens the window with the saved configuration, or asks for one; false when that is cancelled.
    virtual bool configure();
    virtual void chooseSceneManager();
    virtual void createFrameListener();
    virtual void createScene() = 0;
    /// Does nothing here.
    virtual void destroyScene() {}
    virtual void createViewports();
    /// Adds the resource locations of "resources.cfg".
    virtual void setupResources();
    /// Does nothing here.
    virtual void createResourceListener() {}
    virtual void loadResources();

    /// Takes down in order what setup made: the scene, the dialogs, the GUI kit, the input, the collision tools, the
    /// sound and the engine. A step that throws is left behind: the next call goes on after it. The engine's shutdown
    /// alone is tried once more, quietly, before the engine is deleted, because deleting it tries that again anyway;
    /// when it fails again, the engine is not deleted but kept until the process ends. The destructor then finds
    /// nothing left to do.
    void shutdown();
    bool IsShutDown() const { return !mRoot; }

    /// Does nothing: the GUI kit can only start once the resources are loaded, in InitializeGUISystem.
    void InitGUI() {}
    void InitializeGUISystem();
    /// Takes ownership of the dialog.
    void RegisterGUI(QuelmGUI* pGUI);
    bool GuiRegistered(std::string name);

    std::string mResourcePath; ///< Prefix of "plugins.cfg", "resources.cfg" and "Ogre.log".
    std::string mConfigPath;   ///< Prefix of "ogre.cfg".
    bool mShutDown = false;
    Ogre::Viewport* m_ViewPort = nullptr;

private:
    void createRoot();
    void closeDialogs();
    void releaseInput();
    void releaseEngine();

    std::unique_ptr<QuickGUI::Root> mGUIRoot; // Outlives the dialogs below.
    bool mEngineShutDownTried = false;

public:
    CKiv::Array<QuelmGUI> m_GUIs; ///< The dialogs, in the order of registration.
};
