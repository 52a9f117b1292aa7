#include "platform/language.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageId, RussianIsThePrimaryLanguageInTheLowByte) {
  struct Case {
    unsigned short id;
    bool russian;
  };
  const Case cases[] = {
      {0x0419, true},   // Russian (Russia)
      {0x0819, true},   // Russian (Moldova)
      {0x0019, true},   // Russian, neutral
      {0x0409, false},  // English (United States)
      {0x0422, false},  // Ukrainian
      {0x0423, false},  // Belarusian
      {0x1900, false},  // 0x19 in the high byte only
      {0x0000, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(isRussianLanguageId(test.id), test.russian) << std::hex << test.id;
  }
}

}  // namespace
