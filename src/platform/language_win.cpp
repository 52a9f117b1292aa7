/*
 * Passes the user's interface language id to the Russian test.
 */
#include "platform/language_win.h"

#include <windows.h>

#include "platform/language.h"

bool systemPrefersRussian() { return isRussianLanguageId(GetUserDefaultUILanguage()); }
