#include "platform/library_loader_win.h"

#include "common/text_conversion.h"
#include "platform/system_directory_win.h"

// Only the full path of the system directory is used: the default search order
// would take a file of the same name planted next to our executable first.
HMODULE loadLibraryByName(const std::string& name) {
  std::wstring path = systemFilePath(utf8ToWide(name));
  if (path.empty()) return nullptr;
  if (name.find('.') == std::string::npos) path += L".dll";
  return LoadLibraryW(path.c_str());
}

// SetDefaultDllDirectories came with Windows 8 and an update of Windows 7, so it is
// looked up; without it, at least the working folder leaves the search.
void searchLibrariesInSystemFolderOnly() {
  SetDllDirectoryW(L"");
  using SetDefaultDirectoriesCall = BOOL(WINAPI*)(DWORD);
  const auto setDefaultDirectories = entryPoint<SetDefaultDirectoriesCall>(
      GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (setDefaultDirectories) setDefaultDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
