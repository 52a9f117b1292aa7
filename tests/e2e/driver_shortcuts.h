#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "driver_process.h"

// The program's two shortcuts and Ctrl+Alt+Delete pressed as a user presses them, each until
// the program's record (driver_requests.h) shows that the program was given the press: its
// thread took the hotkey, or its keyboard hook was called for the key's release with the other
// keys down, as it is where another program holds the shortcut and for Ctrl+Alt+Delete.
// A failure tells what the record shows since the press.
[[nodiscard]] testing::AssertionResult pressScaleHotkey(
    const StartedProcess& pixelfold);                              // Alt+F11
[[nodiscard]] testing::AssertionResult pressDelayedScalingHotkey(  // Ctrl+Alt+F11
    const StartedProcess& pixelfold);
// With a letter pressed under the three, which the keyboard hook sees released.
[[nodiscard]] testing::AssertionResult pressCtrlAltDelete(const StartedProcess& pixelfold);
// Any chord of held keys and a key, once the program has its keyboard hook, until the hook was
// called for the key's release with exactly those of Alt, Ctrl and Delete down that are held.
[[nodiscard]] testing::AssertionResult pressChordSeenByKeyboardHook(const StartedProcess& pixelfold,
                                                                    const std::vector<WORD>& held,
                                                                    WORD key);
