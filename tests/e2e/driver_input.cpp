#include "driver_input.h"

#include <chrono>
#include <cstdio>

#include "driver_wait.h"

namespace {

// Keys held down by the driver, in the order they went down.
std::vector<WORD> heldKeys;

// Wine breaks a chord only in the moment after a focus change or a pointer warp; the press
// after that goes through.
constexpr int pressesOfABrokenChord = 3;

bool isExtendedKey(WORD key) {
  switch (key) {
    case VK_RMENU:
    case VK_RCONTROL:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

INPUT keyboardInput(const KeyStroke& stroke) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = stroke.key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(stroke.key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags =
      (stroke.up ? KEYEVENTF_KEYUP : 0) | (isExtendedKey(stroke.key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

void noteStroke(const KeyStroke& stroke) {
  std::erase(heldKeys, stroke.key);
  if (!stroke.up) heldKeys.push_back(stroke.key);
}

std::vector<KeyStroke> strokesDown(const std::vector<WORD>& keys) {
  std::vector<KeyStroke> strokes;
  for (const WORD key : keys) strokes.push_back({key, false});
  return strokes;
}

std::vector<KeyStroke> strokesUpInReverse(const std::vector<WORD>& keys) {
  std::vector<KeyStroke> strokes;
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) strokes.push_back({*key, true});
  return strokes;
}

// SendInput returns once the system has taken the input, and nothing but Wine's re-reading of
// the X keyboard lets go of a key that the driver holds.
bool allDown(const std::vector<WORD>& keys) {
  for (const WORD key : keys) {
    if ((GetAsyncKeyState(key) & 0x8000) == 0) return false;
  }
  return true;
}

// Sends the first strokes, reads the held keys back, sends the last strokes and waits for the
// arrival. Wine may let go of a held key just after the key went through, so a let-go key alone
// does not mean that the press was lost: only one that did not arrive is pressed again.
bool pressUntilArrived(const std::vector<WORD>& held, const std::vector<KeyStroke>& first,
                       const std::vector<KeyStroke>& last, const std::function<bool()>& arrived) {
  for (int press = 1; press <= pressesOfABrokenChord; ++press) {
    sendKeyStrokes(first);
    const bool whole = allDown(held);
    sendKeyStrokes(last);
    if (waitFor(arrived, std::chrono::seconds(5))) return true;
    if (whole) return false;
    std::printf("driver: Wine let go of a held key of a chord that did not arrive (right after a "
                "focus change or a pointer warp); pressing it again\n");
    std::fflush(stdout);
  }
  return false;
}

}  // namespace

void sendKeyStrokes(const std::vector<KeyStroke>& strokes) {
  std::vector<INPUT> inputs;
  for (const KeyStroke& stroke : strokes) {
    inputs.push_back(keyboardInput(stroke));
    noteStroke(stroke);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool pressChord(const std::vector<WORD>& held, WORD key, const std::function<bool()>& arrived) {
  std::vector<KeyStroke> first = strokesDown(held);
  first.push_back({key, false});
  first.push_back({key, true});
  return pressUntilArrived(held, first, strokesUpInReverse(held), arrived);
}

bool pressChordReleasingModifiersFirst(const std::vector<WORD>& held, WORD key,
                                       const std::function<bool()>& arrived) {
  std::vector<KeyStroke> first = strokesDown(held);
  first.push_back({key, false});
  std::vector<KeyStroke> last;
  for (const WORD heldKey : held) last.push_back({heldKey, true});
  last.push_back({key, true});
  return pressUntilArrived(held, first, last, arrived);
}

void pressKey(WORD key) { sendKeyStrokes({{key, false}, {key, true}}); }

void releaseHeldKeys() {
  std::vector<KeyStroke> strokes;
  for (auto key = heldKeys.rbegin(); key != heldKeys.rend(); ++key) strokes.push_back({*key, true});
  if (!strokes.empty()) sendKeyStrokes(strokes);
}
