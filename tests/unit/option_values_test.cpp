/*
 * Checks the parsers that turn the text of an option into colours, numbers, sizes, sides and
 * crops. Most tests walk a table of texts and expected results, and print the text in quotes when
 * a case fails. Two kinds of parser appear: some fall back to a stored value such as 0 or 0 by 0
 * for bad text, others return an empty optional so that the caller can tell bad text from a real
 * zero. The crop tests combine both, since a refused crop may still store fields or switch
 * overscale off.
 */
#include "options/option_values.h"

#include <gtest/gtest.h>

#include <limits>

#include "options_printing.h"

namespace {

// The upper limit for sizes in most tests here; a size equal to it is still accepted.
constexpr Size kDesktop{1920, 1080};

TEST(ParseColour, NamesAndRgbTriples) {
  struct Case {
    std::string text;
    std::uint32_t colour;
  };
  // The first number lands in the lowest byte: "1,2,3" is 1 + 2 * 0x100 + 3 * 0x10000 = 0x030201.
  // A triple needs exactly three runs of digits, each at most 255, with no signs or spaces.
  // Refused text gives 0, the same as "black".
  const Case cases[] = {
      {"gray", 0x808080},
      {"white", 0xFFFFFF},
      {"black", 0},
      {"grey", 0},
      {"255,0,0", 0x0000FF},
      {"0,255,0", 0x00FF00},
      {"0,0,255", 0xFF0000},
      {"1,2,3", 0x030201},
      {"255,255,255", 0xFFFFFF},
      {"007,0,0", 7},
      {"10,20", 0},
      {"10,20,30,40", 0},
      {"256,0,0", 0},
      {"0,0,99999999999", 0},
      {"+1,2,3", 0},
      {",1,2", 0},
      {"1,,2", 0},
      {"1,2,", 0},
      {"1, 2,3", 0},
      {"", 0},
      {"0x10,0,0", 0},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(parseColour(test.text), test.colour) << '"' << test.text << '"';
  }
}

// "system" is the DPI divided by 96, so 120 gives 1.25; a DPI of 0 gives 0.
TEST(ParseRealNumber, SystemFollowsTheScreenDpi) {
  EXPECT_DOUBLE_EQ(parseRealNumber("system", 96), 1.0);
  EXPECT_DOUBLE_EQ(parseRealNumber("system", 120), 1.25);
  EXPECT_DOUBLE_EQ(parseRealNumber("system", 144), 1.5);
  EXPECT_DOUBLE_EQ(parseRealNumber("system", 0), 0.0);
}

TEST(ParseRealNumber, WholeAndDecimalNumbers) {
  struct Case {
    std::string text;
    double value;
  };
  // A number must start with a digit, and reading stops at a second dot, so "1.5.2" is 1.5.
  // Results are capped at 2147483647, with or without a fraction: 2147483646.5 is kept,
  // 2147483647.5 is cut down. Text that does not fit gives 0.
  const Case cases[] = {
      {"2", 2.0},
      {"0", 0.0},
      {"007", 7.0},
      {"2147483647", 2147483647.0},
      {"2147483648", 2147483647.0},
      {"99999999999999999999", 2147483647.0},
      {"1.5", 1.5},
      {"2.", 2.0},
      {"1.5.2", 1.5},
      {"0.25", 0.25},
      {"3.000", 3.0},
      {".5", 0.0},
      {"abc", 0.0},
      {"1,5", 0.0},
      {"+2", 0.0},
      {"1e3", 0.0},
      {"", 0.0},
      {"System", 0.0},  // values reach here lower-cased; the map never holds this
      // Past a double's range a decimal would be infinity; it saturates like
      // a long whole number instead, and one too small for a double is 0.
      {"1" + std::string(400, '0') + ".5", 2147483647.0},
      {"1" + std::string(400, '0'), 2147483647.0},
      {"0." + std::string(400, '0') + "1", 0.0},
      {"2147483646.5", 2147483646.5},
      {"2147483647.0", 2147483647.0},
      {"2147483647.5", 2147483647.0},
      {"1" + std::string(300, '0') + ".0", 2147483647.0},  // 1e300 fits a double, not a float
  };
  for (const Case& test : cases) {
    // At 144 DPI the keyword would give 1.5, so the 0 expected for "System" shows that the match
    // is case-sensitive.
    EXPECT_DOUBLE_EQ(parseRealNumber(test.text, 144), test.value) << '"' << test.text << '"';
  }
}

TEST(ParseSize, WidthXHeightWithinTheDesktop) {
  struct Case {
    std::string text;
    SizeValue size;
  };
  // A side of 0 is accepted as it stands. One side past the desktop refuses the whole size rather
  // than clamping it, so "1921x1080" becomes 0 by 0.
  const Case cases[] = {
      {"1280x720", {1280, 720}}, {"1920x1080", {1920, 1080}},
      {"0x480", {0, 480}},       {"640x0", {640, 0}},
      {"1921x1080", {0, 0}},     {"1920x1081", {0, 0}},
      {"99999999999x1", {0, 0}}, {"1280x720x2", {0, 0}},
      {"1280", {0, 0}},          {"x720", {0, 0}},
      {"1280x", {0, 0}},         {"+1280x720", {0, 0}},
      {"1280 x720", {0, 0}},     {"", {0, 0}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(parseSize(test.text, kDesktop), test.size) << '"' << test.text << '"';
  }
  // This size fits the larger desktop used above, so the refusal shows that the limit comes from
  // the argument.
  EXPECT_EQ(parseSize("800x600", Size{640, 480}), (SizeValue{0, 0}));
}

TEST(LeadingInteger, LikeStrtolIn32Bits) {
  struct Case {
    std::string text;
    std::optional<std::int32_t> value;
  };
  // Leading white space and one sign are skipped, then digits are read up to the first other
  // character, so "900ms" is 900. Values past either end of the 32-bit range stick at that end.
  // Unlike strtol, text without digits gives no value instead of 0.
  const Case cases[] = {
      {"900", 900},
      {"900ms", 900},
      {"+5", 5},
      {"-5", -5},
      {"\t\v 12", 12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"-99999999999", std::numeric_limits<std::int32_t>::min()},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"+", std::nullopt},
      {"-x", std::nullopt},
      {"+-5", std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(leadingInteger(test.text), test.value) << '"' << test.text << '"';
  }
}

TEST(ParseAlign, OneOrTwoSidesWithoutContradiction) {
  struct Case {
    std::string value;
    std::optional<SideMarks> marks;
  };
  // The marks stand in the order left, top, right, bottom, whatever the order in the text: "b,r"
  // sets the last two. Naming a side twice is harmless, but opposite sides or an empty piece
  // refuse the whole value.
  const Case cases[] = {
      {"left", SideMarks{true, false, false, false}},
      {"l", SideMarks{true, false, false, false}},
      {"left,top", SideMarks{true, true, false, false}},
      {"b,r", SideMarks{false, false, true, true}},
      {"top,t", SideMarks{false, true, false, false}},
      {"left,right", std::nullopt},
      {"t,b", std::nullopt},
      {"left,top,right", std::nullopt},
      {"left,", std::nullopt},
      {",left", std::nullopt},
      {"centre", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(parseAlign(test.value), test.marks) << '"' << test.value << '"';
  }
}

// Expected fields for the size form; the insets keep the defaults of CropFields, so a parser that
// also wrote an inset would fail the comparison.
CropFields sizeCrop(std::uint16_t width, std::uint16_t height, SideMarks anchors = {}) {
  CropFields fields;
  fields.width = width;
  fields.height = height;
  fields.anchors = anchors;
  return fields;
}

// Expected fields for the inset form, with size and anchors left at their defaults. The arguments
// follow the order of the text: left, top, right, bottom.
CropFields insetCrop(std::uint16_t left, std::uint16_t top, std::uint16_t right,
                     std::uint16_t bottom) {
  CropFields fields;
  fields.left = left;
  fields.top = top;
  fields.right = right;
  fields.bottom = bottom;
  return fields;
}

// Expected fields for the side form, where only the anchors differ from the defaults.
CropFields sideCrop(SideMarks anchors) {
  CropFields fields;
  fields.anchors = anchors;
  return fields;
}

constexpr SideMarks kLeft{true, false, false, false};
constexpr SideMarks kTop{false, true, false, false};
constexpr SideMarks kRight{false, false, true, false};
constexpr SideMarks kBottom{false, false, false, true};
constexpr SideMarks kRightBottom{false, false, true, true};
constexpr SideMarks kLeftTop{true, true, false, false};

TEST(ParseCrop, EmptyAndRefusedValues) {
  struct Case {
    std::string value;
    CropChoice choice;
  };
  // A choice has two independent parts, the overscale switch and the fields, and an unset part
  // stores nothing. An empty value turns overscale on without fields, while {} means the text was
  // refused and neither part is set. "-10" is refused because the first piece must start with a
  // digit, though later insets may be negative.
  const Case cases[] = {
      {"", {true, std::nullopt}},
      {",10", {}},
      {"10,", {}},
      {",", {}},
      {"1,2,3,4,5", {}},
      {"640x480,left,top,right", {}},
      {"640x480,centre", {}},
      {"left,top,right", {}},
      {"left,", {}},
      {"middle", {}},
      {"left,10", {}},
      {"-10", {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(parseCrop(test.value, kDesktop), test.choice) << '"' << test.value << '"';
  }
}

TEST(ParseCrop, SizeForm) {
  struct Case {
    std::string value;
    CropChoice choice;
  };
  // An "x" in the first piece selects this form, which is why "max" ends up as a 0 by 0 size while
  // "middle" is refused outright. Overscale stays unset unless the anchors contradict each other.
  const Case cases[] = {
      {"640x480", {std::nullopt, sizeCrop(640, 480)}},
      {"640x480,right", {std::nullopt, sizeCrop(640, 480, kRight)}},
      {"640x480,r,b", {std::nullopt, sizeCrop(640, 480, kRightBottom)}},
      {"640x480,top,top", {std::nullopt, sizeCrop(640, 480, kTop)}},
      {"0x480", {std::nullopt, sizeCrop(0, 480)}},
      {"1920x1080,l,t", {std::nullopt, sizeCrop(1920, 1080, kLeftTop)}},
      // An invalid size or one larger than the desktop stores 0 by 0 with the anchors.
      {"1921x1080,left", {std::nullopt, sizeCrop(0, 0, kLeft)}},
      {"640x480x2,bottom", {std::nullopt, sizeCrop(0, 0, kBottom)}},
      {"max", {std::nullopt, sizeCrop(0, 0)}},
      {"x", {std::nullopt, sizeCrop(0, 0)}},
      // Contradicting anchors turn overscale off and store nothing else.
      {"640x480,left,right", {false, std::nullopt}},
      {"640x480,t,b", {false, std::nullopt}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(parseCrop(test.value, kDesktop), test.choice) << '"' << test.value << '"';
  }
}

TEST(ParseCrop, InsetFormWrapsTo16Bits) {
  struct Case {
    std::string value;
    CropChoice choice;
  };
  // Each piece is read as a leading integer, 0 if it has none, and then only its low 16 bits are
  // kept: 70000 - 65536 = 4464, and -1 becomes 65535. Missing insets are 0. The saturated
  // 2147483647 has all its low 16 bits set, giving 65535, while -2147483648 has none, giving 0.
  // Once the first piece is a number, a later "left" is just an inset without a number.
  const Case cases[] = {
      {"10", {std::nullopt, insetCrop(10, 0, 0, 0)}},
      {"0,20,0,20", {std::nullopt, insetCrop(0, 20, 0, 20)}},
      {"1,2,3,4", {std::nullopt, insetCrop(1, 2, 3, 4)}},
      {"5,abc,7", {std::nullopt, insetCrop(5, 0, 7, 0)}},
      {"5,,7", {std::nullopt, insetCrop(5, 0, 7, 0)}},
      {"10,12px", {std::nullopt, insetCrop(10, 12, 0, 0)}},
      {"65535", {std::nullopt, insetCrop(65535, 0, 0, 0)}},
      {"65536", {std::nullopt, insetCrop(0, 0, 0, 0)}},
      {"70000", {std::nullopt, insetCrop(4464, 0, 0, 0)}},
      {"0,-1", {std::nullopt, insetCrop(0, 65535, 0, 0)}},
      {"0,-5,+6", {std::nullopt, insetCrop(0, 65531, 6, 0)}},
      {"99999999999", {std::nullopt, insetCrop(65535, 0, 0, 0)}},  // saturates, then wraps
      {"0,-99999999999", {std::nullopt, insetCrop(0, 0, 0, 0)}},
      {"007,left", {std::nullopt, insetCrop(7, 0, 0, 0)}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(parseCrop(test.value, kDesktop), test.choice) << '"' << test.value << '"';
  }
}

TEST(ParseCrop, SideForm) {
  struct Case {
    std::string value;
    CropChoice choice;
  };
  // Sides alone turn overscale on and store the anchors; opposite sides turn it off and leave the
  // fields unset.
  const Case cases[] = {
      {"left", {true, sideCrop(kLeft)}},        {"b", {true, sideCrop(kBottom)}},
      {"left,top", {true, sideCrop(kLeftTop)}}, {"r,r", {true, sideCrop(kRight)}},
      {"top,bottom", {false, std::nullopt}},    {"l,r", {false, std::nullopt}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(parseCrop(test.value, kDesktop), test.choice) << '"' << test.value << '"';
  }
}

// Which values fit their grammar, as a line of "auto.txt" must know: some that do not
// still store something on the command line.
TEST(WellFormedValues, RealNumbersSizesAndCrops) {
  struct RealCase {
    std::string text;
    std::optional<double> value;
  };
  // parseRealNumber gives 0 for "abc" and ".5" just as for "0"; here only the real zero has a
  // value.
  const RealCase reals[] = {
      {"2", 2.0},         {"1.5", 1.5},          {"0", 0.0},
      {"system", 1.5},    {"abc", std::nullopt}, {".5", std::nullopt},
      {"", std::nullopt}, {"-1", std::nullopt},
  };
  for (const RealCase& test : reals) {
    EXPECT_EQ(wellFormedRealNumber(test.text, 144), test.value) << '"' << test.text << '"';
  }

  struct SizeCase {
    std::string text;
    std::optional<SizeValue> size;
  };
  // "0x0" is well formed, although parseSize returns the same 0 by 0 for text it refuses.
  const SizeCase sizes[] = {
      {"1280x720", SizeValue{1280, 720}},
      {"0x0", SizeValue{0, 0}},
      {"1921x1080", std::nullopt},
      {"1280", std::nullopt},
      {"", std::nullopt},
  };
  for (const SizeCase& test : sizes) {
    EXPECT_EQ(wellFormedSize(test.text, kDesktop), test.size) << '"' << test.text << '"';
  }

  struct CropCase {
    std::string value;
    bool wellFormed;
  };
  // Well formed is stricter than "stores something": a size past the desktop still stores its
  // anchors yet fails here. It does not demand a number in every inset, so "5,abc,7" passes.
  const CropCase crops[] = {
      {"", true},
      {"left", true},
      {"l,t", true},
      {"10", true},
      {"5,abc,7", true},
      {"640x480,right", true},
      {"0x0", true},
      // Stores 0 by 0 with the anchors.
      {"1921x1080,left", false},
      {"640x480x2,bottom", false},
      {"max", false},
      // Turn overscale off.
      {"640x480,left,right", false},
      {"top,bottom", false},
      // Store nothing.
      {",10", false},
      {"1,2,3,4,5", false},
      {"middle", false},
  };
  for (const CropCase& test : crops) {
    EXPECT_EQ(isWellFormedCrop(test.value, kDesktop), test.wellFormed) << '"' << test.value << '"';
  }
}

TEST(ScaleDelay, EmptyOrWithoutANumberWaitsTheDefaultAndLargeNumbersSaturate) {
  struct Case {
    std::string value;
    std::int32_t delay;
  };
  // The default of 500 stands in only when no number can be read; an explicit "0" stays 0, and a
  // negative number is raised to 0 instead of falling back to the default.
  const Case cases[] = {
      {"", 500},
      {"900", 900},
      {"0", 0},
      {"900ms", 900},
      {"+900", 900},
      {"soon", 500},                // no number: like an empty value
      {"99999999999", 2147483647},  // saturates at 32 bits
      {"\v-5", 0},                  // never negative
  };
  for (const Case& test : cases) {
    EXPECT_EQ(scaleDelay(test.value), test.delay) << '"' << test.value << '"';
  }
}

// Only the exact texts "ru" and "en" decide; "rus" does not count as a prefix match. An empty
// result means undecided and must not be confused with false, which means English.
TEST(LocaleValue, RuEnOrUndecided) {
  EXPECT_EQ(localeIsRussian("ru"), true);
  EXPECT_EQ(localeIsRussian("en"), false);
  EXPECT_EQ(localeIsRussian("de"), std::nullopt);
  EXPECT_EQ(localeIsRussian(""), std::nullopt);
  EXPECT_EQ(localeIsRussian("rus"), std::nullopt);
}

}  // namespace
