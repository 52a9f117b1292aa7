// What the user sees while a game is scaled: the captured screen under the recorded transform
// shows every pixel of the visible region as a solid block of factor by factor pixels, where
// the layout puts it, and the background colour everywhere else.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "driver_capture.h"
#include "driver_fixture_game.h"
#include "driver_magnification.h"
#include "driver_scaling.h"
#include "driver_session.h"
#include "driver_shortcuts.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "fixture_pattern.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

struct PictureCase {
  WorkedLayout layout;
  const wchar_t* backgroundOption;
  std::uint32_t background;  // as captured: 0x00RRGGBB
};

void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.layout.name; }

class ScaledPicture : public E2eTest, public testing::WithParamInterface<PictureCase> {};

// The source area starts at the transform's offset; the visible region lies in it after the
// margins, which the region and the offset give. A whole factor, so every source pixel
// covers exactly factor by factor pixels of the view.
struct View {
  int factor;
  Point offset;
  Rect region;  // on the unmagnified screen
  Point regionInClient;
  std::uint32_t background;
};

View viewOf(const PictureCase& picture) {
  const ExpectedScaling& expected = picture.layout.expected;
  return {static_cast<int>(expected.factor),
          expected.transformOffset,
          expected.region,
          {expected.region.left - expected.client.left, expected.region.top - expected.client.top},
          picture.background};
}

std::uint32_t expectedPixel(const View& view, Point source) {
  if (!contains(view.region, source)) return view.background;
  return fixturePatternPixel(view.regionInClient.x + source.x - view.region.left,
                             view.regionInClient.y + source.y - view.region.top);
}

int wrongPixels(const Image& seen, const View& view) {
  int wrong = 0;
  for (int y = 0; y < seen.height; ++y) {
    for (int x = 0; x < seen.width; ++x) {
      const Point source{view.offset.x + x / view.factor, view.offset.y + y / view.factor};
      if (pixelAt(seen, x, y) != expectedPixel(view, source)) ++wrong;
    }
  }
  return wrong;
}

// In the window manager's z-order, which decides what Windows shows, every band lies above
// the game.
bool bandsAboveGame(const std::vector<WindowInfo>& bands, HWND game) {
  size_t bandsSeen = 0;
  for (HWND window = GetTopWindow(nullptr); window != nullptr && window != game;
       window = GetWindow(window, GW_HWNDNEXT)) {
    for (const WindowInfo& band : bands) bandsSeen += band.handle == window ? 1 : 0;
  }
  return bandsSeen == bands.size();
}

// Wine's virtual desktop raises the X window of the game when the game is activated, above
// the topmost bands, although its z-order (GetWindow) keeps the bands on top: the capture
// then shows the game's frame and client over them. Raising the bands once more within the
// topmost group keeps them above the game and brings the X stacking in line. Wine restacks
// an X window only when the z-order really changes, so the lowest band goes first.
void restackForCapture(const std::vector<WindowInfo>& bandsInZOrder) {
  for (auto band = bandsInZOrder.rbegin(); band != bandsInZOrder.rend(); ++band) {
    SetWindowPos(band->handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// The view as the recorded transform makes it; the screen itself while nothing is magnified.
Image viewOfScreen(const Image& screen, const StartedProcess& pixelfold) {
  const std::optional<MagCall> transform = lastTransform(readMagCalls(pixelfold.magnificationLog));
  if (!transform) return screen;
  return applyTransform(screen, transform->factor, transform->offsetX, transform->offsetY);
}

TEST_P(ScaledPicture, ShowsTheGameEnlargedOnTheBackground) {
  const PictureCase& picture = GetParam();
  const WorkedLayout& layout = picture.layout;
  ASSERT_TRUE(workAreaAsWorkedOut());
  ASSERT_NO_FATAL_FAILURE(
      startProgram(std::wstring(layout.options) + L" " + picture.backgroundOption));
  const FixtureGame game = startFixtureGame(layout.game);
  ASSERT_NE(game.window, nullptr);
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, layout.expected));

  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == game.window; }, 5s));
  const std::vector<WindowInfo> bands = backgroundBands(pixelfold.id);
  ASSERT_TRUE(bandsAboveGame(bands, game.window));

  const View view = viewOf(picture);
  Image screen;
  Image seen;
  int wrong = -1;
  // The game and the bands may still be painting, and Wine may raise the game's X window
  // once more.
  waitFor(
      [&] {
        restackForCapture(bands);
        screen = captureScreen();
        seen = viewOfScreen(screen, pixelfold);
        wrong = wrongPixels(seen, view);
        return wrong == 0;
      },
      5s, 100ms);
  if (wrong != 0) {
    saveBmp(screen, pixelfold.workingDirectory + L"\\screen.bmp");
    saveBmp(seen, pixelfold.workingDirectory + L"\\seen.bmp");
  }
  EXPECT_EQ(wrong, 0) << "the captures are in "
                      << testing::PrintToString(pixelfold.workingDirectory);
}

INSTANTIATE_TEST_SUITE_P(Scaling, ScaledPicture,
                         testing::Values(PictureCase{staysInPlace, L"", 0x000000},
                                         PictureCase{movedToFit, L"", 0x000000},
                                         PictureCase{movedToFit, L"-bg 255,0,0", 0xFF0000},
                                         PictureCase{overscaleCrop, L"-bg 255,0,0", 0xFF0000},
                                         PictureCase{cropInsets, L"", 0x000000},
                                         PictureCase{factorFive, L"-bg 255,0,0", 0xFF0000},
                                         PictureCase{factorOne, L"-bg 255,0,0", 0xFF0000}),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                           return std::string(info.param.layout.name) +
                                  (info.param.background == 0 ? "OnBlack" : "OnRed");
                         });

}  // namespace
