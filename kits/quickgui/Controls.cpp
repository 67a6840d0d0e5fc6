/*
 * Draws the simple widgets on top of what `Widget::paint` draws for them. Text widgets lay out
 * their text anew at each paint, so `setText` has only to store it and call `onTextSet`, where a
 * label may resize itself. Subclasses shift the text through `textIndent`. Check boxes change
 * state on a click and tell their listeners, while images look up their texture once, when they
 * are made.
 */
#include "kits/quickgui/Controls.h"

#include "kits/quickgui/Canvas.h"

#include <OgreLogManager.h>
#include <OgreTextureManager.h>

namespace QuickGUI {
namespace {

/// Left undrawn around a label, so that one in the corner of a panel or list spares its border.
constexpr float LabelMargin = 1;
// Keeps the text clear of the label's own border, on top of the margin.
constexpr float LabelIndent = 1;

Size sizeAround(const Text& text) {
    const Size size = TextLayout(text).size;
    // Must match what `Label::paint` takes away: a text of 50 by 12 gets a label of 54 by 14,
    // which leaves 52 by 12 inside the margin and 50 between the indents.
    return {size.width + 2 * (LabelMargin + LabelIndent), size.height + 2 * LabelMargin};
}

LabelDesc withSize(LabelDesc desc) {
    if (desc.dimensions.isEmpty())
        desc.dimensions.size = sizeAround(desc.text);
    return desc;
}

Ogre::TexturePtr findTexture(const std::string& name) {
    auto& textures = Ogre::TextureManager::getSingleton();
    // A texture that is already known wins over a file, which also finds those made at run time.
    if (Ogre::TexturePtr texture = textures.getByName(name, Ogre::RGN_AUTODETECT))
        return texture;

    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!name.empty() && groups.resourceExistsInAnyGroup(name)) {
        // The engine's own words would not say which image it was.
        try {
            return textures.load(name, groups.findGroupContainingResource(name), Ogre::TEX_TYPE_2D, 0);
        } catch (const Ogre::Exception& error) {
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                        "The image " + name + " can't be read: " + error.getDescription());
        }
    }

    // An image that is not there is no error: the widget then draws only its background.
    Ogre::LogManager::getSingleton().logWarning("QuickGUI: there is no image named " + name);
    return nullptr;
}

} // namespace

TextWidget::TextWidget(char const* kind, const WidgetDesc& desc, const Text& text) : Widget(kind, desc), mText(text) {}

void TextWidget::setText(const Ogre::UTFString& text, const std::string& fontName, const Ogre::ColourValue& colour) {
    mText = {text, fontName, colour};
    onTextSet();
}

float TextWidget::textIndent(const TextLayout& layout) const {
    // Negative if the text is wider than the widget: 120 in 100 gives -10, so both ends are cut
    // alike.
    return (getWidth() - layout.size.width) / 2;
}

void TextWidget::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    Widget::paint(canvas, area, skin);

    const TextLayout layout(mText);
    const Point topLeft = area.position + Point(textIndent(layout), (area.size.height - layout.size.height) / 2);
    // A visible border takes one pixel on each side, which the text must not cover.
    canvas.clip = skin.border.a > 0 ? area.inset(1) : area;
    canvas.text(topLeft, layout, mText.colour);
    // This removes the clip altogether and does not bring back one that was set before.
    canvas.clip.reset();
}

// The size is tested in the description as it was passed in; in the copy from `withSize` it has
// been filled in.
Label::Label(const LabelDesc& desc)
    : TextWidget("Label", withSize(desc), desc.text), mFitsText(desc.dimensions.isEmpty()) {}

void Label::onTextSet() {
    // A label that was given a size keeps it, whatever the text.
    if (mFitsText)
        setSize(sizeAround(mText));
}

float Label::textIndent(const TextLayout&) const {
    return LabelIndent;
}

void Label::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    TextWidget::paint(canvas, area.inset(LabelMargin), skin);
}

void CheckBox::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    Widget::paint(canvas, area, skin);
    if (!mChecked)
        return;
    // Takes fractions of the box, so the tick grows with it: in a box of 20 by 20, (0.42, 0.58) is
    // 8.4 across and 11.6 down.
    const auto at = [&](float x, float y) { return area.position + Point(x * area.size.width, y * area.size.height); };
    canvas.quad({at(0.19f, 0.55f), at(0.29f, 0.45f), at(0.42f, 0.58f), at(0.42f, 0.78f)}, skin.accent);
    // The two strokes meet along the edge at 0.42 without overlapping, so a translucent accent
    // stays even.
    canvas.quad({at(0.42f, 0.58f), at(0.73f, 0.25f), at(0.83f, 0.35f), at(0.42f, 0.78f)}, skin.accent);
}

void CheckBox::onClick() {
    // Changed before the event, so that handlers find the new state.
    mChecked = !mChecked;
    fire(mCheckBoxEvents, CHECKBOX_EVENT_CHECK_CHANGED);
}

Image::Image(const ImageDesc& desc)
    : Widget("Image", desc), mTexture(findTexture(desc.imageName)), mRotationDegrees(desc.rotationDegrees),
      mDrawBackgroundLast(desc.drawBackgroundLast) {}

void Image::paint(Canvas& canvas, const Rect& area, const SkinType& skin) const {
    if (!mDrawBackgroundLast)
        Widget::paint(canvas, area, skin);
    if (mTexture)
        canvas.image(area, mTexture, mRotationDegrees);
    // Drawn last, the background lies over the image and can tint it or cover its edges.
    if (mDrawBackgroundLast)
        Widget::paint(canvas, area, skin);
}

} // namespace QuickGUI
