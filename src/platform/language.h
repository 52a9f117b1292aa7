#pragma once

// The interface language is fixed for the run. A language id keeps its primary
// language in its low byte; true when that is Russian (0x19).
bool isRussianLanguageId(unsigned short languageId);
