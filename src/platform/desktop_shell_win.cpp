/*
 * Reaches the desktop's shell through a chain of COM objects and asks it to open a target. The
 * path runs from the list of shell windows to the desktop window, its browser and active view,
 * then from the view's background object to the shell's automation object. Each step needs the one
 * before it, and the first failure makes the whole request return false. COM is joined for the
 * length of one request.
 */
#include "platform/desktop_shell_win.h"

#include <windows.h>
// These need windows.h first.
#include <exdisp.h>
#include <shldisp.h>
#include <shlobj.h>

// Interfaces are asked for by their ids, not with __uuidof, which not every
// compiler's headers give for them.

namespace {

// Releases the interface it holds when it goes.
template <typename Interface>
struct Held {
  Interface* pointer = nullptr;
  Held() = default;
  // A copy would release the same reference twice.
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (pointer) pointer->Release();
  }
};

// The view of the desktop's folder, as its shell window shows it.
bool desktopView(Held<IShellView>& view) {
  Held<IShellWindows> windows;
  if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                              reinterpret_cast<void**>(&windows.pointer)))) {
    return false;
  }
  VARIANT desktop{};
  desktop.vt = VT_I4;
  desktop.lVal = CSIDL_DESKTOP;
  VARIANT none{};
  long window = 0;
  Held<IDispatch> found;
  // S_OK is compared exactly because SUCCEEDED would also accept S_FALSE.
  if (windows.pointer->FindWindowSW(&desktop, &none, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH,
                                    &found.pointer) != S_OK ||
      found.pointer == nullptr) {
    return false;
  }
  Held<IServiceProvider> provider;
  Held<IShellBrowser> browser;
  // The chain stops at the first failure, so no pointer is used before the call that fills it has
  // succeeded.
  return SUCCEEDED(found.pointer->QueryInterface(IID_IServiceProvider,
                                                 reinterpret_cast<void**>(&provider.pointer))) &&
         SUCCEEDED(provider.pointer->QueryService(SID_STopLevelBrowser, IID_IShellBrowser,
                                                  reinterpret_cast<void**>(&browser.pointer))) &&
         SUCCEEDED(browser.pointer->QueryActiveShellView(&view.pointer));
}

// The shell's automation object of that view, which runs in the shell's process.
bool shellOfView(IShellView* view, Held<IShellDispatch2>& shell) {
  Held<IDispatch> background;
  Held<IShellFolderViewDual> folderView;
  Held<IDispatch> application;
  return SUCCEEDED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch,
                                       reinterpret_cast<void**>(&background.pointer))) &&
         SUCCEEDED(background.pointer->QueryInterface(
             IID_IShellFolderViewDual, reinterpret_cast<void**>(&folderView.pointer))) &&
         SUCCEEDED(folderView.pointer->get_Application(&application.pointer)) &&
         SUCCEEDED(application.pointer->QueryInterface(IID_IShellDispatch2,
                                                       reinterpret_cast<void**>(&shell.pointer)));
}

bool askShell(IShellDispatch2* shell, const std::wstring& target, int showCommand) {
  BSTR file = SysAllocString(target.c_str());
  BSTR open = SysAllocString(L"open");
  VARIANT none{};
  VARIANT verb{};
  verb.vt = VT_BSTR;
  // The VARIANT only borrows this string; SysFreeString below frees it, so the VARIANT must not be
  // cleared as well.
  verb.bstrVal = open;
  VARIANT show{};
  show.vt = VT_I4;
  show.lVal = showCommand;
  // A failed allocation skips the call; SysFreeString accepts null, so both strings can be freed
  // either way.
  const bool asked = file && open && SUCCEEDED(shell->ShellExecute(file, none, none, verb, show));
  SysFreeString(open);
  SysFreeString(file);
  return asked;
}

}  // namespace

bool openThroughDesktopShell(const std::wstring& target, int showCommand) {
  const HRESULT com = CoInitialize(nullptr);
  bool asked = false;
  {
    // This block ends before CoUninitialize so that both interfaces are released while COM is
    // still initialised.
    Held<IShellView> view;
    Held<IShellDispatch2> shell;
    asked = desktopView(view) && shellOfView(view.pointer, shell) &&
            askShell(shell.pointer, target, showCommand);
  }
  // S_FALSE, meaning COM was already initialised on this thread, also needs its matching
  // CoUninitialize; a failed CoInitialize must not have one.
  if (SUCCEEDED(com)) CoUninitialize();
  return asked;
}
