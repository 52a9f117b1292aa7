#include <windows.h>

#include <string>

#include "app/message_loop_win.h"
#include "app/startup_win.h"
#include "common/text_conversion.h"
#include "platform/library_loader_win.h"
#include "platform/own_process_win.h"

// The command line is read in UTF-16: the 8-bit text WinMain is given holds
// only what the system's code page can, and a restart would pass it on.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  searchLibrariesInSystemFolderOnly();
  if (!startUp(instance, wideToUtf8(ownArguments()))) return 0;
  return runMessageLoop();
}
