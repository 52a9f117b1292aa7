#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The version information of one file, and the first entry of its translation
// list: only that entry's strings are ever looked up.
struct VersionInfoReader {
  std::vector<std::uint8_t> block;
  WORD language = 0;
  WORD codePage = 0;
};

// A reader, or the reason there is none (never shown to the user).
struct VersionInfoRead {
  std::optional<VersionInfoReader> reader;
  std::string error;
};

VersionInfoRead readVersionInfo(const std::wstring& path);

// The string of that name ("FileDescription") under the first translation;
// empty when it is not there.
std::wstring stringValue(const VersionInfoReader& reader, const std::wstring& name);

// The FileDescription of the file, or of the process's executable; empty on
// any failure.
std::wstring fileDescription(const std::wstring& path);
std::wstring processFileDescription(DWORD processId);
