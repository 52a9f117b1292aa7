#include "ui/how_to_use_dialog_win.h"

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <string>

#include "common/text_conversion.h"
#include "platform/shell_open_win.h"
#include "ui/text_catalogue.h"

namespace {

// The default behaviour of the dialog is never changed: S_OK for every notification.
HRESULT CALLBACK onDialogNotification(HWND, UINT notification, WPARAM, LPARAM lParam, LONG_PTR) {
  if (notification == TDN_HYPERLINK_CLICKED && lParam != 0) {
    shellOpen(reinterpret_cast<const wchar_t*>(lParam), SW_SHOWNORMAL);
  }
  return S_OK;
}

}  // namespace

void showHowToUseDialog() {
  const std::wstring title = utf8ToWide(textCatalogue.howToTitle);
  const std::wstring instruction = utf8ToWide(textCatalogue.howToInstruction);
  const std::wstring content = utf8ToWide(textCatalogue.howToText);
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hInstance = GetModuleHandleW(nullptr);
  // Cancellation lets Escape and the close box end the dialog as well as OK.
  config.dwFlags = TDF_ENABLE_HYPERLINKS | TDF_ALLOW_DIALOG_CANCELLATION;
  config.pszWindowTitle = title.c_str();
  config.pszMainIcon = TD_INFORMATION_ICON;
  config.pszMainInstruction = instruction.c_str();
  config.pszContent = content.c_str();
  config.pfCallback = onDialogNotification;
  TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}
