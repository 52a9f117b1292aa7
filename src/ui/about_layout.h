#pragma once

#include <functional>

#include "common/geometry_types.h"

// The About window's geometry, from its scale (monitor DPI / 96) and its texts
// as measured in their fonts.

struct AboutFontSizes {
  int mainSize = 0;
  int titleSize = 0;  // the program's name
  int smallSize = 0;  // the no-warranty note
};

// Each measured as one line.
struct AboutLineSizes {
  Size name;  // in the title font; the others in the main font
  Size version;
  Size author;
  Size webpageButton;
  Size supportButton;
};

// The texts whose height the layout asks for at a width of its choosing.
enum class AboutText { name, version, description, author, disclaimer };

// The height of the text wrapped to the width, in its control's font.
using WrappedHeight = std::function<int(AboutText text, int width)>;

struct AboutLayout {
  Rect name;
  Rect version;
  Rect description;
  Rect author;
  Rect disclaimer;
  Rect webpageButton;
  Rect supportButton;
  Size client;
};

// n at the scale, in whole pixels, halves rounded away from zero.
int scaledPixels(int n, double scale);

AboutFontSizes aboutFontSizes(double scale);

AboutLayout layOutAbout(double scale, const AboutLineSizes& lines,
                        const WrappedHeight& wrappedHeight);

// Top-left corner of a window of the outer size in the corner of the work area
// nearest the pointer.
Point aboutWindowOrigin(Point cursor, const Rect& workArea, Size outer);
