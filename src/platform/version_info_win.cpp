#include "platform/version_info_win.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/library_loader_win.h"
#include "platform/process_path_win.h"
#include "platform/version_info.h"

namespace {

using InfoSizeCall = DWORD(WINAPI*)(LPCWSTR path, LPDWORD handle);
using InfoCall = BOOL(WINAPI*)(LPCWSTR path, DWORD handle, DWORD size, LPVOID block);
using QueryCall = BOOL(WINAPI*)(LPCVOID block, LPCWSTR subBlock, LPVOID* value, PUINT length);

// version.dll is not among the system's known libraries, so it is bound from
// the system directory at run time rather than imported.
struct VersionLibrary {
  InfoSizeCall infoSize = nullptr;
  InfoCall info = nullptr;
  QueryCall query = nullptr;
};

const VersionLibrary& versionLibrary() {
  static const VersionLibrary library = [] {
    const HMODULE module = loadLibraryByName("version");
    return VersionLibrary{entryPoint<InfoSizeCall>(module, "GetFileVersionInfoSizeW"),
                          entryPoint<InfoCall>(module, "GetFileVersionInfoW"),
                          entryPoint<QueryCall>(module, "VerQueryValueW")};
  }();
  return library;
}

// The first translation entry: a language and a code page of 16 bits each.
struct TranslationEntry {
  WORD language;
  WORD codePage;
};

}  // namespace

VersionInfoRead readVersionInfo(const std::wstring& path) {
  const VersionLibrary& library = versionLibrary();
  if (!library.infoSize || !library.info || !library.query) {
    return {std::nullopt, noVersionInfoMessage(GetLastError())};
  }
  DWORD ignored = 0;
  const DWORD size = library.infoSize(path.c_str(), &ignored);
  if (size == 0) return {std::nullopt, noVersionInfoMessage(GetLastError())};
  VersionInfoReader reader;
  try {
    reader.block.resize(size);
  } catch (const std::bad_alloc& failure) {
    return {std::nullopt, failure.what()};
  }
  if (!library.info(path.c_str(), 0, size, reader.block.data())) {
    return {std::nullopt, versionInfoUnreadableMessage(GetLastError())};
  }
  void* translation = nullptr;
  UINT length = 0;
  // A translation list without one whole entry has no first entry to read.
  if (!library.query(reader.block.data(), L"\\VarFileInfo\\Translation", &translation, &length) ||
      translation == nullptr || length < sizeof(TranslationEntry)) {
    return {std::nullopt, noTranslationMessage()};
  }
  TranslationEntry first{};
  std::memcpy(&first, translation, sizeof first);
  reader.language = first.language;
  reader.codePage = first.codePage;
  return {std::move(reader), {}};
}

std::wstring stringValue(const VersionInfoReader& reader, const std::wstring& name) {
  const QueryCall query = versionLibrary().query;
  if (reader.block.empty() || !query) return {};
  const std::wstring path = versionStringPath(reader.language, reader.codePage, name);
  void* value = nullptr;
  UINT length = 0;
  if (!query(reader.block.data(), path.c_str(), &value, &length)) return {};
  // Read no further than the value's length and the end of the block, so that
  // a malformed file's string without its NUL cannot take us past the block.
  const auto begin = reinterpret_cast<std::uintptr_t>(reader.block.data());
  const std::uintptr_t end = begin + reader.block.size();
  const auto at = reinterpret_cast<std::uintptr_t>(value);
  if (at < begin || at >= end) return {};
  const std::size_t room = (end - at) / sizeof(wchar_t);
  std::wstring text(static_cast<const wchar_t*>(value), std::min<std::size_t>(length, room));
  return text.substr(0, text.find(L'\0'));
}

std::wstring fileDescription(const std::wstring& path) {
  if (path.empty()) return {};
  const VersionInfoRead read = readVersionInfo(path);
  if (!read.reader) return {};
  return stringValue(*read.reader, L"FileDescription");
}

std::wstring processFileDescription(DWORD processId) {
  return fileDescription(processImagePath(processId));
}
