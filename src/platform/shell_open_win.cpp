#include "platform/shell_open_win.h"

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "common/text_conversion.h"

void openAddress(const std::string& address) { shellOpen(utf8ToWide(address), SW_SHOWNORMAL); }

void shellOpen(const std::wstring& target, int showCommand) {
  ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, showCommand);
}
