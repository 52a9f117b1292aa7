/*
 * Works out the About window's rectangles from measured line sizes and a scale factor. Widths come
 * first, since the wrapped heights depend on them; then the paragraphs stack downwards, and the
 * buttons and client height follow from where the last one ends.
 */
#include "ui/about_layout.h"

#include <algorithm>
#include <cmath>

namespace {

Rect placed(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

}  // namespace

// Halves round away from zero: 13 at scale 1.5 is 19.5 and gives 20.
int scaledPixels(int n, double scale) { return static_cast<int>(std::lround(n * scale)); }

AboutFontSizes aboutFontSizes(double scale) {
  return {scaledPixels(13, scale), scaledPixels(20, scale), scaledPixels(11, scale)};
}

AboutLayout layOutAbout(double scale, const AboutLineSizes& lines,
                        const WrappedHeight& wrappedHeight) {
  const int gap = aboutFontSizes(scale).mainSize;  // between the paragraphs
  const int m10 = scaledPixels(10, scale);
  const int m8 = scaledPixels(8, scale);
  const int m5 = scaledPixels(5, scale);
  const int minWidth = scaledPixels(410, scale);

  const int buttonHeight = lines.webpageButton.height + 2 * m5;
  const int webpageWidth = lines.webpageButton.width + 2 * m8;
  const int supportWidth = lines.supportButton.width + 2 * m8;
  const int rowWidth = webpageWidth + supportWidth + 3 * m10;
  const int widest =
      std::max({lines.name.width, lines.version.width, lines.author.width, rowWidth});
  // At scale 1, a widest line of 300 leaves the minimum of 410 and 390 for wrapped text; one of
  // 500 widens the window to 520.
  const int clientWidth = std::max(minWidth, widest + 2 * m10);
  const int textWidth = clientWidth - 2 * m10;

  AboutLayout layout;
  layout.name =
      placed(m10, m10, lines.name.width, wrappedHeight(AboutText::name, lines.name.width));
  // The paragraphs stack under the name, one gap apart.
  int y = layout.name.bottom;
  // Each call moves y on, so the calls must stay in display order.
  const auto stack = [&](AboutText text, int width) {
    const Rect rect = placed(m10, y, width, wrappedHeight(text, width));
    y = rect.bottom + gap;
    return rect;
  };
  layout.version = stack(AboutText::version, lines.version.width);
  layout.description = stack(AboutText::description, textWidth);
  layout.author = stack(AboutText::author, lines.author.width);
  layout.disclaimer = stack(AboutText::disclaimer, textWidth);

  // Measured from the paragraph's bottom because y already includes a gap; a gap of 13 gives 39 /
  // 2 = 19.
  const int buttonsY = layout.disclaimer.bottom + gap * 3 / 2;
  layout.webpageButton = placed(m10, buttonsY, webpageWidth, buttonHeight);
  layout.supportButton =
      placed(layout.webpageButton.right + m10, buttonsY, supportWidth, buttonHeight);
  layout.client = {clientWidth, buttonsY + buttonHeight + m10};
  return layout;
}

Point aboutWindowOrigin(Point cursor, const Rect& workArea, Size outer) {
  // With a work area from 0 to 1920 and a window 430 wide, a cursor at 900 gives 0 and one at 1000
  // gives 1490.
  const int x = cursor.x < workArea.right / 2 ? workArea.left : workArea.right - outer.width;
  const int y = cursor.y < workArea.bottom / 2 ? workArea.top : workArea.bottom - outer.height;
  return {x, y};
}
