#include "driver_scaling.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include "driver_magnification.h"
#include "driver_wait.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

namespace {

// For 100 ms after a move Wine answers GetCursorPos from its own record of it, and from the X
// pointer after that, which may not have followed (Wine refuses to warp it while a clip holds
// it): only a place read back for longer than that shows where the pointer is.
constexpr auto wineCursorRecordPeriod = 120ms;

// Wine carries the pointer's arrival to the program of the window under it as X events, which
// that program turns into a move of the pointer to where X had it: taken late, after someone
// else moved the pointer on, that would take it back. A thread takes the X events that came
// in before it waits for messages again, so once it has answered two messages in a row, the
// events that were there before the first are taken.
void letWindowUnderTakeThePointer(Point place) {
  const HWND window = WindowFromPoint({place.x, place.y});
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId == 0 || processId == GetCurrentProcessId()) return;
  for (int answer = 0; answer < 2; ++answer) {
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
  }
}

}  // namespace

bool pointerSettlesAt(Point place) {
  return waitFor(
      [&] {
        return cursorPosition() == place &&
               holdsThroughout([&] { return cursorPosition() == place; }, wineCursorRecordPeriod);
      },
      2s);
}

bool placeCursor(Point place) {
  SetCursorPos(place.x, place.y);
  const bool settled = pointerSettlesAt(place);
  letWindowUnderTakeThePointer(place);
  return settled;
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

// The bands are told apart only by their places, so both sides are compared sorted.
std::vector<Rect> expectedBandRects(const ExpectedBands& bands) {
  return sorted({bands.top, bands.bottom, bands.left, bands.right});
}

std::vector<Rect> bandRects(const std::vector<WindowInfo>& bands) {
  std::vector<Rect> rects;
  for (const WindowInfo& band : bands) rects.push_back(band.rect);
  return sorted(rects);
}

bool isMagnified(const ExpectedScaling& expected) { return expected.factor > 1; }

bool isSwitch(const MagCall& call) { return call.function != MagFunction::setFullscreenTransform; }

bool transformIs(const MagCall& call, const ExpectedScaling& expected) {
  return call.function == MagFunction::setFullscreenTransform &&
         call.factor == static_cast<float>(expected.factor) &&
         call.offsetX == expected.transformOffset.x && call.offsetY == expected.transformOffset.y;
}

// Never switched on at factor 1.
bool magnificationAsExpected(const TransformInForce& inForce, const ExpectedScaling& expected) {
  if (!isMagnified(expected)) return !inForce.magnified;
  return inForce == TransformInForce{true, static_cast<float>(expected.factor),
                                     expected.transformOffset.x, expected.transformOffset.y};
}

bool bandsAsExpected(const std::vector<WindowInfo>& bands, const ExpectedScaling& expected) {
  return bands.size() == 4 &&
         std::all_of(bands.begin(), bands.end(),
                     [&](const WindowInfo& band) {
                       return band.visible == expected.background && band.topmost;
                     }) &&
         bandRects(bands) == expectedBandRects(expected.bands);
}

}  // namespace

testing::AssertionResult scaledAsExpected(const StartedProcess& pixelfold, HWND game,
                                          const ExpectedScaling& expected) {
  const char* wrong = nullptr;
  if (clientRectOnScreen(game) != expected.client) {
    wrong = "the client area is elsewhere";
  } else if (!magnificationAsExpected(currentTransform(pixelfold), expected)) {
    wrong = "the magnification is not as expected";
  } else if (!bandsAsExpected(backgroundBands(pixelfold.id), expected)) {
    wrong = "the bands are not as expected";
  }
  if (wrong == nullptr) return testing::AssertionSuccess();
  return testing::AssertionFailure() << wrong << ": " << describeScaling(pixelfold, game);
}

testing::AssertionResult desktopIsBack(const StartedProcess& pixelfold, HWND game,
                                       Point windowOrigin) {
  const char* wrong = nullptr;
  if (currentTransform(pixelfold).magnified) {
    wrong = "the magnification is on";
  } else if (shownBandCount(pixelfold.id) != 0) {
    wrong = "a band is shown";
  } else if (!taskbarShown()) {
    wrong = "the taskbar is hidden";
  } else if (IsWindow(game) && topLeft(windowRect(game)) != windowOrigin) {
    wrong = "the game is not back at its place";
  }
  if (wrong == nullptr) return testing::AssertionSuccess();
  return testing::AssertionFailure() << wrong << ": " << describeScaling(pixelfold, game);
}

testing::AssertionResult recordHoldsOneScaling(const StartedProcess& pixelfold,
                                               const ExpectedScaling& expected) {
  const std::vector<MagCall> calls = readMagCalls(pixelfold.magnificationLog);
  if (!isMagnified(expected)) {
    if (calls.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << calls.size() << " calls at factor 1";
  }
  if (calls.empty() || calls.front().function != MagFunction::initialize ||
      countOf(calls, MagFunction::initialize) != 1 ||
      countOf(calls, MagFunction::uninitialize) != 0) {
    return testing::AssertionFailure()
           << "not switched on once and left on: " << describeScaling(pixelfold, nullptr);
  }
  for (const MagCall& call : calls) {
    if (call.processId != pixelfold.id) {
      return testing::AssertionFailure() << "a call of process " << call.processId;
    }
    if (!isSwitch(call) && !transformIs(call, expected)) {
      return testing::AssertionFailure() << "a transform (" << call.factor << ", " << call.offsetX
                                         << ", " << call.offsetY << ")";
    }
  }
  return testing::AssertionSuccess();
}

std::string describeScaling(const StartedProcess& pixelfold, HWND game) {
  std::ostringstream out;
  if (transformsAreRecorded()) {
    const std::vector<MagCall> calls = readMagCalls(pixelfold.magnificationLog);
    out << calls.size() << " magnification calls";
    if (!calls.empty()) {
      const MagCall& last = calls.back();
      out << ", the last of kind " << static_cast<int>(last.function) << " (" << last.factor << ", "
          << last.offsetX << ", " << last.offsetY << ")";
    }
  } else {
    const TransformInForce inForce = currentTransform(pixelfold);
    out << "the system's transform (" << inForce.factor << ", " << inForce.offsetX << ", "
        << inForce.offsetY << ")";
  }
  out << "; bands:";
  for (const WindowInfo& band : backgroundBands(pixelfold.id)) {
    out << " " << testing::PrintToString(band.rect) << (band.visible ? " shown" : " hidden")
        << (band.topmost ? "" : " not topmost");
  }
  if (game != nullptr) {
    out << "; game client " << testing::PrintToString(clientRectOnScreen(game)) << ", window "
        << testing::PrintToString(windowRect(game));
  }
  return out.str();
}
