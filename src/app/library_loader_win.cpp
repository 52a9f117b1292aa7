#include "app/library_loader_win.h"

#include "common/text_conversion.h"

// Only the full path of the system directory is used: the default search order
// would take a file of the same name planted next to our executable first.
HMODULE loadLibraryByName(const std::string& name) {
  wchar_t directory[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  std::wstring path = std::wstring(directory, length) + L"\\" + utf8ToWide(name);
  if (name.find('.') == std::string::npos) path += L".dll";
  return LoadLibraryW(path.c_str());
}
