/*
 * Paints a small game scene into a picture in memory, working from back to front. Later shapes
 * overwrite earlier ones, so the order of calls in drawDemoScene decides what hides what. The
 * shapes all end in put, which drops pixels outside the picture, so they may run over its edges.
 * The horizon ties the parts together: sky and hills stop there, and whatever stands on the ground
 * is measured upwards from it.
 */
#include "demo_art.h"

#include <cstdlib>
#include <initializer_list>

namespace {

using Color = std::uint32_t;

constexpr int horizon = 160;  // top of the ground

void put(Picture& picture, int x, int y, Color color) {
  // Rows lie one after another in pixels, so without the check on x a shape crossing the right
  // edge would reappear at the left of the next row.
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  picture.pixels[static_cast<size_t>(y) * picture.width + x] = color;
}

// Right and bottom are exclusive: left = x and right = x + 1 fill a single column, and an empty or
// reversed range draws nothing.
void fill(Picture& picture, int left, int top, int right, int bottom, Color color) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) put(picture, x, y, color);
  }
}

// Covers 2 * radius + 1 pixels each way around the centre. With radius 9 the limit is 90, so (9,
// 3) is inside at exactly 90 and (9, 4) is outside at 97.
void disc(Picture& picture, int centerX, int centerY, int radius, Color color) {
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      // The extra radius rounds off the lone pixels at the four tips.
      if (x * x + y * y <= radius * radius + radius) put(picture, centerX + x, centerY + y, color);
    }
  }
}

struct Ink {
  char key;
  Color color;
};

// One character per pixel; '.' leaves the pixel as it is.
void sprite(Picture& picture, int left, int top, std::initializer_list<const char*> rows,
            std::initializer_list<Ink> inks) {
  int y = top;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      // A character that matches no ink draws nothing, which is all that makes '.' transparent.
      for (const Ink& ink : inks) {
        if (ink.key == row[x]) put(picture, left + x, y, ink.color);
      }
    }
    ++y;
  }
}

// Bands of blue that lighten towards the horizon, meeting in a checkerboard dither.
void drawSky(Picture& picture) {
  constexpr Color bands[] = {0x2b3a8f, 0x3552a8, 0x4370c0, 0x5a8fd6,
                             0x74ace6, 0x92c6ef, 0xb3dcf5, 0xd2eef8};
  // Gives 20 rows per band. The horizon must stay a multiple of 8: at 164 the height would still
  // be 20, and row 160 would ask for a ninth colour.
  constexpr int bandHeight = horizon / 8;
  for (int y = 0; y < horizon; ++y) {
    const int band = y / bandHeight;
    // The last two rows of a band, such as 18 and 19, mix in the next colour; the last band has no
    // next one, and the test keeps the index inside the array.
    const bool nearNext = y % bandHeight >= bandHeight - 2 && band < 7;
    for (int x = 0; x < picture.width; ++x) {
      const bool dither = nearNext && (x + y) % 2 == 0;
      put(picture, x, y, bands[dither ? band + 1 : band]);
    }
  }
}

void drawSun(Picture& picture) {
  disc(picture, 262, 34, 13, 0xffd84a);
  disc(picture, 262, 34, 9, 0xfff3a0);
}

void drawCloud(Picture& picture, int left, int top) {
  fill(picture, left + 6, top, left + 22, top + 4, 0xffffff);
  fill(picture, left, top + 4, left + 30, top + 10, 0xffffff);
  fill(picture, left + 2, top + 10, left + 28, top + 12, 0xc8d8ec);
}

// Round-topped hills repeating every period pixels.
void drawHills(Picture& picture, int period, int shift, int base, int rise, Color color) {
  // Each hill is a parabola, with y growing downwards. For period 112, base 128 and rise 26, t = 0
  // gives the crest at 102 and t = -56 the valley at 128. Multiplying before dividing matters, as
  // t * t / (half * half) alone would round to 0 almost everywhere. The period must be at least 2,
  // and shift not negative, or t leaves its range.
  const int half = period / 2;
  for (int x = 0; x < picture.width; ++x) {
    const int t = (x + shift) % period - half;
    const int top = base - rise + rise * t * t / (half * half);
    fill(picture, x, top, x + 1, horizon, color);
  }
}

// Grass on top, then dirt bricks with offset joints and a few lighter specks.
void drawGround(Picture& picture) {
  fill(picture, 0, horizon, picture.width, horizon + 4, 0x5fc948);
  // Goes over the first of the four grass rows just filled, so it has to come second.
  fill(picture, 0, horizon, picture.width, horizon + 1, 0x9be36a);
  for (int x = 3; x < picture.width; x += 8) put(picture, x, horizon - 1, 0x5fc948);
  for (int y = horizon + 4; y < picture.height; ++y) {
    // Courses are 12 rows high and bricks 16 pixels wide. Even courses have upright joints at x =
    // 0, 16 and so on, odd ones at 8, 24 and so on. A joint wins over a speck on the same pixel.
    const int row = (y - horizon - 4) / 12;
    for (int x = 0; x < picture.width; ++x) {
      const bool joint = (y - horizon - 4) % 12 == 0 || (x + (row % 2) * 8) % 16 == 0;
      const bool speck = (x * 7 + y * 13) % 29 == 0;
      put(picture, x, y, joint ? 0x6e3b1c : speck ? 0xb8743f : 0x9a5b2e);
    }
  }
}

