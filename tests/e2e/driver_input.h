#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

// Keyboard input sent with SendInput, as a user's keyboard would give it (X swallows some
// chords before Wine sees them, so keys are not sent through X).

struct KeyStroke {
  WORD key = 0;  // virtual-key code
  bool up = false;
};

void sendKeyStrokes(const std::vector<KeyStroke>& strokes);

// Modifiers down in order, key down, key up, modifiers up in reverse order: a plain chord
// such as Alt+F11, where the key is released while the modifiers are still held.
void pressChord(std::initializer_list<WORD> modifiers, WORD key);
// Modifiers down, key down, then the modifiers up before the key.
void pressChordReleasingModifiersFirst(std::initializer_list<WORD> modifiers, WORD key);
void pressKey(WORD key);

// Right after a focus change or a pointer warp Wine re-reads the X keyboard state and drops a
// synthetic Alt that is down at that moment; waiting this long after either lets a chord
// through whole.
void waitForInputToSettle();
// A chord after that wait; Alt+F11 so.
void pressChordSettled(std::initializer_list<WORD> modifiers, WORD key);
void pressScaleHotkeySettled();

// Keys down in the given order, staying down (for example Ctrl, Alt, Delete).
void holdKeys(std::initializer_list<WORD> keys);
// Keys up in the given order.
void releaseKeys(std::initializer_list<WORD> keys);
// Lets go of every key that the driver pressed and has not released.
void releaseHeldKeys();
