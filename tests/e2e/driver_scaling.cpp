#include "driver_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "driver_input.h"
#include "driver_magnification.h"
#include "driver_wait.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

StartedProcess startPixelfoldForScaling(const std::wstring& options) {
  const std::wstring folder = freshWorkingDirectory();
  std::ofstream(std::filesystem::path(folder + L"\\settings"));
  return startPixelfoldIn(folder, options);
}

bool waitUntilIdle(const StartedProcess& pixelfold) {
  return pixelfold.handle != nullptr && WaitForInputIdle(pixelfold.handle, 10000) == 0;
}

// 300 ms are enough after a focus change, 500 ms after a warp; scaling makes both.
void pressChordSettled(std::initializer_list<WORD> modifiers, WORD key) {
  std::this_thread::sleep_for(500ms);
  pressChord(modifiers, key);
}

void pressScaleHotkeySettled() { pressChordSettled({VK_MENU}, VK_F11); }

bool placeCursor(Point place) {
  SetCursorPos(place.x, place.y);
  std::this_thread::sleep_for(150ms);
  return waitFor([&] { return cursorPosition() == place; }, 2s);
}

Point cursorPosition() {
  POINT cursor = {};
  GetCursorPos(&cursor);
  return {cursor.x, cursor.y};
}

Rect cursorClip() {
  RECT clip = {};
  GetClipCursor(&clip);
  return toRect(clip);
}

Rect virtualScreen() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

Rect currentWorkArea() {
  RECT area = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return toRect(area);
}

Point topLeft(const Rect& rect) { return {rect.left, rect.top}; }

namespace {

std::vector<Rect> sorted(std::vector<Rect> rects) {
  std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) {
    return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
  });
  return rects;
}

// Top and bottom across the whole screen, left and right beside the region.
std::vector<Rect> bandRectsAround(const Rect& region) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  return sorted({{0, 0, screenWidth, region.top},
                 {0, region.bottom, screenWidth, screenHeight},
                 {0, region.top, region.left, region.bottom},
                 {region.right, region.top, screenWidth, region.bottom}});
}

// Bands that were never placed keep the empty rectangle they were created with.
std::vector<Rect> expectedBandRects(const ExpectedScaling& expected) {
  return expected.background ? bandRectsAround(expected.region) : std::vector<Rect>(4);
}

std::vector<Rect> bandRects(const std::vector<WindowInfo>& bands) {
  std::vector<Rect> rects;
  for (const WindowInfo& band : bands) rects.push_back(band.rect);
  return sorted(rects);
}

bool isMagnified(const ExpectedScaling& expected) { return expected.factor > 1; }

bool transformIs(const MagCall& call, const ExpectedScaling& expected) {
  return call.factor == static_cast<float>(expected.factor) &&
         call.offsetX == expected.transformOffset.x && call.offsetY == expected.transformOffset.y;
}

bool lastTransformAsExpected(const std::vector<MagCall>& calls, const ExpectedScaling& expected) {
  if (!isMagnified(expected)) return calls.empty();
  const std::optional<MagCall> last = lastTransform(calls);
  return last && calls.back().function == MagFunction::setFullscreenTransform &&
         transformIs(*last, expected);
}

size_t countOf(const std::vector<MagCall>& calls, MagFunction function) {
  return static_cast<size_t>(std::count_if(
      calls.begin(), calls.end(), [&](const MagCall& call) { return call.function == function; }));
}

void expectRecordOf(const StartedProcess& pixelfold, const ExpectedScaling& expected) {
  const std::vector<MagCall> calls = readMagCalls(pixelfold.magnificationLog);
  if (!isMagnified(expected)) {
    EXPECT_TRUE(calls.empty()) << "factor 1 switches the magnification off, and it never was on";
    return;
  }
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().function, MagFunction::initialize);
  EXPECT_EQ(countOf(calls, MagFunction::initialize), 1u);
  EXPECT_EQ(countOf(calls, MagFunction::uninitialize), 0u);
  EXPECT_GE(countOf(calls, MagFunction::setFullscreenTransform), 1u);
  for (const MagCall& call : calls) {
    EXPECT_EQ(call.processId, pixelfold.id);
    if (call.function != MagFunction::setFullscreenTransform) continue;
    EXPECT_EQ(call.factor, static_cast<float>(expected.factor));
    EXPECT_EQ(call.offsetX, expected.transformOffset.x);
    EXPECT_EQ(call.offsetY, expected.transformOffset.y);
  }
}

}  // namespace

bool looksScaled(const StartedProcess& pixelfold, HWND game, const ExpectedScaling& expected) {
  const std::vector<WindowInfo> bands = backgroundBands(pixelfold.id);
  const bool bandsShown =
      bands.size() == 4 && std::all_of(bands.begin(), bands.end(), [&](const WindowInfo& band) {
        return band.visible == expected.background;
      });
  return bandsShown && bandRects(bands) == expectedBandRects(expected) &&
         clientRectOnScreen(game) == expected.client &&
         lastTransformAsExpected(readMagCalls(pixelfold.magnificationLog), expected);
}

void expectScaled(const StartedProcess& pixelfold, HWND game, const ExpectedScaling& expected) {
  expectRecordOf(pixelfold, expected);
  EXPECT_EQ(clientRectOnScreen(game), expected.client);
  const std::vector<WindowInfo> bands = backgroundBands(pixelfold.id);
  ASSERT_EQ(bands.size(), 4u);
  for (const WindowInfo& band : bands) {
    EXPECT_EQ(band.visible, expected.background) << testing::PrintToString(band.rect);
    EXPECT_TRUE(band.topmost) << testing::PrintToString(band.rect);
  }
  EXPECT_EQ(bandRects(bands), expectedBandRects(expected));
}

bool looksUnscaled(const StartedProcess& pixelfold, HWND game, Point windowOrigin) {
  const std::vector<MagCall> calls = readMagCalls(pixelfold.magnificationLog);
  const bool magnificationOff = calls.empty() || calls.back().function == MagFunction::uninitialize;
  const std::vector<WindowInfo> bands = backgroundBands(pixelfold.id);
  return magnificationOff &&
         std::none_of(bands.begin(), bands.end(),
                      [](const WindowInfo& band) { return band.visible; }) &&
         topLeft(windowRect(game)) == windowOrigin;
}
