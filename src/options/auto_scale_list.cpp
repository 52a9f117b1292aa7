#include "options/auto_scale_list.h"

#include <algorithm>
#include <set>

namespace {

constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
constexpr char optionsMark = '|';

std::string withoutByteOrderMark(const std::string& text) {
  return text.starts_with(byteOrderMark) ? text.substr(3) : text;
}

std::string upToFirstNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// Only the path is lower-cased: option names are case-sensitive on a line as
// on the command line, and the tokenizer lower-cases the values itself. The
// path is trimmed: a full path never begins or ends with a blank, so a blank
// there is an editor's leftover that would keep the line from ever matching.
ListedGame gameOfLine(const std::string& line) {
  const size_t mark = line.find(optionsMark);
  ListedGame game{trimText(lowerText(line.substr(0, mark))), {}};
  if (mark != std::string::npos) game.options = tokenizeCommandLine(line.substr(mark + 1));
  return game;
}

}  // namespace

ListedGames parseListedGames(const std::string& fileText) {
  const std::string text = upToFirstNul(unifyLineBreaks(withoutByteOrderMark(fileText)));
  ListedGames games;
  std::set<std::string> seen;
  for (const std::string& line : splitText(text, '\n')) {
    ListedGame game = gameOfLine(line);
    if (!game.path.empty() && seen.insert(game.path).second) games.push_back(std::move(game));
  }
  return games;
}

AutoScaleList parseAutoScaleList(const std::string& fileText) {
  AutoScaleList paths;
  for (const ListedGame& game : parseListedGames(fileText)) paths.push_back(game.path);
  return paths;
}

// Lowering the path in full, as the entries are, lets a folder with capitals
// outside A to Z (Cyrillic, accented Latin) match the line that names it.
bool isListedPath(const AutoScaleList& list, const std::string& path) {
  return std::find(list.begin(), list.end(), lowerText(path)) != list.end();
}
