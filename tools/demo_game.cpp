// A small windowed pixel-art game for the demo: a fixed-size window whose client area shows
// the meadow of demo_art.h, one screen pixel per picture pixel.
//   demo_game.exe [--at X,Y]    screen position of the client area's top-left corner

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstring>
#include <cwchar>

#include "demo_art.h"
#include "top_down_bitmap.h"

namespace {

struct DemoGame {
  // Default place of the client area, used when the program is started without arguments;
  // readOptions overwrites it from --at.
  POINT clientOrigin = {300, 240};
  // Set once in WinMain before the window exists, then only read by paint.
  HBITMAP picture = nullptr;
};

DemoGame game;

constexpr wchar_t className[] = L"DemoGameWindow";
// There is neither WS_THICKFRAME nor WS_MAXIMIZEBOX, so the user cannot resize the window and the
// client area keeps the picture's size. createGameWindow must use this same style for computing
// the frame and for creating the window, or the client area would be off.
constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Accepts no arguments at all or exactly --at with two numbers; the count includes the program
// name, hence 1 and 3. "--at 50,60" puts the client area at 50,60, while "--at 50" converts one
// number only and makes the result false.
bool readOptions() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return false;
  bool valid = count == 1;
  if (count == 3 && std::wcscmp(arguments[1], L"--at") == 0) {
    valid = std::swscanf(arguments[2], L"%ld,%ld", &game.clientOrigin.x, &game.clientOrigin.y) == 2;
  }
  LocalFree(arguments);
  return valid;
}

HBITMAP createPicture() {
  const Picture scene = drawDemoScene();
  BITMAPINFO info = {};
  info.bmiHeader = topDownBitmapHeader(scene.width, scene.height);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    // The pixels go over in one block, rows in the order drawDemoScene made them: 320 x 200 pixels
    // of 4 bytes are 256000 bytes.
    std::memcpy(bits, scene.pixels.data(), scene.pixels.size() * sizeof scene.pixels[0]);
  }
  return bitmap;
}

void paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ previous = SelectObject(source, game.picture);
  BitBlt(dc, 0, 0, demoSceneWidth, demoSceneHeight, source, 0, 0, SRCCOPY);
  // The picture has to leave the memory DC before that is deleted, as a bitmap can be selected
  // into only one DC at a time and the next paint selects it again.
  SelectObject(source, previous);
  DeleteDC(source);
  EndPaint(window, &paint);
}

LRESULT CALLBACK gameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paint(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND createGameWindow(HINSTANCE instance) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = gameWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = className;
  if (RegisterClassExW(&windowClass) == 0) return nullptr;
  RECT frame = {game.clientOrigin.x, game.clientOrigin.y, game.clientOrigin.x + demoSceneWidth,
                game.clientOrigin.y + demoSceneHeight};
  // Grows the wanted client rectangle outwards by caption and borders. With the defaults the
  // client area is 300,240 to 620,440, so the window itself starts further left and higher.
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  return CreateWindowExW(0, className, L"Meadow", style, frame.left, frame.top,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                         instance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Picture pixels are screen pixels, whatever the DPI.
  SetProcessDPIAware();
  if (!readOptions()) return 2;
  // Made before the window, so that the first WM_PAINT already finds it.
  game.picture = createPicture();
  const HWND window = createGameWindow(instance);
  if (game.picture == nullptr || window == nullptr) return 1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG message;
  // Ends on WM_QUIT, which gives 0, and also on an error, which gives -1.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
