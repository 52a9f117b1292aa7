/*
 * Checks the About window's layout as plain arithmetic, without a window or a font. The
 * parameterised test gives layOutAbout a scale, the sizes of the single lines and a function that
 * looks wrapped heights up in a table, then compares every rectangle and the client size. The
 * remaining tests pin down the rounding, the font sizes and the corner of the work area that the
 * window takes.
 */
#include "ui/about_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "geometry_printing.h"

namespace {

// 11 at 1.5 is 16.5 and 10 at 1.25 is 12.5: these two would give 16 and 12 if halves went to the
// even neighbour. 13 at 1.25 is 16.25 and shows that smaller fractions are dropped.
TEST(AboutScale, RoundsHalvesAwayFromZero) {
  const struct {
    int n;
    double scale;
    int pixels;
  } cases[] = {
      {13, 1.0, 13},  {11, 1.5, 17}, {5, 1.5, 8},      {13, 1.25, 16},
      {10, 1.25, 13}, {8, 1.75, 14}, {410, 1.75, 718}, {410, 1.5, 615},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scaledPixels(c.n, c.scale), c.pixels) << c.n << " at " << c.scale;
  }
}

// At 1.5 the sizes 13 and 11 become 19.5 and 16.5, so both depend on halves rounding up.
TEST(AboutScale, FontSizes) {
  const AboutFontSizes at96 = aboutFontSizes(1.0);
  EXPECT_EQ(at96.mainSize, 13);
  EXPECT_EQ(at96.titleSize, 20);
  EXPECT_EQ(at96.smallSize, 11);
  const AboutFontSizes at144 = aboutFontSizes(1.5);
  EXPECT_EQ(at144.mainSize, 20);
  EXPECT_EQ(at144.titleSize, 30);
  EXPECT_EQ(at144.smallSize, 17);
}

// Wrapped heights as the glue would measure them, for the widths the layout must ask for;
// any other question fails the case.
using WrappedTable = std::map<std::pair<AboutText, int>, int>;

