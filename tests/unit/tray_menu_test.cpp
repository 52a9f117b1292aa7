#include "ui/tray_menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string nbsp = "\xC2\xA0";

const TextCatalogue& filledIn(bool russian) {
  textCatalogue = {};
  fillCatalogue(russian);
  return textCatalogue;
}

// One line of the menu as a user reads it: how deep, what kind, which id, which text.
struct Row {
  int depth = 0;
  MenuEntryKind kind = MenuEntryKind::Item;
  unsigned id = 0;
  std::string text;
  friend bool operator==(const Row&, const Row&) = default;
};

void PrintTo(const Row& row, std::ostream* out) {
  static const char* const kinds[] = {"item", "separator", "submenu"};
  *out << row.depth << " " << kinds[static_cast<int>(row.kind)] << " " << row.id << " \""
       << row.text << "\"";
}

void flattenInto(const std::vector<MenuEntry>& entries, int depth, std::vector<Row>& rows) {
  for (const MenuEntry& entry : entries) {
    const unsigned id = entry.kind == MenuEntryKind::Item ? static_cast<unsigned>(entry.command) : 0;
    rows.push_back({depth, entry.kind, id, entry.text});
    flattenInto(entry.entries, depth + 1, rows);
  }
}

std::vector<Row> rowsOf(const std::vector<MenuEntry>& menu) {
  std::vector<Row> rows;
  flattenInto(menu, 0, rows);
  return rows;
}

Row item(unsigned id, const std::string& text, int depth = 0) {
  return {depth, MenuEntryKind::Item, id, text};
}
Row separator(int depth = 0) { return {depth, MenuEntryKind::Separator, 0, {}}; }
Row submenu(const std::string& text) { return {0, MenuEntryKind::Submenu, 0, text}; }

struct LayoutCase {
  const char* name;
  bool russian;
  bool elevated;
  std::vector<Row> expected;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

const LayoutCase layoutCases[] = {
    {"EnglishNotElevated",
     false,
     false,
     {
         item(1, "Scale\tAlt+F11"),
         item(2, "Scale after 5" + nbsp + "seconds\tCtrl+Alt+F11"),
         separator(),
         item(3, "Restart as" + nbsp + "administrator"),
         item(4, "Open Pixelfold folder"),
         separator(),
         submenu("Help"),
         item(6, "How to use", 1),
         item(5, "About", 1),
         separator(1),
         item(9, "Article about integer-ratio scaling", 1),
         item(10, "Petition to" + nbsp + "AMD and" + nbsp + "nVidia", 1),
         separator(),
         item(11, "Exit"),
     }},
    {"RussianNotElevated",
     true,
     false,
     {
         item(1, "Масштабировать\tAlt+F11"),
         item(2, "Масштабировать через 5" + nbsp + "секунд\tCtrl+Alt+F11"),
         separator(),
         item(3, "Перезапустить от" + nbsp + "имени администратора"),
         item(4, "Открыть папку Pixelfold"),
         separator(),
         submenu("Справка"),
         item(6, "Как пользоваться", 1),
         item(5, "О" + nbsp + "программе", 1),
         separator(1),
         item(9, "Статья о" + nbsp + "целочисленном масштабировании", 1),
         item(10, "Петиция к" + nbsp + "AMD и" + nbsp + "nVidia", 1),
         separator(),
         item(11, "Выход"),
     }},
    // The separator after item 2 is followed directly by the open-folder item.
    {"EnglishElevated",
     false,
     true,
     {
         item(1, "Scale\tAlt+F11"),
         item(2, "Scale after 5" + nbsp + "seconds\tCtrl+Alt+F11"),
         separator(),
         item(4, "Open Pixelfold folder"),
         separator(),
         submenu("Help"),
         item(6, "How to use", 1),
         item(5, "About", 1),
         separator(1),
         item(9, "Article about integer-ratio scaling", 1),
         item(10, "Petition to" + nbsp + "AMD and" + nbsp + "nVidia", 1),
         separator(),
         item(11, "Exit"),
     }},
};

class TrayMenuLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(TrayMenuLayout, IsTheBindingOrderWithItsIdsAndTexts) {
  const LayoutCase& c = GetParam();
  const std::vector<MenuEntry> menu = trayMenuLayout(filledIn(c.russian), MenuState{}, c.elevated);
  EXPECT_EQ(rowsOf(menu), c.expected);
}

INSTANTIATE_TEST_SUITE_P(TrayMenu, TrayMenuLayout, testing::ValuesIn(layoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Items 1 and 2 in every state, as the layout gives them and as a re-label sets them.
struct StateCase {
  bool russian;
  MenuState state;
  std::string scaleText;
  std::string delayedText;
};

void PrintTo(const StateCase& c, std::ostream* out) {
  *out << (c.russian ? "ru" : "en") << " mode " << c.state.scalingModeOn << " pending "
       << c.state.delayedScalingPending << " hotkeys " << c.state.hotkeysEnabled;
}

const std::string scaleDelayed = "Scale after 5" + nbsp + "seconds";

const StateCase stateCases[] = {
    {false, {false, false, true}, "Scale\tAlt+F11", scaleDelayed + "\tCtrl+Alt+F11"},
    {false, {false, false, false}, "Scale", scaleDelayed},
    // Ending scaling mode shows no shortcut, even with the hotkeys in use.
    {false, {true, false, true}, "Disable scaling", scaleDelayed + "\tCtrl+Alt+F11"},
    {false, {true, false, false}, "Disable scaling", scaleDelayed},
    {false, {false, true, true}, "Scale\tAlt+F11", "Cancel delayed scaling\tCtrl+Alt+F11"},
    {false, {false, true, false}, "Scale", "Cancel delayed scaling"},
    {false, {true, true, true}, "Disable scaling", "Cancel delayed scaling\tCtrl+Alt+F11"},
    {true, {true, true, true}, "Выключить масштабирование",
     "Отменить отложенное масштабирование\tCtrl+Alt+F11"},
    {true, {false, false, false}, "Масштабировать", "Масштабировать через 5" + nbsp + "секунд"},
};

class TrayMenuState : public testing::TestWithParam<StateCase> {};

TEST_P(TrayMenuState, FirstTwoItemsFollowIt) {
  const StateCase& c = GetParam();
  const TextCatalogue& texts = filledIn(c.russian);
  EXPECT_EQ(scaleItemText(texts, c.state), c.scaleText);
  EXPECT_EQ(delayedItemText(texts, c.state), c.delayedText);
  const std::vector<Row> rows = rowsOf(trayMenuLayout(texts, c.state, false));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], item(1, c.scaleText));
  EXPECT_EQ(rows[1], item(2, c.delayedText));
}

INSTANTIATE_TEST_SUITE_P(TrayMenu, TrayMenuState, testing::ValuesIn(stateCases));

// Only the first two items change with the state.
TEST(TrayMenu, OtherItemsDoNotDependOnTheState) {
  const TextCatalogue& texts = filledIn(false);
  std::vector<Row> idle = rowsOf(trayMenuLayout(texts, {false, false, true}, false));
  std::vector<Row> busy = rowsOf(trayMenuLayout(texts, {true, true, false}, false));
  ASSERT_EQ(idle.size(), busy.size());
  idle.erase(idle.begin(), idle.begin() + 2);
  busy.erase(busy.begin(), busy.begin() + 2);
  EXPECT_EQ(idle, busy);
}

}  // namespace
