/*
 * Derives what the desktop must look like from the soak's own record and waits for the real one to
 * match. When the window last brought to the front is the target, the layout computed from its
 * game's size and place is compared with the program's; otherwise the desktop and each game must
 * be back. A step has to update the record before the check, since the expectation comes from it
 * alone.
 */
#include "soak_world.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "driver_session.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

namespace {

constexpr Size screen{1920, 1080};
constexpr Rect workArea{0, 0, 1920, 1060};

// Rounds up so that the source area times the factor covers the screen: 1920 by 7 gives 275, while
// 274 would leave 2 pixels over.
int ceilDiv(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

// The pointer goes into the vector, so adding or erasing a game can invalidate it.
SoakGame* gameOf(SoakWorld& world, HWND window) {
  for (SoakGame& game : world.games) {
    if (game.fixture.window == window) return &game;
  }
  return nullptr;
}

SoakGame* gameInFront(SoakWorld& world) { return gameOf(world, world.front); }

bool targetInFront(const SoakWorld& world) {
  // Without the null test, a fresh world with both handles null would count as scaled.
  return world.target != nullptr && world.front == world.target;
}

// A whole factor, the source area centred on the client, kept where it is when the source area
// fits the screen around it and the client the work area, else moved to the screen's corner.
ExpectedScaling expectedScaling(const SoakGame& game) {
  const int w = game.client.width;
  const int h = game.client.height;
  // The smaller quotient fits both ways: 640x480 gives min(3, 2) = 2, a source of 960x540 and
  // margins of 160 and 30. At least 1, as a larger client would otherwise make the divisor 0.
  const int factor = std::max(1, std::min(screen.width / w, screen.height / h));
  const int sourceWidth = ceilDiv(screen.width, factor);
  const int sourceHeight = ceilDiv(screen.height, factor);
  const int marginLeft = (sourceWidth - w) / 2;
  const int marginTop = (sourceHeight - h) / 2;
  const int marginRight = sourceWidth - w - marginLeft;
  const int marginBottom = sourceHeight - h - marginTop;
  const Point at = game.userClient;
  // For 640x480 that means x from 160 to 1120 and y from 30 to 570. For 320x240 the work area is
  // the tighter limit below: y up to 820, not 825.
  const bool stays = at.x >= workArea.left && at.y >= workArea.top && at.x + w <= workArea.right &&
                     at.y + h <= workArea.bottom && at.x >= marginLeft && at.y >= marginTop &&
                     screen.width - w - at.x >= marginRight &&
                     screen.height - h - at.y >= marginBottom;
  const Point client = stays ? at : Point{marginLeft, marginTop};
  const Rect region{client.x, client.y, client.x + w, client.y + h};
  ExpectedScaling expected;
  expected.factor = factor;
  expected.transformOffset = stays ? Point{at.x - marginLeft, at.y - marginTop} : Point{0, 0};
  expected.client = region;
  expected.region = region;
  // Top and bottom span the screen and the sides only the client's height, so the bands never
  // overlap.
  expected.bands = {.top = {0, 0, screen.width, region.top},
                    .bottom = {0, region.bottom, screen.width, screen.height},
                    .left = {0, region.top, region.left, region.bottom},
                    .right = {region.right, region.top, screen.width, region.bottom}};
  return expected;
}

std::string violationOf(const SoakWorld& world) {
  if (targetInFront(world)) {
    for (const SoakGame& game : world.games) {
      if (game.fixture.window != world.target) continue;
      const testing::AssertionResult scaled =
          eventually(scaledAsExpected, world.pixelfold, game.fixture.window, expectedScaling(game));
      if (!scaled) return std::string("not scaled as expected: ") + scaled.message();
      // Scaling ends with the game brought to the front; the next step comes after that.
      if (!waitFor([&] { return GetForegroundWindow() == world.target; }, 2s)) {
        return "the scaled game is not in front";
      }
      return {};
    }
  }
  // A target that is not in front is held to this too: its scaling is suspended and it must be
  // back at its user's place.
  const testing::AssertionResult back =
      eventually(desktopIsBack, world.pixelfold, nullptr, Point{});
  if (!back) return std::string("desktop not back: ") + back.message();
  for (const SoakGame& game : world.games) {
    const testing::AssertionResult placed =
        eventually(desktopIsBack, world.pixelfold, game.fixture.window, game.userOrigin());
    if (!placed) return std::string("game not at the user's place: ") + placed.message();
  }
  if (!waitFor([] { return cursorClip() == virtualScreen(); }, 2s)) {
    return "the cursor is confined to " + testing::PrintToString(cursorClip());
  }
  return {};
}

std::string describeWorld(const SoakWorld& world) {
  std::ostringstream out;
  out << "in front " << GetForegroundWindow() << " (brought " << world.front << "), target "
      << world.target << ";";
  for (const SoakGame& game : world.games) {
    out << " game " << game.fixture.window << " " << game.client.width << "x" << game.client.height
        << " user's client at " << testing::PrintToString(game.userClient) << ", client now "
        << testing::PrintToString(clientRectOnScreen(game.fixture.window)) << ";";
  }
  out << " " << describeScaling(world.pixelfold, nullptr);
  return out.str();
}
