#pragma once

#include <windows.h>

#include <functional>
#include <vector>

// Keyboard input sent with SendInput, as a user's keyboard would give it (X swallows some
// chords before Wine sees them, so keys are not sent through X).
//
// Right after a focus change or a pointer warp Wine re-reads the X keyboard state, which knows
// nothing of keys sent with SendInput, and lets go of a synthetic key held at that moment: a
// chord then reaches the system without its modifier. A chord is therefore pressed until what
// it was meant for shows that it arrived (a hotkey message, the program's record of its
// keyboard hook, a window that closes), and pressed again only when that did not show and Wine
// let go of one of its held keys meanwhile, which the log says.

struct KeyStroke {
  WORD key = 0;  // virtual-key code
  bool up = false;
};

void sendKeyStrokes(const std::vector<KeyStroke>& strokes);

// The held keys down in order, the key down and up, the held keys up in reverse order: a chord
// such as Alt+F11, where the key is released while the modifiers are still held, or
// Ctrl+Alt+Delete with a letter pressed under it. Waits up to 5 seconds for the arrival after
// each press, and presses at most three times; false when it did not arrive.
[[nodiscard]] bool pressChord(const std::vector<WORD>& held, WORD key,
                              const std::function<bool()>& arrived);
// The same with the held keys let go before the key.
[[nodiscard]] bool pressChordReleasingModifiersFirst(const std::vector<WORD>& held, WORD key,
                                                     const std::function<bool()>& arrived);
void pressKey(WORD key);

// Lets go of every key that the driver pressed and has not released.
void releaseHeldKeys();
