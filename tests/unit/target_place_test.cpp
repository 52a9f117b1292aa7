#include "engine/target_place.h"

#include <gtest/gtest.h>

#include <optional>

#include "geometry_printing.h"

namespace {

struct NormalPositionCase {
  const char* name;
  Rect workArea;
  bool toolWindow;
  Rect normalPosition;  // as GetWindowPlacement gives it
  bool atNormal;
};

// The window's rectangle on the screen in every case.
const Rect window{300, 200, 956, 719};

const NormalPositionCase normalPositionCases[] = {
    {"taskbar at the bottom", {0, 0, 1920, 1040}, false, {300, 200, 956, 719}, true},
    {"taskbar at the top", {0, 40, 1920, 1080}, false, {300, 160, 956, 679}, true},
    {"taskbar at the left", {40, 0, 1920, 1080}, false, {260, 200, 916, 719}, true},
    {"taskbar at the top, restored elsewhere",
     {0, 40, 1920, 1080},
     false,
     {300, 200, 956, 719},
     false},
    {"taskbar at the left, restored elsewhere",
     {40, 0, 1920, 1080},
     false,
     {300, 200, 956, 719},
     false},
    {"tool window, taskbar at the top", {0, 40, 1920, 1080}, true, {300, 200, 956, 719}, true},
    {"tool window, taskbar at the left", {40, 0, 1920, 1080}, true, {300, 200, 956, 719}, true},
    {"tool window, given in workspace coordinates",
     {40, 0, 1920, 1080},
     true,
     {260, 200, 916, 719},
     false},
    {"minimised: restored rectangle of another size",
     {0, 40, 1920, 1080},
     false,
     {300, 160, 900, 600},
     false},
};

TEST(NormalPlacement, ComparedInScreenCoordinates) {
  for (const NormalPositionCase& c : normalPositionCases) {
    EXPECT_EQ(atNormalPosition(window, c.normalPosition, c.workArea, c.toolWindow), c.atNormal)
        << c.name;
  }
}

struct UserPlaceCase {
  const char* name;
  std::optional<Point> remembered;
  std::optional<Point> placedByLayout;
  Point current;
  Point expected;
};

const Point userPut{92, 69};
const Point layoutPut{152, -1};

const UserPlaceCase userPlaceCases[] = {
    {"first scaling", std::nullopt, std::nullopt, userPut, userPut},
    {"first scaling of a new target", std::nullopt, layoutPut, layoutPut, layoutPut},
    {"restored where the layout left it", userPut, layoutPut, layoutPut, userPut},
    {"scaled again after it was moved back", userPut, layoutPut, userPut, userPut},
    {"moved by the user meanwhile", userPut, layoutPut, {700, 300}, {700, 300}},
    {"never laid out", userPut, std::nullopt, {700, 300}, {700, 300}},
};

TEST(UserPlace, IsNeverWhereTheLayoutPutTheTarget) {
  for (const UserPlaceCase& c : userPlaceCases) {
    EXPECT_EQ(userPlaceAfter(c.remembered, c.placedByLayout, c.current), c.expected) << c.name;
  }
}

}  // namespace
