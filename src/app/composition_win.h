#pragma once

// Scaling through the fallback transform needs desktop composition; the
// documented transform does not, so composition is then never asked about.
bool compositionAvailable();
