#pragma once

#include <string>
#include <vector>

#include "ui/text_catalogue.h"

// One catalogue entry in its source form: entities and placeholders as
// written, resolved by fillCatalogue.
struct CatalogueText {
  std::string TextCatalogue::*entry;
  std::string english;
  std::string russian;
};

// Every entry that fillCatalogue selects rather than composes, each written
// once with both languages side by side.
extern const std::vector<CatalogueText> catalogueTexts;
