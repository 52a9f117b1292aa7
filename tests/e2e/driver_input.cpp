#include "driver_input.h"

#include <chrono>
#include <iterator>
#include <thread>

namespace {

// Keys held down by the driver, in the order they went down.
std::vector<WORD> heldKeys;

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

}  // namespace

void sendKeyStrokes(const std::vector<KeyStroke>& strokes) {
  std::vector<INPUT> inputs;
  for (const KeyStroke& stroke : strokes) {
    inputs.push_back(keyboardInput(stroke));
    noteStroke(stroke);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void pressChord(std::initializer_list<WORD> modifiers, WORD key) {
  std::vector<KeyStroke> strokes;
  for (const WORD modifier : modifiers) strokes.push_back({modifier, false});
  strokes.push_back({key, false});
  strokes.push_back({key, true});
  for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
    strokes.push_back({*modifier, true});
  }
  sendKeyStrokes(strokes);
}

void pressChordReleasingModifiersFirst(std::initializer_list<WORD> modifiers, WORD key) {
  std::vector<KeyStroke> strokes;
  for (const WORD modifier : modifiers) strokes.push_back({modifier, false});
  strokes.push_back({key, false});
  for (const WORD modifier : modifiers) strokes.push_back({modifier, true});
  strokes.push_back({key, true});
  sendKeyStrokes(strokes);
}

void pressKey(WORD key) { sendKeyStrokes({{key, false}, {key, true}}); }

void waitForInputToSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }

void pressChordSettled(std::initializer_list<WORD> modifiers, WORD key) {
  waitForInputToSettle();
  pressChord(modifiers, key);
}

void pressScaleHotkeySettled() { pressChordSettled({VK_MENU}, VK_F11); }

void holdKeys(std::initializer_list<WORD> keys) {
  std::vector<KeyStroke> strokes;
  for (const WORD key : keys) strokes.push_back({key, false});
  sendKeyStrokes(strokes);
}

void releaseKeys(std::initializer_list<WORD> keys) {
  std::vector<KeyStroke> strokes;
  for (const WORD key : keys) strokes.push_back({key, true});
  sendKeyStrokes(strokes);
}

void releaseHeldKeys() {
  std::vector<KeyStroke> strokes;
  for (auto key = heldKeys.rbegin(); key != heldKeys.rend(); ++key) strokes.push_back({*key, true});
  if (!strokes.empty()) sendKeyStrokes(strokes);
}
