// A windowed "game" for the end-to-end tests: a plain overlapped window that shows the known
// picture of fixture_pattern.h and announces its own window events as Windows would (Wine 8
// does not generate them).
//   fixture_game.exe [--client WxH] [--at X,Y] [--title NAME] [--clip] [--child-after MS]
//                    [--refuse-moves] [--slow-moves MS] [--vanish-when-moved]
//                    [--second-window-when-moved]
// --client and --at give the size and the screen position of the client area; --clip confines
// the cursor to the client area once the window is shown and whenever it is activated, as some
// games do (Wine frees a clip at every change of the foreground); --child-after
// shows a child window in the client area that many milliseconds after the window itself. The
// others concern moves that someone else makes: --refuse-moves vetoes them in
// WM_WINDOWPOSCHANGING, as some games do; --slow-moves keeps the mover waiting that long before
// the move; --vanish-when-moved destroys the window once it has been moved;
// --second-window-when-moved shows a second window (class "FixtureGameSecondWindow", client
// area 320x240 at 1500,700) while the first move of the window is under way, before the mover
// is let go. Every move that someone else makes sets the auto-reset event named
// foreignMoveEventName(process id) as it begins, so that a test can act while the mover waits.
//
// A test can post to the window:
//   hangMessage (WM_APP + 2), wParam milliseconds: stops answering for that long, as a hung
//     game does; sent, it answers first, so the sender knows that it hangs;
//   moveYourselfMessage (WM_APP + 3), wParam x, lParam y (signed): moves its client area's
//     top-left corner there, as a game that places its own window does;
//   hangAfterNextMoveMessage (WM_APP + 4), wParam milliseconds: its next move of itself is
//     followed at once by a hang of that long, before its message loop runs again.

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

#include "fixture_events.h"
#include "fixture_pattern.h"
#include "foreground_announcer.h"
#include "top_down_bitmap.h"

namespace {

struct FixtureOptions {
  int clientWidth = 640;
  int clientHeight = 480;
  int clientLeft = 100;
  int clientTop = 100;
  std::wstring title = L"Fixture game";
  bool clip = false;
  int childAfterMs = 0;  // 0: no child window
  bool refuseMoves = false;
  int slowMovesMs = 0;
  bool vanishWhenMoved = false;
  bool secondWindowWhenMoved = false;
};

// What each of its windows keeps, reached through the window's user data.
struct FixtureWindow {
  HBITMAP picture = nullptr;
  SIZE pictureSize = {};
  RECT lastWindowRect = {};
  ForegroundAnnouncer foreground;
};

struct FixtureGameState {
  FixtureOptions options;
  FixtureWindow main;
  FixtureWindow second;
  HWND mainWindow = nullptr;
  HWND secondWindow = nullptr;
  bool movingItself = false;
  DWORD hangAfterNextMoveMs = 0;
  HANDLE foreignMoveEvent = nullptr;
};

FixtureGameState fixture;

FixtureWindow& stateOf(HWND window) {
  return *reinterpret_cast<FixtureWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

constexpr UINT shownMessage = WM_APP + 1;
constexpr UINT_PTR childTimer = 1;
constexpr UINT hangMessage = WM_APP + 2;
constexpr UINT moveYourselfMessage = WM_APP + 3;
constexpr UINT hangAfterNextMoveMessage = WM_APP + 4;
constexpr DWORD eventGrace = 300;  // ms alive after WM_DESTROY so the destroy event is delivered

bool parseOptions(FixtureOptions& options) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return false;
  bool valid = true;
  for (int i = 1; i < count && valid; ++i) {
    const std::wstring name = arguments[i];
    const wchar_t* value = i + 1 < count ? arguments[i + 1] : nullptr;
    if (name == L"--clip") {
      options.clip = true;
    } else if (name == L"--refuse-moves") {
      options.refuseMoves = true;
    } else if (name == L"--vanish-when-moved") {
      options.vanishWhenMoved = true;
    } else if (name == L"--second-window-when-moved") {
      options.secondWindowWhenMoved = true;
    } else if (name == L"--slow-moves" && value != nullptr) {
      valid = std::swscanf(value, L"%d", &options.slowMovesMs) == 1 && options.slowMovesMs > 0;
      ++i;
    } else if (name == L"--client" && value != nullptr) {
      valid = std::swscanf(value, L"%dx%d", &options.clientWidth, &options.clientHeight) == 2 &&
              options.clientWidth >= 0 && options.clientHeight >= 0;
      ++i;
    } else if (name == L"--at" && value != nullptr) {
      valid = std::swscanf(value, L"%d,%d", &options.clientLeft, &options.clientTop) == 2;
      ++i;
    } else if (name == L"--child-after" && value != nullptr) {
      valid = std::swscanf(value, L"%d", &options.childAfterMs) == 1 && options.childAfterMs > 0;
      ++i;
    } else if (name == L"--title" && value != nullptr) {
      options.title = value;
      ++i;
    } else {
      valid = false;
    }
  }
  LocalFree(arguments);
  return valid;
}

// The picture always covers the whole client area, also after someone resized the window.
void ensurePicture(FixtureWindow& state, HDC dc, SIZE size) {
  if (state.picture != nullptr && state.pictureSize.cx == size.cx &&
      state.pictureSize.cy == size.cy) {
    return;
  }
  if (state.picture != nullptr) DeleteObject(state.picture);
  BITMAPINFO info = {};
  info.bmiHeader = topDownBitmapHeader(size.cx, size.cy);
  void* bits = nullptr;
  state.picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  state.pictureSize = size;
  if (state.picture == nullptr) return;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) pixels[y * size.cx + x] = fixturePatternPixel(x, y);
  }
}

