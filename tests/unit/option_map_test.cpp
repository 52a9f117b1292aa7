/*
 * Checks how a command line is split into a map of options, and how values are looked up in it.
 * The tokenizer cases compare whole maps, so an extra or missing option fails as well as a wrong
 * value. The lookup tests run on maps built by tokenizeCommandLine, while the state test goes
 * through parseCommandLine, which keeps its text and map between calls.
 */
#include "options/option_map.h"

#include <gtest/gtest.h>

namespace {

TEST(Tokenizer, CommandLinesToMaps) {
  struct Case {
    std::string commandLine;
    OptionMap options;
  };
  // Words before the first option are dropped, and of several words after an option the last one
  // wins: "-a x y" gives y. A repeated option starts over, so "-a x -a" ends empty. Values are
  // lower-cased but names keep their case. Only a space separates words; a tab inside a piece
  // stays in the name, while one at its end is trimmed.
  const Case cases[] = {
      {"", {}},
      {" \t\r\n ", {}},
      {"-scale", {{"scale", ""}}},
      {"-scale 750", {{"scale", "750"}}},
      {"foo -a", {{"a", ""}}},
      {"-a x y", {{"a", "y"}}},
      {"-a x -a", {{"a", ""}}},
      {"-align left top", {{"align", "top"}}},
      {"-fractional -f", {{"fractional", ""}, {"f", ""}}},
      {"-Scale 5", {{"Scale", "5"}}},
      {"-locale RU", {{"locale", "ru"}}},
      {"- x", {{"", ""}}},
      {"--x 1", {{"-x", "1"}}},
      {"-a  x", {{"a", "x"}}},
      {"-a\tx", {{"a\tx", ""}}},
      {"-a\t -b\t1\t", {{"a", ""}, {"b\t1", ""}}},
      {"-bg \"white\"", {{"bg", "\"white\""}}},
      {"-r 1,5 -R 2", {{"r", "1,5"}, {"R", "2"}}},
      {"-resize 1280X720", {{"resize", "1280x720"}}},
      {"-crop ЁЖ", {{"crop", "ёж"}}},
      {"-x A\xFF", {{"x", "a\xEF\xBF\xBD"}}},
      {std::string("-x ab\0cd", 8), {{"x", "ab"}}},
      {"\r\n-nohk\r\n", {{"nohk", ""}}},
      {"-a -5", {{"a", ""}, {"5", ""}}},  // a negative number names an option
  };
  for (const Case& test : cases) {
    EXPECT_EQ(tokenizeCommandLine(test.commandLine), test.options)
        << '"' << test.commandLine << '"';
  }
}

// The text is kept exactly as given, outer spaces included, while the map holds only the latest
// line's options, so "scale" is gone after the second call.
TEST(OptionMapState, KeepsTheTextAndReplacesTheMap) {
  parseCommandLine("-scale 900 -NoHk");
  EXPECT_EQ(commandLineText(), "-scale 900 -NoHk");
  EXPECT_EQ(optionMap(), (OptionMap{{"scale", "900"}, {"NoHk", ""}}));
  parseCommandLine("  -f  ");
  EXPECT_EQ(commandLineText(), "  -f  ");
  EXPECT_EQ(optionMap(), (OptionMap{{"f", ""}}));
  parseCommandLine("");
  EXPECT_EQ(commandLineText(), "");
  EXPECT_TRUE(optionMap().empty());
}

TEST(OptionLookups, LongNameWinsWhereverItStands) {
  const OptionMap both = tokenizeCommandLine("-bg white -background gray -s 5 -x");
  EXPECT_EQ(presentName(both, "background", "bg"), "background");
  EXPECT_EQ(optionValue(both, "background", "bg"), "gray");
  EXPECT_EQ(optionValue(tokenizeCommandLine("-background gray -bg white"), "background", "bg"),
            "gray");
  // With the long name absent the short one answers; with neither, both the name and the value
  // come back empty.
  const OptionMap shortOnly = tokenizeCommandLine("-bg white -s 5 -x -NoHk");
  EXPECT_EQ(presentName(shortOnly, "background", "bg"), "bg");
  EXPECT_EQ(optionValue(shortOnly, "background", "bg"), "white");
  EXPECT_EQ(presentName(shortOnly, "scale", "s"), "s");
  EXPECT_EQ(valueOf(shortOnly, "s"), "5");
  EXPECT_EQ(presentName(shortOnly, "crop", "c"), "");
  EXPECT_EQ(optionValue(shortOnly, "crop", "c"), "");
  // An empty value does not tell a bare option from an absent one; hasOption does.
  EXPECT_EQ(valueOf(shortOnly, "x"), "");
  EXPECT_TRUE(hasOption(shortOnly, "x"));
  EXPECT_TRUE(hasOption(shortOnly, "NoHk"));
  EXPECT_FALSE(hasOption(shortOnly, "nohk"));  // names are case-sensitive
  EXPECT_EQ(valueOf(shortOnly, "missing"), "");
  EXPECT_EQ(valueOf(shortOnly, ""), "");
}

TEST(OptionLookups, EmptyNameIsHeldButHasNoValue) {
  const OptionMap options = tokenizeCommandLine("- x");
  EXPECT_TRUE(hasOption(options, ""));
  EXPECT_EQ(valueOf(options, ""), "");
}

}  // namespace
