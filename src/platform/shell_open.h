#pragma once

#include <vector>

// How a page or a folder is opened, tried in this order until one manages.
enum class OpenRoute {
  ShellExecute,  // by this process, with its rights
  DesktopShell,  // by the desktop's own shell process, as the signed-in user
};

// An elevated copy asks the desktop's shell, so that a browser it starts does
// not run with administrator rights; without the shell (another shell, or
// none) it opens the page itself rather than not at all.
std::vector<OpenRoute> openRoutes(bool elevated);
