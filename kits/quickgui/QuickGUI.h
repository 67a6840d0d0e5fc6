#pragma once

/// A small widget kit drawn over an OGRE viewport.
///
/// Call registerScriptReader() before the resource groups are initialised. After that make one Root and have its
/// SkinTypeManager load the types. Widgets are made from descriptions on a Sheet; a GUIManager draws one sheet and
/// hands it the input that the program injects. Delete the Root before the engine. Main thread only.

#include "kits/quickgui/Controls.h"
#include "kits/quickgui/GUIManager.h"
#include "kits/quickgui/HScrollBar.h"
#include "kits/quickgui/List.h"
#include "kits/quickgui/Menu.h"
#include "kits/quickgui/Panel.h"
#include "kits/quickgui/Root.h"
#include "kits/quickgui/TextBox.h"
