// What the single-instance cases rely on in the test platform: a restricted token takes the
// administrator rights away under Wine, another process's command line can be read, and the
// stand-in tells an orderly end from a termination.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "driver_instances.h"
#include "driver_process.h"
#include "driver_session.h"
#include "driver_wait.h"
#include "driver_windows.h"

using namespace std::chrono_literals;

namespace {

class InstancesPlatform : public E2eTest {};

TEST_F(InstancesPlatform, OnlyARestrictedTokenTakesTheAdministratorAway) {
  struct Case {
    Token token;
    DWORD administrator;  // the probe's exit code
  };
  for (const Case c : {Case{Token::full, 1}, Case{Token::restricted, 0}}) {
    const StartedProcess probe =
        startProcessWith(c.token, administratorProbePath(), L"", freshWorkingDirectory());
    EXPECT_EQ(waitForExit(probe, 10s), std::optional<DWORD>(c.administrator));
  }
}

TEST_F(InstancesPlatform, CommandLineOfAnotherProcessIsRead) {
  const StartedProcess game =
      startProcessWith(Token::restricted, fixtureGamePath(), L"--title \"Read me\"", L"");
  ASSERT_NE(game.handle, nullptr);
  const std::wstring expected = L"\"" + fixtureGamePath() + L"\" --title \"Read me\"";
  std::wstring seen;
  EXPECT_TRUE(waitFor([&] { return (seen = processCommandLine(game.id)) == expected; }, 10s))
      << testing::PrintToString(seen);
  EXPECT_EQ(processCommandLine(0), L"");
}

TEST_F(InstancesPlatform, StandinTellsAnOrderlyEndFromATermination) {
  const StartedProcess closed = startCopy(Token::full, L"");
  ASSERT_TRUE(runsNormally(closed));
  PostMessageW(findMainWindow(closed.id), WM_CLOSE, 0, 0);
  EXPECT_EQ(waitForExit(closed, 10s), std::optional<DWORD>(0));
  EXPECT_TRUE(endedOrderly(closed));

  const StartedProcess terminated = startCopy(Token::full, L"");
  ASSERT_TRUE(runsNormally(terminated));
  TerminateProcess(terminated.handle, 0);
  EXPECT_EQ(waitForExit(terminated, 10s), std::optional<DWORD>(0));
  EXPECT_FALSE(endedOrderly(terminated));
}

}  // namespace
