#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "driver_process.h"
#include "magnification_record.h"

// One press of Alt+F11 that the scaler answered with a call of the magnification library.
struct AnsweredPress {
  std::int64_t pressedAt = 0;  // microseconds, on the record's clock
  MagCall call;                // the first call of the awaited function after the press
  int attempts = 1;
};

// Presses Alt+F11 (SendInput) until the scaler records a call of that function, a few times
// at most.
std::optional<AnsweredPress> pressShortcutUntil(const StartedProcess& scaler, MagFunction function);
