#include "game/core/QuelmApplication.h"

#include "game/core/Log.h"
#include "game/core/QuelmCamera.h"
#include "game/core/QuelmFrameListener.h"
#include "game/effects/CollisionTools.h"
#include "game/gui/QuelmGUI.h"
#include "kits/ogreal/OgreAL.h"
#include "kits/quickgui/QuickGUI.h"

#include <OgreBitesConfigDialog.h>
#include <OgreCamera.h>
#include <OgreConfigFile.h>
#include <OgreOverlaySystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <stdexcept>
#include <utility>

namespace {

// Not left to the root's constructor. That passes over a missing file, and when a plug-in throws, as the render system
// does without a display, it unloads the plug-in from under its own exception.
void loadPlugins(Ogre::Root& root, const std::string& fileName) {
    Ogre::ConfigFile file;
    file.load(fileName);
    const std::string folder = file.getSetting("PluginFolder", "", ".");
    for (const std::string& plugin : file.getMultiSetting("Plugin"))
        root.loadPlugin(folder + "/" + plugin);
    if (root.getAvailableRenderers().empty())
        throw std::runtime_error(fileName + " names no render system");
}

// Reads the engine's configuration format line by line: Ogre::ConfigFile would sort the groups and the archive types,
// and the order decides which of two files of one name is found.
void addResourceLocations(const std::string& fileName) {
    constexpr char Separators[] = "\t:=";
    const Ogre::DataStreamPtr file = Ogre::Root::openFileStream(fileName);
    std::string group = Ogre::RGN_DEFAULT;
    while (!file->eof()) {
        const std::string line = file->getLine();
        if (line.empty() || line.front() == '#' || line.front() == '@')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            continue;
        }
        Ogre::StringVector setting = Ogre::StringUtil::split(line, Separators, 1);
        if (setting.size() < 2)
            continue;
        for (std::string& word : setting)
            Ogre::StringUtil::trim(word);
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(setting[1], setting[0], group);
    }
}

// The root's destructor shuts the engine down once more, and an exception from there ends the program. So after a
// failed shutdown, the second try is made here, where its error can be caught; it has been reported already.
bool engineShutsDownAgain(Ogre::Root& root) {
    try {
        root.shutdown();
        return true;
    } catch (...) {
        return false;
    }
}

// An engine that can't shut down can't be deleted either. It is kept here, with all it holds, until the process ends.
// The engine's root is a singleton, so there is never more than one.
Ogre::Root* keptEngine = nullptr;

void keepToTheEnd(std::unique_ptr<Ogre::Root> root) {
    keptEngine = root.release();
}

} // namespace

QuelmApplication::QuelmApplication() : mConfigPath(mResourcePath), m_GUIs(16, 1) {
    InitGUI();
}

QuelmApplication::~QuelmApplication() = default;

bool QuelmApplication::frameRenderingQueued(const Ogre::FrameEvent&, bool) {
    return !mShutDown;
}

void QuelmApplication::go() {
    if (!setup())
        return;
    mRoot->startRendering();
    destroyScene();
}

bool QuelmApplication::setup() {
    createRoot();
    setupResources();
    if (!configure())
        return false;

    chooseSceneManager();
    mCamera = mSceneMgr->createCamera("SimpleCamera");
    mQuelmCamera = std::make_unique<QuelmCamera>(mCamera, false);
    createViewports();

    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
    createResourceListener();
    loadResources();

    InitializeGUISystem();
    createFrameListener();
    createScene();
    return true;
}

void QuelmApplication::createRoot() {
    mRoot = std::make_unique<Ogre::Root>("", mConfigPath + "ogre.cfg", mResourcePath + "Ogre.log");
    loadPlugins(*mRoot, mResourcePath + "plugins.cfg");
    mOverlaySystem = std::make_unique<Ogre::OverlaySystem>();
}

bool QuelmApplication::configure() {
    if (!mRoot->restoreConfig() && !mRoot->showConfigDialog(OgreBites::getNativeConfigDialog()))
        return false;
    mWindow = mRoot->initialise(true, "OGRE Render Window");
    return true;
}

void QuelmApplication::chooseSceneManager() {
    mSceneMgr = mRoot->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "ExampleSMInstance");
    mSceneMgr->addRenderQueueListener(mOverlaySystem.get());
}

void QuelmApplication::createFrameListener() {
    mFrameListener = std::make_unique<QuelmFrameListener>(this, mWindow, mCamera, false, false, false);
    mFrameListener->showDebugOverlay(true);
    mRoot->addFrameListener(mFrameListener.get());
}

void QuelmApplication::createViewports() {
    m_ViewPort = mWindow->addViewport(mCamera);
    m_ViewPort->setBackgroundColour(Ogre::ColourValue::Black);
    mCamera->setAspectRatio(Ogre::Real(m_ViewPort->getActualWidth()) / Ogre::Real(m_ViewPort->getActualHeight()));
    mCamera->setAutoAspectRatio(true);
}

void QuelmApplication::setupResources() {
    addResourceLocations(mResourcePath + "resources.cfg");
    logMessage("RegISter QUICKGUI");
    QuickGUI::registerScriptReader();
}

void QuelmApplication::loadResources() {
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}

void QuelmApplication::InitializeGUISystem() {
    logMessage("*** Creating QuickGUI ***");
    mGUIRoot = std::make_unique<QuickGUI::Root>();
    QuickGUI::SkinTypeManager::getSingleton().loadTypes();
}

void QuelmApplication::shutdown() {
    destroyScene();
    closeDialogs();
    mGUIRoot.reset();
    releaseInput();
    mp_CollisionTools.reset();
    mQuelmCamera.reset();
    soundManager.reset();
    releaseEngine();
}

void QuelmApplication::closeDialogs() {
    while (QuelmGUI* gui = m_GUIs.GetAt(0)) {
        // The dialog goes even when its sheet can't: it must not outlive the GUI kit.
        struct RemoveFirst {
            CKiv::Array<QuelmGUI>& dialogs;
            ~RemoveFirst() { dialogs.RemoveAt(0); }
        } removeFirst{m_GUIs};
        gui->Disable();
    }
}

void QuelmApplication::releaseInput() {
    if (!mFrameListener)
        return;
    const std::unique_ptr<QuelmFrameListener> listener = std::move(mFrameListener);
    mRoot->removeFrameListener(listener.get());
    listener->windowClosed(mWindow);
}

void QuelmApplication::releaseEngine() {
    if (mSceneMgr)
        mSceneMgr->removeRenderQueueListener(mOverlaySystem.get());
    mSceneMgr = nullptr;
    mWindow = nullptr;
    mCamera = nullptr;
    m_ViewPort = nullptr;
    mp_cameraNode = mp_parentNode = SelfNode = nullptr;
    mOverlaySystem.reset();
    if (!mRoot)
        return;
    // Deleted only once the error has been handled: an exception from a plug-in can't outlive the plug-in.
    if (!std::exchange(mEngineShutDownTried, true))
        mRoot->shutdown();
    else if (!engineShutsDownAgain(*mRoot)) {
        keepToTheEnd(std::move(mRoot));
        return;
    }
    mRoot.reset();
}

void QuelmApplication::RegisterGUI(QuelmGUI* pGUI) {
    if (m_GUIs.AddDirect(pGUI))
        return;
    delete pGUI;
    throw std::bad_alloc();
}

bool QuelmApplication::GuiRegistered(std::string name) {
    for (unsigned long cursor = m_GUIs.StartIteration(); const QuelmGUI* gui = m_GUIs.GetNext(cursor);)
        if (gui->mName == name)
            return true;
    return false;
}
