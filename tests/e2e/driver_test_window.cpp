/*
 * Runs one window on a thread of its own, from registering its class to unregistering it. The
 * constructor waits for the handle, which the thread hands over through a promise once the window
 * is shown, and the destructor asks the window to close and joins the thread. The window procedure
 * reaches its options through a thread-local pointer, which has to be set before the window is
 * created.
 */
#include "driver_test_window.h"

#include <future>
#include <utility>

#include "foreground_announcer.h"

namespace {

// One window per thread: its procedure reads the options of the window on its own thread.
thread_local const TestWindowOptions* currentOptions = nullptr;
thread_local ForegroundAnnouncer foreground;

void confineCursorToClient(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  // ClipCursor takes screen coordinates, while GetClientRect gives client ones. A RECT is laid out
  // as two points, hence the count 2.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  ClipCursor(&client);
}

LRESULT CALLBACK testWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      startForegroundWatch(window);
      break;
    case WM_TIMER:
      if (wParam == foregroundWatchTimer) watchForeground(foreground, window);
      return 0;
    case WM_ACTIVATE:
      // The low word holds the kind of activation; the high word tells whether the window is
      // minimised.
      if (LOWORD(wParam) != WA_INACTIVE && currentOptions->confinesCursorWhenActive) {
        confineCursorToClient(window);
      }
      // Breaking out rather than returning leaves the message to DefWindowProcW too, which sets
      // the keyboard focus.
      onActivation(foreground, window, wParam);
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND createTestWindow(const TestWindowOptions& options) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = testWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = options.className.c_str();
  if (RegisterClassExW(&windowClass) == 0) return nullptr;

  constexpr DWORD style = WS_OVERLAPPEDWINDOW;
  RECT rect = {options.client.left, options.client.top, options.client.right,
               options.client.bottom};
  // Grows the wanted client area by the frame and caption, so that the client area itself lands on
  // the given rectangle: 640x480 at (100, 100) by default.
  AdjustWindowRectEx(&rect, style, FALSE, 0);
  return CreateWindowExW(0, windowClass.lpszClassName, L"Test window", style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

}  // namespace

TestWindow::TestWindow(TestWindowOptions options) : options_(std::move(options)) {
  std::promise<HWND> created;
  std::future<HWND> window = created.get_future();
  thread_ = std::thread([this, &created] {
    currentOptions = &options_;
    const HWND handle = createTestWindow(options_);
    if (handle != nullptr) {
      ShowWindow(handle, SW_SHOW);
      UpdateWindow(handle);
    }
    // Set for a null handle too, as the constructor would otherwise wait for ever.
    created.set_value(handle);
    if (handle != nullptr) run();
    // Comes after the message loop, when the window is gone; a class with windows cannot be
    // unregistered. A later window can then register the same name.
    UnregisterClassW(options_.className.c_str(), GetModuleHandleW(nullptr));
  });
  window_ = window.get();
}

TestWindow::~TestWindow() {
  // DestroyWindow works only on the thread that owns the window, so a close is posted. The default
  // handling destroys the window, WM_DESTROY posts the quit message, and run returns.
  if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
  thread_.join();
}

void TestWindow::run() {
  MSG message;
  // Ends at 0 for the quit message and at -1 for an error.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
