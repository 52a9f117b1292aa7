/*
 * Opens a target by walking the routes that openRoutes gives for the stored elevation flag,
 * stopping at the first that succeeds. openAsSignedInUser sets that flag, so it has to run before
 * the first opening; until then the process counts as not elevated.
 */
#include "platform/shell_open_win.h"

// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "common/text_conversion.h"
#include "platform/desktop_shell_win.h"
#include "platform/failure_report_win.h"
#include "platform/shell_open.h"

namespace {

struct ShellOpening {
  bool elevated = false;
};

ShellOpening opening;

bool openedBy(OpenRoute route, const std::wstring& target, int showCommand) {
  switch (route) {
    case OpenRoute::DesktopShell:
      return openThroughDesktopShell(target, showCommand);
    case OpenRoute::ShellExecute:
      return shellCallSucceeded(
          ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, showCommand));
  }
  return false;
}

}  // namespace

void openAddress(const std::string& address) { shellOpen(utf8ToWide(address), SW_SHOWNORMAL); }

void shellOpen(const std::wstring& target, int showCommand) {
  for (const OpenRoute route : openRoutes(opening.elevated)) {
    if (openedBy(route, target, showCommand)) return;
    // Reached only after a failed route, so an elevated process can report twice for one target:
    // once for the desktop's shell, once for its own attempt.
    reportFailure(std::string(route == OpenRoute::DesktopShell ? "the desktop's shell opening "
                                                               : "opening ") +
                  wideToUtf8(target));
  }
}

// ShellExecuteW gives a value above 32 when it managed.
bool shellCallSucceeded(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }

void openAsSignedInUser(bool elevated) { opening.elevated = elevated; }
