#pragma once

#include "options/option_appliers.h"

// What the option values depend on, read from the system once at start-up.
OptionMeasurements measureForOptions();
