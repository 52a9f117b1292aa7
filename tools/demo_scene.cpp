// The demo's scene: a small pixel-art game on the desktop, pixelfold.exe running, Alt+F11
// pressed as a user would, and two pictures saved: the desktop before, and what the user sees
// after (the captured screen under the recorded magnification transform).
//   demo_scene.exe OUTPUT_FOLDER    writes demo-before.bmp and demo-after.bmp there

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "driver_capture.h"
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
  return 0;
}
