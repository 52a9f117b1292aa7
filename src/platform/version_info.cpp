/*
 * Builds the lookup path of a version string and the messages for failed reads, as plain text
 * without calling Windows.
 */
#include "platform/version_info.h"

namespace {

std::wstring fourHexDigits(std::uint16_t value) {
  const wchar_t digits[] = L"0123456789abcdef";
  std::wstring text;
  // Takes the highest four bits first and keeps leading zeros: 0x0809 gives 0, 8, 0, 9 at shifts
  // 12, 8, 4 and 0.
  for (int shift = 12; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xF];
  return text;
}

}  // namespace

std::wstring versionStringPath(std::uint16_t language, std::uint16_t codePage,
                               const std::wstring& name) {
  return L"\\StringFileInfo\\" + fourHexDigits(language) + fourHexDigits(codePage) + L"\\" + name;
}

std::string noVersionInfoMessage(unsigned long windowsError) {
  return "No version information found (Windows error: " + std::to_string(windowsError) + ")";
}

std::string versionInfoUnreadableMessage(unsigned long windowsError) {
  return "Could not get version information (Windows error: " + std::to_string(windowsError) + ")";
}

std::string noTranslationMessage() {
  return "Requested localized version information not available";
}
