#include "driver_about.h"

#include <ostream>
#include <string>
#include <vector>

#include "driver_windows.h"
#include "ui/about_layout.h"

namespace {

struct AboutControlSeen {
  int id = 0;
  std::wstring className;
  std::wstring text;
  Rect rect;  // in the About window's client area
  friend bool operator==(const AboutControlSeen&, const AboutControlSeen&) = default;
};

void PrintTo(const AboutControlSeen& control, std::ostream* out) {
  *out << control.id << " " << testing::PrintToString(control.className) << " "
       << testing::PrintToString(control.text) << " ";
  PrintTo(control.rect, out);
}

// Measured here as the program measures: "MS Shell Dlg" of the pixel height on the screen.
class TextMeasure {
 public:
  explicit TextMeasure(int pixelSize)
      : font_(CreateFontW(-pixelSize, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_OUTLINE_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH,
                          L"MS Shell Dlg")) {}
  ~TextMeasure() { DeleteObject(font_); }
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  Size line(const std::wstring& text) const {
    const RECT rect = calculated(text, {}, DT_SINGLELINE);
    return {rect.right - rect.left, rect.bottom - rect.top};
  }
  int wrappedHeight(const std::wstring& text, int width) const {
    const RECT rect = calculated(text, {0, 0, width, 0}, DT_WORDBREAK);
    return rect.bottom - rect.top;
  }

 private:
  RECT calculated(const std::wstring& text, RECT rect, UINT format) const {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font_);
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &rect,
              format | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return rect;
  }

  HFONT font_;
};

AboutLayout expectedLayout(const ExpectedAbout& expected, double scale) {
  const AboutFontSizes sizes = aboutFontSizes(scale);
  const TextMeasure mainText(sizes.mainSize);
  const TextMeasure titleText(sizes.titleSize);
  const TextMeasure smallText(sizes.smallSize);
  const AboutLineSizes lines{.name = titleText.line(expected.name),
                             .version = mainText.line(expected.version),
                             .author = mainText.line(expected.author),
                             .webpageButton = mainText.line(expected.webpageButton),
                             .supportButton = mainText.line(expected.supportButton)};
  return layOutAbout(scale, lines, [&](AboutText text, int width) {
    switch (text) {
      case AboutText::name:
        return titleText.wrappedHeight(expected.name, width);
      case AboutText::version:
        return mainText.wrappedHeight(expected.version, width);
      case AboutText::description:
        return mainText.wrappedHeight(expected.description, width);
      case AboutText::author:
        return mainText.wrappedHeight(expected.author, width);
      case AboutText::disclaimer:
        break;
    }
    return smallText.wrappedHeight(expected.disclaimer, width);
  });
}

// In the order the program creates them.
std::vector<AboutControlSeen> expectedControls(const ExpectedAbout& expected,
                                               const AboutLayout& layout) {
  return {{1, L"Static", expected.name, layout.name},
          {2, L"Static", expected.version, layout.version},
          {4, L"Static", expected.description, layout.description},
          {3, L"Static", expected.author, layout.author},
          {5, L"Static", expected.disclaimer, layout.disclaimer},
          {6, L"Button", expected.webpageButton, layout.webpageButton},
          {7, L"Button", expected.supportButton, layout.supportButton}};
}

std::vector<AboutControlSeen> controlsSeen(HWND about) {
  const Rect client = clientRectOnScreen(about);
  std::vector<AboutControlSeen> controls;
  for (const HWND child : childWindows(about)) {
    const Rect rect = windowRect(child);
    controls.push_back({GetDlgCtrlID(child),
                        windowClassName(child),
                        controlText(child),
                        {rect.left - client.left, rect.top - client.top, rect.right - client.left,
                         rect.bottom - client.top}});
  }
  return controls;
}

}  // namespace

HWND findAboutWindow(DWORD processId) {
  const std::vector<HWND> windows = topLevelWindows(processId, L"Pixelfold");
  return windows.empty() ? nullptr : windows.front();
}

testing::AssertionResult aboutShows(DWORD processId, const ExpectedAbout& expected, double scale) {
  const HWND about = findAboutWindow(processId);
  if (about == nullptr) return testing::AssertionFailure() << "the program has no About window";
  if (!IsWindowVisible(about)) return testing::AssertionFailure() << "the About window is hidden";
  const std::wstring caption = windowText(about);
  if (caption != expected.caption) {
    return testing::AssertionFailure()
           << "the About window's caption is " << testing::PrintToString(caption);
  }
  const AboutLayout layout = expectedLayout(expected, scale);
  const Rect client = clientRectOnScreen(about);
  const Size clientSize{width(client), height(client)};
  if (clientSize != layout.client) {
    return testing::AssertionFailure()
           << "the About window's client area is " << clientSize.width << "x" << clientSize.height
           << ", not " << layout.client.width << "x" << layout.client.height;
  }
  const std::vector<AboutControlSeen> seen = controlsSeen(about);
  const std::vector<AboutControlSeen> wanted = expectedControls(expected, layout);
  if (seen != wanted) {
    return testing::AssertionFailure() << "the About window holds\n"
                                       << testing::PrintToString(seen) << "\ninstead of\n"
                                       << testing::PrintToString(wanted);
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult aboutHidden(DWORD processId) {
  const HWND about = findAboutWindow(processId);
  if (about == nullptr) return testing::AssertionFailure() << "the program has no About window";
  if (IsWindowVisible(about)) return testing::AssertionFailure() << "the About window shows";
  return testing::AssertionSuccess();
}

testing::AssertionResult inFront(HWND window) {
  if (GetForegroundWindow() == window) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "another window is in front";
}

// Along the middle of the caption from the right, where the close box is.
std::optional<Point> closeBoxOf(HWND window) {
  const Rect frame = windowRect(window);
  const int y = (frame.top + clientRectOnScreen(window).top) / 2;
  std::optional<int> right;
  for (int x = frame.right - 1; x >= frame.left; --x) {
    DWORD_PTR hit = HTNOWHERE;
    SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 1000, &hit);
    if (hit == HTCLOSE && !right) right = x;
    if (hit != HTCLOSE && right) return Point{(x + 1 + *right) / 2, y};
  }
  return std::nullopt;
}
