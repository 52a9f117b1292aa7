// A seeded randomized soak of the scaling lifecycle, run under Wine against the real
// pixelfold.exe: a few hundred to a thousand random steps of a user, of games and of the
// system, and after each the check that the desktop is as it must be (soak_world.h).
//   soak.exe [--seed N] [--steps N]
// Prints the seed, every step and every violation, so that a failure can be replayed with the
// same seed; ends with a summary line and exits with 1 when anything was violated.

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver_session.h"
#include "driver_windows.h"
#include "soak_steps.h"
#include "soak_world.h"

namespace {

struct SoakOptions {
  unsigned seed = 0;
  int steps = 100;
};

bool parseOptions(int argc, char** argv, SoakOptions& options) {
  options.seed = static_cast<unsigned>(GetTickCount());
  for (int i = 1; i + 1 < argc; i += 2) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(argv[i + 1], &end, 10);
    if (end == argv[i + 1] || *end != '\0') return false;
    if (std::strcmp(argv[i], "--seed") == 0) {
      options.seed = static_cast<unsigned>(value);
    } else if (std::strcmp(argv[i], "--steps") == 0 && value > 0) {
      options.steps = static_cast<int>(value);
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

// The program and one game in front, with nothing of an earlier state left.
bool startAfresh(SoakWorld& world, Random& random) {
  restoreDesktop();
  world.games.clear();
  world.target = nullptr;
  world.front = nullptr;
  return startSoakProgram(world) && startSoakGame(world, random);
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: soak.exe [--seed N] [--steps N]\n");
    return 2;
  }
  std::printf("soak: seed %u, %d steps\n", options.seed, options.steps);
  if (!prepareDesktop()) {
    std::printf("soak: cannot install the magnification stand-in\n");
    return 1;
  }
  const auto started = std::chrono::steady_clock::now();
  Random random(options.seed);
  SoakWorld world;
  world.helper = std::make_unique<TestWindow>(TestWindowOptions{.client = {1540, 40, 1900, 300}});
  int violations = 0;
  bool fresh = startAfresh(world, random);
  for (int step = 1; step <= options.steps; ++step) {
    if (!fresh) {
      std::printf("step %d: VIOLATION: the program or a game did not start\n", step);
      ++violations;
      fresh = startAfresh(world, random);
      continue;
    }
    std::string text;
    while (text.empty()) text = takeStep(randomStepKind(random), world, random);
    std::string found = text.find(violationMark) == std::string::npos ? violationOf(world) : "";
    std::printf("step %d: %s\n", step, text.c_str());
    if (text.find(violationMark) != std::string::npos || !found.empty()) {
      if (!found.empty()) std::printf("step %d: %s%s\n", step, violationMark, found.c_str());
      std::printf("step %d: state: %s\n", step, describeWorld(world).c_str());
      ++violations;
      // What the soak knows may no longer be the truth: begin again from a clean desktop.
      fresh = startAfresh(world, random);
    }
    std::fflush(stdout);
  }
  world.helper.reset();
  leaveDesktop();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soak: seed %u, %d steps, %d violations, %.0f s\n", options.seed, options.steps,
              violations, seconds);
  return violations == 0 ? 0 : 1;
}
