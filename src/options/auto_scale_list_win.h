#pragma once

#include "options/auto_scale_list.h"

// "auto.txt" of the working folder, read once at start-up.
ListedGames readListedGames();
