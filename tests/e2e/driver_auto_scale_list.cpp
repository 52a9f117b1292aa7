/*
 * Copies programs into folders of chosen names, encodes text as UTF-16 bytes and counts the
 * requests for a show hook. fixtureGameCopyIn builds on copyInto and turns its empty path into a
 * failure of the case.
 */
#include "driver_auto_scale_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "utf8_text.h"

size_t showHookRequestCount(const std::vector<EventHookRequest>& requests) {
  return static_cast<size_t>(std::count_if(
      requests.begin(), requests.end(),
      [](const EventHookRequest& request) { return request.event == EVENT_OBJECT_SHOW; }));
}

std::wstring copyInto(const std::wstring& file, const std::wstring& folder) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder), error);
  // The cut starts at the last backslash and keeps it, so C:\a\game.exe into D:\b gives
  // D:\b\game.exe. The file's path must hold a backslash, or substr throws.
  const std::wstring copy = folder + file.substr(file.find_last_of(L'\\'));
  if (error || !CopyFileW(file.c_str(), copy.c_str(), FALSE)) return {};
  return copy;
}

std::wstring fixtureGameCopyIn(const std::wstring& folder) {
  const std::wstring copy = copyInto(fixtureGamePath(), freshWorkingDirectory() + L"\\" + folder);
  EXPECT_FALSE(copy.empty()) << "cannot copy the fixture game into " << utf8Of(folder);
  return copy;
}

std::wstring upperCase(std::wstring text) {
  CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::string utf16WithByteOrderMark(const std::wstring& text) {
  std::string bytes = "\xFF\xFE";
  for (const wchar_t unit : text) {
    // Low byte first: the unit 0x20AC becomes AC 20.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}
