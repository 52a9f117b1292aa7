/*
 * Answers which full-screen transform is in force, from one of two sources chosen once per run by
 * an environment variable. With the record, the program's logged calls are replayed in order; with
 * the system, the magnification library is loaded into the test process and asked directly. Both
 * ways end in the same TransformInForce, so tests can compare it without knowing the source.
 */
#include "driver_magnification.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "qpc_microseconds.h"

std::vector<MagCall> readMagCalls(const std::wstring& path) {
  MagRecord record = readMagRecord(path);
  for (const std::string& line : record.unreadableLines) {
    // The test fails but goes on, and the lines that did parse are still returned.
    ADD_FAILURE() << "Unreadable magnification record line: " << line;
  }
  return std::move(record.calls);
}

size_t countOf(const std::vector<MagCall>& calls, MagFunction function) {
  return static_cast<size_t>(std::count_if(
      calls.begin(), calls.end(), [&](const MagCall& call) { return call.function == function; }));
}

std::int64_t magnificationClock() { return qpcMicroseconds(); }

std::optional<TransformSource> transformSourceNamed(const std::wstring& name) {
  if (name.empty() || name == L"record") return TransformSource::record;
  if (name == L"system") return TransformSource::system;
  return std::nullopt;
}

TransformSource transformSource() {
  static const TransformSource source = [] {
    wchar_t name[32] = {};
    const DWORD length = GetEnvironmentVariableW(L"PIXELFOLD_TRANSFORM_SOURCE", name, 32);
    // When the value does not fit, the call returns the size it needs, 32 or more, and the buffer
    // is not usable. The "?" stands in for such a value because it names no source. An unset
    // variable has length 0 and so gives the default.
    const std::optional<TransformSource> named =
        transformSourceNamed(length < 32 ? std::wstring(name, length) : L"?");
    if (!named) {
      std::fprintf(stderr, "PIXELFOLD_TRANSFORM_SOURCE names neither \"record\" nor \"system\"\n");
      std::exit(2);
    }
    return *named;
  }();
  return source;
}

std::wstring installedStandinPath() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder, length) + L"\\Magnification.dll";
}

bool transformsAreRecorded() { return transformSource() == TransformSource::record; }

TransformInForce transformInForce(const std::vector<MagCall>& calls) {
  TransformInForce inForce;
  for (const MagCall& call : calls) {
    switch (call.function) {
      case MagFunction::initialize:
        // Switched on, with nothing to show yet.
        inForce = {true, 1, 0, 0};
        break;
      case MagFunction::uninitialize:
        inForce = {};
        break;
      case MagFunction::setFullscreenTransform:
        // A transform recorded while magnification is off changes nothing. Switch-on, factor 4 at
        // 1420,685 and switch-off end in the default, off with factor 1; without the switch-off,
        // the factor 4 stays in force.
        if (inForce.magnified) inForce = {true, call.factor, call.offsetX, call.offsetY};
        break;
    }
  }
  return inForce;
}

namespace {

// The service asked from the test's own process; it answers for the whole desktop.
TransformInForce systemTransform() {
  using InitializeCall = BOOL(WINAPI*)();
  using GetTransformCall = BOOL(WINAPI*)(float*, int*, int*);
  // Runs once: the library stays loaded and initialized for the rest of the process, as the kept
  // function pointer requires. A failure is kept as well, and then each later call reports it
  // again.
  static const auto getTransform = []() -> GetTransformCall {
    const HMODULE library = LoadLibraryW(installedStandinPath().c_str());
    if (library == nullptr) return nullptr;
    const auto initialize = reinterpret_cast<InitializeCall>(
        reinterpret_cast<void*>(GetProcAddress(library, "MagInitialize")));
    if (initialize == nullptr || !initialize()) return nullptr;
    return reinterpret_cast<GetTransformCall>(
        reinterpret_cast<void*>(GetProcAddress(library, "MagGetFullscreenTransform")));
  }();
  float factor = 1;
  int x = 0;
  int y = 0;
  if (getTransform == nullptr || !getTransform(&factor, &x, &y)) {
    ADD_FAILURE() << "the system's magnification service does not answer";
    return {};
  }
  // Factor 1 shows the desktop unmagnified, so any offset is dropped and the result equals the
  // default value.
  if (factor <= 1) return {};
  return {true, factor, x, y};
}

}  // namespace

TransformInForce currentTransform(const StartedProcess& pixelfold) {
  if (transformsAreRecorded()) return transformInForce(readMagCalls(pixelfold.magnificationLog));
  return systemTransform();
}
