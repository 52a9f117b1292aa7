#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver_process.h"
#include "magnification_record.h"

// The calls of the record; a line that does not parse fails the current test.
std::vector<MagCall> readMagCalls(const std::wstring& path);

size_t countOf(const std::vector<MagCall>& calls, MagFunction function);

// Now, on the clock of the record.
std::int64_t magnificationClock();

// Where the suite reads the transform that the program asked for: the stand-in's record
// (under Wine, which has no magnification service, so the suite installs the stand-in), or
// the system's own service (on Windows, where nothing is installed in its place). Chosen by
// the environment variable PIXELFOLD_TRANSFORM_SOURCE, "record" (the default) or "system".
enum class TransformSource { record, system };

// The source a value names; empty text names the default. Nothing for any other text.
std::optional<TransformSource> transformSourceNamed(const std::wstring& name);
// The magnification library as the program finds it, in the system folder: under Wine the
// stand-in, which the suite installs there before its first case and removes after the last;
// on Windows the system's own.
std::wstring installedStandinPath();

// The source of this run; a value that names none stops the run.
TransformSource transformSource();
bool transformsAreRecorded();  // the record, with every call, is there to read

// The full-screen transform in force: off, or a factor above 1 with its offset.
struct TransformInForce {
  bool magnified = false;
  float factor = 1;
  int offsetX = 0;
  int offsetY = 0;
  friend bool operator==(const TransformInForce&, const TransformInForce&) = default;
};

inline void PrintTo(const TransformInForce& t, std::ostream* out) {
  *out << (t.magnified ? "on (" : "off (") << t.factor << ", " << t.offsetX << ", " << t.offsetY
       << ")";
}

// What the recorded calls leave in force: the last transform since the last switch-on (factor
// 1 while none came yet), unless a switch-off came after it.
TransformInForce transformInForce(const std::vector<MagCall>& calls);

// The transform in force now, read from the source of this run.
TransformInForce currentTransform(const StartedProcess& pixelfold);
