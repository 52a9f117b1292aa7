#pragma once

// Runs until WM_QUIT; returns the quit message's code.
int runMessageLoop();
