/*
 * Swaps the user's DPI setting in the registry for the lifetime of an object, which reads the
 * earlier value before writing its own.
 */
#include "driver_dpi.h"

namespace {

constexpr wchar_t desktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t logPixels[] = L"LogPixels";

bool writeLogPixels(DWORD dpi) {
  return RegSetKeyValueW(HKEY_CURRENT_USER, desktopKey, logPixels, REG_DWORD, &dpi, sizeof dpi) ==
         ERROR_SUCCESS;
}

}  // namespace

ScopedLogPixels::ScopedLogPixels(DWORD dpi) {
  DWORD size = sizeof earlier;
  hadEarlier = RegGetValueW(HKEY_CURRENT_USER, desktopKey, logPixels, RRF_RT_REG_DWORD, nullptr,
                            &earlier, &size) == ERROR_SUCCESS;
  set = writeLogPixels(dpi);
}

ScopedLogPixels::~ScopedLogPixels() {
  // If the write failed, nothing was changed and there is nothing to put back.
  if (!set) return;
  if (hadEarlier) {
    writeLogPixels(earlier);
  } else {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, desktopKey, logPixels);
  }
}
