#pragma once

#include "ui/text_catalogue.h"

// The process-wide catalogue filled anew in the language.
inline const TextCatalogue& filledIn(bool russian) {
  textCatalogue = {};
  fillCatalogue(russian);
  return textCatalogue;
}