struct LayoutCase {
  const char* name;
  double scale;
  AboutLineSizes lines;
  WrappedTable wrapped;
  AboutLayout expected;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of LayoutCase;
// a failure then shows the case's name.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// Rectangles are left, top, right, bottom. In the first case the description is 410 - 2 x 10 = 390
// wide and starts at 50 + 13 = 63. The webpage button is 107 + 2 x 8 = 123 wide and 16 + 2 x 5 =
// 26 high, so it ends at 133 and 195, and the client height is 195 + 10 = 205. The larger gap is
// not simply scaled: 19 x 1.5 would round to 29, but 30 is expected.
const LayoutCase layoutCases[] = {
    // Margins 10/8/5, gaps 13 and 19; the widest line plus the margins is under 410.
    {"at 96 DPI the minimum width",
     1.0,
     {.name = {84, 24},
      .version = {118, 16},
      .author = {260, 16},
      .webpageButton = {107, 16},
      .supportButton = {131, 16}},
     {{{AboutText::name, 84}, 24},
      {{AboutText::version, 118}, 16},
      {{AboutText::description, 390}, 32},
      {{AboutText::author, 260}, 16},
      {{AboutText::disclaimer, 390}, 13}},
     {.name = {10, 10, 94, 34},
      .version = {10, 34, 128, 50},
      .description = {10, 63, 400, 95},
      .author = {10, 108, 270, 124},
      .disclaimer = {10, 137, 400, 150},
      .webpageButton = {10, 169, 133, 195},
      .supportButton = {143, 169, 290, 195},
      .client = {410, 205}}},
    // Margins 15/12/8, gaps 20 and 30, minimum width 615.
    {"at 144 DPI everything half as large again",
     1.5,
     {.name = {126, 36},
      .version = {177, 24},
      .author = {390, 24},
      .webpageButton = {160, 24},
      .supportButton = {196, 24}},
     {{{AboutText::name, 126}, 36},
      {{AboutText::version, 177}, 24},
      {{AboutText::description, 585}, 48},
      {{AboutText::author, 390}, 24},
      {{AboutText::disclaimer, 585}, 20}},
     {.name = {15, 15, 141, 51},
      .version = {15, 51, 192, 75},
      .description = {15, 95, 600, 143},
      .author = {15, 163, 405, 187},
      .disclaimer = {15, 207, 600, 227},
      .webpageButton = {15, 257, 199, 297},
      .supportButton = {214, 257, 434, 297},
      .client = {615, 312}}},
    // 520 + 2 x 10 is wider than 410: the paragraphs wrap at 520 and need one line less.
    {"a long author line widens the window",
     1.0,
     {.name = {84, 24},
      .version = {118, 16},
      .author = {520, 16},
      .webpageButton = {107, 16},
      .supportButton = {131, 16}},
     {{{AboutText::name, 84}, 24},
      {{AboutText::version, 118}, 16},
      {{AboutText::description, 520}, 16},
      {{AboutText::author, 520}, 16},
      {{AboutText::disclaimer, 520}, 13}},
     {.name = {10, 10, 94, 34},
      .version = {10, 34, 128, 50},
      .description = {10, 63, 530, 79},
      .author = {10, 92, 530, 108},
      .disclaimer = {10, 121, 530, 134},
      .webpageButton = {10, 153, 133, 179},
      .supportButton = {143, 153, 290, 179},
      .client = {540, 189}}},
    // The row counts 216 + 206 and three margins; the window adds two more: 472.
    {"wide buttons widen the window",
     1.0,
     {.name = {84, 24},
      .version = {118, 16},
      .author = {260, 16},
      .webpageButton = {200, 16},
      .supportButton = {190, 16}},
     {{{AboutText::name, 84}, 24},
      {{AboutText::version, 118}, 16},
      {{AboutText::description, 452}, 32},
      {{AboutText::author, 260}, 16},
      {{AboutText::disclaimer, 452}, 13}},
     {.name = {10, 10, 94, 34},
      .version = {10, 34, 128, 50},
      .description = {10, 63, 462, 95},
      .author = {10, 108, 270, 124},
      .disclaimer = {10, 137, 462, 150},
      .webpageButton = {10, 169, 226, 195},
      .supportButton = {236, 169, 442, 195},
      .client = {472, 205}}},
};

class AboutLayoutOf : public testing::TestWithParam<LayoutCase> {};

TEST_P(AboutLayoutOf, PlacesEveryControlAndSizesTheClient) {
  const LayoutCase& c = GetParam();
  // Matches text and width exactly, so a width that is one pixel off fails the test by itself.
  // Returning 0 lets the layout finish, and the comparisons below still run.
  const WrappedHeight wrappedHeight = [&](AboutText text, int width) {
    const auto found = c.wrapped.find({text, width});
    if (found != c.wrapped.end()) return found->second;
    ADD_FAILURE() << "asked for text " << static_cast<int>(text) << " at width " << width;
    return 0;
  };
  const AboutLayout layout = layOutAbout(c.scale, c.lines, wrappedHeight);
  EXPECT_EQ(layout.name, c.expected.name);
  EXPECT_EQ(layout.version, c.expected.version);
  EXPECT_EQ(layout.description, c.expected.description);
  EXPECT_EQ(layout.author, c.expected.author);
  EXPECT_EQ(layout.disclaimer, c.expected.disclaimer);
  EXPECT_EQ(layout.webpageButton, c.expected.webpageButton);
  EXPECT_EQ(layout.supportButton, c.expected.supportButton);
  EXPECT_EQ(layout.client, c.expected.client);
}

INSTANTIATE_TEST_SUITE_P(Cases, AboutLayoutOf, testing::ValuesIn(layoutCases));

// The far corner is the work area's edge less the outer size: 1920 - 416 = 1504 and 1040 - 234 =
// 806. Each axis is decided separately, and a pointer exactly in the middle, at 960 or 520,
// already counts as the far side.
TEST(AboutWindowOrigin, TakesTheCornerNearestThePointer) {
  const Rect workArea{0, 0, 1920, 1040};
  const Size outer{416, 234};
  const struct {
    const char* pointer;
    Point cursor;
    Point origin;
  } cases[] = {
      {"on the tray icon, below the work area", {1900, 1060}, {1504, 806}},
      {"upper left", {10, 10}, {0, 0}},
      {"upper right", {1900, 10}, {1504, 0}},
      {"lower left", {10, 1000}, {0, 806}},
      {"just short of the middle", {959, 519}, {0, 0}},
      {"at the middle", {960, 520}, {1504, 806}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(aboutWindowOrigin(c.cursor, workArea, outer), c.origin) << c.pointer;
  }
}

// A taskbar on the left or at the top moves the work area's near edges.
TEST(AboutWindowOrigin, KeepsToAWorkAreaThatDoesNotStartAtZero) {
  const Size outer{416, 234};
  EXPECT_EQ(aboutWindowOrigin({100, 100}, {60, 0, 1920, 1080}, outer), (Point{60, 0}));
  EXPECT_EQ(aboutWindowOrigin({100, 100}, {0, 40, 1920, 1080}, outer), (Point{0, 40}));
  // The work area is given by its edges, not by its size: the bottom edge gives 1080 - 234 = 846,
  // with the top at 40 playing no part.
  EXPECT_EQ(aboutWindowOrigin({1800, 1000}, {0, 40, 1920, 1080}, outer), (Point{1504, 846}));
}

}  // namespace
