#pragma once

#include <map>
#include <string>

// The parsed command line: option name (without its dash, case-sensitive) to
// value (lower-cased; empty when no token followed the name).
using OptionMap = std::map<std::string, std::string>;

// The tokenizer alone, without touching the process-wide state.
OptionMap tokenizeCommandLine(const std::string& text);

// Keeps the text for a restart, then replaces the process-wide OptionMap.
void parseCommandLine(const std::string& text);

// The text the last parseCommandLine was given, unchanged.
std::string commandLineText();

// The process-wide map, for reading.
const OptionMap& optionMap();

bool hasOption(const OptionMap& options, const std::string& name);

// The long name when it is held, else the short name when it is held, else "".
std::string presentName(const OptionMap& options, const std::string& longName,
                        const std::string& shortName);

// The value under presentName of the two names; "" when neither is held.
std::string optionValue(const OptionMap& options, const std::string& longName,
                        const std::string& shortName);

// The value under the name; "" when the name is empty or not held.
std::string valueOf(const OptionMap& options, const std::string& name);
