#pragma once

#include "common/geometry_types.h"

// The fallback transform call takes the top-left corner of the source area
// in magnified pixels, negated, each product truncated toward zero.
Point fallbackTransformOffset(double factor, int x, int y);
