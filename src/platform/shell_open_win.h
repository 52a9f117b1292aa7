#pragma once

#include <windows.h>

#include <string>

// Hands a web address, a link of a dialog or a folder to the shell with the
// verb "open". Whether the shell managed is not acted on: there is nothing
// the program could do about a missing browser.
void openAddress(const std::string& address);
void shellOpen(const std::wstring& target, int showCommand);
bool shellCallSucceeded(HINSTANCE shellExecuteResult);

// Once at start-up: an elevated copy has the desktop's shell open them.
void openAsSignedInUser(bool elevated);
