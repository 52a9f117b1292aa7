/*
 * Presses key chords and judges them by what the program itself recorded, not by what was sent.
 * The public functions all end in press, which notes the time and hands pressChord a question that
 * reads the record again whenever it is asked. A chord counts as given when a later hotkey entry
 * or a later key release seen by the keyboard hook matches it. On failure the entries since that
 * time are put into words.
 */
#include "driver_shortcuts.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "driver_input.h"
#include "driver_magnification.h"
#include "driver_requests.h"
#include "driver_wait.h"

namespace {

struct Shortcut {
  std::vector<WORD> held;
  WORD key = 0;
  UINT hotkeyModifiers = 0;  // as WM_HOTKEY gives them; 0: no hotkey stands for it
};

bool hasKey(const std::vector<WORD>& keys, WORD key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Looks at the entries from the given time on, in both lists; one match in either is enough.
bool givenSince(const StartedProcess& pixelfold, const Shortcut& shortcut, std::int64_t since) {
  const ProgramRequests requests = readProgramRequests(pixelfold);
  for (const HotkeyTaken& hotkey : requests.hotkeys) {
    // With modifiers 0 the shortcut can be matched by the hook calls alone.
    if (hotkey.microseconds >= since && shortcut.hotkeyModifiers != 0 &&
        hotkey.modifiers == shortcut.hotkeyModifiers && hotkey.key == shortcut.key) {
      return true;
    }
  }
  for (const KeyboardHookCall& call : requests.keyboardHookCalls) {
    // The key states must agree both ways. For Alt+F11 the release of F11 must show Alt down and
    // Ctrl and Delete up, so a release during Ctrl+Alt+F11 does not count.
    if (call.called >= since && call.up && call.key == shortcut.key &&
        call.altDown == hasKey(shortcut.held, VK_MENU) &&
        call.ctrlDown == hasKey(shortcut.held, VK_CONTROL) &&
        call.deleteDown == hasKey(shortcut.held, VK_DELETE)) {
      return true;
    }
  }
  return false;
}

std::string describeSince(const StartedProcess& pixelfold, std::int64_t since) {
  const ProgramRequests requests = readProgramRequests(pixelfold);
  std::ostringstream hotkeys;
  for (const HotkeyTaken& hotkey : requests.hotkeys) {
    if (hotkey.microseconds >= since) {
      hotkeys << " (modifiers " << hotkey.modifiers << ", key " << hotkey.key << ")";
    }
  }
  std::ostringstream keys;
  for (const KeyboardHookCall& call : requests.keyboardHookCalls) {
    if (call.called < since) continue;
    keys << " " << call.key << (call.up ? " up" : " down") << " (Alt " << call.altDown << ", Ctrl "
         << call.ctrlDown << ", Delete " << call.deleteDown << ")";
  }
  const std::string none = " none";
  return "since the press the program took the hotkeys" +
         (hotkeys.str().empty() ? none : hotkeys.str()) + "; its keyboard hook saw the keys" +
         (keys.str().empty() ? none : keys.str());
}

testing::AssertionResult press(const StartedProcess& pixelfold, const Shortcut& shortcut) {
  // Taken before the first key goes down, or an entry of this press could look older than the
  // press. It is compared directly with the times in the record, so both must come from the same
  // clock.
  const std::int64_t since = magnificationClock();
  if (pressChord(shortcut.held, shortcut.key,
                 [&] { return givenSince(pixelfold, shortcut, since); })) {
    return testing::AssertionSuccess();
  }
  // Reads the record once more, so the text can include entries that arrived after the last check.
  return testing::AssertionFailure() << describeSince(pixelfold, since);
}

}  // namespace

testing::AssertionResult pressScaleHotkey(const StartedProcess& pixelfold) {
  return press(pixelfold, {{VK_MENU}, VK_F11, MOD_ALT});
}

testing::AssertionResult pressDelayedScalingHotkey(const StartedProcess& pixelfold) {
  return press(pixelfold, {{VK_CONTROL, VK_MENU}, VK_F11, MOD_CONTROL | MOD_ALT});
}

testing::AssertionResult pressCtrlAltDelete(const StartedProcess& pixelfold) {
  // Delete is one of the held keys here, so the release of A must be recorded with all three down.
  // The virtual key code of a letter is its capital character.
  return pressChordSeenByKeyboardHook(pixelfold, {VK_CONTROL, VK_MENU, VK_DELETE}, 'A');
}

// The hook comes with scaling mode, a moment after its picture shows.
testing::AssertionResult pressChordSeenByKeyboardHook(const StartedProcess& pixelfold,
                                                      const std::vector<WORD>& held, WORD key) {
  // Waiting comes first because the chord below has no hotkey: a press made before the hook exists
  // could not be matched in the record.
  if (!waitFor([&] { return keyboardHookInstalled(readProgramRequests(pixelfold)); },
               std::chrono::seconds(5))) {
    return testing::AssertionFailure() << "the program has no keyboard hook";
  }
  // Modifiers 0 leave the hook call as the one accepted proof.
  return press(pixelfold, {held, key, 0});
}
