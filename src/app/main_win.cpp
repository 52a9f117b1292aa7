#include <windows.h>

#include <string>

#include "app/message_loop_win.h"
#include "app/startup_win.h"
#include "platform/library_loader_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  searchLibrariesInSystemFolderOnly();
  const std::string text = commandLine ? commandLine : "";
  if (!startUp(instance, text)) return 0;
  return runMessageLoop();
}
