/*
 * Checks which part of a raw command line counts as arguments: the program name and the blanks and
 * tabs after it go, the rest stays unchanged.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ArgumentsCase {
  const char* name;
  std::wstring commandLine;
  std::wstring arguments;
};

// A name that opens with a quote runs to the closing quote, blanks included, and arguments may
// follow that quote directly. Without a closing quote the name takes the whole line.
const ArgumentsCase argumentsCases[] = {
    {"a quoted path with blanks", L"\"C:\\Program Files\\Pixelfold\\pixelfold.exe\" -bg gray",
     L"-bg gray"},
    {"a plain path", L"C:\\Games\\pixelfold.exe -ratio 3", L"-ratio 3"},
    {"blanks and tabs after the name", L"pixelfold.exe \t  -nohk", L"-nohk"},
    {"nothing after the name", L"\"C:\\Pixelfold\\pixelfold.exe\"", L""},
    {"no blank after the closing quote", L"\"pixelfold.exe\"-scale", L"-scale"},
    {"a quote that never closes", L"\"C:\\Pixelfold\\pixelfold.exe -scale", L""},
    {"letters outside ASCII kept as they are", L"pixelfold.exe -bg gray -title Игра \u00e9t\u00e9",
     L"-bg gray -title Игра \u00e9t\u00e9"},
    {"blanks at the end kept", L"pixelfold.exe -scale  ", L"-scale  "},
    {"empty", L"", L""},
};

TEST(CommandLine, ArgumentsFollowTheProgramNameAsTheRunTimeFindsThem) {
  for (const ArgumentsCase& c : argumentsCases) {
    EXPECT_EQ(argumentsAfterProgramName(c.commandLine), c.arguments) << c.name;
  }
}

}  // namespace
