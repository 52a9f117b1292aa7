#include "triggers/keyboard_rules.h"

#include <gtest/gtest.h>

TEST(HotkeyAction, ByTheIdTheShortcutWasRegisteredWith) {
  EXPECT_EQ(hotkeyAction(1), ShortcutAction::Scale);
  EXPECT_EQ(hotkeyAction(2), ShortcutAction::Delayed);
  EXPECT_EQ(hotkeyAction(0), ShortcutAction::None);
  EXPECT_EQ(hotkeyAction(3), ShortcutAction::None);
  EXPECT_EQ(hotkeyAction(-1), ShortcutAction::None);
}

TEST(KeyReleaseAction, StandsInForFailedShortcutsAndSeesCtrlAltDelete) {
  constexpr unsigned f11 = 0x7A, del = 0x2E, letterA = 0x41;
  struct Case {
    KeyRelease key;
    bool scaleFailed, delayedFailed;
    ShortcutAction expected;
  };
  const Case cases[] = {
      // Both registered: the hotkeys handle F11, the hook stays out.
      {{f11, true, false, false}, false, false, ShortcutAction::None},
      {{f11, true, true, false}, false, false, ShortcutAction::None},
      // Only Alt+F11 is held by another program.
      {{f11, true, false, false}, true, false, ShortcutAction::Scale},
      {{f11, true, true, false}, true, false, ShortcutAction::None},
      // Only Ctrl+Alt+F11 is held by another program.
      {{f11, true, true, false}, false, true, ShortcutAction::Delayed},
      {{f11, true, false, false}, false, true, ShortcutAction::None},
      // Without Alt nothing counts.
      {{f11, false, false, false}, true, true, ShortcutAction::None},
      {{letterA, false, true, true}, false, false, ShortcutAction::None},
      // Ctrl+Alt+Delete: any other key released while all three are down.
      {{letterA, true, true, true}, false, false, ShortcutAction::StopScaling},
      {{del, true, true, true}, false, false, ShortcutAction::StopScaling},
      {{letterA, true, true, false}, false, false, ShortcutAction::None},
      {{letterA, true, false, true}, false, false, ShortcutAction::None},
      // F11 itself never stops scaling, even with Ctrl and Delete down.
      {{f11, true, true, true}, false, false, ShortcutAction::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyReleaseAction(c.key, c.scaleFailed, c.delayedFailed), c.expected)
        << c.key.virtualKey << c.key.altDown << c.key.ctrlDown << c.key.deleteDown << c.scaleFailed
        << c.delayedFailed;
  }
}
