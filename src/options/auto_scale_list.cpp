#include "options/auto_scale_list.h"

#include <algorithm>

namespace {

constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

std::string withoutByteOrderMark(const std::string& text) {
  return text.starts_with(byteOrderMark) ? text.substr(3) : text;
}

}  // namespace

// Every line is trimmed on its own: a full path never begins or ends with a
// blank, so a blank there is an editor's leftover that would keep the line
// from ever matching.
AutoScaleList parseAutoScaleList(const std::string& fileText) {
  const std::string text = lowerText(unifyLineBreaks(withoutByteOrderMark(fileText)));
  return dropBlank(uniqueInOrder(trimEach(splitText(text, '\n'))));
}

// Lowering the path in full, as the entries are, lets a folder with capitals
// outside A to Z (Cyrillic, accented Latin) match the line that names it.
bool isListedPath(const AutoScaleList& list, const std::string& path) {
  return std::find(list.begin(), list.end(), lowerText(path)) != list.end();
}
