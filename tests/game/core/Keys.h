/*
 * Keys go through the X server like a user's, so a test can't assume that a press has arrived when
 * xdotool returns. The keyboard is therefore polled until it agrees, without rendering, so no game
 * time passes meanwhile.
 */
#pragma once

#include "game/core/QuelmFrameListener.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <map>

/// Presses and releases real keys, and returns once the game's keyboard has seen it.
inline void setKeys(QuelmFrameListener& listener, const std::vector<std::string>& keys, bool down) {
    // Maps X key names to OIS codes. A name that is missing here makes at() throw, so new keys
    // have to be added first.
    static const std::map<std::string, OIS::KeyCode> codes{
        {"a", OIS::KC_A},           {"d", OIS::KC_D},
        {"w", OIS::KC_W},           {"s", OIS::KC_S},
        {"f", OIS::KC_F},           {"t", OIS::KC_T},
        {"r", OIS::KC_R},           {"p", OIS::KC_P},
        {"h", OIS::KC_H},           {"i", OIS::KC_I},
        {"g", OIS::KC_G},           {"1", OIS::KC_1},
        {"3", OIS::KC_3},           {"4", OIS::KC_4},
        {"6", OIS::KC_6},           {"8", OIS::KC_8},
        {"Up", OIS::KC_UP},         {"Down", OIS::KC_DOWN},
        {"Left", OIS::KC_LEFT},     {"Right", OIS::KC_RIGHT},
        {"Prior", OIS::KC_PGUP},    {"Next", OIS::KC_PGDOWN},
        {"Print", OIS::KC_SYSRQ},   {"Shift_L", OIS::KC_LSHIFT},
        {"Escape", OIS::KC_ESCAPE}, {"Control_L", OIS::KC_LCONTROL},
    };
    for (const std::string& key : keys) {
        VirtualDisplay::get().xdotool((down ? "keydown " : "keyup ") + key);
        // A key that never arrives ends this function, and the keys after it are left alone.
        ASSERT_TRUE(waitUntil([&] {
            listener.captureKeyboard();
            return listener.mKeyboard->isKeyDown(codes.at(key)) == down;
        })) << key;
    }
}

/// Holds keys down for as long as it lives.
class HeldKeys {
public:
    HeldKeys(QuelmFrameListener& listener, std::vector<std::string> keys)
        : mListener(listener), mKeys(std::move(keys)) {
        setKeys(mListener, mKeys, true);
    }
    // Needs the listener and its keyboard, so both must outlive this object.
    ~HeldKeys() { setKeys(mListener, mKeys, false); }

private:
    QuelmFrameListener& mListener;
    std::vector<std::string> mKeys;
};
