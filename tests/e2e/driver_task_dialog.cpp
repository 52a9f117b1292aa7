/*
 * Reads and operates a task dialog of another process through its window, its child controls and
 * its pixels. shownDialog finds the visible dialog, and the checks compare the texts gathered from
 * its children. Clicking and closing send real input and then wait for an effect that can be
 * observed: the focus on the link control, or the dialog no longer visible.
 */
#include "driver_task_dialog.h"

#include <chrono>
#include <cstdio>

#include "driver_input.h"
#include "driver_mouse.h"
#include "driver_pixels.h"
#include "driver_wait.h"
#include "driver_windows.h"

namespace {

// The first match in the order of childWindows, or null when there is none.
HWND childOfClass(HWND dialog, const wchar_t* className) {
  for (const HWND child : childWindows(dialog)) {
    if (windowClassName(child) == className) return child;
  }
  return nullptr;
}

// The link is drawn in the system's link blue, the other texts in black on grey.
bool isLinkBlue(std::uint32_t pixel) {
  // Red is taken from bits 16 to 23 and blue from the lowest 8. A pixel 0x0066CC has red 0 and
  // blue 204 and passes; in a grey such as 0xF0F0F0 both are 240 and it fails.
  const int red = pixel >> 16 & 0xFF, blue = pixel & 0xFF;
  return blue > red + 100;
}

// A click on a link gives it the focus.
bool hasKeyboardFocus(HWND control) {
  // GetFocus would tell only of the calling thread, so the thread that owns the control is asked.
  // The call fails unless cbSize is set.
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  return GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &thread) &&
         thread.hwndFocus == control;
}

}  // namespace

HWND shownDialog(DWORD processId) {
  for (const HWND dialog : topLevelWindows(processId, L"#32770")) {
    if (IsWindowVisible(dialog)) return dialog;
  }
  return nullptr;
}

TaskDialogTexts readTaskDialog(HWND dialog) {
  TaskDialogTexts texts;
  texts.title = windowText(dialog);
  // The icon is a static control without text; the instruction is the one with text.
  for (const HWND child : childWindows(dialog)) {
    const std::wstring name = windowClassName(child);
    // The text stays empty after the icon, so the next static control is tried; once a text is
    // found, later ones do not replace it.
    if (name == L"Static" && texts.instruction.empty()) texts.instruction = controlText(child);
    if (name == L"SysLink") texts.content = controlText(child);
  }
  return texts;
}

testing::AssertionResult dialogShows(DWORD processId, const ExpectedTaskDialog& expected) {
  const HWND dialog = shownDialog(processId);
  if (dialog == nullptr) return testing::AssertionFailure() << "no dialog shows";
  const TaskDialogTexts texts = readTaskDialog(dialog);
  if (texts.title == expected.title && texts.instruction == expected.instruction &&
      texts.content == expected.content) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "the dialog shows title " << testing::PrintToString(texts.title) << ", instruction "
         << testing::PrintToString(texts.instruction) << ", content "
         << testing::PrintToString(texts.content);
}

testing::AssertionResult noDialogShows(DWORD processId) {
  if (shownDialog(processId) == nullptr) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "a dialog shows";
}

bool clickDialogLink(HWND dialog) {
  const HWND content = childOfClass(dialog, L"SysLink");
  if (content == nullptr) return false;
  for (int click = 1; click <= 2; ++click) {
    // The screen is captured again for each click, so the second one aims at where the link is
    // then.
    const Rect link = boundsOfPixels(captureScreen(), windowRect(content), isLinkBlue);
    if (isEmpty(link) || !clickAt(centreOf(link))) return false;
    if (waitFor([&] { return hasKeyboardFocus(content); }, std::chrono::seconds(2))) return true;
    std::printf("driver: the link did not take the click; clicking it again\n");
    std::fflush(stdout);
  }
  return false;
}

bool closeWithAltF4(HWND dialog) {
  SetForegroundWindow(dialog);
  // Alt+F4 goes to the window that has the keyboard, so pressing it too early could close another
  // one.
  if (!waitFor([&] { return takesKeys(dialog); }, std::chrono::seconds(5))) return false;
  // IsWindowVisible is also false for a destroyed window, so hiding and destroying both count as
  // closed.
  return pressChord({VK_MENU}, VK_F4, [&] { return !IsWindowVisible(dialog); });
}
