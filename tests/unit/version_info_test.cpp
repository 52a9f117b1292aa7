/*
 * Compares the built version-resource path and the error messages with exact literals, so no file
 * or version resource is needed to run it.
 */
#include "platform/version_info.h"

#include <gtest/gtest.h>

TEST(VersionStringPath, FourLowerCaseHexDigitsEach) {
  struct Case {
    std::uint16_t language, codePage;
    const wchar_t* name;
    const wchar_t* expected;
  };
  // The language comes before the code page, each padded to four digits: 0x0809 and 0x04B0 join as
  // 080904b0, and 0x000F keeps its zeros as 000f. An empty name still leaves the trailing
  // backslash.
  const Case cases[] = {
      {0x0809, 0x04B0, L"FileDescription", L"\\StringFileInfo\\080904b0\\FileDescription"},
      {0x0409, 0x04E4, L"ProductName", L"\\StringFileInfo\\040904e4\\ProductName"},
      {0x0000, 0x0000, L"FileDescription", L"\\StringFileInfo\\00000000\\FileDescription"},
      {0xABCD, 0xEF01, L"X", L"\\StringFileInfo\\abcdef01\\X"},
      {0xFFFF, 0x000F, L"", L"\\StringFileInfo\\ffff000f\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(versionStringPath(c.language, c.codePage, c.name), c.expected)
        << c.language << " " << c.codePage;
  }
}

TEST(VersionInfoMessages, CarryTheWindowsErrorInDecimal) {
  EXPECT_EQ(noVersionInfoMessage(1813), "No version information found (Windows error: 1813)");
  EXPECT_EQ(noVersionInfoMessage(0), "No version information found (Windows error: 0)");
  EXPECT_EQ(versionInfoUnreadableMessage(5),
            "Could not get version information (Windows error: 5)");
  // The largest 32-bit unsigned value; a number formatted as a signed int would come out as -1
  // here.
  EXPECT_EQ(versionInfoUnreadableMessage(4294967295ul),
            "Could not get version information (Windows error: 4294967295)");
  EXPECT_EQ(noTranslationMessage(), "Requested localized version information not available");
}
