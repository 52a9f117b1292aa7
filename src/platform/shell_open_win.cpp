#include "platform/shell_open_win.h"

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "common/text_conversion.h"
#include "platform/failure_report_win.h"

void openAddress(const std::string& address) { shellOpen(utf8ToWide(address), SW_SHOWNORMAL); }

void shellOpen(const std::wstring& target, int showCommand) {
  const HINSTANCE opened =
      ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, showCommand);
  if (!shellCallSucceeded(opened)) reportFailure("opening " + wideToUtf8(target));
}

// ShellExecuteW gives a value above 32 when it managed.
bool shellCallSucceeded(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }
