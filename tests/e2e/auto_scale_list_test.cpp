// Games listed in "auto.txt" are scaled as soon as their window is shown, with no key pressed.
// The fixture game announces its own show event, as the window manager of Windows would. Each
// case copies the fixture into folders of the names it needs and writes the file byte for byte.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "driver_auto_scale_list.h"
#include "driver_fixture_game.h"
#include "driver_lifecycle.h"
#include "driver_magnification.h"
#include "driver_scaling.h"
#include "driver_wait.h"
#include "driver_windows.h"
#include "utf8_text.h"
#include "worked_layouts.h"

using namespace std::chrono_literals;

namespace {

// A second game, listed where a case needs one; its layout differs from the first game's.
const FixtureGameOptions& sentinelGame = otherWindow;
const ExpectedScaling& sentinelScaled = otherWindowScaled;

class AutoListTest : public LifecycleTest {
 protected:
  static FixtureGameOptions gameFrom(const std::wstring& executable,
                                     FixtureGameOptions options = movedToFit.game) {
    options.executable = executable;
    return options;
  }

  // Starts the program in a fresh folder whose "auto.txt" holds the bytes.
  void startProgramWithList(const std::string& fileBytes) {
    const std::wstring folder = freshWorkingDirectory();
    ASSERT_TRUE(writeFileBytes(folder + L"\\auto.txt", fileBytes));
    ASSERT_NO_FATAL_FAILURE(startProgramIn(folder, L""));
  }

  // Starts the unlisted game, then the sentinel, which is listed: once the sentinel is
  // scaled, the program has handled the unlisted game's show event before it.
  void expectOnlySentinelScaled(const std::wstring& unlistedGame, const std::wstring& sentinel) {
    ASSERT_NO_FATAL_FAILURE(startGame(gameFrom(unlistedGame)));
    const Rect unlistedWindow = windowRect(game.window);
    const FixtureGame listed = startFixtureGame(gameFrom(sentinel, sentinelGame));
    ASSERT_NE(listed.window, nullptr);
    EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, listed.window, sentinelScaled));
    EXPECT_TRUE(recordHoldsOneScaling(pixelfold, sentinelScaled));
    EXPECT_EQ(windowRect(game.window), unlistedWindow) << "the unlisted game was moved";
  }
};

struct ListedCase {
  const char* name;
  const wchar_t* gameFolder;
  // The file that lists the game at this path.
  std::string (*file)(const std::wstring& gamePath);
};

void PrintTo(const ListedCase& listed, std::ostream* out) { *out << listed.name; }

// Paths of programs that are not started.
const std::string notepad = "C:\\windows\\notepad.exe";
const std::string otherGame = "C:\\Games\\Other Game\\other.exe";

class ListedGame : public AutoListTest, public testing::WithParamInterface<ListedCase> {};

TEST_P(ListedGame, IsScaledWhenItsWindowIsShown) {
  const std::wstring gamePath = fixtureGameCopyIn(GetParam().gameFolder);
  ASSERT_NO_FATAL_FAILURE(startProgramWithList(GetParam().file(gamePath)));
  EXPECT_EQ(readProgramRequests(pixelfold).eventHooks,
            std::vector<EventHookRequest>{showHookRequest});

  ASSERT_NO_FATAL_FAILURE(startGame(gameFrom(gamePath)));
  EXPECT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, movedToFit.expected));
  EXPECT_TRUE(recordHoldsOneScaling(pixelfold, movedToFit.expected));
}

