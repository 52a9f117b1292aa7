/*
 * Feeds plain values to the decisions that keep one copy of the program running: the step to take
 * at start, the mutex name, what a failed open tells and which process counts as the earlier copy.
 * The tests open no mutex and list no processes themselves, so each situation is just a table row.
 */
#include "app/single_instance.h"

#include <gtest/gtest.h>

TEST(InstanceStep, GiveWayWithoutElevationTakeOverWithIt) {
  struct Case {
    bool elevated, mutexExists;
    InstanceStep expected;
  };
  // Elevation changes the answer only once the mutex exists; without one, both rows create it.
  const Case cases[] = {
      {false, false, InstanceStep::createMutex},
      {false, true, InstanceStep::giveWay},
      {true, false, InstanceStep::createMutex},
      {true, true, InstanceStep::takeOver},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(instanceStep(c.elevated, c.mutexExists), c.expected) << c.elevated << c.mutexExists;
  }
}

TEST(InstanceMutexName, IsTheClassNameWithSuffix) {
  EXPECT_EQ(instanceMutexName(L"PixelfoldMainWindow"), L"PixelfoldMainWindow_SingleInstance");
  EXPECT_EQ(instanceMutexName(L""), L"_SingleInstance");
}

TEST(InstanceMutex, RefusedToUsMeansAnotherCopyRuns) {
  struct Case {
    const char* name;
    bool opened;
    unsigned long error;
    bool anotherCopy;
  };
  // A refused open still proves that the mutex exists, so it counts like a successful one; the
  // other two errors do not.
  const Case cases[] = {
      {"opened", true, 0, true},
      {"not there", false, 2, false},  // ERROR_FILE_NOT_FOUND
      {"refused: an elevated copy holds it", false, accessDeniedError, true},
      {"a name that is no mutex", false, 6, false},  // ERROR_INVALID_HANDLE
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mutexShowsAnotherCopy(c.opened, c.error), c.anotherCopy) << c.name;
  }
}

TEST(EarlierCopy, IsAnotherProcessOfOurSessionRunningOurProgram) {
  constexpr unsigned long ownId = 400;
  constexpr unsigned long ownSession = 1;
  struct Case {
    const char* name;
    CopyCandidate candidate;
    bool earlierCopy;
  };
  // Each false row breaks one condition: the id must be neither 0 nor our own 400, the session
  // must be 1, and the description must match exactly, case included.
  const Case cases[] = {
      {"our program in our session", {512, ownSession, ownFileDescription}, true},
      {"ourselves", {ownId, ownSession, ownFileDescription}, false},
      {"the idle process", {0, ownSession, ownFileDescription}, false},
      {"our program in another user's session", {512, 2, ownFileDescription}, false},
      {"a lookalike, one letter in another case",
       {512, ownSession, L"Pixelfold by quennel"},
       false},
      {"a process whose executable cannot be read", {512, ownSession, L""}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isEarlierCopy(c.candidate, ownId, ownSession), c.earlierCopy) << c.name;
  }
}
