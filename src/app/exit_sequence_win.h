#pragma once

// Gives the desktop back, takes the subsystems down and ends the message
// loop. Carried out once, as the leave request; every step would tolerate a
// repeat all the same.
void exitSequence();
