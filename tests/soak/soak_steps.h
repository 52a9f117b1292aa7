#pragma once

#include <random>
#include <string>

#include "soak_world.h"

// One random step of a user, a game or the system. Each carries itself out, updates what the
// world knows, and says what it did; an empty text means that it did not apply and nothing was
// done. Violations seen in the middle of a step (a program that does not end, a desktop not
// given back while a game hangs) are added to the text after "VIOLATION: ".
using Random = std::mt19937;

enum class StepKind {
  scaleHotkey,
  delayedHotkey,
  switchForeground,
  gameMovesItself,
  minimiseAndRestore,
  secondGame,
  closeGame,
  hangGame,
  leaveProgram,
};

StepKind randomStepKind(Random& random);
std::string takeStep(StepKind kind, SoakWorld& world, Random& random);

// A game of a random size at a random place, in front; false when it did not start.
bool startSoakGame(SoakWorld& world, Random& random);
// The program started anew with no options; false when it did not start.
bool startSoakProgram(SoakWorld& world);

constexpr char violationMark[] = "VIOLATION: ";
