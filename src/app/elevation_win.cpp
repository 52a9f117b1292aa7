#include "app/elevation_win.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "common/text_conversion.h"
#include "options/option_map.h"
#include "platform/failure_report_win.h"
#include "platform/own_process_win.h"
#include "platform/shell_open_win.h"

bool isRunningAsAdministrator() {
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators)) {
    return false;
  }
  BOOL member = FALSE;
  const bool checked = CheckTokenMembership(nullptr, administrators, &member) != FALSE;
  FreeSid(administrators);
  return checked && member != FALSE;
}

// In the same working folder: the first-run marker and auto.txt are looked
// for there, and an elevated copy would otherwise start in the system folder.
void restartAsAdministrator() {
  const std::wstring parameters = utf8ToWide(commandLineText());
  const HINSTANCE started =
      ShellExecuteW(nullptr, L"runas", programPath().c_str(), parameters.c_str(),
                    workingFolder().c_str(), SW_SHOWNORMAL);
  if (!shellCallSucceeded(started)) reportFailure("the restart as administrator");
}
