/*
 * Checks how the raw text of a list file becomes entries, and how a process path is matched
 * against them. The first test compares the paths from parseListedGames in file order. The second
 * goes through isListed, which turns the entries into settings and looks the path up there. Letter
 * case is ignored on both sides, beyond ASCII too, but the whole path has to match.
 */
#include "options/auto_scale_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/game_settings.h"

namespace {

std::vector<std::string> pathsOf(const ListedGames& games) {
  std::vector<std::string> paths;
  for (const ListedGame& game : games) paths.push_back(game.path);
  return paths;
}

// Found as the program finds a window's game: by the settings of the listed
// games, here all the command line's.
bool isListed(const std::string& fileText, const std::string& path) {
  // The command line and the measurements stay at their defaults, since what counts here is
  // whether an entry is found. The result points into this local list, so it is compared with null
  // before the list goes away.
  const GameSettingsList games = settingsOfListedGames(parseListedGames(fileText), {}, {});
  return listedGameSettings(games, path) != nullptr;
}

const std::string byteOrderMark = "\xEF\xBB\xBF";
// Takes the place of a byte that cannot be decoded: in the cases a lone FF gives one of these and
// FF FE gives two.
const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD

TEST(AutoScaleListFile, TextToEntries) {
  struct Case {
    const char* name;
    std::string fileText;
    std::vector<std::string> entries;
  };
  // Text with a NUL inside is built with an explicit length, because the constructor from a plain
  // literal stops at the first NUL. In the UTF-16 case FF and FE become two replacements, C is
  // lower-cased, and the NUL after it ends the text. FF FE stands in a literal of its own, or the
  // C would be read as one more hex digit of the escape.
  const Case cases[] = {
      {"empty", "", {}},
      {"only blanks and line breaks", " \n\t\r\n  \r", {}},
      {"lower-cased", "C:\\Games\\Old Game\\GAME.EXE", {"c:\\games\\old game\\game.exe"}},
      {"byte-order mark", byteOrderMark + "C:\\A.exe\n", {"c:\\a.exe"}},
      {"byte-order mark alone", byteOrderMark, {}},
      {"only the first mark goes",
       byteOrderMark + byteOrderMark + "c:\\a.exe",
       {byteOrderMark + "c:\\a.exe"}},
      {"a mark later is text",
       "c:\\a.exe\n" + byteOrderMark + "c:\\b.exe",
       {"c:\\a.exe", byteOrderMark + "c:\\b.exe"}},
      {"CR LF, LF and CR",
       "c:\\a.exe\r\nc:\\b.exe\nc:\\c.exe\rc:\\d.exe",
       {"c:\\a.exe", "c:\\b.exe", "c:\\c.exe", "c:\\d.exe"}},
      {"CR before CR LF is a blank line", "c:\\a.exe\r\r\nc:\\b.exe", {"c:\\a.exe", "c:\\b.exe"}},
      {"blank lines and duplicates",
       "\n\nc:\\b.exe\n\n  \nc:\\a.exe\nC:\\B.EXE\n\t\nc:\\a.exe\n",
       {"c:\\b.exe", "c:\\a.exe"}},
      {"blanks around each line",
       "  c:\\a.exe \t\n\tc:\\b.exe  \nc:\\a.exe",
       {"c:\\a.exe", "c:\\b.exe"}},
      {"blanks inside stay", "c:\\old  game\\a b.exe", {"c:\\old  game\\a b.exe"}},
      {"Cyrillic capitals", "C:\\ИГРЫ\\Game.exe", {"c:\\игры\\game.exe"}},
      {"accented capitals", "D:\\JEUX ÉTÉ\\JEU.EXE", {"d:\\jeux été\\jeu.exe"}},
      {"a file name alone is kept", "Game.exe", {"game.exe"}},
      {"invalid UTF-8", "c:\\\xFF.exe", {"c:\\" + replacement + ".exe"}},
      {"cut at the first NUL",
       std::string("c:\\a.exe\nc:\\b.exe\0\nc:\\c.exe", 27),
       {"c:\\a.exe", "c:\\b.exe"}},
      {"UTF-16 with its mark",
       std::string("\xFF\xFE"
                   "C\0:\0\\\0a\0.\0e\0x\0e\0",
                   18),
       {replacement + replacement + "c"}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(pathsOf(parseListedGames(test.fileText)), test.entries) << test.name;
  }
}

TEST(AutoScaleListMatch, PathOfTheWindowsProcess) {
  // The folder takes 403 units and the backslash with the file name 9 more, so the path of 412 is
  // well past MAX_PATH.
  const std::string longFolder = "C:\\" + std::string(400, 'D');
  struct Case {
    const char* name;
    std::string fileText;
    std::string path;
    bool listed;
  };
  // A bare file name is kept as an entry by the parser, yet it matches no full path.
  const Case cases[] = {
      {"other letter case", "C:\\Games\\Old Game\\GAME.EXE", "c:\\games\\old game\\game.exe", true},
      {"path in capitals", "c:\\games\\old game\\game.exe", "C:\\GAMES\\OLD GAME\\GAME.EXE", true},
      {"Cyrillic capitals on both sides", "C:\\ИГРЫ\\Game.exe", "C:\\ИГРЫ\\Game.exe", true},
      {"Cyrillic in another case", "C:\\Игры\\game.exe", "C:\\иГРЫ\\GAME.exe", true},
      {"accented capitals", "D:\\JEUX ÉTÉ\\JEU.EXE", "D:\\Jeux Été\\jeu.exe", true},
      {"trailing blank on the line", "c:\\a.exe \nc:\\b.exe", "C:\\A.exe", true},
      {"second of several entries", "c:\\a.exe\r\nc:\\b.exe\r\n", "C:\\B.EXE", true},
      {"longer than 260 units", longFolder + "\\game.exe", longFolder + "\\GAME.EXE", true},
      {"file name alone", "game.exe", "C:\\Games\\game.exe", false},
      {"another program", "c:\\games\\other.exe", "c:\\games\\game.exe", false},
      {"path longer than the entry", "c:\\games\\game.exe", "c:\\games\\game.exe.bak", false},
      {"path shorter than the entry", "c:\\games\\game.exe", "c:\\games\\game.ex", false},
      {"blanks inside differ", "c:\\old  game\\game.exe", "c:\\old game\\game.exe", false},
      {"empty path", "c:\\games\\game.exe", "", false},
      {"empty list", "", "c:\\games\\game.exe", false},
      {"UTF-16 file", std::string("c\0:\0\\\0a\0.\0e\0x\0e\0", 16), "c:\\a.exe", false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(isListed(test.fileText, test.path), test.listed) << test.name;
  }
}

}  // namespace
