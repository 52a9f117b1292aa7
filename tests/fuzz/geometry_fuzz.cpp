// Decodes arbitrary bytes into a screen, a work area, a client rectangle and
// a command line, lets the option appliers turn the command line into
// settings, runs all of it through the layout, the background bands and the
// fallback offset, and stops at once when a guarantee of the geometry does
// not hold.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/background_layout.h"
#include "engine/geometry.h"
#include "engine/magnification.h"
#include "options/option_appliers.h"
#include "options/option_map.h"
#include "require_invariant.h"

namespace {

// The decoded case, printed with a broken invariant.
struct FuzzCase {
  Size screen;
  Rect work;
  Rect client;
  std::string commandLine;
  int logicalDpiX = 96;
};
FuzzCase current;

void printRect(const char* name, const Rect& r) {
  std::fprintf(stderr, "%s %d,%d - %d,%d\n", name, r.left, r.top, r.right, r.bottom);
}

void printCase() {
  std::fprintf(stderr, "screen %dx%d\n", current.screen.width, current.screen.height);
  printRect("work area", current.work);
  printRect("client", current.client);
  std::fprintf(stderr, "command line \"%s\" at %d dpi\n", current.commandLine.c_str(),
               current.logicalDpiX);
}

// Values are written the way a user could type them, so the settings are the
// ones the appliers can produce, long numbers included.

std::string number(FuzzedDataProvider& bytes) {
  return std::to_string(bytes.ConsumeIntegral<std::uint64_t>());
}

// Up to 500 zeros: far past the range of a double either way.
std::string zeros(FuzzedDataProvider& bytes) {
  return std::string(bytes.ConsumeIntegralInRange<std::size_t>(0, 500), '0');
}

std::string sides(FuzzedDataProvider& bytes) {
  static const char* const keywords[] = {"left", "top", "right", "bottom", "l", "t", "r", "b"};
  std::string text = bytes.PickValueInArray(keywords);
  if (bytes.ConsumeBool()) text += std::string(",") + bytes.PickValueInArray(keywords);
  return text;
}

std::string ratioValue(FuzzedDataProvider& bytes) {
  switch (bytes.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return "system";
    case 1:
      return number(bytes) + zeros(bytes);
    case 2: {
      const std::string whole = bytes.ConsumeBool() ? number(bytes) + zeros(bytes) : "0";
      return whole + "." + zeros(bytes) + number(bytes);
    }
    default:
      return bytes.ConsumeRandomLengthString(24);
  }
}

std::string insets(FuzzedDataProvider& bytes) {
  std::string text = std::to_string(bytes.ConsumeIntegral<std::uint32_t>());
  for (int count = bytes.ConsumeIntegralInRange(0, 3); count > 0; --count) {
    text += "," + std::to_string(bytes.ConsumeIntegral<std::int32_t>());
  }
  return text;
}

std::string cropValue(FuzzedDataProvider& bytes) {
  switch (bytes.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return "";
    case 1:
      return sides(bytes);
    case 2: {
      const std::string size = std::to_string(bytes.ConsumeIntegral<std::uint16_t>()) + "x" +
                               std::to_string(bytes.ConsumeIntegral<std::uint16_t>());
      return bytes.ConsumeBool() ? size + "," + sides(bytes) : size;
    }
    case 3:
      return insets(bytes);
    default:
      return bytes.ConsumeRandomLengthString(24);
  }
}

std::string commandLine(FuzzedDataProvider& bytes) {
  std::string line;
  if (bytes.ConsumeBool()) line += " -ratio " + ratioValue(bytes);
  if (bytes.ConsumeBool()) line += " -mxr " + ratioValue(bytes);
  if (bytes.ConsumeBool()) line += " -f";
  if (bytes.ConsumeBool()) line += " -crop " + cropValue(bytes);
  if (bytes.ConsumeBool()) line += " -align " + sides(bytes);
  return line;
}

// The desktop is the fuzzed screen, so crop sizes range as far as it does.
ScalingSettings settingsFrom(const std::string& line, Size desktop, int logicalDpiX) {
  return applyOptions(tokenizeCommandLine(line), {desktop, logicalDpiX, false}).settings;
}

Rect rectangle(FuzzedDataProvider& bytes) {
  Rect r;
  r.left = bytes.ConsumeIntegral<int>();
  r.top = bytes.ConsumeIntegral<int>();
  r.right = bytes.ConsumeIntegral<int>();
  r.bottom = bytes.ConsumeIntegral<int>();
  return r;
}

// Distances between decoded edges, modulo 2^32 like any int difference that
// does not overflow.
std::uint32_t span(int from, int to) {
  return static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from);
}

