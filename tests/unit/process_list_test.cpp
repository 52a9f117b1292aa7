#include "platform/process_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

// A system with a number of running processes (ids 1, 2, 3, ...) whose enumeration fails at
// one call, as K32EnumProcesses does: it fills what fits and never says more would come.
struct FakeSystem {
  std::size_t processes = 0;
  std::optional<std::size_t> failingCall;  // 0 for the first
  std::vector<std::size_t> roomsAsked;     // in identifiers, per call

  bool enumerate(ProcessId* ids, std::uint32_t bytes, std::uint32_t& written) {
    const std::size_t room = bytes / sizeof(ProcessId);
    roomsAsked.push_back(room);
    if (failingCall == roomsAsked.size() - 1) return false;
    const std::size_t listed = std::min(processes, room);
    for (std::size_t i = 0; i < listed; ++i) ids[i] = static_cast<ProcessId>(i + 1);
    written = static_cast<std::uint32_t>(listed * sizeof(ProcessId));
    return true;
  }
};

std::vector<ProcessId> firstIds(std::size_t count) {
  std::vector<ProcessId> ids(count);
  for (std::size_t i = 0; i < count; ++i) ids[i] = static_cast<ProcessId>(i + 1);
  return ids;
}

}  // namespace

TEST(CollectProcessIds, DoublesTheRoomWhileABufferComesBackFull) {
  struct Case {
    std::size_t processes;
    std::vector<std::size_t> rooms;
    std::size_t listed;
  };
  const Case cases[] = {
      {0, {1024}, 0},
      {7, {1024}, 7},
      {1023, {1024}, 1023},
      // Just filling the buffer looks the same as not fitting, so one more call says which.
      {1024, {1024, 2048}, 1024},
      {1025, {1024, 2048}, 1025},
      {5000, {1024, 2048, 4096, 8192}, 5000},
      {8192, {1024, 2048, 4096, 8192, 16384}, 8192},
      // The largest room is taken as it comes, full or not.
      {16384, {1024, 2048, 4096, 8192, 16384}, 16384},
      {20000, {1024, 2048, 4096, 8192, 16384}, 16384},
  };
  for (const auto& c : cases) {
    FakeSystem system{c.processes, std::nullopt, {}};
    const std::vector<ProcessId> ids =
        collectProcessIds([&](ProcessId* buffer, std::uint32_t bytes, std::uint32_t& written) {
          return system.enumerate(buffer, bytes, written);
        });
    EXPECT_EQ(system.roomsAsked, c.rooms) << c.processes << " processes";
    EXPECT_EQ(ids, firstIds(c.listed)) << c.processes << " processes";
  }
}

TEST(CollectProcessIds, AnyFailedCallGivesAnEmptyList) {
  for (const std::size_t failingCall : {0u, 1u, 4u}) {
    FakeSystem system{20000, failingCall, {}};
    const std::vector<ProcessId> ids =
        collectProcessIds([&](ProcessId* buffer, std::uint32_t bytes, std::uint32_t& written) {
          return system.enumerate(buffer, bytes, written);
        });
    EXPECT_TRUE(ids.empty()) << "call " << failingCall;
    EXPECT_EQ(system.roomsAsked.size(), failingCall + 1) << "no call after the failed one";
  }
}

TEST(CollectProcessIds, TakesNoMoreThanTheBufferHeld) {
  // An enumeration claiming more bytes than it was given, or a part of an identifier.
  for (const std::uint32_t claimedExtra : {1u, 4u, 4096u}) {
    const std::vector<ProcessId> ids =
        collectProcessIds([&](ProcessId* buffer, std::uint32_t bytes, std::uint32_t& written) {
          std::fill(buffer, buffer + bytes / sizeof(ProcessId), 9u);
          written = bytes + claimedExtra;
          return true;
        });
    EXPECT_EQ(ids, std::vector<ProcessId>(16384, 9u)) << claimedExtra;
  }
  const std::vector<ProcessId> partial =
      collectProcessIds([](ProcessId* buffer, std::uint32_t, std::uint32_t& written) {
        buffer[0] = 5;
        written = 6;
        return true;
      });
  EXPECT_EQ(partial, std::vector<ProcessId>{5});
}
