#pragma once

#include <string>

// The folder part of a full path: everything before its last backslash; the
// whole path when it holds no backslash.
std::wstring folderOfPath(const std::wstring& path);
