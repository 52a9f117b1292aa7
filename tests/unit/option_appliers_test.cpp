/*
 * Feeds command lines through tokenizeCommandLine and applyOptions and compares the outcome with
 * complete expected records. Desktop size, pixel density and system language come in as
 * OptionMeasurements, so results do not depend on the machine running the tests. Most tests hand
 * their rows to runCases, which uses one fixed set of measurements and compares settings and start
 * options. Tests that vary the measurements, look at the language or start from settings already
 * filled in have loops of their own.
 */
#include "options/option_appliers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "options/option_map.h"
#include "options_printing.h"

namespace {

// A desktop of the Wine test machine at 150 %, so that "system" differs from 1.
const OptionMeasurements kMeasured{{1920, 1080}, 144, false};

// Holds whole records, not single fields, so an option that also changes something unrelated fails
// its row.
struct Case {
  std::string commandLine;
  ScalingSettings settings;
  StartOptions start;
};

// Settings that differ from the defaults only where `change` says.
template <typename Change>
ScalingSettings with(Change change) {
  // Starting from a default record keeps a row valid when ScalingSettings gains a field.
  ScalingSettings settings;
  change(settings);
  return settings;
}

// Delay and flag go together: scaleAtStart stays set even for a delay of 0, which means scaling at
// once and not "no scaling".
StartOptions scaleAfter(int delayMs) {
  StartOptions start;
  start.scaleAtStart = true;
  start.scaleDelayMs = delayMs;
  return start;
}

void runCases(const std::vector<Case>& cases) {
  for (const Case& test : cases) {
    const AppliedOptions applied = applyOptions(tokenizeCommandLine(test.commandLine), kMeasured);
    // The quoted command line identifies the row, and the quotes make empty or blank input
    // visible.
    EXPECT_EQ(applied.settings, test.settings) << '"' << test.commandLine << '"';
    EXPECT_EQ(applied.start, test.start) << '"' << test.commandLine << '"';
  }
}

// Expected where an option is missing, or where its value is refused and nothing changes.
const ScalingSettings kDefaults{};
const StartOptions kStart{};

TEST(OptionAppliers, MeasurementsDecideTheSystemRatioAndTheSizeBounds) {
  struct MeasuredCase {
    std::string commandLine;
    OptionMeasurements measured;
    ScalingSettings settings;
  };
  // "system" is the measured density divided by 96, and a density of 0 leaves the default in
  // place. The size rows show that the bound is inclusive: 1024x768 passes on a desktop of just
  // that size and is refused on 800x600, for -resize and -crop alike.
  const MeasuredCase cases[] = {
      {"-ratio system", {{1920, 1080}, 120, false}, with([](ScalingSettings& s) {
         // 120 / 96 = 1.25.
         s.ratio = 1.25;
       })},
      {"-mxr system", {{1920, 1080}, 96, false}, with([](ScalingSettings& s) {
         s.maxRatio = 1.0;
       })},
      // No screen device context: the neutral value.
      {"-ratio system", {{1920, 1080}, 0, false}, kDefaults},
      {"-resize 1024x768", {{1024, 768}, 96, false}, with([](ScalingSettings& s) {
         s.resizeWidth = 1024;
         s.resizeHeight = 768;
       })},
      {"-resize 1024x768", {{800, 600}, 96, false}, kDefaults},
      {"-crop 1024x768", {{800, 600}, 96, false}, kDefaults},
      {"-crop 800x600,left", {{800, 600}, 96, false}, with([](ScalingSettings& s) {
         s.cropWidth = 800;
         s.cropHeight = 600;
         s.cropAnchorLeft = true;
       })},
  };
  // Calls applyOptions itself because runCases is tied to kMeasured.
  for (const MeasuredCase& test : cases) {
    EXPECT_EQ(applyOptions(tokenizeCommandLine(test.commandLine), test.measured).settings,
              test.settings)
        << '"' << test.commandLine << '"';
  }
}

TEST(OptionAppliers, NoOptionsGiveTheDefaults) {
  // Unknown names and loose words are passed over without affecting anything else.
  runCases({
      {"", kDefaults, kStart},
      {" \t ", kDefaults, kStart},
      {"stray words -unknown 5", kDefaults, kStart},
      {"-Scale 5 -NoHk -F -CC -BG none", kDefaults, kStart},  // names are case-sensitive
  });
}

TEST(OptionAppliers, PresenceOptions) {
  StartOptions noHotkeys;
  noHotkeys.hotkeysEnabled = false;
  const auto fractional = with([](ScalingSettings& s) { s.fractional = true; });
  const auto clip = with([](ScalingSettings& s) { s.clipCursor = true; });
  // These options count by being present: a value such as "off" or "no" does not switch them back,
  // and giving both spellings has the same effect as giving one.
  runCases({
      {"-nohotkeys", kDefaults, noHotkeys},
      {"-nohk", kDefaults, noHotkeys},
      {"-nohk off", kDefaults, noHotkeys},
      {"-fractional", fractional, kStart},
      {"-f", fractional, kStart},
      {"-f no", fractional, kStart},
      {"-fractional -f", fractional, kStart},
      {"-clipcursor", clip, kStart},
      {"-cc", clip, kStart},
  });
}

TEST(OptionAppliers, Align) {
  const auto leftTop = with([](ScalingSettings& s) { s.alignLeft = s.alignTop = true; });
  const auto left = with([](ScalingSettings& s) { s.alignLeft = true; });
  const auto rightBottom = with([](ScalingSettings& s) { s.alignRight = s.alignBottom = true; });
  // Order and letter case of the sides do not matter, and a repeated side is harmless. Opposite
  // sides contradict each other, so the whole value is refused and not just one half. In "-align
  // left top" the blank separates two words, and the later one is the value that counts.
  runCases({
      {"-align left,top", leftTop, kStart},
      {"-a l,t", leftTop, kStart},
      {"-align top,left", leftTop, kStart},
      {"-a l", left, kStart},
      {"-align left", left, kStart},
      {"-align LEFT,Top", leftTop, kStart},
      {"-align r,b", rightBottom, kStart},
      {"-align left,left", left, kStart},
      {"-align left top", with([](ScalingSettings& s) { s.alignTop = true; }), kStart},
      {"-a r -align l", left, kStart},  // the long name wins wherever it stands
      {"-align l -a r", left, kStart},
      // Refused values change nothing.
      {"-align left,right", kDefaults, kStart},
      {"-align t,b", kDefaults, kStart},
      {"-align left,top,right", kDefaults, kStart},
      {"-align left,", kDefaults, kStart},
      {"-align ,left", kDefaults, kStart},
      {"-align centre", kDefaults, kStart},
      {"-align", kDefaults, kStart},
      {"-align -a l", kDefaults, kStart},  // the long name is held, without a value
  });
}

TEST(OptionAppliers, Background) {
  // The number is laid out as 0x00BBGGRR, with red in the low byte: 255,0,0 becomes 0x0000FF and
  // 1,2,3 becomes 0x030201.
  const auto colour = [](std::uint32_t c) {
    ScalingSettings s;
    s.backgroundColor = c;
    return s;
  };
  // Only the switch changes, the colour keeps its default. "-background none -bg white" expects
  // the same record, so the white of the short name must not leak in.
  const auto off = with([](ScalingSettings& s) { s.backgroundEnabled = false; });
  // Components have to be exactly three plain numbers up to 255; a sign, a fourth number or a
  // trailing comma refuses the value.
  runCases({
      {"-bg 255,0,0", colour(0x0000FF), kStart},
      {"-background 0,0,255", colour(0xFF0000), kStart},
      {"-bg 1,2,3", colour(0x030201), kStart},
      {"-bg gray", colour(0x808080), kStart},
      {"-bg White", colour(0xFFFFFF), kStart},
      {"-bg white -background gray", colour(0x808080), kStart},
      {"-background gray -bg white", colour(0x808080), kStart},
      {"-bg none", off, kStart},
      {"-bg NONE", off, kStart},
      {"-background none -bg white", off, kStart},
      // Refused values give black.
      {"-bg", kDefaults, kStart},
      {"-bg 10,20", kDefaults, kStart},
      {"-bg 10,20,30,40", kDefaults, kStart},
      {"-bg 256,0,0", kDefaults, kStart},
      {"-bg +1,0,0", kDefaults, kStart},
      {"-bg red", kDefaults, kStart},
      {"-bg none,", kDefaults, kStart},
  });
}

TEST(OptionAppliers, Crop) {
  const Size desktop = kMeasured.desktop;
  // One column more than the desktop, 1921x1080 here, the smallest excess in width that has to be
  // refused.
  const std::string wide = std::to_string(desktop.width + 1) + "x" + std::to_string(desktop.height);
  // The same for the height, 1920x1081.
  const std::string tall = std::to_string(desktop.width) + "x" + std::to_string(desktop.height + 1);
  const auto overscale = with([](ScalingSettings& s) { s.cropOverscale = true; });
  // The value has three forms. Nothing or just sides asks for the overscale crop, one to four
  // numbers are insets, and WxH is a fixed size with optional sides. A size that is too large or
  // malformed is dropped while its sides still apply, as in the "bottom" row; contradicting sides
  // drop the size as well.
  runCases({
      {"-crop", overscale, kStart},
      {"-c", overscale, kStart},
      {"-crop left", with([](ScalingSettings& s) { s.cropOverscale = s.cropAnchorLeft = true; }),
       kStart},
      {"-c r,b", with([](ScalingSettings& s) {
         // Sides given without a size anchor the overscale crop, so both kinds of field are set.
         s.cropOverscale = s.cropAnchorRight = s.cropAnchorBottom = true;
       }),
       kStart},
      {"-crop top,bottom", kDefaults, kStart},
      {"-crop left,right", kDefaults, kStart},
      {"-crop 10", with([](ScalingSettings& s) { s.cropLeft = 10; }), kStart},
      {"-crop 0,20,0,20", with([](ScalingSettings& s) { s.cropTop = s.cropBottom = 20; }), kStart},
      {"-c 1,2,3,4", with([](ScalingSettings& s) {
         // Insets are read in the order left, top, right, bottom; those left out stay 0.
         s.cropLeft = 1;
         s.cropTop = 2;
         s.cropRight = 3;
         s.cropBottom = 4;
       }),
       kStart},
      {"-crop 70000,-1",  // low 16 bits: 70000 wraps to 4464, -1 to 65535
       with([](ScalingSettings& s) {
         s.cropLeft = 4464;
         s.cropTop = 65535;
       }),
       kStart},
      {"-crop 65536,65535", with([](ScalingSettings& s) { s.cropTop = 65535; }), kStart},
      {"-crop 640x480,right", with([](ScalingSettings& s) {
         s.cropWidth = 640;
         s.cropHeight = 480;
         s.cropAnchorRight = true;
       }),
       kStart},
      {"-crop 640X480,Top,LEFT", with([](ScalingSettings& s) {
         s.cropWidth = 640;
         s.cropHeight = 480;
         s.cropAnchorLeft = s.cropAnchorTop = true;
       }),
       kStart},
      {"-crop 640x480", with([](ScalingSettings& s) {
         s.cropWidth = 640;
         s.cropHeight = 480;
       }),
       kStart},
      {"-crop 0x480", with([](ScalingSettings& s) { s.cropHeight = 480; }), kStart},
      {"-crop " + wide, kDefaults, kStart},
      {"-crop " + tall + ",bottom", with([](ScalingSettings& s) { s.cropAnchorBottom = true; }),
       kStart},
      {"-crop 640x480x2,left", with([](ScalingSettings& s) { s.cropAnchorLeft = true; }), kStart},
      {"-crop 640x480,left,right", kDefaults, kStart},
      {"-crop 640x480,t,b", kDefaults, kStart},
      // Refused values change nothing.
      {"-crop 1,2,3,4,5", kDefaults, kStart},
      {"-crop ,10", kDefaults, kStart},
      {"-crop 10,", kDefaults, kStart},
      {"-crop 640x480,left,top,right", kDefaults, kStart},
      {"-crop left,top,right", kDefaults, kStart},
      {"-crop middle", kDefaults, kStart},
      {"-crop 640x480,middle", kDefaults, kStart},
      // The long name wins: "-c 5" is not read when "-crop" is given.
      {"-c 5 -crop left",
       with([](ScalingSettings& s) { s.cropOverscale = s.cropAnchorLeft = true; }), kStart},
      {"-crop -c 5", overscale, kStart},
  });
}

TEST(OptionAppliers, CropWritesAllTenFieldsTogether) {
  // Runs over settings written before show which fields the applier writes:
  // all ten crop fields in every form, cropOverscale only where stated.
  const ScalingSettings preset = with([](ScalingSettings& s) {
    // The preset differs from the defaults in several fields, so one that is cleared can be told
    // from one that was left alone.
    s.cropOverscale = true;
    s.cropWidth = s.cropHeight = 7;
    s.cropAnchorTop = true;
    s.cropLeft = s.cropBottom = 9;
  });
  struct PresetCase {
    std::string commandLine;
    ScalingSettings settings;
  };
  const PresetCase cases[] = {
      {"-crop 640x480,left", with([](ScalingSettings& s) {
         s.cropOverscale = true;  // the size form leaves it as it was
         s.cropWidth = 640;
         s.cropHeight = 480;
         s.cropAnchorLeft = true;
       })},
      {"-crop 3", with([](ScalingSettings& s) {
         // The inset form clears the old size, anchor and bottom inset and leaves cropOverscale as
         // it was.
         s.cropOverscale = true;
         s.cropLeft = 3;
       })},
      {"-crop right", with([](ScalingSettings& s) { s.cropOverscale = s.cropAnchorRight = true; })},
      {"-crop 640x480,l,r", with([&](ScalingSettings& s) {
         s = preset;  // contradiction: only cropOverscale changes
         s.cropOverscale = false;
       })},
      {"-crop t,b", with([&](ScalingSettings& s) {
         s = preset;
         s.cropOverscale = false;
       })},
      {"-crop", preset},
      {"-crop 1,2,3,4,5", preset},
  };
  for (const PresetCase& test : cases) {
    // A fresh copy for each row, because applyCrop writes into the record it is given.
    ScalingSettings settings = preset;
    // Called directly, since applyOptions takes no settings to start from.
    applyCrop(tokenizeCommandLine(test.commandLine), kMeasured.desktop, settings);
    EXPECT_EQ(settings, test.settings) << '"' << test.commandLine << '"';
  }
}

TEST(OptionAppliers, RatioAndMaxRatio) {
  // 144 / 96, from the density in kMeasured.
  const double system = 1.5;  // 144 pixels per inch
  const auto ratio = [](double r) {
    ScalingSettings s;
    s.ratio = r;
    return s;
  };
  const auto maxRatio = [](double r) {
    ScalingSettings s;
    s.maxRatio = r;
    return s;
  };
  // A number is read as far as it makes sense, so "2." gives 2 and "1.5.2" gives 1.5, but it has
  // to start with a digit, and "1,5" is refused rather than read as 1. Large values stop at
  // 2147483647. The row with 400 zeros is beyond the range of a double, while 300 nines still fit
  // one, so both ways of being too large are covered.
  runCases({
      {"-ratio 2", ratio(2.0), kStart},
      {"-r 1.5", ratio(1.5), kStart},
      {"-ratio 2.", ratio(2.0), kStart},
      {"-ratio 1.5.2", ratio(1.5), kStart},
      {"-ratio 99999999999", ratio(2147483647.0), kStart},
      {"-ratio 1" + std::string(400, '0') + ".5", ratio(2147483647.0), kStart},
      {"-mxr " + std::string(300, '9'), maxRatio(2147483647.0), kStart},
      {"-ratio system", ratio(system), kStart},
      {"-r SYSTEM", ratio(system), kStart},
      {"-ratio 2 -r 3", ratio(2.0), kStart},
      {"-r 3 -ratio 2", ratio(2.0), kStart},
      {"-ratio .5", kDefaults, kStart},
      {"-ratio abc", kDefaults, kStart},
      {"-ratio 1,5", kDefaults, kStart},
      {"-ratio", kDefaults, kStart},
      {"-mxr 3", maxRatio(3.0), kStart},
      {"-maxratio 2.5", maxRatio(2.5), kStart},
      {"-maxratio system", maxRatio(system), kStart},
      {"-mxr 2 -maxratio 4", maxRatio(4.0), kStart},
      {"-mx 3", kDefaults, kStart},
      {"-maxratio x", kDefaults, kStart},
      {"-ratio 3 -mxr 2", with([](ScalingSettings& s) {
         // Both values are stored as given; the smaller maxRatio does not alter ratio at this
         // stage.
         s.ratio = 3.0;
         s.maxRatio = 2.0;
       }),
       kStart},
  });
}

TEST(OptionAppliers, Resize) {
  const Size desktop = kMeasured.desktop;
  // Exactly the desktop size, which is still accepted.
  const std::string full = std::to_string(desktop.width) + "x" + std::to_string(desktop.height);
  // One column wider than the desktop, which is refused.
  const std::string wide = std::to_string(desktop.width + 1) + "x" + std::to_string(desktop.height);
  const auto size = [](int w, int h) {
    ScalingSettings s;
    s.resizeWidth = w;
    s.resizeHeight = h;
    return s;
  };
  // A zero side is accepted and stored as 0. A refused size leaves both fields alone, so a width
  // is not kept without its height.
  runCases({
      {"-resize 640x360", size(640, 360), kStart},
      {"-rs 800X600", size(800, 600), kStart},
      {"-resize 0x600", size(0, 600), kStart},
      {"-resize " + full, size(desktop.width, desktop.height), kStart},
      {"-resize 640x480 -rs 800x600", size(640, 480), kStart},
      {"-resize " + wide, kDefaults, kStart},
      {"-resize 1280x720x2", kDefaults, kStart},
      {"-resize 1280", kDefaults, kStart},
      {"-resize", kDefaults, kStart},
  });
}

TEST(OptionAppliers, Scale) {
  // Without a value the delay is 500 ms. Leading digits are enough, so "900ms" gives 900. In
  // "-scale -s 100" the long name is present without a value and still wins, which gives 500 and
  // not 100.
  runCases({
      {"-scale", kDefaults, scaleAfter(500)},
      {"-s", kDefaults, scaleAfter(500)},
      {"-scale 900", kDefaults, scaleAfter(900)},
      {"-s 250", kDefaults, scaleAfter(250)},
      {"-scale 0", kDefaults, scaleAfter(0)},
      {"-scale 900ms", kDefaults, scaleAfter(900)},
      {"-s 100 -scale 900", kDefaults, scaleAfter(900)},
      {"-scale -s 100", kDefaults, scaleAfter(500)},
      {"-scale 900 -nohk", kDefaults,
       [] {
         // The lambda is called on the spot, so a start record with two changes can be built
         // inside the row.
         StartOptions start = scaleAfter(900);
         start.hotkeysEnabled = false;
         return start;
       }()},
      // A value without a number waits the default; a number past 32 bits saturates.
      {"-scale soon", kDefaults, scaleAfter(500)},
      {"-scale 99999999999", kDefaults, scaleAfter(std::numeric_limits<std::int32_t>::max())},
  });
}

TEST(OptionAppliers, Everything) {
  StartOptions start = scaleAfter(900);
  start.hotkeysEnabled = false;
  // Puts the options on one line, in their short forms where the other tests use both, to show
  // that they do not disturb each other. The language does not appear in the expected records,
  // because runCases does not compare it.
  runCases({
      {"-bg gray -a r,b -crop 0,8 -r 3 -mxr 4 -f -cc -rs 640x480 -nohk -s 900 -l ru",
       with([](ScalingSettings& s) {
         s.backgroundColor = 0x808080;
         s.alignRight = s.alignBottom = true;
         s.cropTop = 8;
         s.ratio = 3.0;
         s.maxRatio = 4.0;
         s.fractional = s.clipCursor = true;
         s.resizeWidth = 640;
         s.resizeHeight = 480;
       }),
       start},
  });
}

TEST(OptionAppliers, Locale) {
  struct LocaleCase {
    std::string commandLine;
    bool russian;  // on an English system; the system decides where it says "system"
    // When this is set, the system language is expected and the russian field of the row is not
    // read.
    bool system;
  };
  // The long name wins over the short one in either order, and a language other than the two known
  // ones falls back to the system's.
  const LocaleCase cases[] = {
      {"-locale ru", true, false},
      {"-l RU", true, false},
      {"-locale en", false, false},
      {"-l en", false, false},
      {"-locale ru -l en", true, false},
      {"-l en -locale ru", true, false},
      {"-locale de", false, true},
      {"-locale", false, true},
      {"", false, true},
      {"-Locale ru", false, true},
  };
  for (const LocaleCase& test : cases) {
    // Running each row on both systems proves that an explicit choice overrides the system
    // language, and that the fallback follows it instead of a fixed default.
    for (const bool systemRussian : {false, true}) {
      const OptionMeasurements measured{{1920, 1080}, 96, systemRussian};
      const bool expected = test.system ? systemRussian : test.russian;
      EXPECT_EQ(applyOptions(tokenizeCommandLine(test.commandLine), measured).russian, expected)
          << '"' << test.commandLine << "\" on a " << (systemRussian ? "Russian" : "English")
          << " system";
    }
  }
}

}  // namespace
