#include "options/auto_scale_list_win.h"

#include <windows.h>

#include <string>

namespace {

constexpr wchar_t listFileName[] = L"auto.txt";

// Relative, so it is the working folder's file. No file, a folder of that
// name, or a file that cannot be read all give empty text.
std::string readListFile() {
  const HANDLE file = CreateFileW(listFileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char chunk[4096];
  DWORD count = 0;
  bool reading = false;
  while ((reading = ReadFile(file, chunk, sizeof chunk, &count, nullptr) != FALSE) && count > 0) {
    text.append(chunk, count);
  }
  CloseHandle(file);
  // A file that fails half way is not taken for a shorter list.
  return reading ? text : std::string();
}

}  // namespace

ListedGames readListedGames() { return parseListedGames(readListFile()); }
