#include "driver_session.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

#include "driver_input.h"
#include "driver_magnification.h"
#include "driver_windows.h"

namespace {

std::wstring setAsidePath() { return installedStandinPath() + L".set-aside"; }

class StandinEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(prepareDesktop()) << "cannot install the magnification stand-in, error "
                                  << GetLastError();
  }
  void TearDown() override { leaveDesktop(); }
};

// googletest takes ownership of the environment, so nothing here deletes it. The variable exists
// for the sake of its initialiser, which makes the registration happen before main.
[[maybe_unused]] ::testing::Environment* const standinEnvironment =
    ::testing::AddGlobalTestEnvironment(new StandinEnvironment);

}  // namespace

ScopedStandinRemoval::ScopedStandinRemoval() {
  // Renamed rather than deleted, so that the destructor can bring the same file back. A set-aside
  // file left by an earlier run is replaced instead of making the move fail.
  removed = MoveFileExW(installedStandinPath().c_str(), setAsidePath().c_str(),
                        MOVEFILE_REPLACE_EXISTING) != FALSE;
  EXPECT_TRUE(removed) << "cannot set the magnification stand-in aside, error " << GetLastError();
}

ScopedStandinRemoval::~ScopedStandinRemoval() {
  if (!removed) return;
  EXPECT_TRUE(MoveFileExW(setAsidePath().c_str(), installedStandinPath().c_str(),
                          MOVEFILE_REPLACE_EXISTING))
      << "cannot put the magnification stand-in back, error " << GetLastError();
}

// Where the system's own service is read, it stays in place.
bool prepareDesktop() {
  // Measured and captured in physical pixels.
  SetProcessDPIAware();
  restoreDesktop();
  if (!transformsAreRecorded()) return true;
  return CopyFileW(builtStandinPath().c_str(), installedStandinPath().c_str(), FALSE) != FALSE;
}

void leaveDesktop() {
  restoreDesktop();
  if (transformsAreRecorded()) DeleteFileW(installedStandinPath().c_str());
}

void restoreDesktop() {
  releaseHeldKeys();
  terminateTestProcesses();
  ClipCursor(nullptr);
  const HWND taskbar = findTaskbar();
  if (taskbar != nullptr) ShowWindow(taskbar, SW_SHOW);
}

void E2eTest::TearDown() { restoreDesktop(); }

StartedProcess startPixelfoldPastFirstRun(const std::wstring& options) {
  return startPixelfoldPastFirstRunIn(freshWorkingDirectory(), options);
}

StartedProcess startPixelfoldPastFirstRunIn(const std::wstring& folder, const std::wstring& options,
                                            const std::wstring& executable) {
  // The temporary stream is closed at the end of this statement, so the file exists before the
  // program starts.
  std::ofstream(std::filesystem::path(folder + L"\\settings"));
  return startPixelfoldIn(folder, options, executable);
}

void E2eTest::startProgram(const std::wstring& options) {
  startProgramIn(freshWorkingDirectory(), options);
}

void E2eTest::startProgramIn(const std::wstring& folder, const std::wstring& options,
                             const std::wstring& executable) {
  pixelfold = startPixelfoldPastFirstRunIn(folder, options, executable);
  // A failed ASSERT returns from this function alone; the calling case goes on unless it checks
  // for a fatal failure.
  ASSERT_TRUE(waitUntilIdle(pixelfold)) << "pixelfold.exe did not start";
}
