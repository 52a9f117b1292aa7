/*
 * Reads the whole file once, then cuts that text at its line feeds.
 */
#include "record_lines.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::vector<std::string> completeLines(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::stringstream content;
  // A file that did not open adds nothing, so no lines result.
  content << in.rdbuf();
  const std::string text = content.str();
  std::vector<std::string> lines;
  // "a\n\nb" gives "a" and an empty line; "b" is left out.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}
