#pragma once

#include "kits/quickgui/Geometry.h"
#include "kits/quickgui/Text.h"

#include <string>
#include <tuple>

namespace QuickGUI {

/// What a widget keeps its distance to when its parent's size changes. Keeping both distances stretches it.
enum HorizontalAnchor {
    ANCHOR_HORIZONTAL_CENTER = 1,
    ANCHOR_HORIZONTAL_LEFT = 2,
    ANCHOR_HORIZONTAL_RIGHT = 3,
    ANCHOR_HORIZONTAL_LEFT_RIGHT = 4,
};
enum VerticalAnchor {
    ANCHOR_VERTICAL_CENTER = 1,
    ANCHOR_VERTICAL_TOP = 2,
    ANCHOR_VERTICAL_BOTTOM = 3,
    ANCHOR_VERTICAL_TOP_BOTTOM = 4,
};

/// What every widget is made from. A widget copies its description, which can then serve for the next one.
struct WidgetDesc {
    /// Need not be unique.
    std::string name;
    /// Measured from the parent's top left corner.
    Rect dimensions;
    HorizontalAnchor horizontalAnchor = ANCHOR_HORIZONTAL_LEFT;
    VerticalAnchor verticalAnchor = ANCHOR_VERTICAL_TOP;
    bool visible = true;
    bool enabled = true;
    /// Multiplies the parent's opacity.
    float relativeOpacity = 1;
};

/// Gives the description `Kind` its default size and its way back to the defaults.
template <class Kind, int Width = 0, int Height = 0>
struct DescOf : WidgetDesc {
    DescOf() { dimensions.size = Size(Width, Height); }

    void resetToDefault() { static_cast<Kind&>(*this) = Kind(); }
};

struct SheetDesc : DescOf<SheetDesc, 800, 600> {
    bool cursorVisible = true;
};

struct PanelDesc : DescOf<PanelDesc, 100, 100> {
    bool draggable = false;
};

/// A label without a size takes that of its text.
struct LabelDesc : DescOf<LabelDesc> {
    Text text;
};

struct ButtonDesc : DescOf<ButtonDesc, 80, 25> {
    Text text;
};

struct CheckBoxDesc : DescOf<CheckBoxDesc, 20, 20> {
    bool checked = false;
};

struct ImageDesc : DescOf<ImageDesc, 50, 50> {
    /// A texture, or a picture file in any resource group.
    std::string imageName;
    /// Clockwise about the centre.
    float rotationDegrees = 0;
    /// Draws the skin over the picture, as a frame.
    bool drawBackgroundLast = false;
};

struct ListDesc : DescOf<ListDesc, 100, 100> {};

struct TextBoxDesc : DescOf<TextBoxDesc, 100, 25> {
    /// The first content, and the font and colour of what is typed.
    Text text;
};

struct HScrollBarDesc : DescOf<HScrollBarDesc, 150, 20> {
    float sliderPercentage = 0;
};

/// Holds one shared description of each kind. What is set in one stays until its next resetToDefault().
class DescManager {
public:
    static DescManager& getSingleton();

    template <class Kind>
    Kind* getDefault() {
        return &std::get<Kind>(mDescs);
    }

private:
    std::tuple<SheetDesc, PanelDesc, LabelDesc, ButtonDesc, CheckBoxDesc, ImageDesc, ListDesc, TextBoxDesc,
               HScrollBarDesc>
        mDescs;
};

} // namespace QuickGUI
