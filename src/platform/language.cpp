/*
 * Compares the low byte alone, so 0x0419 and 0x0819 both match.
 */
#include "platform/language.h"

bool isRussianLanguageId(unsigned short languageId) { return (languageId & 0xFF) == 0x19; }
