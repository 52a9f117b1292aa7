#pragma once

// True when the user's default UI language (GetUserDefaultUILanguage) is Russian.
bool systemPrefersRussian();
