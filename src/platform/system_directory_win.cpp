/*
 * Joins the system directory and a file name, without checking that the file exists.
 */
#include "platform/system_directory_win.h"

#include <windows.h>

std::wstring systemFilePath(const std::wstring& fileName) {
  wchar_t directory[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
  // When the buffer is too short, the call gives the size it needs instead.
  if (length == 0 || length >= MAX_PATH) return {};
  return std::wstring(directory, length) + L"\\" + fileName;
}
