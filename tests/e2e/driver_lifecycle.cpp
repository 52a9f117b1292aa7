/*
 * Moves windows, presses chords and checks the program's answer through its magnification record
 * and the foreground window. A test first starts a game, which the scaling steps then use. That
 * nothing happened is shown by a call count that stays the same, and a scaling by hotkey
 * afterwards proves that the program was able to react.
 */
#include "driver_lifecycle.h"

#include <gtest/gtest.h>

#include "driver_input.h"
#include "driver_magnification.h"
#include "driver_shortcuts.h"
#include "driver_wait.h"
#include "driver_windows.h"

Point dragClientTo(HWND window, Point clientTopLeft) {
  const Rect frame = windowRect(window);
  const Rect client = clientRectOnScreen(window);
  // SetWindowPos places the frame, so the distance from frame to client area is taken off. With
  // the frame at 100,100 and its client area at 104,130, a drop at 1400,600 puts the frame at
  // 1396,570.
  const Point dropped{frame.left + clientTopLeft.x - client.left,
                      frame.top + clientTopLeft.y - client.top};
  SetWindowPos(window, nullptr, dropped.x, dropped.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return dropped;
}

// With no window given, the presses arrive in the queue of the registering thread, so that same
// thread has to take them and unregister the hotkey.
ScopedHotkey::ScopedHotkey(int hotkeyId, UINT modifiers, UINT key)
    : id(hotkeyId), registered(RegisterHotKey(nullptr, hotkeyId, modifiers, key) != FALSE) {}

// Presses not taken yet would otherwise reach a later case of the same process.
ScopedHotkey::~ScopedHotkey() {
  if (!registered) return;
  UnregisterHotKey(nullptr, id);
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) {
  }
}

bool tookOwnHotkey(int id) {
  bool received = false;
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) {
    // The loop goes on after a match, so that no older press is left to be mistaken for the
    // arrival of the next one. Presses of other hotkeys are dropped as well.
    received = received || message.wParam == static_cast<WPARAM>(id);
  }
  return received;
}

bool pressCtrlAltDeleteUnwatched() {
  const ScopedHotkey letter(9, MOD_CONTROL | MOD_ALT, 'A');
  // Without the registration nothing could show the arrival, so no key is pressed then.
  return letter.registered && pressChord({VK_CONTROL, VK_MENU, VK_DELETE}, 'A',
                                         [&] { return tookOwnHotkey(letter.id); });
}

void LifecycleTest::startGame(const FixtureGameOptions& options) {
  game = startFixtureGame(options);
  ASSERT_NE(game.window, nullptr);
  gameOrigin = topLeft(windowRect(game.window));
}

void LifecycleTest::scaleWithHotkey(const ExpectedScaling& expected) {
  ASSERT_NO_FATAL_FAILURE(expectScaledByHotkey(game.window, expected));
}

void LifecycleTest::expectScalingModeEnded(HWND window, const ExpectedScaling& expected,
                                           std::chrono::milliseconds observation) {
  // An ASSERT inside a helper only returns from that helper; the wrapper makes its failure end
  // this method too.
  ASSERT_NO_FATAL_FAILURE(expectNoReactionToFront(window, observation));
  ASSERT_NO_FATAL_FAILURE(expectScaledByHotkey(window, expected));
}

void LifecycleTest::expectNoReactionToFront(HWND window, std::chrono::milliseconds observation) {
  // Counted before the window comes to the front, so that a call caused by the focus change itself
  // is noticed.
  const size_t calls = callCount();
  SetForegroundWindow(window);
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window; }, std::chrono::seconds(5)));
  EXPECT_TRUE(holdsThroughout([&] { return callCount() == calls; }, observation));
}

void LifecycleTest::expectScaledByHotkey(HWND window, const ExpectedScaling& expected) {
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, window, expected));
  // The scaling ends with the game brought to the front, after the bands took it.
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window; }, std::chrono::seconds(2)));
}

size_t LifecycleTest::callCount() const { return readMagCalls(pixelfold.magnificationLog).size(); }