void paint(HWND window) {
  FixtureWindow& state = stateOf(window);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  ensurePicture(state, dc, SIZE{client.right, client.bottom});
  const HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ previous = SelectObject(source, state.picture);
  BitBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
  EndPaint(window, &paint);
}

void clipCursorToClient(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  ClipCursor(&client);
}

void announce(DWORD event, HWND window) {
  NotifyWinEvent(event, window, OBJID_WINDOW, CHILDID_SELF);
}

// Windows reports a child window's show event with the child's own handle.
void showChildWindow(HWND parent) {
  const HWND child = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD, 0, 0, 64, 48, parent, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ShowWindow(child, SW_SHOW);
  announce(EVENT_OBJECT_SHOW, child);
}

// From the frame's size alone, not from where the window stands: the program may be moving
// the window at the same time, and two readings of it could then disagree.
void moveClientTo(HWND window, int left, int top) {
  RECT frame = {0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
  fixture.movingItself = true;
  SetWindowPos(window, nullptr, left + frame.left, top + frame.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  fixture.movingItself = false;
  Sleep(fixture.hangAfterNextMoveMs);
  fixture.hangAfterNextMoveMs = 0;
}

HWND createFixtureWindow(const wchar_t* className, const FixtureOptions& options,
                         FixtureWindow& state);

// Shown at once and announced at once, while the first window's move still keeps its mover
// waiting: a posted show event would come only after the move.
void showSecondWindow() {
  FixtureOptions second = fixture.options;
  second.clientWidth = 320;
  second.clientHeight = 240;
  second.clientLeft = 1500;
  second.clientTop = 700;
  second.title = L"Second window";
  fixture.secondWindow = createFixtureWindow(L"FixtureGameSecondWindow", second, fixture.second);
  ShowWindow(fixture.secondWindow, SW_SHOWNA);
  UpdateWindow(fixture.secondWindow);
  announce(EVENT_OBJECT_SHOW, fixture.secondWindow);
}

// A move that someone else makes, before it is carried out.
void meetForeignMove(HWND window, WINDOWPOS& position) {
  if ((position.flags & SWP_NOMOVE) != 0 || fixture.movingItself) return;
  SetEvent(fixture.foreignMoveEvent);
  if (window == fixture.mainWindow && fixture.options.secondWindowWhenMoved &&
      fixture.secondWindow == nullptr) {
    showSecondWindow();
  }
  if (fixture.options.slowMovesMs > 0) Sleep(static_cast<DWORD>(fixture.options.slowMovesMs));
  if (fixture.options.refuseMoves) position.flags |= SWP_NOMOVE;
}

LRESULT CALLBACK fixtureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
      break;
    }
    case WM_CREATE:
      GetWindowRect(window, &stateOf(window).lastWindowRect);
      startForegroundWatch(window);
      return 0;
    case WM_TIMER:
      if (wParam == foregroundWatchTimer) watchForeground(stateOf(window).foreground, window);
      if (wParam == childTimer) {
        KillTimer(window, childTimer);
        showChildWindow(window);
      }
      return 0;
    case WM_PAINT:
      paint(window);
      return 0;
    case WM_SHOWWINDOW:
      // The window is not visible yet while this message is handled.
      if (wParam) PostMessageW(window, shownMessage, 0, 0);
      break;
    case shownMessage:
      if (IsWindowVisible(window)) {
        announce(EVENT_OBJECT_SHOW, window);
        if (fixture.options.clip) clipCursorToClient(window);
        if (fixture.options.childAfterMs > 0) {
          SetTimer(window, childTimer, static_cast<UINT>(fixture.options.childAfterMs), nullptr);
        }
      }
      return 0;
    case WM_WINDOWPOSCHANGING:
      meetForeignMove(window, *reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case WM_WINDOWPOSCHANGED: {
      // Windows reports a location change only when the rectangle changed, not for z-order.
      RECT rect;
      GetWindowRect(window, &rect);
      RECT& last = stateOf(window).lastWindowRect;
      if (!EqualRect(&rect, &last)) {
        last = rect;
        announce(EVENT_OBJECT_LOCATIONCHANGE, window);
        if (fixture.options.vanishWhenMoved && !fixture.movingItself) DestroyWindow(window);
      }
      break;
    }
    case hangMessage:
      ReplyMessage(0);
      Sleep(static_cast<DWORD>(wParam));
      return 0;
    case hangAfterNextMoveMessage:
      fixture.hangAfterNextMoveMs = static_cast<DWORD>(wParam);
      return 0;
    case moveYourselfMessage:
      moveClientTo(window, static_cast<int>(wParam), static_cast<int>(lParam));
      return 0;
    case WM_ACTIVATE:
      onActivation(stateOf(window).foreground, window, wParam);
      if (fixture.options.clip && LOWORD(wParam) != WA_INACTIVE) clipCursorToClient(window);
      break;
    case WM_DESTROY:
      announce(EVENT_OBJECT_DESTROY, window);
      if (window == fixture.mainWindow) PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool registerFixtureClass(const wchar_t* className) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = fixtureWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = className;
  return RegisterClassExW(&windowClass) != 0;
}

HWND createFixtureWindow(const wchar_t* className, const FixtureOptions& options,
                         FixtureWindow& state) {
  constexpr DWORD style = WS_OVERLAPPEDWINDOW;
  constexpr DWORD exStyle = 0;
  RECT rect = {options.clientLeft, options.clientTop, options.clientLeft + options.clientWidth,
               options.clientTop + options.clientHeight};
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  return CreateWindowExW(exStyle, className, options.title.c_str(), style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                         GetModuleHandleW(nullptr), &state);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Sizes are physical pixels also when a test raises the DPI.
  SetProcessDPIAware();
  if (!parseOptions(fixture.options)) return 2;
  fixture.foreignMoveEvent =
      CreateEventW(nullptr, FALSE, FALSE, foreignMoveEventName(GetCurrentProcessId()).c_str());
  if (!registerFixtureClass(L"FixtureGameWindow") ||
      !registerFixtureClass(L"FixtureGameSecondWindow")) {
    return 1;
  }
  const HWND window = createFixtureWindow(L"FixtureGameWindow", fixture.options, fixture.main);
  if (window == nullptr) return 1;
  fixture.mainWindow = window;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  Sleep(eventGrace);
  return 0;
}
