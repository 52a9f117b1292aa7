#include "options/auto_scale_list.h"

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
