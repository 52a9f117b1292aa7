#include "keystroke_bench.h"

#include <windows.h>

#include <chrono>
#include <optional>
#include <thread>

#include "qpc_microseconds.h"
#include "scene_processes.h"

namespace {

// No program of the scene reacts to it.
constexpr WORD pressedKey = VK_F13;

// The benchmark's own hotkey id for the Alt+F11 it holds.
constexpr int heldHotkeyId = 1;

constexpr auto settle = std::chrono::seconds(1);

HWND createKeyWindow() {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"KeystrokeFixture";
  RegisterClassExW(&windowClass);
  return CreateWindowExW(0, windowClass.lpszClassName, L"Keystrokes",
                         WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

void sendKey(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = pressedKey;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// Takes this thread's messages until one of that kind comes for the window.
bool messageArrives(HWND window, UINT kind) {
  const ULONGLONG deadline = GetTickCount64() + 2000;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      const bool awaited = message.hwnd == window && message.message == kind;
      DispatchMessageW(&message);
      if (awaited) return true;
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
  }
}

void dropPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

std::optional<double> timedPress(HWND window) {
  dropPendingMessages();
  const std::int64_t sent = qpcMicroseconds();
  sendKey(0);
  const bool down = messageArrives(window, WM_KEYDOWN);
  const std::int64_t arrived = qpcMicroseconds();
  sendKey(KEYEVENTF_KEYUP);
  const bool up = messageArrives(window, WM_KEYUP);
  if (!down || !up) return std::nullopt;
  return static_cast<double>(arrived - sent);
}

bool timeBlock(HWND window, int presses, std::vector<double>& into) {
  // What a program's start or end sets off in the other processes (the notification area
  // redrawn, libraries mapped) comes to rest first: it is no part of an idle machine.
  std::this_thread::sleep_for(settle);
  if (!bringToFront(window)) return false;
  for (int press = 0; press < presses; ++press) {
    const std::optional<double> time = timedPress(window);
    if (!time) return false;
    into.push_back(*time);
  }
  return true;
}

bool timeWithPixelfold(HWND window, int presses, std::vector<double>& into) {
  const StartedProcess pixelfold = startScaler(pixelfoldPath());
  const bool timed = waitUntilIdle(pixelfold) && timeBlock(window, presses, into);
  closePixelfold(pixelfold);
  return timed;
}

enum class MachineState { Alone, Idle, Hooked };

bool timeIn(MachineState state, HWND window, int presses, KeystrokeTimes& times) {
  switch (state) {
    case MachineState::Alone:
      return timeBlock(window, presses, times.alone);
    case MachineState::Idle:
      return timeWithPixelfold(window, presses, times.idle);
    case MachineState::Hooked: {
      // Another program holds Alt+F11, so pixelfold stands in for it with its hook.
      if (!RegisterHotKey(nullptr, heldHotkeyId, MOD_ALT | MOD_NOREPEAT, VK_F11)) return false;
      const bool timed = timeWithPixelfold(window, presses, times.hooked);
      UnregisterHotKey(nullptr, heldHotkeyId);
      return timed;
    }
  }
  return false;
}

}  // namespace

KeystrokeTimes measureKeystrokes(int blocks, int pressesPerBlock) {
  KeystrokeTimes times;
  const HWND window = createKeyWindow();
  if (window == nullptr) return times;
  // Every other block in the opposite order, so that a drift of the machine's speed
  // favours none of the states.
  constexpr MachineState order[] = {MachineState::Alone, MachineState::Idle, MachineState::Hooked};
  bool complete = true;
  for (int block = 0; block < blocks && complete; ++block) {
    for (int step = 0; step < 3 && complete; ++step) {
      const MachineState state = order[block % 2 == 0 ? step : 2 - step];
      complete = timeIn(state, window, pressesPerBlock, times);
    }
  }
  DestroyWindow(window);
  dropPendingMessages();
  times.complete = complete;
  return times;
}
