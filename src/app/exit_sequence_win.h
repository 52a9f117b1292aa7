#pragma once

// Takes the subsystems down and ends the message loop. Runs once per
// destroyed window (the main window takes the bands with it), so every step
// tolerates a repeat.
void exitSequence();
