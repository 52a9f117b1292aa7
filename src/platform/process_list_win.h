#pragma once

#include <vector>

#include "platform/process_list.h"

// Every process identifier, in the order the system gives them; empty on failure.
std::vector<ProcessId> listProcessIds();
