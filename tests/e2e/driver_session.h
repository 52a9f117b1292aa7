#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "driver_magnification.h"
#include "driver_process.h"
#include "driver_wait.h"

// Takes the stand-in out of the system folder for one case, and puts it back.
struct ScopedStandinRemoval {
  ScopedStandinRemoval();
  ~ScopedStandinRemoval();
  ScopedStandinRemoval(const ScopedStandinRemoval&) = delete;
  ScopedStandinRemoval& operator=(const ScopedStandinRemoval&) = delete;
  bool removed = false;
};

// Puts the desktop back as a user had it: no program or fixture of ours running, the cursor
// free, the taskbar shown, no key held.
void restoreDesktop();

// Before the first case and after the last (the suite does it; other test tools call them):
// the desktop restored and the stand-in installed (false when it cannot be), then the desktop
// restored and the stand-in removed.
bool prepareDesktop();
void leaveDesktop();

// pixelfold.exe started with its first run behind it (a first start greets the user with a
// dialog, which would take the foreground from a game): in a fresh folder, or in one the case
// has prepared, also with a copy of the program.
StartedProcess startPixelfoldPastFirstRun(const std::wstring& options);
StartedProcess startPixelfoldPastFirstRunIn(const std::wstring& folder, const std::wstring& options,
                                            const std::wstring& executable = pixelfoldPath());

// Base of the end-to-end cases: every case ends with restoreDesktop().
class E2eTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // startPixelfoldPastFirstRun(In), then waits until it idles in its loop.
  void startProgram(const std::wstring& options);
  void startProgramIn(const std::wstring& folder, const std::wstring& options,
                      const std::wstring& executable = pixelfoldPath());

  StartedProcess pixelfold;
};

// Asks the question until its answer is yes or 5 seconds have passed; gives the last answer,
// with its explanation when it is no.
template <typename Question, typename... Arguments>
testing::AssertionResult eventually(Question question, const Arguments&... arguments) {
  testing::AssertionResult answer = testing::AssertionFailure();
  waitFor([&] { return static_cast<bool>(answer = question(arguments...)); },
          std::chrono::seconds(5));
  return answer;
}
