// The demo's scene: a small pixel-art game on the desktop, pixelfold.exe running, Alt+F11
// pressed as a user would, and two pictures saved: the desktop before, and what the user sees
// after (the captured screen under the recorded magnification transform). Then the program's
// face: its tray menu opened with a click on the icon, in English and in Russian, and the
// "How to use" dialog and the About window chosen from it, the latter also in Russian at
// 144 DPI.
//   demo_scene.exe OUTPUT_FOLDER    writes demo-before.bmp, demo-after.bmp,
//                                   demo-tray-menu.bmp, demo-tray-menu-ru.bmp,
//                                   demo-how-to-use.bmp, demo-about.bmp and
//                                   demo-about-ru-144dpi.bmp there

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "driver_capture.h"
#include "driver_dpi.h"
#include "driver_input.h"
#include "driver_mouse.h"
#include "driver_tray_icon.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "scene_processes.h"
#include "shortcut_press.h"

using namespace std::chrono_literals;

namespace {

constexpr wchar_t gameArguments[] = L"--at 300,240";

int fail(const char* what) {
  std::fprintf(stderr, "demo_scene: %s\n", what);
  return 1;
}

// In its virtual desktop Wine can leave the game's X window stacked above the topmost bands
// after the game is brought to the front, although its own z-order is right; the capture
// then shows the game's frame over the bands, which Windows never does. Raising each band
// again, lowest first so that every one really moves, makes the X stacking agree.
void restackBands(const StartedProcess& pixelfold) {
  const std::vector<WindowInfo> bands = backgroundBands(pixelfold.id);  // top to bottom
  for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
    SetWindowPos(band->handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// The screen once drawing has come to rest: two captures in a row alike.
Image settledScreen() {
  Image last = captureScreen();
  waitFor(
      [&] {
        Image next = captureScreen();
        const bool same = next.pixels == last.pixels;
        last = std::move(next);
        return same;
      },
      3s, 100ms);
  return last;
}

Image cropped(const Image& image, const Rect& area) {
  Image part{width(area), height(area), {}};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) part.pixels.push_back(pixelAt(image, x, y));
  }
  return part;
}

Rect grown(const Rect& rect, int margin, const Rect& bounds) {
  return {std::max(rect.left - margin, bounds.left), std::max(rect.top - margin, bounds.top),
          std::min(rect.right + margin, bounds.right),
          std::min(rect.bottom + margin, bounds.bottom)};
}

Rect unionOf(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// The window with a little of the desktop around it.
bool saveWindowPicture(HWND window, const std::wstring& path) {
  const Image screen = settledScreen();
  const Rect whole{0, 0, screen.width, screen.height};
  return saveBmp(cropped(screen, grown(windowRect(window), 24, whole)), path);
}

// A click on the tray icon opens the menu.
bool openTrayMenu(const StartedProcess& pixelfold) {
  Rect icon;
  if (!waitFor([&] { return !isEmpty(icon = trayIconArea()); }, 10s)) return false;
  if (!clickAt(centreOf(icon))) return false;
  if (waitForWindow(pixelfold, L"#32768", true, 5s) == nullptr) return false;
  // The menu's opening moved the keyboard focus.
  return true;
}

// Up from no selection selects the last item, Exit, and once more Help above it, whether or
// not the menu offers the restart as administrator; then Right opens the submenu with its
// first item, "How to use", selected.
void openHelpSubmenu() {
  pressKey(VK_UP);
  pressKey(VK_UP);
  pressKey(VK_RIGHT);
}

// The corner of the screen with the open menu, its submenu and the icon under them.
bool saveTrayMenu(const StartedProcess& pixelfold, const std::wstring& path) {
  if (!openTrayMenu(pixelfold)) return false;
  openHelpSubmenu();
  std::vector<HWND> menus;
  waitFor(
      [&] {
        menus = topLevelWindows(pixelfold.id, L"#32768");
        std::erase_if(menus, [](HWND menu) { return !IsWindowVisible(menu); });
        return menus.size() == 2;
      },
      5s);
  if (menus.size() != 2) return false;
  // The pointer rests on the icon, whose tooltip would cover the menu's last item for a while.
  DWORD shell = 0;
  GetWindowThreadProcessId(findTaskbar(), &shell);
  waitFor([&] { return shownWindowCount(shell, L"tooltips_class32") == 0; }, 10s, 100ms);
  const Image screen = settledScreen();
  const Rect whole{0, 0, screen.width, screen.height};
  const Rect corner = unionOf(unionOf(windowRect(menus[0]), windowRect(menus[1])),
                              {whole.right - 1, whole.bottom - 1, whole.right, whole.bottom});
  const bool saved = saveBmp(cropped(screen, grown(corner, 40, whole)), path);
  pressKey(VK_ESCAPE);
  pressKey(VK_ESCAPE);
  return saved;
}

// Chosen from the menu, as a user opens it.
bool saveHowToUse(const StartedProcess& pixelfold, const std::wstring& path) {
  if (!openTrayMenu(pixelfold)) return false;
  openHelpSubmenu();
  pressKey(VK_RETURN);
  const HWND dialog = waitForWindow(pixelfold, L"#32770", true, 5s);
  if (dialog == nullptr) return false;
  const bool saved = saveWindowPicture(dialog, path);
  SetForegroundWindow(dialog);
  return pressChord({VK_MENU}, VK_F4, [&] { return !IsWindowVisible(dialog); }) && saved;
}

// The second item of Help, chosen from the menu as a user opens it.
bool saveAbout(const StartedProcess& pixelfold, const std::wstring& path) {
  if (!openTrayMenu(pixelfold)) return false;
  openHelpSubmenu();
  pressKey(VK_DOWN);
  pressKey(VK_RETURN);
  const HWND about = waitForWindow(pixelfold, L"Pixelfold", true, 5s);
  if (about == nullptr) return false;
  return saveWindowPicture(about, path);
}

bool saveTrayPictures(const std::wstring& folder) {
  const StartedProcess english = startScaler(pixelfoldPath());
  const bool englishSaved = waitUntilIdle(english) &&
                            saveTrayMenu(english, folder + L"\\demo-tray-menu.bmp") &&
                            saveHowToUse(english, folder + L"\\demo-how-to-use.bmp") &&
                            saveAbout(english, folder + L"\\demo-about.bmp");
  endProcess(english);
  if (!englishSaved) return false;
  const StartedProcess russian = startScaler(pixelfoldPath(), L"-locale ru");
  const bool russianSaved =
      waitUntilIdle(russian) && saveTrayMenu(russian, folder + L"\\demo-tray-menu-ru.bmp");
  endProcess(russian);
  return russianSaved;
}

// Wine reads the DPI when a program starts; the setting is put back afterwards.
bool saveRussianAboutAt144Dpi(const std::wstring& folder) {
  const ScopedLogPixels dpi(144);
  if (!dpi.set) return false;
  const StartedProcess russian = startScaler(pixelfoldPath(), L"-locale ru");
  const bool saved =
      waitUntilIdle(russian) && saveAbout(russian, folder + L"\\demo-about-ru-144dpi.bmp");
  endProcess(russian);
  return saved;
}

}  // namespace

int main() {
  // Captures and window rectangles in physical pixels.
  SetProcessDPIAware();
  const std::optional<std::wstring> folder = folderArgument();
  if (!folder) return fail("usage: demo_scene.exe OUTPUT_FOLDER");

  const StartedProcess game = startProcess(binDirectory() + L"\\demo_game.exe", gameArguments, {});
  const HWND gameWindow = waitForWindow(game, L"DemoGameWindow", true, 10s);
  if (gameWindow == nullptr || !waitUntilIdle(game)) return fail("the demo game did not show");

  const StartedProcess pixelfold = startScaler(pixelfoldPath());
  if (waitForWindow(pixelfold, L"PixelfoldMainWindow", false, 10s) == nullptr ||
      !waitUntilIdle(pixelfold)) {
    return fail("pixelfold.exe did not start");
  }
  if (!bringToFront(gameWindow)) return fail("the demo game cannot be brought to the front");
  if (!saveBmp(settledScreen(), *folder + L"\\demo-before.bmp")) return fail("cannot save");

  const std::optional<AnsweredPress> press =
      pressShortcutUntil(pixelfold, MagFunction::setFullscreenTransform);
  if (!press) return fail("Alt+F11 set no magnification transform");
  const MagCall& transform = press->call;
  if (!waitFor([&] { return shownBandCount(pixelfold.id) == 4; }, 5s))
    return fail("no background shown");
  restackBands(pixelfold);
  const Image seen =
      applyTransform(settledScreen(), transform.factor, transform.offsetX, transform.offsetY);
  if (!saveBmp(seen, *folder + L"\\demo-after.bmp")) return fail("cannot save");

  const Rect client = clientRectOnScreen(gameWindow);
  std::printf("demo game %dx%d at %d,%d enlarged %g times, transform offset %d,%d\n", width(client),
              height(client), client.left, client.top, transform.factor, transform.offsetX,
              transform.offsetY);
  endProcess(pixelfold);
  endProcess(game);
  ClipCursor(nullptr);
  if (!saveTrayPictures(*folder))
    return fail("the tray menu, the How to use dialog or the About window did not show");
  if (!saveRussianAboutAt144Dpi(*folder)) return fail("the About window did not show at 144 DPI");
  return 0;
}
