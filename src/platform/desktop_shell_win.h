#pragma once

#include <string>

// Has the desktop's own shell process open the file, folder or address with
// the verb "open", as the user signed in to the desktop: the shell's way for
// an elevated program. False when the shell could not be asked (none runs, or
// it is not one that offers this).
bool openThroughDesktopShell(const std::wstring& target, int showCommand);