void drawBlock(Picture& picture, int left, int top) {
  // Each fill leaves part of the one before showing: the dark square survives as a one-pixel
  // border, then the light lines cover the top and left of the face.
  fill(picture, left, top, left + 16, top + 16, 0x7a4420);
  fill(picture, left + 1, top + 1, left + 15, top + 15, 0xc07a3c);
  fill(picture, left + 1, top + 1, left + 15, top + 2, 0xe8a868);
  fill(picture, left + 1, top + 1, left + 2, top + 15, 0xe8a868);
  put(picture, left + 3, top + 3, 0x7a4420);
  put(picture, left + 12, top + 3, 0x7a4420);
  put(picture, left + 3, top + 12, 0x7a4420);
  put(picture, left + 12, top + 12, 0x7a4420);
}

void drawCoin(Picture& picture, int left, int top) {
  sprite(picture, left, top,
         {".YYYY.", "YYWYYO", "YYWYYO", "YYWYYO", "YYWYYO", "YYWYYO", "YYYYYO", ".OOOO."},
         {{'Y', 0xf8c838}, {'W', 0xfff8c0}, {'O', 0xc88818}});
}

// A round crown shaded in three greens, lit from the upper left.
void drawTree(Picture& picture, int left) {
  fill(picture, left + 12, horizon - 26, left + 18, horizon, 0x7a4a26);
  fill(picture, left + 12, horizon - 26, left + 13, horizon, 0x9a6a3e);
  // The crown's lowest row reaches horizon - 24, two rows below the trunk's top, so drawing it
  // after the trunk hides the join.
  disc(picture, left + 15, horizon - 42, 18, 0x1f6f2f);
  disc(picture, left + 13, horizon - 44, 15, 0x2f8f3f);
  disc(picture, left + 9, horizon - 50, 7, 0x4fb04f);
}

void drawHero(Picture& picture, int left, int top) {
  sprite(picture, left, top,
         {"....GGGG....", "...GGGGGG...", "..GGGGGGGG..", "..GSSSSSSG..", "..SSKSSKSS..",
          "..SSSSSSSS..", "...SSMMSS...", "....SSSS....", "..GGGGGGGG..", ".GGGBBBBGGG.",
          "SGGGGBBGGGGS", "S.GGGGGGGG.S", "..GGGGGGGG..", "..BB....BB..", "..BB....BB..",
          ".DDD....DDD."},
         {{'G', 0x2e9e4e},
          {'S', 0xf4c090},
          {'K', 0x181818},
          {'M', 0xc04040},
          {'B', 0x7a4a26},
          {'D', 0x3a2a1a}});
}

void drawSlime(Picture& picture, int left, int top) {
  sprite(picture, left, top,
         {"...PPPP...", "..PPPPPP..", ".PPWKPWKP.", ".PPPPPPPP.", "PPLPPPPPPP", "PLPPPPPPPP",
          "PPPPPPPPPP", ".PPPPPPPP."},
         {{'P', 0x9048c8}, {'L', 0xc890f0}, {'W', 0xffffff}, {'K', 0x181818}});
}

// Here x is the stem's column, not a left edge; the petals reach one pixel to either side.
void drawFlower(Picture& picture, int x, Color petal) {
  fill(picture, x, horizon - 4, x + 1, horizon, 0x2f8f3f);
  put(picture, x - 1, horizon - 6, petal);
  put(picture, x + 1, horizon - 6, petal);
  put(picture, x, horizon - 7, petal);
  put(picture, x, horizon - 5, petal);
  put(picture, x, horizon - 6, 0xfff3a0);
}

}  // namespace

Picture drawDemoScene() {
  Picture picture{demoSceneWidth, demoSceneHeight, {}};
  // Must come before the first drawing call, because put checks against width and height, not
  // against the size of pixels.
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  drawSky(picture);
  drawSun(picture);
  drawCloud(picture, 30, 22);
  drawCloud(picture, 150, 40);
  drawHills(picture, 112, 30, 128, 26, 0x6fa6a0);
  drawHills(picture, 76, 10, 148, 16, 0x3f8f5f);
  drawGround(picture);
  drawTree(picture, 30);
  for (int block = 0; block < 4; ++block) drawBlock(picture, 120 + block * 16, 104);
  // A coin is 6 pixels wide, so starting 5 in from the block's left edge centres it over the
  // 16-pixel block.
  for (int coin = 0; coin < 4; ++coin) drawCoin(picture, 125 + coin * 16, 88);
  // The sprite has 16 rows, so its feet end on the row just above the ground; the 8-row slime is
  // placed the same way.
  drawHero(picture, 150, horizon - 16);
  drawSlime(picture, 232, horizon - 8);
  drawFlower(picture, 92, 0xe84848);
  drawFlower(picture, 104, 0xffffff);
  drawFlower(picture, 206, 0xe84848);
  drawFlower(picture, 292, 0xffffff);
  return picture;
}
