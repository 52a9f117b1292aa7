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

// Nothing but Wine's re-reading of the X keyboard lets go of a key that the driver holds.
bool allDown(const std::vector<WORD>& keys) {
  for (const WORD key : keys) {
    if ((GetAsyncKeyState(key) & 0x8000) == 0) return false;
  }
  return true;
}

void sayPressedAgain(const char* what) {
  std::printf(
      "driver: Wine let go of a held key %s (right after a focus change or a pointer "
      "warp); pressing the chord again\n",
      what);
  std::fflush(stdout);
}

// Wine lets go of all the held modifiers at once, so modifiers read down together stay down
// together or go together: the key then comes with all of them or with none, never with only
// some (Alt+F11 out of Ctrl+Alt+F11). A low-level keyboard hook sees each key before the system
// counts it down, so they are read until they are all down. Where they do not all go down,
// they are let go again, with a key no one uses between, so that a lone Alt does not open the
// menu of the window in front.
bool holdTogether(const std::vector<WORD>& held) {
  sendKeyStrokes(strokesDown(held));
  if (waitFor([&] { return allDown(held); }, std::chrono::seconds(1),
              std::chrono::milliseconds(1))) {
    return true;
  }
  sendKeyStrokes({{VK_F24, false}, {VK_F24, true}});
  sendKeyStrokes(strokesUpInReverse(held));
  return false;
}

// Holds the keys, sends the key's strokes, reads the held keys back, sends the last strokes and
// waits for the arrival. Wine may let go of a held key just after the key went through, so a
// let-go key alone does not mean that the press was lost: only one that did not arrive is
// pressed again.
bool pressUntilArrived(const std::vector<WORD>& held, const std::vector<KeyStroke>& keyStrokes,
                       const std::vector<KeyStroke>& last, const std::function<bool()>& arrived) {
  for (int press = 1; press <= pressesOfABrokenChord; ++press) {
    if (!holdTogether(held)) {
      sayPressedAgain("before the key went down");
      continue;
    }
    sendKeyStrokes(keyStrokes);
    const bool whole = allDown(held);
    sendKeyStrokes(last);
    if (waitFor(arrived, std::chrono::seconds(5))) return true;
    if (whole) return false;
    sayPressedAgain("of a chord that did not arrive");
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
  return pressUntilArrived(held, {{key, false}, {key, true}}, strokesUpInReverse(held), arrived);
}

bool pressChordReleasingModifiersFirst(const std::vector<WORD>& held, WORD key,
                                       const std::function<bool()>& arrived) {
  std::vector<KeyStroke> last;
  for (const WORD heldKey : held) last.push_back({heldKey, true});
  last.push_back({key, true});
  return pressUntilArrived(held, {{key, false}}, last, arrived);
}

void pressKey(WORD key) { sendKeyStrokes({{key, false}, {key, true}}); }

void releaseHeldKeys() {
  std::vector<KeyStroke> strokes;
  for (auto key = heldKeys.rbegin(); key != heldKeys.rend(); ++key) strokes.push_back({*key, true});
  if (!strokes.empty()) sendKeyStrokes(strokes);
}
