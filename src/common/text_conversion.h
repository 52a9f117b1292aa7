#pragma once

#include <string>

// The only conversions between the program's UTF-8 texts and the UTF-16 texts
// of Windows calls. Both read their input up to its first NUL; a conversion
// the system rejects gives empty text. On the host build std::wstring holds
// UTF-16 code units too, so pure code sees the same values in both builds.
std::wstring utf8ToWide(const std::string& text);
std::string wideToUtf8(const std::wstring& text);

// Full Unicode lower-casing of UTF-16 text, as CharLowerBuffW does it.
std::wstring lowerWideText(const std::wstring& text);
