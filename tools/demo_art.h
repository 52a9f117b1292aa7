#pragma once

#include <cstdint>
#include <vector>

// The demo game's picture: a meadow with sky, hills, ground tiles and a few sprites, every
// element drawn in whole pixels so that an enlargement shows sharp blocks.
// Rows top-down, each pixel 0x00RRGGBB.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

constexpr int demoSceneWidth = 320;
constexpr int demoSceneHeight = 200;

Picture drawDemoScene();
