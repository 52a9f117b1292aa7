/*
 * Turns the text record of an open popup menu into structures, checks what it shows, and chooses
 * items in it by keys or clicks. The record is a header line with the window's rectangle, then one
 * tab-separated line per entry, and a single line that does not parse discards the whole menu. The
 * keyboard path works out its presses from the order of the entries. The mouse path needs their
 * rectangles, so it reads the record again after it has opened a submenu.
 */
#include "driver_open_menu.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver_input.h"
#include "driver_mouse.h"
#include "driver_wait.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

namespace {

// Takes four numbers separated by blanks; fewer, or a word that is no number, give nothing. What
// follows the fourth number is not looked at.
std::optional<Rect> parseRect(const std::string& text) {
  std::istringstream in(text);
  Rect rect;
  if (!(in >> rect.left >> rect.top >> rect.right >> rect.bottom)) return std::nullopt;
  return rect;
}

std::optional<MenuLineKind> parseKind(const std::string& text) {
  if (text == "item") return MenuLineKind::item;
  if (text == "separator") return MenuLineKind::separator;
  if (text == "submenu") return MenuLineKind::submenu;
  return std::nullopt;
}

// <depth> <kind> <id> <state> <rect> <text>, separated by tabs; the text may hold tabs itself.
std::optional<OpenMenuEntry> parseEntry(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Cuts five fields off at their tabs. Afterwards start is just past the fifth tab, and all from
  // there on is the text, which may be empty; with fewer than five tabs the line is refused.
  for (int field = 0; field < 5; ++field) {
    const size_t tab = line.find('\t', start);
    if (tab == std::string::npos) return std::nullopt;
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  const std::optional<MenuLineKind> kind = parseKind(fields[1]);
  const std::optional<Rect> rect = parseRect(fields[4]);
  if (!kind || !rect) return std::nullopt;
  OpenMenuEntry entry;
  entry.line.depth = std::stoi(fields[0]);
  entry.line.kind = *kind;
  // A submenu's entry holds the submenu's handle where an item holds its id.
  entry.line.id = *kind == MenuLineKind::item ? static_cast<unsigned>(std::stoul(fields[2])) : 0;
  entry.line.text = line.substr(start);
  // The state is written in hexadecimal: "80" reads as 0x80, which is MFS_HILITE.
  entry.state = static_cast<unsigned>(std::stoul(fields[3], nullptr, 16));
  entry.rect = *rect;
  return entry;
}

// Drops states and places, so that menuShows can compare the lines as a whole and judge the states
// apart.
std::vector<MenuLine> linesOf(const OpenMenu& menu) {
  std::vector<MenuLine> lines;
  for (const OpenMenuEntry& entry : menu.entries) lines.push_back(entry.line);
  return lines;
}

const OpenMenuEntry* findItem(const OpenMenu& menu, unsigned id) {
  for (const OpenMenuEntry& entry : menu.entries) {
    // The kind is checked because separators and submenus carry id 0 and would answer to a search
    // for 0. The pointer returned goes into menu.entries, so it is good only as long as the menu
    // is.
    if (entry.line.kind == MenuLineKind::item && entry.line.id == id) return &entry;
  }
  return nullptr;
}

// The submenu entry that an entry of depth 1 belongs to: the last one above it.
const OpenMenuEntry* submenuAbove(const OpenMenu& menu, const OpenMenuEntry& entry) {
  const OpenMenuEntry* submenu = nullptr;
  for (const OpenMenuEntry& candidate : menu.entries) {
    // Compares addresses, so the entry must be an element of this menu and not a copy; a copy
    // would never match, and the last submenu of the whole menu would be returned.
    if (&candidate == &entry) break;
    if (candidate.line.kind == MenuLineKind::submenu) submenu = &candidate;
  }
  return submenu;
}

}  // namespace

std::optional<OpenMenu> readOpenMenu(const std::wstring& record) {
  std::ifstream in(std::filesystem::path(record), std::ios::binary);
  // A record that cannot be opened means that no menu is open and fails nothing; one that exists
  // but is empty fails at the header below.
  if (!in) return std::nullopt;
  std::string header;
  std::getline(in, header);
  OpenMenu menu;
  // Searching backwards from position 0 can match only at the very start, and 7 is the length of
  // "window ": "window 10 20 110 220" gives {10, 20, 110, 220}.
  const std::optional<Rect> window =
      header.rfind("window ", 0) == 0 ? parseRect(header.substr(7)) : std::nullopt;
  if (!window) {
    ADD_FAILURE() << "unreadable menu record header: " << header;
    return std::nullopt;
  }
  menu.window = *window;
  for (std::string line; std::getline(in, line);) {
    const std::optional<OpenMenuEntry> entry = parseEntry(line);
    if (!entry) {
      ADD_FAILURE() << "unreadable menu record line: " << line;
      return std::nullopt;
    }
    menu.entries.push_back(*entry);
  }
  return menu;
}

testing::AssertionResult menuShows(const std::wstring& record,
                                   const std::vector<MenuLine>& expected) {
  const std::optional<OpenMenu> menu = readOpenMenu(record);
  // An unreadable record ends here too, after readOpenMenu has added its own failure.
  if (!menu) return testing::AssertionFailure() << "no menu is open";
  const std::vector<MenuLine> lines = linesOf(*menu);
  if (lines != expected) {
    return testing::AssertionFailure() << "the open menu shows\n"
                                       << testing::PrintToString(lines) << "\ninstead of\n"
                                       << testing::PrintToString(expected);
  }
  for (const OpenMenuEntry& entry : menu->entries) {
    // Wine greys its separators; the highlight follows the keyboard and the pointer.
    if (entry.line.kind == MenuLineKind::separator) continue;
    // Any bit other than the highlight fails: 0x80 passes, while 0x83 leaves 0x3, a greyed entry.
    if ((entry.state & ~static_cast<unsigned>(MFS_HILITE)) != 0) {
      return testing::AssertionFailure()
             << "entry \"" << entry.line.text << "\" has state " << std::hex << entry.state;
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult noMenuOpen(DWORD processId) {
  // #32768 is the window class that the system gives to popup menus.
  if (shownWindowCount(processId, L"#32768") == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "a menu is open";
}

// Down from no selection selects the first item, and separators are skipped; Right opens a
// submenu with its first item selected. False also when the menu does not take the keys.
bool chooseWithKeyboard(const OpenMenu& menu, unsigned id) {
  if (!waitFor(menuTakesKeys, 5s)) return false;
  // Both count selectable entries from 0, with -1 for none yet; subPosition starts again at each
  // entry of depth 0. For an item, a separator, a submenu and two items in it, the last item has
  // topPosition 1 and subPosition 1.
  int topPosition = -1;
  int subPosition = -1;
  for (const OpenMenuEntry& entry : menu.entries) {
    if (entry.line.kind == MenuLineKind::separator) continue;
    if (entry.line.depth == 0) {
      ++topPosition;
      subPosition = -1;
    } else {
      ++subPosition;
    }
    if (entry.line.kind != MenuLineKind::item || entry.line.id != id) continue;
    // One press more than the position, since the first only selects position 0. The item in the
    // example above takes two Downs, Right, one Down and Enter.
    for (int i = 0; i <= topPosition; ++i) pressKey(VK_DOWN);
    if (entry.line.depth > 0) {
      pressKey(VK_RIGHT);
      // Right has already selected position 0 of the submenu, so here the presses equal the
      // position.
      for (int i = 0; i < subPosition; ++i) pressKey(VK_DOWN);
    }
    pressKey(VK_RETURN);
    return true;
  }
  // No key has been sent when the item is not found, so the menu is left as it was.
  return false;
}

bool pressEscapeInMenu() {
  if (!waitFor(menuTakesKeys, 5s)) return false;
  pressKey(VK_ESCAPE);
  return true;
}

bool chooseWithMouse(const std::wstring& record, unsigned id) {
  const std::optional<OpenMenu> menu = readOpenMenu(record);
  if (!menu) return false;
  const OpenMenuEntry* item = findItem(*menu, id);
  if (item == nullptr) return false;
  Rect place = item->rect;
  if (item->line.depth > 0) {
    const OpenMenuEntry* submenu = submenuAbove(*menu, *item);
    if (submenu == nullptr || !clickAt(centreOf(submenu->rect))) return false;
    // The submenu's entries get their places once it is open.
    waitFor(
        [&] {
          // Until the item is found in a fresh record, place keeps its earlier value and the wait
          // goes on.
          const std::optional<OpenMenu> now = readOpenMenu(record);
          const OpenMenuEntry* shown = now ? findItem(*now, id) : nullptr;
          if (shown != nullptr) place = shown->rect;
          return !isEmpty(place);
        },
        5s);
  }
  // The place itself tells how the wait ended: it is still empty after a time-out, and then
  // nothing is clicked.
  return !isEmpty(place) && clickAt(centreOf(place));
}
