#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "magnification_record.h"

// The calls of the record; a line that does not parse fails the current test.
std::vector<MagCall> readMagCalls(const std::wstring& path);

size_t countOf(const std::vector<MagCall>& calls, MagFunction function);

// Now, on the clock of the record.
std::int64_t magnificationClock();