INSTANTIATE_TEST_SUITE_P(
    AutoList, ListedGame,
    testing::Values(
        ListedCase{"BlanksAndCapitalsListedInCapitals", L"Old Games\\Quest Two",
                   [](const std::wstring& path) { return utf8Of(upperCase(path)) + "\n"; }},
        ListedCase{"ByteOrderMark", L"Quest",
                   [](const std::wstring& path) { return "\xEF\xBB\xBF" + utf8Of(path); }},
        ListedCase{"CarriageReturnLineFeeds", L"Quest",
                   [](const std::wstring& path) {
                     return notepad + "\r\n" + utf8Of(path) + "\r\n" + otherGame + "\r\n";
                   }},
        ListedCase{"LineFeeds", L"Quest",
                   [](const std::wstring& path) {
                     return notepad + "\n" + utf8Of(path) + "\n" + otherGame;
                   }},
        ListedCase{"CarriageReturns", L"Quest",
                   [](const std::wstring& path) {
                     return notepad + "\r" + utf8Of(path) + "\r" + otherGame;
                   }},
        ListedCase{"BlankLinesAndDuplicates", L"Quest",
                   [](const std::wstring& path) {
                     return "\n\n" + notepad + "\n \t\n" + utf8Of(path) + "\n\n" + notepad + "\n" +
                            utf8Of(path) + "\n\n";
                   }},
        ListedCase{"BlanksAroundTheLine", L"Quest",
                   [](const std::wstring& path) {
                     return notepad + "\n \t" + utf8Of(path) + " \t\n" + otherGame;
                   }},
        ListedCase{"CyrillicCapitalsWrittenInCapitals", L"ИГРЫ\\КВЕСТ",
                   [](const std::wstring& path) { return utf8Of(path) + "\n"; }},
        ListedCase{"AccentedCapitalsWrittenInCapitals", L"JEUX ÉTÉ",
                   [](const std::wstring& path) { return utf8Of(path) + "\n"; }}),
    [](const testing::TestParamInfo<ListedCase>& info) { return std::string(info.param.name); });

// Lines that never name the game; the sentinel's line follows them.
struct UnlistedCase {
  const char* name;
  std::string (*line)(const std::wstring& gamePath);
};

void PrintTo(const UnlistedCase& unlisted, std::ostream* out) { *out << unlisted.name; }

class UnlistedGame : public AutoListTest, public testing::WithParamInterface<UnlistedCase> {};

TEST_P(UnlistedGame, IsNotScaledWhenItsWindowIsShown) {
  const std::wstring gamePath = fixtureGameCopyIn(L"Quest");
  const std::wstring sentinelPath = fixtureGameCopyIn(L"Sentinel");
  ASSERT_NO_FATAL_FAILURE(
      startProgramWithList(GetParam().line(gamePath) + "\n" + utf8Of(sentinelPath)));
  ASSERT_NO_FATAL_FAILURE(expectOnlySentinelScaled(gamePath, sentinelPath));
}

std::string fileNameAlone(const std::wstring&) { return "fixture_game.exe"; }

std::string anotherProgramInItsFolder(const std::wstring& path) {
  return utf8Of(path.substr(0, path.find_last_of(L'\\'))) + "\\other_game.exe";
}

INSTANTIATE_TEST_SUITE_P(
    AutoList, UnlistedGame,
    testing::Values(UnlistedCase{"FileNameAlone", fileNameAlone},
                    UnlistedCase{"AnotherProgramInItsFolder", anotherProgramInItsFolder}),
    [](const testing::TestParamInfo<UnlistedCase>& info) { return std::string(info.param.name); });

// Only the working folder's file counts, not one beside the program.
TEST_F(AutoListTest, FileInTheProgramsFolderIsNotRead) {
  const std::wstring gamePath = fixtureGameCopyIn(L"Quest");
  const std::wstring sentinelPath = fixtureGameCopyIn(L"Sentinel");
  const std::wstring programFolder = freshWorkingDirectory();
  const std::wstring program = copyInto(pixelfoldPath(), programFolder);
  ASSERT_FALSE(program.empty());
  ASSERT_TRUE(writeFileBytes(programFolder + L"\\auto.txt", utf8Of(gamePath)));
  const std::wstring workingFolder = freshWorkingDirectory();
  ASSERT_TRUE(writeFileBytes(workingFolder + L"\\auto.txt", utf8Of(sentinelPath)));
  ASSERT_NO_FATAL_FAILURE(startProgramIn(workingFolder, L"", program));
  ASSERT_NO_FATAL_FAILURE(expectOnlySentinelScaled(gamePath, sentinelPath));
}

