// The suite's two ways to read the transform the program asked for: from the stand-in's record
// of calls, or from the system's own service; which one, from the run's setting.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "driver_magnification.h"

namespace {

// Two tables of cases check pure functions, with no program started. The first maps the setting's
// text to a source of readings; the second replays short lists of recorded calls and compares the
// transform they leave in force. Small builders make those calls, so that a row reads as a
// sequence in time.
TEST(TransformSourceSetting, NamesTheRecordOrTheSystem) {
  struct Case {
    std::wstring name;
    std::optional<TransformSource> source;
  };
  // An empty setting means the record. Names match exactly: a capital letter or a leading space
  // gives no source, not a default.
  const Case cases[] = {
      {L"", TransformSource::record},       {L"record", TransformSource::record},
      {L"system", TransformSource::system}, {L"System", std::nullopt},
      {L" record", std::nullopt},           {L"stand-in", std::nullopt},
  };
  for (const Case& c : cases) {
    // Printed with quotes, so an empty name or a leading space shows in a failure.
    EXPECT_EQ(transformSourceNamed(c.name), c.source) << testing::PrintToString(c.name);
  }
}

MagCall on() { return {.function = MagFunction::initialize}; }
MagCall off() { return {.function = MagFunction::uninitialize}; }
// Designated initializers must keep the order in which MagCall declares its fields.
MagCall transform(float factor, int x, int y) {
  return {.function = MagFunction::setFullscreenTransform,
          .factor = factor,
          .offsetX = x,
          .offsetY = y};
}

TEST(TransformInForce, IsWhatTheRecordedCallsLeave) {
  struct Case {
    const char* name;
    std::vector<MagCall> calls;
    TransformInForce inForce;
  };
  const TransformInForce none{};
  // Switching on alone gives factor 1 at offset 0, 0. A transform counts only between a switch-on
  // and the next switch-off: in the last row 2 at 1, 2 is dropped and 4 at 5, 6 remains.
  const Case cases[] = {
      {"nothing recorded", {}, none},
      {"switched on, nothing shown yet", {on()}, {true, 1, 0, 0}},
      {"one transform", {on(), transform(2, 440, 270)}, {true, 2, 440, 270}},
      {"the last transform counts",
       {on(), transform(2, 440, 270), transform(3, 0, 0)},
       {true, 3, 0, 0}},
      {"switched off", {on(), transform(2, 440, 270), off()}, none},
      {"a transform before any switch-on", {transform(2, 1, 2)}, none},
      {"a transform after the switch-off", {on(), off(), transform(2, 1, 2)}, none},
      {"on again", {on(), transform(2, 1, 2), off(), on(), transform(4, 5, 6)}, {true, 4, 5, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(transformInForce(c.calls), c.inForce) << c.name;
}

}  // namespace
