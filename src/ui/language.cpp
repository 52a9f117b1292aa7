#include "ui/language.h"

// A language id keeps its primary language in the low byte; 0x19 is Russian,
// whatever the country in the high byte.
bool isRussianLanguageId(unsigned short languageId) { return (languageId & 0xFF) == 0x19; }
