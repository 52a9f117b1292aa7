// The version-information reader against files built for it: the program itself, lookalikes,
// and files whose version information is missing or incomplete.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/process_list_win.h"
#include "platform/version_info.h"
#include "platform/version_info_win.h"

namespace {

std::wstring besideThisTest(const std::wstring& name) {
  wchar_t path[MAX_PATH];
  const std::wstring self(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  return self.substr(0, self.find_last_of(L'\\') + 1) + name;
}

std::wstring description(const std::wstring& file) {
  const VersionInfoRead read = readVersionInfo(besideThisTest(file));
  EXPECT_TRUE(read.reader.has_value()) << read.error;
  return read.reader ? stringValue(*read.reader, L"FileDescription") : L"<no reader>";
}

}  // namespace

TEST(VersionInfoReader, ReadsTheFileDescriptionOfTheFirstTranslation) {
  struct Case {
    const wchar_t* file;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"pixelfold.exe", L"Pixelfold by Quennel"},
      {L"stubborn_copy.exe", L"Pixelfold by Quennel"},
      {L"lookalike_copy.exe", L"Pixelfold by quennel"},
      // The strings are there, but not under the one translation the file lists.
      {L"version-samples\\other_translation.dll", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(description(c.file), c.expected) << c.file;
}

TEST(VersionInfoReader, GivesTheFirstTranslationAndItsOtherStrings) {
  const VersionInfoRead read = readVersionInfo(besideThisTest(L"pixelfold.exe"));
  ASSERT_TRUE(read.reader.has_value()) << read.error;
  EXPECT_EQ(read.reader->language, 0x0809);
  EXPECT_EQ(read.reader->codePage, 0x04B0);
  EXPECT_EQ(stringValue(*read.reader, L"ProductName"), L"Pixelfold by Quennel");
  EXPECT_EQ(stringValue(*read.reader, L"FileVersion"), L"2.18.0.0");
  EXPECT_EQ(stringValue(*read.reader, L"NoSuchString"), L"");
  EXPECT_EQ(stringValue(*read.reader, L""), L"");
}

TEST(VersionInfoReader, ReportsWhyThereIsNoReader) {
  const VersionInfoRead missing = readVersionInfo(besideThisTest(L"no-such-file.dll"));
  EXPECT_FALSE(missing.reader.has_value());
  EXPECT_EQ(missing.error, noVersionInfoMessage(ERROR_FILE_NOT_FOUND));

  // Windows gives 1813 here and Wine 1812; only the form of the text is certain.
  const VersionInfoRead none = readVersionInfo(besideThisTest(L"version-samples\\no_version.dll"));
  EXPECT_FALSE(none.reader.has_value());
  const std::string prefix = "No version information found (Windows error: ";
  EXPECT_EQ(none.error.substr(0, prefix.size()), prefix) << none.error;
  EXPECT_EQ(none.error.back(), ')') << none.error;

  // A translation list without an entry has no first entry to read the strings of.
  const VersionInfoRead empty =
      readVersionInfo(besideThisTest(L"version-samples\\no_translation.dll"));
  EXPECT_FALSE(empty.reader.has_value());
  EXPECT_EQ(empty.error, noTranslationMessage());
}

TEST(VersionInfoReader, AReaderWithoutBlockHasNoStrings) {
  EXPECT_EQ(stringValue(VersionInfoReader{}, L"FileDescription"), L"");
}

TEST(ProcessFileDescription, EmptyWithoutVersionInformationOrProcess) {
  // This test program carries no version resource.
  EXPECT_EQ(processFileDescription(GetCurrentProcessId()), L"");
  EXPECT_EQ(processFileDescription(0), L"");
}

TEST(ListProcessIds, HoldsThisProcessOnce) {
  const std::vector<ProcessId> ids = listProcessIds();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), GetCurrentProcessId()), 1);
}

namespace {

// One node of a version-information block as Windows lays it out: its length in bytes, the
// length of its value (in characters for text), its type (1: text), its key, the value and the
// children, each aligned to 4 bytes.
std::vector<std::uint8_t> versionNode(const std::wstring& key, const std::wstring& text,
                                      WORD claimedTextLength,
                                      const std::vector<std::uint8_t>& children) {
  std::vector<std::uint8_t> node(6);
  const auto append = [&](const std::wstring& characters) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(characters.data());
    node.insert(node.end(), bytes, bytes + characters.size() * sizeof(wchar_t));
  };
  append(key + L'\0');
  node.resize((node.size() + 3) / 4 * 4);
  append(text);
  if (!children.empty()) node.resize((node.size() + 3) / 4 * 4);
  node.insert(node.end(), children.begin(), children.end());
  const WORD header[3] = {static_cast<WORD>(node.size()), claimedTextLength, 1};
  std::memcpy(node.data(), header, sizeof header);
  return node;
}

}  // namespace

// A file's version information could claim a string longer than the block holds, without
// its NUL: the reader stops at the end of the block.
TEST(VersionInfoReader, ReadsNoStringPastTheEndOfTheBlock) {
  const std::vector<std::uint8_t> description =
      versionNode(L"FileDescription", L"Pixelfold", 50, {});
  VersionInfoReader reader;
  reader.block = versionNode(
      L"VS_VERSION_INFO", L"", 0,
      versionNode(L"StringFileInfo", L"", 0, versionNode(L"080904b0", L"", 0, description)));
  reader.language = 0x0809;
  reader.codePage = 0x04B0;
  // What lies beyond the block's end is not NUL, so reading on would show.
  const std::size_t size = reader.block.size();
  reader.block.resize(size + 256, 'X');
  reader.block.resize(size);
  EXPECT_EQ(stringValue(reader, L"FileDescription"), L"Pixelfold");
}
