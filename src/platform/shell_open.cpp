/*
 * Lists the routes by preference, with ShellExecute last in both cases.
 */
#include "platform/shell_open.h"

std::vector<OpenRoute> openRoutes(bool elevated) {
  if (!elevated) return {OpenRoute::ShellExecute};
  return {OpenRoute::DesktopShell, OpenRoute::ShellExecute};
}
