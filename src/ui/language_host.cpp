#include "ui/language.h"

// The host build has no user interface language; it runs in English.
bool systemPrefersRussian() { return false; }
