/*
 * Compares the tray menu built by trayMenuLayout with hand-written expectations. The nested
 * entries are first flattened into one list of lines with their depth, so a single comparison
 * covers order, nesting, ids and texts. One group of cases varies language and elevation with a
 * default state, the other varies the state that decides the first two items.
 */
#include "ui/tray_menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expected_tray_menu.h"
#include "filled_catalogue.h"

namespace {

// An item leaves the switch and is returned at the end, so every path returns a value, and there
// is no default that would hide a new kind from compiler warnings.
MenuLineKind lineKind(MenuEntryKind kind) {
  switch (kind) {
    case MenuEntryKind::Separator:
      return MenuLineKind::separator;
    case MenuEntryKind::Submenu:
      return MenuLineKind::submenu;
    case MenuEntryKind::Item:
      break;
  }
  return MenuLineKind::item;
}

// Writes each entry before its children, so a submenu's lines follow it directly, one level
// deeper. The recursion ends at entries without children.
void flattenInto(const std::vector<MenuEntry>& entries, int depth, std::vector<MenuLine>& lines) {
  for (const MenuEntry& entry : entries) {
    // Only items carry a command that matters; for separators and submenus the id is set to 0, so
    // whatever their command field holds cannot fail a comparison.
    const unsigned id =
        entry.kind == MenuEntryKind::Item ? static_cast<unsigned>(entry.command) : 0;
    lines.push_back({depth, lineKind(entry.kind), id, entry.text});
    flattenInto(entry.entries, depth + 1, lines);
  }
}

std::vector<MenuLine> linesOf(const std::vector<MenuEntry>& menu) {
  std::vector<MenuLine> lines;
  flattenInto(menu, 0, lines);
  return lines;
}

struct LayoutCase {
  const char* name;
  bool russian;
  bool elevated;
  std::vector<MenuLine> expected;
};

// GoogleTest finds this function by the type of its argument and prints the name instead of the
// raw bytes of the case.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

const LayoutCase layoutCases[] = {
    {"EnglishNotElevated", false, false, idleTrayMenu(englishMenu)},
    {"RussianNotElevated", true, false, idleTrayMenu(russianMenu)},
    // The separator after item 2 is followed directly by the open-folder item.
    {"EnglishElevated", false, true,
     expectedTrayMenu(englishMenu, withScaleShortcut(englishMenu.scale),
                      withDelayedShortcut(englishMenu.scaleDelayed), true)},
};

class TrayMenuLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(TrayMenuLayout, IsTheBindingOrderWithItsIdsAndTexts) {
  const LayoutCase& c = GetParam();
  const std::vector<MenuEntry> menu = trayMenuLayout(filledIn(c.russian), MenuState{}, c.elevated);
  EXPECT_EQ(linesOf(menu), c.expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(TrayMenu, TrayMenuLayout, testing::ValuesIn(layoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Items 1 and 2 in every state, as the whole menu shows them and as a re-label sets them.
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

const MenuTexts& en = englishMenu;
const MenuTexts& ru = russianMenu;

// The flags are scaling mode, delayed scaling pending and hotkeys enabled, in that order. The
// first picks the text of item 1 and the second that of item 2. The third adds shortcuts, so
// {true, false, true} shows one on the delayed item alone.
const StateCase stateCases[] = {
    {false,
     {false, false, true},
     withScaleShortcut(en.scale),
     withDelayedShortcut(en.scaleDelayed)},
    {false, {false, false, false}, en.scale, en.scaleDelayed},
    // Ending scaling mode shows no shortcut, even with the hotkeys in use.
    {false, {true, false, true}, en.disableScaling, withDelayedShortcut(en.scaleDelayed)},
    {false, {true, false, false}, en.disableScaling, en.scaleDelayed},
    {false,
     {false, true, true},
     withScaleShortcut(en.scale),
     withDelayedShortcut(en.cancelDelayed)},
    {false, {false, true, false}, en.scale, en.cancelDelayed},
    {false, {true, true, true}, en.disableScaling, withDelayedShortcut(en.cancelDelayed)},
    {true, {true, true, true}, ru.disableScaling, withDelayedShortcut(ru.cancelDelayed)},
    {true, {false, false, false}, ru.scale, ru.scaleDelayed},
};

class TrayMenuState : public testing::TestWithParam<StateCase> {};

TEST_P(TrayMenuState, FirstTwoItemsFollowIt) {
  const StateCase& c = GetParam();
  const TextCatalogue& texts = filledIn(c.russian);
  // The two text functions and the whole menu are held to the same expected strings, so a label
  // set later cannot drift from the one the menu was built with.
  EXPECT_EQ(scaleItemText(texts, c.state), c.scaleText);
  EXPECT_EQ(delayedItemText(texts, c.state), c.delayedText);
  EXPECT_EQ(linesOf(trayMenuLayout(texts, c.state, false)),
            expectedTrayMenu(c.russian ? ru : en, c.scaleText, c.delayedText));
}

// Without a name function these cases are just numbered; PrintTo above makes a failing one
// recognisable.
INSTANTIATE_TEST_SUITE_P(TrayMenu, TrayMenuState, testing::ValuesIn(stateCases));

}  // namespace
