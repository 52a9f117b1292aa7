/*
 * Checks which ways of opening a page or folder are offered with and without elevation; the lists
 * are compared in order, so swapping the two elevated routes would fail.
 */
#include "platform/shell_open.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OpenRoutes, AnElevatedCopyHasTheDesktopShellOpenPagesAndFoldersFirst) {
  struct Case {
    const char* name;
    bool elevated;
    std::vector<OpenRoute> routes;
  };
  const Case cases[] = {
      {"without elevation: itself, with the user's own rights", false, {OpenRoute::ShellExecute}},
      {"elevated: the desktop's shell, itself only without one",
       true,
       {OpenRoute::DesktopShell, OpenRoute::ShellExecute}},
  };
  for (const Case& c : cases) EXPECT_EQ(openRoutes(c.elevated), c.routes) << c.name;
}

}  // namespace