// A game listed in a UTF-16 file: the text ends at its first NUL byte, so the list holds one
// entry that names nothing.
TEST_F(AutoListTest, Utf16FileMatchesNothingAndCrashesNothing) {
  const std::wstring gamePath = fixtureGameCopyIn(L"Quest");
  ASSERT_NO_FATAL_FAILURE(startProgramWithList(utf16WithByteOrderMark(gamePath + L"\r\n")));
  EXPECT_EQ(readProgramRequests(pixelfold).eventHooks,
            std::vector<EventHookRequest>{showHookRequest});
  ASSERT_NO_FATAL_FAILURE(startGame(gameFrom(gamePath)));
  EXPECT_TRUE(holdsThroughout(
      [&] { return isRunning(pixelfold) && readMagCalls(pixelfold.magnificationLog).empty(); },
      1s));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
}

// Lists that hold no entry. The program still answers Alt+F11, whose scaling asks for the
// three hooks that follow a game, so the record shows that requests are recorded.
struct EmptyListCase {
  const char* name;
  void (*prepare)(const std::wstring& workingFolder);
};

void PrintTo(const EmptyListCase& empty, std::ostream* out) { *out << empty.name; }

void writeList(const std::wstring& folder, const std::string& bytes) {
  ASSERT_TRUE(writeFileBytes(folder + L"\\auto.txt", bytes));
}

class EmptyList : public AutoListTest, public testing::WithParamInterface<EmptyListCase> {};

TEST_P(EmptyList, InstallsNoShowHook) {
  const std::wstring folder = freshWorkingDirectory();
  ASSERT_NO_FATAL_FAILURE(GetParam().prepare(folder));
  ASSERT_NO_FATAL_FAILURE(startProgramIn(folder, L""));
  ASSERT_NO_FATAL_FAILURE(startGame(movedToFit.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(movedToFit.expected));
  const std::vector<EventHookRequest> requests = readProgramRequests(pixelfold).eventHooks;
  EXPECT_FALSE(requests.empty()) << "the scaling's hooks were not recorded";
  EXPECT_EQ(showHookRequestCount(requests), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    AutoList, EmptyList,
    testing::Values(
        EmptyListCase{"NoFile", [](const std::wstring&) {}},
        EmptyListCase{"EmptyFile", [](const std::wstring& folder) { writeList(folder, ""); }},
        EmptyListCase{"BlankLines",
                      [](const std::wstring& folder) { writeList(folder, " \r\n\t\n\n  \r"); }},
        EmptyListCase{"FolderNamedAutoTxt",
                      [](const std::wstring& folder) {
                        ASSERT_TRUE(CreateDirectoryW((folder + L"\\auto.txt").c_str(), nullptr));
                      }}),
    [](const testing::TestParamInfo<EmptyListCase>& info) { return std::string(info.param.name); });

// The child's show event reaches the program too; a child window is no game, so the game's
// scaling stays as it was.
TEST_F(AutoListTest, ChildWindowShownLaterLeavesTheScalingAsItWas) {
  const std::wstring gamePath = fixtureGameCopyIn(L"Quest");
  ASSERT_NO_FATAL_FAILURE(startProgramWithList(utf8Of(gamePath)));
  FixtureGameOptions options = gameFrom(gamePath);
  options.childAfterMs = 1000;
  ASSERT_NO_FATAL_FAILURE(startGame(options));
  ASSERT_TRUE(eventually(scaledAsExpected, pixelfold, game.window, movedToFit.expected));

  ASSERT_TRUE(waitFor(
      [&] {
        const HWND child = FindWindowExW(game.window, nullptr, L"Static", nullptr);
        return child != nullptr && IsWindowVisible(child);
      },
      10s));
  EXPECT_TRUE(holdsThroughout(
      [&] {
        return static_cast<bool>(scaledAsExpected(pixelfold, game.window, movedToFit.expected));
      },
      1s));
  EXPECT_TRUE(recordHoldsOneScaling(pixelfold, movedToFit.expected));
}

}  // namespace
