/*
 * Cuts a path at its last backslash as plain text, without looking at the disk.
 */
#include "ui/program_folder.h"

std::wstring folderOfPath(const std::wstring& path) {
  const std::size_t lastBackslash = path.rfind(L'\\');
  if (lastBackslash == std::wstring::npos) return path;
  return path.substr(0, lastBackslash);
}
