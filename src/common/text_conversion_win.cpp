// The conversions through the system's UTF-8 code page, with no flags: bytes
// that are not valid UTF-8 become U+FFFD and unpaired surrogates become
// EF BF BD. An input length of -1 makes the system read up to the first NUL
// and write that NUL too; cutting the result at its first NUL drops it.
#include <windows.h>

#include <utility>

#include "common/text_conversion.h"

namespace {

template <typename Text>
Text cutAtFirstNul(Text text) {
  const auto nul = text.find(typename Text::value_type{});
  if (nul != Text::npos) text.resize(nul);
  return text;
}

}  // namespace

std::wstring utf8ToWide(const std::string& text) {
  const int count = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  if (count <= 0) return {};
  std::wstring result(static_cast<size_t>(count), L'\0');
  const int written = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, result.data(), count);
  if (written <= 0) return {};
  return cutAtFirstNul(std::move(result));
}

std::string wideToUtf8(const std::wstring& text) {
  // CP_UTF8 requires null default-character arguments.
  const int count = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (count <= 0) return {};
  std::string result(static_cast<size_t>(count), '\0');
  const int written =
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), count, nullptr, nullptr);
  if (written <= 0) return {};
  return cutAtFirstNul(std::move(result));
}

std::wstring lowerWideText(const std::wstring& text) {
  std::wstring result = text;
  if (!result.empty()) CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
  return result;
}
