// Feeds arbitrary bytes as the content of "auto.txt" through the loader, and stops at once
// when a guarantee of the list, or of the settings that the lines' options give, does not hold.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "options/auto_scale_list.h"
#include "options/game_settings.h"
#include "options/option_appliers.h"
#include "options/text_ops.h"
#include "require_invariant.h"

namespace {

void checkList(const GameSettingsList& games) {
  std::set<std::string> seen;
  for (const GameSettings& game : games) {
    const std::string& entry = game.path;
    require(!trimText(entry).empty(), "no entry is blank");
    require(seen.insert(entry).second, "no entry comes twice");
    require(entry.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
            "no entry holds a line break or a NUL");
    require(entry.find('|') == std::string::npos, "no entry holds the options' bar");
    require(trimText(entry) == entry, "every entry is trimmed");
    require(lowerText(entry) == entry, "every entry is lower-case");
    require(listedGameSettings(games, entry) == &game.settings,
            "every entry matches the path it names");
  }
}

// A desktop of the Wine test machine at 150 %.
const OptionMeasurements measured{{1920, 1080}, 144, false};

// A command line with something set for every option a line may replace.
const ScalingSettings commandLine =
    applyOptions(tokenizeCommandLine("-ratio 2 -mxr 4 -f -resize 800x600 -crop 10,20 "
                                     "-align right -bg gray"),
                 measured)
        .settings;

// The fields that one scaling option writes.
struct ScalingOption {
  const char* longName;
  const char* shortName;
  bool (*sameFields)(const ScalingSettings& a, const ScalingSettings& b);
};

const ScalingOption scalingOptions[] = {
    {"ratio", "r",
     [](const ScalingSettings& a, const ScalingSettings& b) { return a.ratio == b.ratio; }},
    {"maxratio", "mxr",
     [](const ScalingSettings& a, const ScalingSettings& b) { return a.maxRatio == b.maxRatio; }},
    {"fractional", "f",
     [](const ScalingSettings& a, const ScalingSettings& b) {
       return a.fractional == b.fractional;
     }},
    {"resize", "rs",
     [](const ScalingSettings& a, const ScalingSettings& b) {
       return a.resizeWidth == b.resizeWidth && a.resizeHeight == b.resizeHeight;
     }},
    {"crop", "c",
     [](const ScalingSettings& a, const ScalingSettings& b) {
       return a.cropOverscale == b.cropOverscale && a.cropWidth == b.cropWidth &&
              a.cropHeight == b.cropHeight && a.cropAnchorLeft == b.cropAnchorLeft &&
              a.cropAnchorTop == b.cropAnchorTop && a.cropAnchorRight == b.cropAnchorRight &&
              a.cropAnchorBottom == b.cropAnchorBottom && a.cropLeft == b.cropLeft &&
              a.cropTop == b.cropTop && a.cropRight == b.cropRight && a.cropBottom == b.cropBottom;
     }},
    {"align", "a",
     [](const ScalingSettings& a, const ScalingSettings& b) {
       return a.alignLeft == b.alignLeft && a.alignTop == b.alignTop &&
              a.alignRight == b.alignRight && a.alignBottom == b.alignBottom;
     }},
    {"clipcursor", "cc",
     [](const ScalingSettings& a, const ScalingSettings& b) {
       return a.clipCursor == b.clipCursor;
     }},
};

// The line's own entries of the option's two names, alone on a command line.
ScalingSettings optionAloneOnCommandLine(const OptionMap& line, const ScalingOption& option) {
  OptionMap alone;
  for (const char* name : {option.longName, option.shortName}) {
    if (hasOption(line, name)) alone[name] = valueOf(line, name);
  }
  return applyOptions(alone, measured).settings;
}

// Each option's fields are the command line's, or what the command line would make of the
// line's value of that option; the background is the command line's.
void checkGame(const ListedGame& game, const GameSettings& resolved) {
  require(resolved.path == game.path, "the settings belong to the line's path");
  const ScalingSettings& settings = resolved.settings;
  for (const ScalingOption& option : scalingOptions) {
    require(option.sameFields(settings, commandLine) ||
                option.sameFields(settings, optionAloneOnCommandLine(game.options, option)),
            option.longName);
  }
  require(settings.backgroundColor == commandLine.backgroundColor &&
              settings.backgroundEnabled == commandLine.backgroundEnabled,
          "the background is the command line's");
}

void checkGames(const std::string& fileText) {
  const ListedGames games = parseListedGames(fileText);
  const GameSettingsList resolved = settingsOfListedGames(games, commandLine, measured);
  require(resolved.size() == games.size(), "one game and one setting per path");
  checkList(resolved);
  for (size_t i = 0; i < games.size(); ++i) {
    require(resolved[i].path == games[i].path, "the settings in the order of the games");
    checkGame(games[i], resolved[i]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fileText(reinterpret_cast<const char*>(data), size);
  checkGames(fileText);
  return 0;
}
