#pragma once

#include <cstdio>
#include <cstdlib>

// What a fuzz target prints of its input after a broken guarantee; set by a target that has
// more to tell than libFuzzer, which keeps the input itself.
inline void (*describeFuzzCase)() = nullptr;

// Stops the run at once, naming the guarantee that does not hold.
inline void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  if (describeFuzzCase != nullptr) describeFuzzCase();
  std::abort();
}
