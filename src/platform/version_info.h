#pragma once

#include <cstdint>
#include <string>

// Where a string of a version-information block sits for one translation:
// "\StringFileInfo\080904b0\FileDescription" for language 0x0809, code page
// 0x04B0 and the name "FileDescription".
std::wstring versionStringPath(std::uint16_t language, std::uint16_t codePage,
                               const std::wstring& name);

// Why a file's version information could not be read; the error number is
// GetLastError's.
std::string noVersionInfoMessage(unsigned long windowsError);
std::string versionInfoUnreadableMessage(unsigned long windowsError);
std::string noTranslationMessage();
