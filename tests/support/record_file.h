#pragma once

#include <string>

// The files that the code of the tests loaded into the program writes its observations to.

// The file named by the environment variable, or one of the default name in the temp folder.
std::wstring recordPath(const wchar_t* variable, const wchar_t* defaultName);
// The file named by the environment variable; empty when it is not set, for records that are
// kept only when a test asks for them.
std::wstring recordPathIfSet(const wchar_t* variable);

// Opened and closed per call, so the text is on disk before the observed call returns.
void appendToRecord(const std::wstring& path, const std::string& text);

// Writes a new file and then puts it in place of the old one, so a reader never sees half;
// false when a reader holds the old one open meanwhile.
bool replaceRecord(const std::wstring& path, const std::string& text);
