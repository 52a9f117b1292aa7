/*
 * Builds one About window and reuses it for the whole run, with its state in the global about.
 * createAboutWindow registers the class and creates the window; WM_CREATE arrives during that
 * call, and there the fonts, layout, child controls and keyboard hook are made. The table
 * aboutControls ties each control to its text, font and place, and both measuring and creation
 * read it. The text catalogue must be filled beforehand, because the captions are copied into the
 * controls at creation. Showing only resizes, places and reveals the window.
 */
#include "ui/about_window_win.h"

#include <string>

#include "common/text_conversion.h"
#include "platform/shell_open_win.h"
#include "platform/window_metrics_win.h"
#include "resources/resource_ids.h"
#include "ui/about_layout.h"
#include "ui/about_metrics_win.h"
#include "ui/text_catalogue.h"

namespace {

constexpr wchar_t aboutClassName[] = L"Pixelfold";
// SS_NOPREFIX shows an ampersand as written, which agrees with the DT_NOPREFIX used when the texts
// are measured.
constexpr DWORD labelStyle = WS_CHILD | WS_VISIBLE | SS_NOPREFIX;
constexpr DWORD buttonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// These values become the child window ids, so WM_COMMAND brings them back in the low word of
// wParam.
enum AboutControlId : int {
  nameId = 1,
  versionId = 2,
  authorId = 3,
  descriptionId = 4,
  disclaimerId = 5,
  webpageButtonId = 6,
  supportButtonId = 7,
};

// Filled during WM_CREATE. The fonts have to live as long as the controls, which use them without
// owning them.
struct AboutWindow {
  HWND window = nullptr;
  double scale = 1.0;  // monitor DPI / 96, measured once
  Size client;         // applied each time the window is shown
  HHOOK keyboardHook = nullptr;
  HFONT mainFont = nullptr;
  HFONT titleFont = nullptr;
  HFONT smallFont = nullptr;
};

AboutWindow about;

// The member pointers let a constant table name strings, fonts and rectangles that get their
// values only later, at run time.
struct AboutControl {
  AboutControlId id;
  const wchar_t* className;
  DWORD style;
  std::string TextCatalogue::*text;
  HFONT AboutWindow::*font;
  Rect AboutLayout::*place;
};

// In creation order: the description comes before the author line.
const AboutControl aboutControls[] = {
    {nameId, L"static", labelStyle, &TextCatalogue::appTitle, &AboutWindow::titleFont,
     &AboutLayout::name},
    {versionId, L"static", labelStyle, &TextCatalogue::versionLine, &AboutWindow::mainFont,
     &AboutLayout::version},
    {descriptionId, L"static", labelStyle, &TextCatalogue::aboutDescription, &AboutWindow::mainFont,
     &AboutLayout::description},
    {authorId, L"static", labelStyle, &TextCatalogue::authorLine, &AboutWindow::mainFont,
     &AboutLayout::author},
    {disclaimerId, L"static", labelStyle, &TextCatalogue::aboutDisclaimer, &AboutWindow::smallFont,
     &AboutLayout::disclaimer},
    {webpageButtonId, L"button", buttonStyle, &TextCatalogue::webpageButtonText,
     &AboutWindow::mainFont, &AboutLayout::webpageButton},
    {supportButtonId, L"button", buttonStyle, &TextCatalogue::supportButtonText,
     &AboutWindow::mainFont, &AboutLayout::supportButton},
};

const AboutControl& controlWithId(AboutControlId id) {
  for (const AboutControl& control : aboutControls) {
    if (control.id == id) return control;
  }
  return aboutControls[0];  // every id is in the table
}

// Translates the layout's name for a text into a control id; the disclaimer leaves the switch and
// is returned at the end, so every path gives a value.
AboutControlId idOf(AboutText text) {
  switch (text) {
    case AboutText::name:
      return nameId;
    case AboutText::version:
      return versionId;
    case AboutText::description:
      return descriptionId;
    case AboutText::author:
      return authorId;
    case AboutText::disclaimer:
      break;
  }
  return disclaimerId;
}

std::wstring textOf(const AboutControl& control) { return utf8ToWide(textCatalogue.*control.text); }

Size lineOf(AboutControlId id) {
  const AboutControl& control = controlWithId(id);
  return measureLine(textOf(control), about.*control.font);
}

// Needs about.scale and the three fonts to be set already. Single-line sizes are measured up
// front, while wrapped heights are measured on request, because layOutAbout chooses the widths
// itself.
AboutLayout measuredLayout() {
  const AboutLineSizes lines{.name = lineOf(nameId),
                             .version = lineOf(versionId),
                             .author = lineOf(authorId),
                             .webpageButton = lineOf(webpageButtonId),
                             .supportButton = lineOf(supportButtonId)};
  return layOutAbout(about.scale, lines, [](AboutText text, int width) {
    const AboutControl& control = controlWithId(idOf(text));
    return measureWrappedHeight(textOf(control), about.*control.font, width);
  });
}

// Gives the window's outer size for that client size.
Size setClientSize(HWND window, Size client) {
  // The frame is added to the client size: a 300 x 200 client with a 16 x 39 frame makes a 316 x
  // 239 window.
  const Size frame = frameSize(window);
  const Size outer{client.width + frame.width, client.height + frame.height};
  SetWindowPos(window, nullptr, 0, 0, outer.width, outer.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return outer;
}

// The order matters: the scale gives the font sizes, the fonts give the text measurements, and
// those give the places of the controls.
void layOut(HWND window) {
  // Dividing by 96.0 keeps the fraction: 144 DPI gives 1.5, where whole-number division would give
  // 1.
  about.scale = monitorDpi(window) / 96.0;
  const AboutFontSizes sizes = aboutFontSizes(about.scale);
  about.mainFont = createUiFont(sizes.mainSize);
  about.titleFont = createUiFont(sizes.titleSize);
  about.smallFont = createUiFont(sizes.smallSize);
  const AboutLayout layout = measuredLayout();
  const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
  for (const AboutControl& control : aboutControls) {
    const HWND child = CreateWindowExW(
        0, control.className, textOf(control).c_str(), control.style, 0, 0, 0, 0, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
    // Without this the control would draw in its default font, and its text would not fit the
    // place measured for it.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(about.*control.font), TRUE);
    const Rect& place = layout.*control.place;
    MoveWindow(child, place.left, place.top, width(place), height(place), TRUE);
  }
  // Kept because showAboutWindow applies the same client size again.
  about.client = layout.client;
  SetWindowTextW(window, utf8ToWide(textCatalogue.aboutTitle).c_str());
  setClientSize(window, about.client);
}

// Sees every keyboard event of our thread; the key is passed on in every case.
LRESULT CALLBACK aboutKeyboardHookProc(int code, WPARAM virtualKey, LPARAM data) {
  // A hook is used because keystrokes go to the focused control, such as a button, and not to this
  // window's procedure. The active window is still the top-level one then, so the comparison
  // holds.
  if (virtualKey == VK_ESCAPE && about.window != nullptr && GetActiveWindow() == about.window) {
    ShowWindow(about.window, SW_HIDE);
  }
  return CallNextHookEx(nullptr, code, virtualKey, data);
}

LRESULT CALLBACK aboutWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Set here already because CreateWindowExW has not yet returned to createAboutWindow.
      about.window = window;
      layOut(window);
      // No module is needed, as the hook covers only the current thread and its procedure is in
      // this program.
      about.keyboardHook =
          SetWindowsHookExW(WH_KEYBOARD, aboutKeyboardHookProc, nullptr, GetCurrentThreadId());
      return 0;
    // Closing only hides it: the next About shows the same window again.
    case WM_CLOSE:
      // Returning without DefWindowProcW is what keeps the window alive, since the default
      // handling of WM_CLOSE destroys it.
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == webpageButtonId) openAddress(textCatalogue.pageUrl);
      if (LOWORD(wParam) == supportButtonId) openAddress(textCatalogue.thanksUrl);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Registration fails if the class already exists for this instance, so a second createAboutWindow
// returns false.
bool registerAboutClass(HINSTANCE instance) {
  const auto icon = MAKEINTRESOURCEW(PIXELFOLD_ICON_APPLICATION);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = aboutWindowProc;
  windowClass.hInstance = instance;
  // LR_SHARED leaves the icons to the system, so nothing here destroys them.
  windowClass.hIcon =
      static_cast<HICON>(LoadImageW(instance, icon, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  windowClass.hIconSm =
      static_cast<HICON>(LoadImageW(instance, icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Windows accepts a system colour index plus one in place of a brush handle.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = aboutClassName;
  return RegisterClassExW(&windowClass) != 0;
}

}  // namespace

bool createAboutWindow(HWND owner) {
  const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
  if (!registerAboutClass(instance)) return false;
  // A caption with a close box only: not resizable, no minimise or maximise box.
  const HWND window =
      CreateWindowExW(0, aboutClassName, aboutClassName, WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                      CW_USEDEFAULT, 0, 0, owner, nullptr, instance, nullptr);
  // Repeats the assignment made in WM_CREATE, and stores null if creation failed.
  about.window = window;
  return window != nullptr;
}

void showAboutWindow() {
  if (!IsWindowVisible(about.window)) {
    // The outer size is needed before placing, because the corner position depends on it.
    const Size outer = setClientSize(about.window, about.client);
    POINT cursor{};
    GetCursorPos(&cursor);
    const Point origin = aboutWindowOrigin({cursor.x, cursor.y}, workArea(), outer);
    // Moved while still hidden, so the window does not appear at its old place first.
    SetWindowPos(about.window, nullptr, origin.x, origin.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(about.window, SW_SHOW);
    UpdateWindow(about.window);
  }
  SetForegroundWindow(about.window);
}

bool removeAboutKeyboardHook() {
  const bool removed = UnhookWindowsHookEx(about.keyboardHook) != FALSE;
  // With the handle cleared, a repeated call has no hook to remove and returns false.
  about.keyboardHook = nullptr;
  return removed;
}
