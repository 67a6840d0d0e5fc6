#pragma once

#include <OgreOverlayElementFactory.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <string>

/// A text area that can measure its caption.
class QuelmTextAreaOverlayElement : public Ogre::TextAreaOverlayElement {
public:
    explicit QuelmTextAreaOverlayElement(const std::string& name) : TextAreaOverlayElement(name) {}

    const std::string& getTypeName() const override;

    /// How far the caption reaches to the right of and below the element's position, in pixels when those are its
    /// metrics. False, with nothing written, when the element has no font.
    bool CalculateSize(int* width, int* height);
};

/// Lets the overlay manager, which owns the factory, create elements of the type "QuelmTextArea".
class QuelmTextAreaOverlayElementFactory : public Ogre::OverlayElementFactory {
public:
    ~QuelmTextAreaOverlayElementFactory() override;

    Ogre::OverlayElement* createOverlayElement(const std::string& instanceName) override;
    const std::string& getTypeName() const override;
};

/// A box of dark text on white, drawn over the scene and sized to fit. All boxes share the overlay "GUI_OVERLAY".
/// The overlay manager owns their elements, so a box stays on screen until the engine ends.
class OgreText {
public:
    OgreText();

    /// In pixels. The box takes its new size with the next text.
    void setTextHeight(int height);
    void setPos(int x, int y);
    void setCol(float r, float g, float b, float a);
    /// Does nothing when the box already shows this text at the present height.
    void setText(char const* text);

private:
    friend class QuelmTextAreaOverlayElementFactory;

    void createPanel();

    static int init;      ///< The number of boxes made so far.
    static bool initfact; ///< The overlay manager has the factory.

    int m_CharHeight = 0;
    int m_ShownHeight = -1; ///< The height the present caption was laid out with; -1 before the first.
    int m_Padding = 0;
    Ogre::OverlayManager* olm;
    Ogre::OverlayContainer* panel = nullptr;
    Ogre::Overlay* overlay = nullptr;
    QuelmTextAreaOverlayElement* textArea = nullptr;
    std::string szElement;
    std::string szPanel;
};
