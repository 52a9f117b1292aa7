#include "app/single_instance.h"

#include <gtest/gtest.h>

TEST(InstanceStep, GiveWayWithoutElevationTakeOverWithIt) {
  struct Case {
    bool elevated, mutexExists;
    InstanceStep expected;
  };
  const Case cases[] = {
      {false, false, InstanceStep::createMutex},
      {false, true, InstanceStep::giveWay},
      {true, false, InstanceStep::createMutex},
      {true, true, InstanceStep::takeOver},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(instanceStep(c.elevated, c.mutexExists), c.expected) << c.elevated << c.mutexExists;
  }
}

TEST(InstanceMutexName, IsTheClassNameWithSuffix) {
  EXPECT_EQ(instanceMutexName(L"PixelfoldMainWindow"), L"PixelfoldMainWindow_SingleInstance");
  EXPECT_EQ(instanceMutexName(L""), L"_SingleInstance");
}
