#pragma once

// Loaded into the program, notes when its process starts and whether it ran to its end
// rather than being terminated (Windows tells a DLL about the end of its process only then):
// what a test cannot see of a copy that lives only a moment, such as one that gives way.

// Appends "<process id>\t<working folder>\t<command line>" (UTF-8) to the file named by
// PIXELFOLD_START_RECORD, when that is set.
void recordStart();

// Appends the process id to the file named by PIXELFOLD_END_RECORD, when that is set.
void recordOrderlyEnd();
