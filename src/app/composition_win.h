#pragma once

// At start: with composition off where the transform needs it, an elevated
// copy tries to switch it on and a copy without elevation restarts elevated
// for that. False when it stays off and the program must end; the user has
// been told.
bool ensureComposition(bool runningAsAdministrator);
