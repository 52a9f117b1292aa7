#pragma once

// Loaded into the program, shows where a library named without a path is looked for from then
// on, as system libraries load theirs: when PIXELFOLD_SEARCH_PROBE names a library, it is
// loaded by that name alone (and freed again). The tests plant a recording library of that
// name beside the program and in its working folder; it must not be the one found.
void probeLibrarySearch();
