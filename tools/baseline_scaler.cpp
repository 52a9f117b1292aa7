// The benchmark's yardstick: the least a whole-number scaling of the foreground window must
// do, on the same shortcut and through the same magnification library as pixelfold.exe.
// Alt+F11 moves the window when the enlarged picture would not fit where it is (to where
// pixelfold.exe puts it), places four black bands around it, sets the transform and shows the
// bands; Alt+F11 again undoes it. Before that, the checks any scaler must make of the window
// (not one of its own or of another copy of itself, visible, not the desktop or the taskbar,
// not maximised, a top-level window, answering), the path of the window's process read with
// pixelfold.exe's own code. No options, no tracking, no cursor handling.

#include <windows.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "platform/process_path_win.h"

namespace {

using InitializeCall = BOOL(WINAPI*)();
using TransformCall = BOOL(WINAPI*)(float factor, int x, int y);

struct BaselineScaler {
  InitializeCall initialize = nullptr;
  InitializeCall uninitialize = nullptr;
  TransformCall setTransform = nullptr;
  std::array<HWND, 4> bands{};  // top, bottom, left, right
  HWND target = nullptr;
  POINT savedOrigin = {};
  bool moved = false;
  bool scaled = false;
  std::wstring ownPath;
};

BaselineScaler scaler;

constexpr int hotkeyId = 1;
constexpr wchar_t bandClass[] = L"BaselineBand";

template <typename Call>
Call entryPoint(HMODULE library, const char* name) {
  return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// From the system folder, as pixelfold.exe does, so both find the same stand-in.
bool bindMagnification() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  const HMODULE library =
      LoadLibraryW((std::wstring(folder, length) + L"\\Magnification.dll").c_str());
  if (library == nullptr) return false;
  scaler.initialize = entryPoint<InitializeCall>(library, "MagInitialize");
  scaler.uninitialize = entryPoint<InitializeCall>(library, "MagUninitialize");
  scaler.setTransform = entryPoint<TransformCall>(library, "MagSetFullscreenTransform");
  return scaler.initialize && scaler.uninitialize && scaler.setTransform;
}

bool createBands(HINSTANCE instance) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = bandClass;
  if (RegisterClassExW(&windowClass) == 0) return false;
  for (HWND& band : scaler.bands) {
    // A tool window, so that the taskbar does no work for it either.
    band = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, bandClass, L"", WS_POPUP, 0, 0, 0, 0,
                           nullptr, nullptr, instance, nullptr);
    if (band == nullptr) return false;
  }
  return true;
}

RECT clientOnScreen(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

void placeBand(HWND band, int left, int top, int right, int bottom) {
  SetWindowPos(band, nullptr, left, top, right - left, bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void placeBands(int screenWidth, int screenHeight, const RECT& region) {
  placeBand(scaler.bands[0], 0, 0, screenWidth, region.top);
  placeBand(scaler.bands[1], 0, region.bottom, screenWidth, screenHeight);
  placeBand(scaler.bands[2], 0, region.top, region.left, region.bottom);
  placeBand(scaler.bands[3], region.right, region.top, screenWidth, region.bottom);
}

// The screen area spread over the whole screen, centred on the client area.
struct Margins {
  int left, top, right, bottom;
};

Margins marginsFor(int screenWidth, int screenHeight, int factor, const RECT& client) {
  const int sourceWidth = (screenWidth + factor - 1) / factor;
  const int sourceHeight = (screenHeight + factor - 1) / factor;
  const int spareWidth = sourceWidth - (client.right - client.left);
  const int spareHeight = sourceHeight - (client.bottom - client.top);
  return {spareWidth / 2, spareHeight / 2, spareWidth - spareWidth / 2,
          spareHeight - spareHeight / 2};
}

bool staysInPlace(int screenWidth, int screenHeight, const RECT& client, const Margins& margins) {
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return client.left >= work.left && client.top >= work.top && client.right <= work.right &&
         client.bottom <= work.bottom && client.left >= margins.left && client.top >= margins.top &&
         screenWidth - client.right >= margins.right &&
         screenHeight - client.bottom >= margins.bottom;
}

// Puts the client's top-left corner at the source area's.
void moveClient(HWND window, const RECT& client, const Margins& margins) {
  RECT frame = {};
  GetWindowRect(window, &frame);
  scaler.savedOrigin = {frame.left, frame.top};
  SetWindowPos(window, nullptr, frame.left + margins.left - client.left,
               frame.top + margins.top - client.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
  scaler.moved = true;
}

bool eligible(HWND window) {
  if (windowProcessImagePath(window) == scaler.ownPath) return false;
  // The desktop and the taskbar are never scaled.
  wchar_t className[256] = {};
  GetClassNameW(window, className, 256);
  for (const wchar_t* shell : {L"Shell_TrayWnd", L"WorkerW", L"Progman"}) {
    if (lstrcmpW(className, shell) == 0) return false;
  }
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  DWORD_PTR answer = 0;
  return IsWindowVisible(window) && GetWindowPlacement(window, &placement) &&
         placement.showCmd != SW_SHOWMAXIMIZED && GetAncestor(window, GA_ROOT) == window &&
         SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 500, &answer) != 0;
}

void scale() {
  const HWND target = GetForegroundWindow();
  if (!eligible(target)) return;
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  RECT client = clientOnScreen(target);
  const int clientWidth = client.right - client.left;
  const int clientHeight = client.bottom - client.top;
  if (clientWidth <= 0 || clientHeight <= 0) return;
  const int factor = std::min(screenWidth / clientWidth, screenHeight / clientHeight);
  if (factor < 2) return;
  const Margins margins = marginsFor(screenWidth, screenHeight, factor, client);
  scaler.target = target;
  scaler.moved = false;
  if (!staysInPlace(screenWidth, screenHeight, client, margins)) {
    moveClient(target, client, margins);
    client = clientOnScreen(target);
  }
  placeBands(screenWidth, screenHeight, client);
  // The transform is taken off with MagUninitialize, so every scaling starts the service.
  scaler.initialize();
  scaler.setTransform(static_cast<float>(factor), client.left - margins.left,
                      client.top - margins.top);
  for (HWND band : scaler.bands) ShowWindow(band, SW_SHOWNOACTIVATE);
  scaler.scaled = true;
}

void unscale() {
  for (HWND band : scaler.bands) ShowWindow(band, SW_HIDE);
  if (scaler.moved) {
    SetWindowPos(scaler.target, nullptr, scaler.savedOrigin.x, scaler.savedOrigin.y, 0, 0,
                 SWP_NOZORDER | SWP_NOSIZE);
  }
  scaler.uninitialize();
  scaler.scaled = false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Sizes in physical pixels, as pixelfold.exe measures them.
  SetProcessDPIAware();
  scaler.ownPath.resize(32768);
  scaler.ownPath.resize(GetModuleFileNameW(nullptr, scaler.ownPath.data(), 32768));
  if (!bindMagnification() || !createBands(instance)) return 1;
  if (!RegisterHotKey(nullptr, hotkeyId, MOD_ALT | MOD_NOREPEAT, VK_F11)) return 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_HOTKEY && message.wParam == hotkeyId) {
      if (scaler.scaled) {
        unscale();
      } else {
        scale();
      }
      continue;
    }
    DispatchMessageW(&message);
  }
  return 0;
}
