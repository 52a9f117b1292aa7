#pragma once

#include <functional>

#include "common/geometry_types.h"

// The fallback transform call takes the top-left corner of the source area
// in magnified pixels, negated, each product truncated toward zero.
Point fallbackTransformOffset(double factor, int x, int y);

// Only the fallback transform needs desktop composition, so the question
// whether it is on is asked only then.
bool compositionAllowsScaling(bool fallbackTransform, const std::function<bool()>& compositionOn);
