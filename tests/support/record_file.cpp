/*
 * Finds record files through environment variables and writes text to them, either at the end of a
 * growing file or as a whole new content. Both ways share one helper that opens, writes and closes
 * within a single call.
 */
#include "record_file.h"

#include <windows.h>

namespace {

bool writeFile(const std::wstring& path, DWORD access, DWORD disposition, const std::string& text) {
  const HANDLE file =
      CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool wrote =
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE &&
      written == text.size();
  CloseHandle(file);
  return wrote;
}

}  // namespace

std::wstring recordPathIfSet(const wchar_t* variable) {
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(variable, buffer, MAX_PATH);
  // 0 means unset or empty; a value too long for the buffer gives the size needed instead.
  if (length > 0 && length < MAX_PATH) return buffer;
  return {};
}

std::wstring recordPath(const wchar_t* variable, const wchar_t* defaultName) {
  const std::wstring named = recordPathIfSet(variable);
  if (!named.empty()) return named;
  wchar_t buffer[MAX_PATH];
  const DWORD tempLength = GetTempPathW(MAX_PATH, buffer);
  return std::wstring(buffer, tempLength) + defaultName;
}

void appendToRecord(const std::wstring& path, const std::string& text) {
  // With append access alone, each write lands at the current end of the file, so several
  // processes can add lines.
  writeFile(path, FILE_APPEND_DATA, OPEN_ALWAYS, text);
}

bool replaceRecord(const std::wstring& path, const std::string& text) {
  // The neighbour lies in the same folder, so the move is a rename.
  const std::wstring next = path + L".next";
  return writeFile(next, GENERIC_WRITE, CREATE_ALWAYS, text) &&
         MoveFileExW(next.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}
