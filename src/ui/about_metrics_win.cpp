/*
 * Answers the About window's questions about DPI, fonts and text sizes through Win32 and GDI
 * calls, keeping no state between them. The DPI comes from the per-monitor function when it can be
 * found and succeeds, otherwise from a device context. Both text measurements share calculatedRect
 * and differ only in format flags and starting rectangle.
 */
#include "ui/about_metrics_win.h"

#include "platform/library_loader_win.h"

namespace {

// Shcore exists from Windows 8.1 on, so its function is looked up at run time.
using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR monitor, int dpiType, UINT* dpiX,
                                              UINT* dpiY);
constexpr int effectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// Writes dpi only on success, so monitorDpi can fall back to the device context after any false.
bool effectiveMonitorDpi(HWND window, unsigned& dpi) {
  const auto getDpiForMonitor =
      entryPoint<GetDpiForMonitorCall>(loadLibraryByName("Shcore"), "GetDpiForMonitor");
  if (getDpiForMonitor == nullptr) return false;
  const HMONITOR monitor = MonitorFromWindow(
      window, window != nullptr ? MONITOR_DEFAULTTONEAREST : MONITOR_DEFAULTTOPRIMARY);
  UINT dpiX = 0;
  UINT dpiY = 0;
  // A DPI of 0 counts as a failure too, since it would scale the whole layout to nothing.
  if (FAILED(getDpiForMonitor(monitor, effectiveDpi, &dpiX, &dpiY)) || dpiX == 0) return false;
  dpi = dpiX;
  return true;
}

unsigned deviceContextDpi(HWND window) {
  const HDC context = GetDC(window);
  const int dpi = GetDeviceCaps(context, LOGPIXELSX);
  ReleaseDC(window, context);
  return static_cast<unsigned>(dpi);
}

bool clearTypeOn() {
  BOOL clearType = FALSE;
  // The type query below matters only when this one fails or reports ClearType off.
  if (SystemParametersInfoW(SPI_GETCLEARTYPE, 0, &clearType, 0) && clearType) return true;
  UINT smoothing = 0;
  return SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &smoothing, 0) &&
         smoothing == FE_FONTSMOOTHINGCLEARTYPE;
}

// DrawTextExW on the screen with the font selected; the rectangle it calculated.
RECT calculatedRect(const std::wstring& text, HFONT font, RECT rect, UINT format) {
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(screen, font);
  std::wstring copy = text;  // DrawTextExW takes a writable text
  // DT_CALCRECT only computes the rectangle and draws nothing on the screen.
  DrawTextExW(screen, copy.data(), static_cast<int>(copy.size()), &rect, format | DT_CALCRECT,
              nullptr);
  // The old font goes back before the release, because GDI does not delete a font still selected
  // into a context.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return rect;
}

}  // namespace

unsigned monitorDpi(HWND window) {
  unsigned dpi = 0;
  if (effectiveMonitorDpi(window, dpi)) return dpi;
  return deviceContextDpi(window);
}

HFONT createUiFont(int pixelSize) {
  const DWORD quality = clearTypeOn() ? CLEARTYPE_QUALITY : ANTIALIASED_QUALITY;
  // The minus sign asks for character height, not cell height: 16 becomes -16.
  return CreateFontW(-pixelSize, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_OUTLINE_PRECIS, CLIP_DEFAULT_PRECIS, quality, VARIABLE_PITCH,
                     L"MS Shell Dlg");
}

Size measureLine(const std::wstring& text, HFONT font) {
  const RECT rect = calculatedRect(text, font, {}, DT_SINGLELINE | DT_NOPREFIX);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

int measureWrappedHeight(const std::wstring& text, HFONT font, int width) {
  const RECT rect = calculatedRect(text, font, {0, 0, width, 0}, DT_WORDBREAK | DT_NOPREFIX);
  return rect.bottom - rect.top;
}
