#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "expected_texts.h"

// The program's task dialogs, read from outside: their window, their texts, their link.

// The program's visible dialog window (class "#32770"), or null when none shows.
HWND shownDialog(DWORD processId);

struct TaskDialogTexts {
  std::wstring title;
  std::wstring instruction;
  std::wstring content;  // with its link markup
};

TaskDialogTexts readTaskDialog(HWND dialog);

// Does the program show a dialog with the title, the instruction and the content.
testing::AssertionResult dialogShows(DWORD processId, const ExpectedTaskDialog& expected);
testing::AssertionResult noDialogShows(DWORD processId);

// Clicks the link, found by its colour among the dialog's texts, until it takes the click: once
// more, which the log says, when the dialog was still placing itself as its pixels were read.
// False when no link is seen or it took neither click.
bool clickDialogLink(HWND dialog);

// Wine does not close a task dialog that has only OK on Escape, as Windows does; Alt+F4 closes
// it on both. False when it did not close.
bool closeWithAltF4(HWND dialog);
