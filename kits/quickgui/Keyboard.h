#pragma once

#include <bitset>

namespace QuickGUI {

/// A PC scan code, as OIS reports it. Only the keys that the kit acts on by name are listed.
enum KeyCode : unsigned {
    KC_BACK = 0x0E,
    KC_LCONTROL = 0x1D,
    KC_LSHIFT = 0x2A,
    KC_RSHIFT = 0x36,
    KC_CAPITAL = 0x3A,
    KC_RCONTROL = 0x9D,
    KC_HOME = 0xC7,
    KC_LEFT = 0xCB,
    KC_RIGHT = 0xCD,
    KC_END = 0xCF,
    KC_DELETE = 0xD3,
};

/// Follows the modifier keys and turns key codes into the characters of a US keyboard.
class Keyboard {
public:
    /// Returns the character that the key types, or 0.
    char press(KeyCode key);
    void release(KeyCode key);
    void releaseAll() { mHeld.reset(); }

private:
    std::bitset<256> mHeld;
    bool mCapsLock = false;
};

} // namespace QuickGUI
