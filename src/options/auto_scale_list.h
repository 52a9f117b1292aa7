#pragma once

#include <string>
#include <vector>

#include "options/option_map.h"
#include "options/text_ops.h"

// One line of "auto.txt": the path of a game, and the scaling options that may
// follow it after "|", a character no Windows path can hold.
struct ListedGame {
  std::string path;   // lower-cased in full and trimmed
  OptionMap options;  // read as the command line is; empty without "|"
  friend bool operator==(const ListedGame&, const ListedGame&) = default;
};
using ListedGames = std::vector<ListedGame>;

// The whole content of the file, as read. A UTF-8 byte-order mark is skipped;
// any of CR LF, LF and CR ends a line; the text ends at its first NUL byte.
// In the order of the file, without blank paths; of several lines naming one
// path, the first counts.
ListedGames parseListedGames(const std::string& fileText);
