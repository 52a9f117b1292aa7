#pragma once

// Scaling through the fallback transform needs desktop composition; the
// documented transform does not, so composition is then never asked about.

// At start: with composition off, an elevated copy tries to switch it on and a
// copy without elevation restarts elevated for that. False when it stays off
// and the program must end; the user has been told.
bool ensureComposition(bool runningAsAdministrator);

// Before each scaling; never shows anything or switches anything on.
bool compositionAvailable();
