// One copy at a time: a copy without elevation gives way to a running one; an elevated copy
// takes over from an earlier one, which it finds by the FileDescription of its executable.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "driver_instances.h"
#include "driver_lifecycle.h"
#include "driver_process.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

class SingleInstanceTest : public LifecycleTest {
 protected:
  void TearDown() override {
    // The desktop's clean-up ends only what is named pixelfold.exe or fixture_game.exe.
    for (const StartedProcess* process : {&standin, &renamedCopy}) {
      if (isRunning(*process)) TerminateProcess(process->handle, 1);
    }
    LifecycleTest::TearDown();
  }

  // An elevated copy replaces one without elevation and stays as `pixelfold`.
  void takeOverFromRestrictedCopy() {
    const StartedProcess earlier = startCopy(Token::restricted, L"");
    ASSERT_TRUE(runsNormally(earlier));
    pixelfold = startCopy(Token::full, L"");
    EXPECT_TRUE(endedAfterItsExitSequence(earlier));
    ASSERT_TRUE(runsNormally(pixelfold));
  }

  // A stand-in for an earlier copy, once it holds the mutex and has its window.
  void startStandin(const std::wstring& path) {
    standin = startProcess(path, L"", freshWorkingDirectory());
    ASSERT_TRUE(waitFor([&] { return !topLevelWindows(standin.id).empty(); }, 10s));
  }

  StartedProcess standin;
  StartedProcess renamedCopy;
};

TEST_F(SingleInstanceTest, CopyWithoutElevationGivesWayToTheRunningOne) {
  pixelfold = startCopy(Token::restricted, L"");
  ASSERT_TRUE(runsNormally(pixelfold));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));

  EXPECT_TRUE(gaveWay(startCopy(Token::restricted, L"")));
  EXPECT_EQ(GetForegroundWindow(), game.window);
  EXPECT_TRUE(runsNormally(pixelfold));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));
}

TEST_F(SingleInstanceTest, ElevatedCopyReplacesTheOneWithoutElevation) {
  ASSERT_NO_FATAL_FAILURE(takeOverFromRestrictedCopy());
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));
}

// The elevated copy created no mutex of its own: the one it opened keeps the name alive.
TEST_F(SingleInstanceTest, AfterATakeOverACopyWithoutElevationStillGivesWay) {
  ASSERT_NO_FATAL_FAILURE(takeOverFromRestrictedCopy());
  EXPECT_TRUE(gaveWay(startCopy(Token::restricted, L"")));
  EXPECT_TRUE(runsNormally(pixelfold));
}

TEST_F(SingleInstanceTest, AfterATakeOverAnElevatedCopyTakesOverAgain) {
  ASSERT_NO_FATAL_FAILURE(takeOverFromRestrictedCopy());
  const StartedProcess third = startCopy(Token::full, L"");
  EXPECT_TRUE(endedAfterItsExitSequence(pixelfold));
  EXPECT_TRUE(runsNormally(third));
}

TEST_F(SingleInstanceTest, EarlierCopyThatIgnoresCloseIsTerminatedWithCodeZero) {
  ASSERT_NO_FATAL_FAILURE(startStandin(stubbornCopyPath()));
  pixelfold = startCopy(Token::full, L"");
  // The stand-in never ends by itself, and the suite's own clean-up would give code 1.
  EXPECT_EQ(waitForExit(standin, 10s), std::optional<DWORD>(0));
  EXPECT_TRUE(runsNormally(pixelfold));
}

// The lookalike holds the mutex, but its FileDescription differs in the case of one letter.
TEST_F(SingleInstanceTest, ElevatedCopyLeavesALookalikeAlone) {
  ASSERT_NO_FATAL_FAILURE(startStandin(lookalikeCopyPath()));
  pixelfold = startCopy(Token::full, L"");
  ASSERT_TRUE(runsNormally(pixelfold));
  // An earlier copy is dealt with before the main window exists; a lookalike taken for one
  // would have been terminated by now, or a moment later.
  EXPECT_TRUE(holdsThroughout([&] { return isRunning(standin); }, 1s));
}

TEST_F(SingleInstanceTest, CopyUnderAnotherFileNameIsFoundByItsDescription) {
  const std::wstring renamed = freshWorkingDirectory() + L"\\renamed-copy.exe";
  ASSERT_TRUE(CopyFileW(pixelfoldPath().c_str(), renamed.c_str(), TRUE));
  renamedCopy = startCopy(Token::restricted, L"", renamed);
  ASSERT_TRUE(runsNormally(renamedCopy));
  pixelfold = startCopy(Token::full, L"");
  EXPECT_TRUE(endedAfterItsExitSequence(renamedCopy));
  EXPECT_TRUE(runsNormally(pixelfold));
}

}  // namespace
