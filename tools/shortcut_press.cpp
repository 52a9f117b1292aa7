/*
 * Sends the shortcut, then polls the scaler's log for a matching call, pressing again when a wait
 * runs out.
 */
#include "shortcut_press.h"

#include <windows.h>

#include <chrono>

#include "driver_input.h"
#include "driver_wait.h"
#include "qpc_microseconds.h"

using namespace std::chrono_literals;

namespace {

constexpr int maxAttempts = 3;

std::optional<MagCall> awaitCall(const StartedProcess& scaler, MagFunction function,
                                 std::int64_t since) {
  std::optional<MagCall> call;
  waitFor(
      [&] {
        // Read anew on each poll, as the scaler writes its log from another process.
        call = firstCallSince(readMagRecord(scaler.magnificationLog).calls, function, since);
        return call.has_value();
      },
      3s, 5ms);
  return call;
}

}  // namespace

std::optional<AnsweredPress> pressShortcutUntil(const StartedProcess& scaler,
                                                MagFunction function) {
  for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
    AnsweredPress press;
    press.attempts = attempt;
    // Taken before the keys go out, so that even an immediate answer counts as later.
    press.pressedAt = qpcMicroseconds();
    sendKeyStrokes({{VK_MENU, false}, {VK_F11, false}, {VK_F11, true}, {VK_MENU, true}});
    if (const auto call = awaitCall(scaler, function, press.pressedAt)) {
      press.call = *call;
      return press;
    }
  }
  // Reached after three unanswered waits of 3 s, about 9 s in all.
  return std::nullopt;
}