// The client after a successful move: the same size, its top-left at the
// target.
Rect movedClient(const Rect& client, Point target) {
  const auto farEdge = [](int near, std::uint32_t length) {
    return static_cast<int>(static_cast<std::uint32_t>(near) + length);
  };
  return {target.x, target.y, farEdge(target.x, span(client.left, client.right)),
          farEdge(target.y, span(client.top, client.bottom))};
}

void checkFactor(const ScaleLayout& plan, const Rect& client) {
  const bool emptyClient = static_cast<std::uint16_t>(span(client.left, client.right)) == 0 ||
                           static_cast<std::uint16_t>(span(client.top, client.bottom)) == 0;
  require((plan.factor == 0.0) == emptyClient, "the factor is 0 exactly for an empty client");
  if (plan.factor == 0.0) {
    require(plan == ScaleLayout{}, "a factor of 0 leaves the layout empty");
    return;
  }
  require(std::isfinite(plan.factor), "the factor is finite");
  require(plan.factor >= 1.0, "the factor never shrinks the picture");
}

void checkSourceOnScreen(Size screen, const ScaleLayout& layout) {
  const Point corner = layout.transformOffset;
  require(corner.x >= 0 && corner.y >= 0, "a window that stays has its source area on the screen");
  require(corner.x + layout.sourceWidth <= screen.width &&
              corner.y + layout.sourceHeight <= screen.height,
          "a window that stays has its source area within the screen's size");
}

bool liesOn(Size screen, const Rect& r) {
  return 0 <= r.left && r.left <= r.right && r.right <= screen.width && 0 <= r.top &&
         r.top <= r.bottom && r.bottom <= screen.height;
}

bool overlap(const Rect& a, const Rect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Widened, so that no edge of the fuzzed rectangles overflows.
std::int64_t area(const Rect& r) {
  const std::int64_t across = std::int64_t{r.right} - r.left;
  const std::int64_t down = std::int64_t{r.bottom} - r.top;
  return across > 0 && down > 0 ? across * down : 0;
}

Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Places are signed 16-bit numbers, as window messages carry them.
constexpr int farthestPlace = 32767;

// The region lies on the screen wherever what is shown fits it (a game larger than the screen
// stays unmagnified and reaches past it) and places reach across the screen; the four bands
// and what of the region is on the screen lie on it, overlap nowhere and add up to the whole
// of it: they tile it.
void checkRegionAndBands(Size screen, const ScaleLayout& layout) {
  const Rect& region = layout.region;
  const Rect whole{0, 0, screen.width, screen.height};
  if (layout.visibleWidth <= screen.width && layout.visibleHeight <= screen.height &&
      screen.width <= farthestPlace && screen.height <= farthestPlace) {
    require(liesOn(screen, region), "the region lies on the screen");
  }
  const BandRects bands = bandRects(screen, region);
  const Rect pieces[] = {intersection(region, whole), bands.top, bands.bottom, bands.left,
                         bands.right};
  std::int64_t covered = 0;
  for (size_t i = 1; i < std::size(pieces); ++i) {
    require(liesOn(screen, pieces[i]), "every band lies on the screen");
    require(!overlap(pieces[i], region), "no band overlaps the region");
  }
  for (size_t i = 0; i < std::size(pieces); ++i) {
    covered += area(pieces[i]);
    for (size_t j = i + 1; j < std::size(pieces); ++j) {
      require(!overlap(pieces[i], pieces[j]), "no two bands overlap");
    }
  }
  require(covered == area(whole), "the bands and the region tile the screen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  describeFuzzCase = printCase;
  FuzzedDataProvider bytes(data, size);
  current.screen = {bytes.ConsumeIntegral<std::uint16_t>(), bytes.ConsumeIntegral<std::uint16_t>()};
  current.work = rectangle(bytes);
  current.client = rectangle(bytes);
  current.commandLine = commandLine(bytes);
  current.logicalDpiX = bytes.ConsumeIntegralInRange(0, 960);
  const Size screen = current.screen;
  const Rect& client = current.client;
  const ScalingSettings settings = settingsFrom(current.commandLine, screen, current.logicalDpiX);

  const ScaleLayout plan = planLayout(screen, current.work, client, settings);
  checkFactor(plan, client);
  if (plan.factor == 0.0) return 0;

  const Rect after = plan.staysInPlace ? client : movedClient(client, plan.clientTarget);
  const ScaleLayout layout = finishLayout(plan, after);
  const Point fallback =
      fallbackTransformOffset(layout.factor, layout.transformOffset.x, layout.transformOffset.y);
  if (layout.staysInPlace) {
    checkSourceOnScreen(screen, layout);
  } else {
    require(layout.transformOffset == Point{}, "the offset is 0,0 after a move");
    require(fallback == Point{}, "the fallback offset is 0,0 after a move");
  }
  checkRegionAndBands(screen, layout);
  return 0;
}
