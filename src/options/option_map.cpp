#include "options/option_map.h"

#include "options/text_ops.h"

namespace {

// Written once by parseCommandLine at start-up, read-only afterwards.
struct OptionState {
  std::string commandLineText;
  OptionMap options;
};

OptionState optionState;

}  // namespace

OptionMap tokenizeCommandLine(const std::string& text) {
  OptionMap options;
  if (trimText(text).empty()) return options;
  // Only the space separates tokens; quotation marks mean nothing.
  const TextList tokens = dropBlank(trimEach(splitText(text, ' ')));
  std::string current;
  for (const auto& token : tokens) {
    if (startsWithChar(token, '-')) {
      // "--x" names "-x", a lone "-" the empty name; a repeated name starts over.
      current = token.substr(1);
      options[current] = std::string();
    } else if (!current.empty()) {
      // The name stays current, so the last of several values wins.
      options[current] = lowerText(token);
    }
  }
  return options;
}

void parseCommandLine(const std::string& text) {
  optionState.commandLineText = text;
  optionState.options = tokenizeCommandLine(text);
}

std::string commandLineText() { return optionState.commandLineText; }

const OptionMap& optionMap() { return optionState.options; }

bool hasOption(const OptionMap& options, const std::string& name) {
  return options.count(name) != 0;
}

std::string presentName(const OptionMap& options, const std::string& longName,
                        const std::string& shortName) {
  if (hasOption(options, longName)) return longName;
  if (hasOption(options, shortName)) return shortName;
  return std::string();
}

std::string optionValue(const OptionMap& options, const std::string& longName,
                        const std::string& shortName) {
  return valueOf(options, presentName(options, longName, shortName));
}

std::string valueOf(const OptionMap& options, const std::string& name) {
  if (name.empty()) return std::string();
  const auto found = options.find(name);
  return found == options.end() ? std::string() : found->second;
}
