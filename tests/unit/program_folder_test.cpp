/*
 * Checks that the folder of a program's path is the text before its last backslash, without that
 * backslash, so a file at a drive's root gives "C:", and that a path with no backslash comes back
 * whole.
 */
#include "ui/program_folder.h"

#include <gtest/gtest.h>

TEST(FolderOfPath, CutsBeforeTheLastBackslash) {
  struct Case {
    std::wstring path;
    std::wstring folder;
  };
  const Case cases[] = {
      {L"C:\\Games\\Pixelfold\\pixelfold.exe", L"C:\\Games\\Pixelfold"},
      {L"Z:\\tmp\\build\\bin\\pixelfold.exe", L"Z:\\tmp\\build\\bin"},
      {L"\\\\server\\share\\pixelfold.exe", L"\\\\server\\share"},
      {L"C:\\pixelfold.exe", L"C:"},
      // Forward slashes are not the separator Windows gives module paths with.
      {L"C:\\Games/pixelfold.exe", L"C:"},
      {L"pixelfold.exe", L"pixelfold.exe"},
      {L"", L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(folderOfPath(c.path), c.folder) << testing::PrintToString(c.path);
  }
}
