#include "driver_about.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver_windows.h"
#include "utf8_text.h"

namespace {

struct AboutControlSeen {
  int id = 0;
  std::wstring className;
  std::wstring text;
  Rect rect;  // in the About window's client area
};

void PrintTo(const AboutControlSeen& control, std::ostream* out) {
  *out << control.id << " " << testing::PrintToString(control.className) << " "
       << testing::PrintToString(control.text) << " ";
  PrintTo(control.rect, out);
}

// The window's sizes, worked out by hand: at 96 DPI fonts of 13 pixels (the texts), 20 (the
// name) and 11 (the note), margins of 10, buttons 8 wider and 5 higher than their text on each
// side, and a client area at least 410 wide; at 144 DPI each half as much again, halves
// rounded up.
struct AboutSizes {
  int mainFont = 0;
  int titleFont = 0;
  int smallFont = 0;
  int margin = 0;
  int buttonPaddingX = 0;
  int buttonPaddingY = 0;
  int minimumClientWidth = 0;
};

std::optional<AboutSizes> aboutSizesAt(double scale) {
  if (scale == 1.0) return AboutSizes{13, 20, 11, 10, 8, 5, 410};
  if (scale == 1.5) return AboutSizes{20, 30, 17, 15, 12, 8, 615};
  return std::nullopt;
}

// Measured as Windows draws a control's text: "MS Shell Dlg" of the pixel height on the screen.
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
  // The text wrapped to the width: its widest line and its height.
  Size wrapped(const std::wstring& text, int width) const {
    const RECT rect = calculated(text, {0, 0, width, 0}, DT_WORDBREAK);
    return {rect.right - rect.left, rect.bottom - rect.top};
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

// In the order the program creates them; the rectangles are checked apart.
std::vector<AboutControlSeen> expectedControls(const ExpectedAbout& expected) {
  return {{1, L"Static", expected.name, {}},         {2, L"Static", expected.version, {}},
          {4, L"Static", expected.description, {}},  {3, L"Static", expected.author, {}},
          {5, L"Static", expected.disclaimer, {}},   {6, L"Button", expected.webpageButton, {}},
          {7, L"Button", expected.supportButton, {}}};
}

bool sameControls(const std::vector<AboutControlSeen>& seen,
                  const std::vector<AboutControlSeen>& wanted) {
  if (seen.size() != wanted.size()) return false;
  for (size_t i = 0; i < seen.size(); ++i) {
    if (seen[i].id != wanted[i].id || seen[i].className != wanted[i].className ||
        seen[i].text != wanted[i].text) {
      return false;
    }
  }
  return true;
}

// The first property of the layout that the window breaks, or nothing. The controls are those
// of expectedControls, in that order.
std::optional<std::string> brokenLayoutProperty(const std::vector<AboutControlSeen>& controls,
                                                Size client, const AboutSizes& sizes) {
  const Rect& name = controls[0].rect;
  const Rect& version = controls[1].rect;
  const Rect& description = controls[2].rect;
  const Rect& author = controls[3].rect;
  const Rect& disclaimer = controls[4].rect;
  const Rect& webpage = controls[5].rect;
  const Rect& support = controls[6].rect;
  const int margin = sizes.margin;

  if (client.width < sizes.minimumClientWidth) return "the client area is too narrow";
  if (name.left != margin || name.top != margin) return "the name is not a margin from the corner";
  for (const AboutControlSeen& control : controls) {
    if (control.rect.right > client.width - margin)
      return "a control reaches into the right margin";
  }
  for (const Rect* paragraph : {&description, &disclaimer}) {
    if (paragraph->right != client.width - margin)
      return "a paragraph is not as wide as the window";
  }
  for (const Rect* text : {&version, &description, &author, &disclaimer, &webpage}) {
    if (text->left != margin) return "a control is not a margin from the left edge";
  }

  // Each text is exactly as high as its control, on the lines it needs at its control's width,
  // and the lines of the name, the version and the author each fit on one.
  const TextMeasure mainText(sizes.mainFont);
  const TextMeasure titleText(sizes.titleFont);
  const TextMeasure smallText(sizes.smallFont);
  const struct {
    const AboutControlSeen& control;
    const TextMeasure& font;
    bool oneLine;
  } texts[] = {{controls[0], titleText, true},
               {controls[1], mainText, true},
               {controls[2], mainText, false},
               {controls[3], mainText, true},
               {controls[4], smallText, false}};
  for (const auto& text : texts) {
    const Rect& rect = text.control.rect;
    const Size wrapped = text.font.wrapped(text.control.text, width(rect));
    if (wrapped.height != height(rect) || wrapped.width > width(rect)) {
      return "the text " + utf8Of(text.control.text) + " does not fill its control";
    }
    if (text.oneLine && text.font.line(text.control.text).width != width(rect)) {
      return "the line " + utf8Of(text.control.text) + " is not as wide as its control";
    }
  }

  // One under the other, the version right under the name, the other paragraphs one gap apart.
  if (version.top != name.bottom) return "the version is not right under the name";
  const int gap = description.top - version.bottom;
  if (gap <= 0 || author.top - description.bottom != gap || disclaimer.top - author.bottom != gap) {
    return "the paragraphs are not one and the same gap apart";
  }
  if (webpage.top <= disclaimer.bottom + gap) return "the buttons are not well below the note";

  // The buttons in one row under the note, a margin apart, each its text with the padding.
  if (support.top != webpage.top || height(support) != height(webpage)) {
    return "the buttons are not in one row";
  }
  if (support.left != webpage.right + margin) return "the buttons are not a margin apart";
  if (webpage.bottom + margin != client.height)
    return "the buttons are not a margin from the bottom";
  for (const AboutControlSeen* button : {&controls[5], &controls[6]}) {
    const Size line = mainText.line(button->text);
    if (width(button->rect) != line.width + 2 * sizes.buttonPaddingX ||
        height(button->rect) != line.height + 2 * sizes.buttonPaddingY) {
      return "the button " + utf8Of(button->text) + " is not its text with the padding";
    }
  }
  return std::nullopt;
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
  const std::optional<AboutSizes> sizes = aboutSizesAt(scale);
  if (!sizes) return testing::AssertionFailure() << "no sizes are worked out for scale " << scale;
  const std::vector<AboutControlSeen> seen = controlsSeen(about);
  if (!sameControls(seen, expectedControls(expected))) {
    return testing::AssertionFailure() << "the About window holds\n"
                                       << testing::PrintToString(seen) << "\ninstead of\n"
                                       << testing::PrintToString(expectedControls(expected));
  }
  const Rect client = clientRectOnScreen(about);
  if (const std::optional<std::string> broken =
          brokenLayoutProperty(seen, {width(client), height(client)}, *sizes)) {
    return testing::AssertionFailure() << *broken << ": the client area is " << width(client) << "x"
                                       << height(client) << ", the controls\n"
                                       << testing::PrintToString(seen);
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
