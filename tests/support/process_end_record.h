#pragma once

// Loaded into the program, notes that its process ran to its end rather than being
// terminated: Windows tells a DLL about the end of its process only then. Appends the process
// id to the file named by PIXELFOLD_END_RECORD, when that is set.
void recordOrderlyEnd();
