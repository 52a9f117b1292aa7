/*
 * GoogleTest finds these overloads by argument-dependent lookup, so a failed comparison prints
 * points, sizes and rectangles as text instead of raw bytes.
 */
#pragma once

#include <ostream>

#include "common/geometry_types.h"

// Readable failure messages for the geometry records.

inline void PrintTo(const Point& p, std::ostream* out) { *out << "(" << p.x << "," << p.y << ")"; }

inline void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
