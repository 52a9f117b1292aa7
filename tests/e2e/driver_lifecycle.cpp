#include "driver_lifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <thread>
#include <vector>

#include "driver_magnification.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

void settleBeforeChord() { std::this_thread::sleep_for(500ms); }

void dragClientTo(HWND window, Point clientTopLeft) {
  const Rect frame = windowRect(window);
  const Rect client = clientRectOnScreen(window);
  SetWindowPos(window, nullptr, frame.left + clientTopLeft.x - client.left,
               frame.top + clientTopLeft.y - client.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

bool noBandShown(const StartedProcess& pixelfold) {
  const std::vector<WindowInfo> bands = backgroundBands(pixelfold.id);
  return std::none_of(bands.begin(), bands.end(),
                      [](const WindowInfo& band) { return band.visible; });
}

}  // namespace

bool nothingScaled(const StartedProcess& pixelfold) {
  const std::vector<MagCall> calls = readMagCalls(pixelfold.magnificationLog);
  return !calls.empty() && calls.back().function == MagFunction::uninitialize &&
         noBandShown(pixelfold);
}

std::string describeScaling(const StartedProcess& pixelfold, HWND game) {
  std::ostringstream out;
  const std::vector<MagCall> calls = readMagCalls(pixelfold.magnificationLog);
  out << calls.size() << " magnification calls";
  if (!calls.empty()) {
    const MagCall& last = calls.back();
    out << ", the last of kind " << static_cast<int>(last.function) << " (" << last.factor << ", "
        << last.offsetX << ", " << last.offsetY << ")";
  }
  out << "; bands:";
  for (const WindowInfo& band : backgroundBands(pixelfold.id)) {
    out << " " << testing::PrintToString(band.rect) << (band.visible ? " shown" : " hidden");
  }
  out << "; game client " << testing::PrintToString(clientRectOnScreen(game)) << ", window "
      << testing::PrintToString(windowRect(game));
  return out.str();
}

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

bool waitForOwnHotkey(int id, std::chrono::milliseconds timeout) {
  bool received = false;
  waitFor(
      [&] {
        MSG message;
        while (PeekMessageW(&message, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) {
          received = received || message.wParam == static_cast<WPARAM>(id);
        }
        return received;
      },
      timeout);
  return received;
}

void LifecycleTest::startProgram(const std::wstring& options) {
  pixelfold = startPixelfoldForScaling(options);
  ASSERT_TRUE(waitUntilIdle(pixelfold));
}

void LifecycleTest::startGame(const FixtureGameOptions& options) {
  game = startFixtureGame(options);
  ASSERT_NE(game.window, nullptr);
  gameOrigin = topLeft(windowRect(game.window));
}

void LifecycleTest::scaleWithHotkey(const ExpectedScaling& expected) {
  pressScaleHotkeySettled();
  ASSERT_TRUE(becomesScaled(expected)) << state();
}

bool LifecycleTest::becomesScaled(const ExpectedScaling& expected) const {
  return waitFor([&] { return looksScaled(pixelfold, game.window, expected); }, 5s);
}

bool LifecycleTest::becomesUnscaled() const {
  return waitFor([&] { return looksUnscaled(pixelfold, game.window, gameOrigin); }, 5s);
}

size_t LifecycleTest::callCount() const { return readMagCalls(pixelfold.magnificationLog).size(); }
