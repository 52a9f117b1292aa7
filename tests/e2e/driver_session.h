#pragma once

#include <gtest/gtest.h>

#include <string>

// The stand-in as the program finds it: in the prefix's system folder. The suite installs it
// there before its first case and removes it after the last.
std::wstring installedStandinPath();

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

// Base of the end-to-end cases: every case ends with restoreDesktop().
class E2eTest : public ::testing::Test {
 protected:
  void TearDown() override;
};
