// Desktop composition at start and before scaling. Only the fallback transform needs it, which
// Wine cannot bind; where the transform is bound directly, as here, composition is never
// asked: no message about it, and dwmapi.dll, which only that question needs, is never loaded.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver_instances.h"
#include "driver_lifecycle.h"
#include "driver_windows.h"
#include "worked_layouts.h"

namespace {

class StartupComposition : public LifecycleTest, public testing::WithParamInterface<Token> {};

TEST_P(StartupComposition, IsNeverAskedWhereTheTransformIsBoundDirectly) {
  pixelfold = startCopy(GetParam(), L"");
  ASSERT_TRUE(runsNormally(pixelfold));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));
  EXPECT_TRUE(messageBoxes(pixelfold.id).empty());
  const std::vector<std::wstring> modules = loadedModuleNames(pixelfold.id);
  EXPECT_FALSE(modules.empty());
  EXPECT_EQ(std::count(modules.begin(), modules.end(), L"dwmapi.dll"), 0);
}

INSTANTIATE_TEST_SUITE_P(Copies, StartupComposition,
                         testing::Values(Token::full, Token::restricted), [](const auto& info) {
                           return std::string(info.param == Token::full ? "Elevated"
                                                                        : "WithoutElevation");
                         });

}  // namespace
