#include "kits/quickgui/Keyboard.h"

#include <string_view>

namespace QuickGUI {
namespace {

/// Keys with consecutive codes.
struct KeyRow {
    unsigned firstCode;
    std::string_view plain;
    std::string_view shifted;
};

constexpr KeyRow KeyRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x37, "*", "*"},
    {0x39, " ", " "},
    {0x47, "789-456+1230.", "789-456+1230."},
    {0xB5, "/", "/"},
};

char characterOf(unsigned code, bool shift, bool capsLock) {
    for (const KeyRow& row : KeyRows) {
        if (code < row.firstCode || code >= row.firstCode + row.plain.size())
            continue;
        const unsigned index = code - row.firstCode;
        const bool isLetter = row.plain[index] >= 'a' && row.plain[index] <= 'z';
        return shift != (capsLock && isLetter) ? row.shifted[index] : row.plain[index];
    }
    return 0;
}

} // namespace

char Keyboard::press(KeyCode key) {
    if (key >= mHeld.size())
        return 0;
    mHeld.set(key);
    if (key == KC_CAPITAL)
        mCapsLock = !mCapsLock;
    if (mHeld[KC_LCONTROL] || mHeld[KC_RCONTROL])
        return 0;
    return characterOf(key, mHeld[KC_LSHIFT] || mHeld[KC_RSHIFT], mCapsLock);
}

void Keyboard::release(KeyCode key) {
    if (key < mHeld.size())
        mHeld.reset(key);
}

} // namespace QuickGUI
