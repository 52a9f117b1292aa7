#pragma once

#include <chrono>
#include <thread>

// Asks the condition until it holds or the time is up; gives the last answer. The deadline
// bounds a wait for something that must happen; it is never what a test checks.
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout,
             std::chrono::milliseconds interval = std::chrono::milliseconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(interval);
  }
  return true;
}

// Asks the condition until the period is over; true when it held every time. For checking
// that something does NOT happen: the period is a fixed window of observation.
template <typename Condition>
bool holdsThroughout(Condition condition, std::chrono::milliseconds period) {
  return !waitFor([&] { return !condition(); }, period);
}
