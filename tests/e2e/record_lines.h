#pragma once

#include <string>
#include <vector>

// The complete lines of a record that another process appends to, without their line feeds: a
// line without its line feed is still being written. No file yet gives none.
std::vector<std::string> completeLines(const std::wstring& path);
