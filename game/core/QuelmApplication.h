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

    std::unique_ptr<QuickGUI::Root> mGUIRoot; // Outlives the dialogs below.

public:
    CKiv::Array<QuelmGUI> m_GUIs; ///< The dialogs, in the order of registration.
};
