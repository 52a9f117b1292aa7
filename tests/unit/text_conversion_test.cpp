// One table of cases for the conversions and lowerText. It runs unchanged on
// the host (portable stand-ins) and under Wine (MultiByteToWideChar,
// WideCharToMultiByte, CharLowerBuffW), so both builds must agree.
#include "common/text_conversion.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "options/text_ops.h"

namespace {

// UTF-16 code units, held one per wchar_t in both builds.
std::wstring units(std::initializer_list<unsigned> codeUnits) {
  std::wstring text;
  // Each number becomes one wchar_t, even where that type is wider than 16 bits. A character
  // outside the BMP must therefore be given as its two surrogates.
  for (unsigned unit : codeUnits) text.push_back(static_cast<wchar_t>(unit));
  return text;
}

// Comparing hex text makes a failure readable where the raw strings would hold invalid UTF-8 or
// NUL bytes.
std::string hexBytes(const std::string& text) {
  std::string out;
  const char* digits = "0123456789ABCDEF";
  // Plain char may be signed, and a byte such as D0 would then be negative and index before the
  // start of the digits. As unsigned it gives 13 and 0, hence "D0".
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
    out += ' ';
  }
  return out;
}

std::string hexUnits(const std::wstring& text) {
  std::string out;
  const char* digits = "0123456789ABCDEF";
  for (wchar_t c : text) {
    const auto unit = static_cast<unsigned>(c);
    // Takes four bits at a time from the top, always giving four digits: 0x401 becomes "0401".
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 15];
    out += ' ';
  }
  return out;
}

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

TEST(LowerText, SameOnHostAndWindows) {
  struct Case {
    const char* what;
    std::string text;
    std::string lowered;
  };
  // A cut-off but otherwise valid sequence gives one replacement character, so E2 82 counts once,
  // while the two bytes of the overlong C0 80 count separately. Some literals are split because a
  // hex escape takes every hex digit that follows: "\xFFB" would be read as one escape. Texts with
  // a NUL byte state their length, since the literal alone would end there.
  const Case cases[] = {
      {"empty", "", ""},
      {"ASCII", "ABC xyz 019 @[`{", "abc xyz 019 @[`{"},
      {"Cyrillic with Yo", "ЁЖ", "ёж"},
      {"Cyrillic sentence", "ПРИВЕТ, Мир! ЪЫЬЭЮЯ", "привет, мир! ъыьэюя"},
      {"Cyrillic beyond the basic block", "ЀЂЏѢҐ", "ѐђџѣґ"},
      {"Latin-1 capitals", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ", "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ"},
      {"Latin-1 without capitals", "×ßÿµ", "×ßÿµ"},
      {"Y with diaeresis", "Ÿ", "ÿ"},
      {"Greek", "ΑΒΓΣ", "αβγσ"},
      {"already lower", "c:\\games\\old game\\game.exe", "c:\\games\\old game\\game.exe"},
      {"outside the BMP, kept", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"lone byte FF",
       "A\xFF"
       "B",
       "a" + kReplacement + "b"},
      {"lone continuation byte", "\x80", kReplacement},
      {"two continuation bytes", "\x80\xBF", kReplacement + kReplacement},
      {"overlong NUL", "\xC0\x80", kReplacement + kReplacement},
      {"lead bytes F8 and FE", "\xF8\xFE", kReplacement + kReplacement},
      {"truncated at the end", "AB\xE2\x82", "ab" + kReplacement},
      {"truncated four-byte at the end", "\xF0\x9F\x98", kReplacement},
      {"truncated before ASCII",
       "\xE2\x82"
       "A",
       kReplacement + "a"},
      {"lead byte alone at the end", "Z\xD0", "z" + kReplacement},
      {"text after a NUL byte", std::string("AB\0CD", 5), "ab"},
      {"NUL byte first", std::string("\0AB", 3), ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(hexBytes(lowerText(test.text)), hexBytes(test.lowered)) << test.what;
  }
}

TEST(Utf8ToWide, SameOnHostAndWindows) {
  struct Case {
    const char* what;
    std::string text;
    std::wstring wide;
  };
  // The surrogate row can be followed by hand: the bytes stand for U+1F600, and taking off 0x10000
  // leaves 0xF600. Its upper ten bits are 0x3D and its lower ten 0x200, which gives D83D and DE00.
  const Case cases[] = {
      {"empty", "", units({})},
      {"ASCII", "Az", units({0x41, 0x7A})},
      {"Cyrillic", "ЁЖ", units({0x401, 0x416})},
      {"three bytes", "\xE2\x82\xAC", units({0x20AC})},
      {"surrogate pair", "\xF0\x9F\x98\x80", units({0xD83D, 0xDE00})},
      {"invalid byte", "\xFF", units({0xFFFD})},
      {"truncated", "A\xE2\x82", units({0x41, 0xFFFD})},
      {"up to the first NUL", std::string("A\0B", 3), units({0x41})},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(hexUnits(utf8ToWide(test.text)), hexUnits(test.wide)) << test.what;
  }
}

TEST(WideToUtf8, SameOnHostAndWindows) {
  struct Case {
    const char* what;
    std::wstring wide;
    std::string text;
  };
  // A surrogate without its partner is replaced on its own, and the unit after it is kept: D800
  // followed by 0x41 still yields the "A".
  const Case cases[] = {
      {"empty", units({}), ""},
      {"ASCII", units({0x41, 0x7A}), "Az"},
      {"Cyrillic", units({0x401, 0x416}), "ЁЖ"},
      {"surrogate pair", units({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80"},
      {"unpaired high surrogate", units({0xD800, 0x41}), kReplacement + "A"},
      {"unpaired low surrogate", units({0xDC00}), kReplacement},
      {"up to the first NUL", units({0x41, 0, 0x42}), "A"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(hexBytes(wideToUtf8(test.wide)), hexBytes(test.text)) << test.what;
  }
}

// Unlike the conversions above, which end at the first NUL, this works on the full length: the
// 0x42 and 0x401 behind the NUL are lowered too.
TEST(LowerWideText, WholeLengthIncludingNuls) {
  EXPECT_EQ(hexUnits(lowerWideText(units({0x41, 0, 0x42, 0x401}))),
            hexUnits(units({0x61, 0, 0x62, 0x451})));
  EXPECT_EQ(hexUnits(lowerWideText(units({}))), "");
}

}  // namespace
