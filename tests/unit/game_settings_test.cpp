/*
 * Checks how lines of the list file, each a path with options after an optional bar, become
 * settings for one game. A line starts from the command line's settings and replaces what its own
 * valid options name, so nearly every expectation is written as kCommandLine plus a change. The
 * first test compares whole lists, in file order; the second looks paths up in such a list. The
 * command line sets ratio, alignment, crop, size and background, so that a value wrongly kept or
 * lost shows up.
 */
#include "options/game_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "options/option_map.h"
#include "options_printing.h"

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, which searches the namespace of GameSettings.
inline void PrintTo(const GameSettings& game, std::ostream* out) {
  *out << '"' << game.path << "\" ";
  PrintTo(game.settings, out);
}

namespace {

// Two cases rest on these numbers: 144 DPI is 1.5 times the standard 96, which gives the system
// ratio of 1.5, and a width of 1921 is rejected for being one more than the screen's.
const OptionMeasurements kMeasured{{1920, 1080}, 144, false};

// A command line that sets something of every kind a line may replace or must keep.
const ScalingSettings kCommandLine =
    applyOptions(tokenizeCommandLine("-ratio 2 -align right -crop 10,20,30,40 -resize 800x600 "
                                     "-bg gray"),
                 kMeasured)
        .settings;

// The command line's settings, changed where `change` says.
template <typename Change>
ScalingSettings commandLineWith(Change change) {
  // A copy, so that the shared constant stays as it is for the other cases.
  ScalingSettings settings = kCommandLine;
  change(settings);
  return settings;
}

// The command line's crop taken off, as a line's crop replaces it whole.
void noCrop(ScalingSettings& s) { s.cropLeft = s.cropTop = s.cropRight = s.cropBottom = 0; }

const std::string byteOrderMark = "\xEF\xBB\xBF";

GameSettingsList settingsOfFile(const std::string& fileText) {
  return settingsOfListedGames(parseListedGames(fileText), kCommandLine, kMeasured);
}

TEST(GameSettings, LinesToPathsAndSettings) {
  struct Case {
    const char* name;
    std::string fileText;
    GameSettingsList games;
  };
  // An invalid value leaves the command line's in place without spoiling the rest of its line, so
  // -mxr 3 still counts after four bad options. Start-up options and the background cannot be set
  // from a line at all. A line without a path gives no entry, whatever its options say.
  const Case cases[] = {
      {"no bar: the command line's",
       "C:\\Games\\Quest.exe",
       {{"c:\\games\\quest.exe", kCommandLine}}},
      {"options after the bar",
       "C:\\Games\\Quest.exe | -ratio 3 -crop 320x200",
       {{"c:\\games\\quest.exe", commandLineWith([](ScalingSettings& s) {
           // A crop size also clears the four insets from the command line, as the two kinds of
           // crop are not mixed.
           s.ratio = 3;
           noCrop(s);
           s.cropWidth = 320;
           s.cropHeight = 200;
         })}}},
      {"blanks around the bar",
       " \tc:\\a.exe \t|\t -r 3 ",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 3; })}}},
      {"no blanks around the bar",
       "c:\\a.exe|-r 3",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 3; })}}},
      {"blanks inside the path stay",
       "c:\\old  game\\a b.exe | -r 3",
       {{"c:\\old  game\\a b.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 3; })}}},
      {"nothing after the bar", "c:\\a.exe |", {{"c:\\a.exe", kCommandLine}}},
      {"nothing before the bar: no game", "| -r 3\n  | -r 4", {}},
      {"bad values keep the command line's, a good one counts",
       "c:\\a.exe | -ratio abc -align middle -resize 1921x1080 -crop 640x480x2,left -mxr 3",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.maxRatio = 3; })}}},
      {"contradicting sides keep the command line's",
       "c:\\a.exe | -align left,right -crop t,b",
       {{"c:\\a.exe", kCommandLine}}},
      {"options without a value keep the command line's",
       "c:\\a.exe | -ratio -mxr -resize -align",
       {{"c:\\a.exe", kCommandLine}}},
      {"start-up and unknown options are ignored",
       "c:\\a.exe | -nohotkeys -scale 900 -locale ru -background white -zoom 3 -r 4",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 4; })}}},
      {"no background from a line", "c:\\a.exe | -bg none", {{"c:\\a.exe", kCommandLine}}},
      {"names are case-sensitive, values are not",
       "c:\\a.exe | -R 3 -Align left -a LEFT,Top",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) {
           // The line's sides replace the command line's as a whole, so right has to go. -R and
           // -Align are ignored as unknown names, and the sides come from -a alone.
           s.alignRight = false;
           s.alignLeft = s.alignTop = true;
         })}}},
      {"the long name wins",
       "c:\\a.exe | -ratio 4 -r 3",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 4; })}}},
      {"the long name wins also with a bad value",
       "c:\\a.exe | -ratio abc -r 3",
       {{"c:\\a.exe", kCommandLine}}},
      {"a value of zero is a value",
       "c:\\a.exe | -r 0 -resize 0x0",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) {
           // Zero must not be taken for a missing option, or the command line's 2 and 800x600
           // would come back.
           s.ratio = 0;
           s.resizeWidth = s.resizeHeight = 0;
         })}}},
      {"the system ratio at the measured DPI",
       "c:\\a.exe | -r system",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 1.5; })}}},
      {"presence options switch on",
       "c:\\a.exe | -f -cc",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) {
           s.fractional = true;
           s.clipCursor = true;
         })}}},
      {"overscale alone replaces the insets",
       "c:\\a.exe | -crop",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) {
           // -crop without a value is valid, unlike -ratio or -align without one: it asks for
           // overscale and drops the insets.
           noCrop(s);
           s.cropOverscale = true;
         })}}},
      {"insets replace insets whole",
       "c:\\a.exe | -c 5",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) {
           // The sides not given become 0 instead of keeping 20, 30 and 40 from the command line.
           noCrop(s);
           s.cropLeft = 5;
         })}}},
      {"a duplicate path: the first line counts",
       "c:\\a.exe | -r 3\nC:\\A.EXE | -r 4 -f\n c:\\a.exe\nc:\\b.exe | -r 5",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 3; })},
        {"c:\\b.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 5; })}}},
      {"a duplicate without options after one with them",
       "c:\\a.exe\nc:\\a.exe | -r 3",
       {{"c:\\a.exe", kCommandLine}}},
      {"Cyrillic capitals in the path",
       "D:\\ИГРЫ\\Квест.exe | -a left",
       {{"d:\\игры\\квест.exe", commandLineWith([](ScalingSettings& s) {
           s.alignRight = false;
           s.alignLeft = true;
         })}}},
      {"CR LF and a byte-order mark",
       byteOrderMark + "c:\\a.exe | -r 3\r\nc:\\b.exe\r\n",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 3; })},
        {"c:\\b.exe", kCommandLine}}},
      {"LF and CR alone",
       "c:\\a.exe | -r 3\rc:\\b.exe | -r 4\nc:\\c.exe",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 3; })},
        {"c:\\b.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 4; })},
        {"c:\\c.exe", kCommandLine}}},
      {"the text ends at the first NUL, also after a bar",
       "c:\\a.exe | -r 3" + std::string(1, '\0') + "\nc:\\b.exe",
       {{"c:\\a.exe", commandLineWith([](ScalingSettings& s) { s.ratio = 3; })}}},
  };
  // The comparison covers the order and number of games too, so a dropped duplicate has to be
  // missing from the list. In the duplicate case the second line's -r 4 and -f are both lost, not
  // merged into the first.
  for (const Case& test : cases) {
    EXPECT_EQ(settingsOfFile(test.fileText), test.games) << test.name;
  }
}

TEST(GameSettings, PathOfTheWindowsProcess) {
  // The cases below point into this list by index, so both lines must yield an entry, and the list
  // has to stay unchanged while they are in use.
  const GameSettingsList games = settingsOfFile("C:\\Игры\\Quest.exe | -r 3\nc:\\b.exe");
  struct Case {
    const char* name;
    std::string path;
    // Null where no game should be found.
    const ScalingSettings* settings;
  };
  const Case cases[] = {
      {"the game with options, in another case", "c:\\иГРЫ\\QUEST.EXE", &games[0].settings},
      {"the game without options", "C:\\B.exe", &games[1].settings},
      {"another program", "c:\\c.exe", nullptr},
      {"the path with its options", "c:\\игры\\quest.exe | -r 3", nullptr},
      {"an empty path", "", nullptr},
  };
  // Compares addresses, not contents: the lookup has to return the settings held in the list
  // itself, and equal settings elsewhere would not do.
  for (const Case& test : cases) {
    EXPECT_EQ(listedGameSettings(games, test.path), test.settings) << test.name;
  }
}

}  // namespace
