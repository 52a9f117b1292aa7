// Portable stand-ins for the Windows conversions, giving the results that
// Wine 8 gives (checked byte for byte against Wine on random input).
// std::wstring holds UTF-16 code units here too, one unit per wchar_t.
#include <locale.h>
#include <wctype.h>

#include <cstddef>
#include <cstdint>

#include "common/text_conversion.h"

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr wchar_t kReplacement = 0xFFFD;

// One character of UTF-8 as Wine's decoder takes it, from `p` before `end`;
// moves `p` past what it used. Wine's rules differ from the "maximal subpart"
// practice: a sequence whose length runs past the end swallows everything up
// to the end, and a bad byte ends the character without being used.
char32_t decodeCharacter(const unsigned char*& p, const unsigned char* end) {
  const unsigned char lead = *p++;
  if (lead < 0x80) return lead;
  // Bytes that follow a lead byte; 0 for continuation bytes, C0, C1 and F5 to FF.
  const int length = lead >= 0xC2 && lead <= 0xDF   ? 1
                     : lead >= 0xE0 && lead <= 0xEF ? 2
                     : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                    : 0;
  if (length == 0) return kInvalid;
  if (end - p < length) {
    p = end;
    return kInvalid;
  }
  static const unsigned char leadMask[4] = {0x7F, 0x1F, 0x0F, 0x07};
  char32_t value = lead & leadMask[length];
  unsigned char bits = 0;
  if (length == 3) {
    if ((bits = *p ^ 0x80) >= 0x40) return kInvalid;
    value = (value << 6) | bits;
    ++p;
    if (value < 0x10) return kInvalid;  // overlong four-byte form
  }
  if (length >= 2) {
    if ((bits = *p ^ 0x80) >= 0x40) return kInvalid;
    value = (value << 6) | bits;
    if (value >= (0x110000 >> 6)) return kInvalid;  // above U+10FFFF, byte not used
    ++p;
    if (value < 0x20) return kInvalid;                                      // overlong
    if (value >= (0xD800 >> 6) && value <= (0xDFFF >> 6)) return kInvalid;  // surrogate
  }
  if ((bits = *p ^ 0x80) >= 0x40) return kInvalid;
  value = (value << 6) | bits;
  ++p;
  return value;
}

void appendUtf16(std::wstring& out, char32_t c) {
  if (c >= 0x10000) {
    c -= 0x10000;
    out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(static_cast<wchar_t>(c));
  }
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

struct Utf16Character {
  char32_t value = 0;
  bool unpaired = false;  // a lone surrogate, given back as its code unit
};

// The character starting at text[i], a surrogate pair read as one; moves i to
// its last unit.
Utf16Character readUtf16(const std::wstring& text, size_t& i) {
  const auto unit = static_cast<char32_t>(text[i]) & 0xFFFF;
  if (isHighSurrogate(unit) && i + 1 < text.size() &&
      isLowSurrogate(static_cast<char32_t>(text[i + 1]) & 0xFFFF)) {
    const auto low = static_cast<char32_t>(text[++i]) & 0xFFFF;
    return {0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), false};
  }
  return {unit, isHighSurrogate(unit) || isLowSurrogate(unit)};
}

// Used only where the C.UTF-8 locale is missing: ASCII, Latin-1 and Cyrillic.
char32_t tableLower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) &&
      c % 2 == 0) {
    return c + 1;
  }
  if (c == 0x4C0) return 0x4CF;
  if (c >= 0x4C1 && c <= 0x4CE && c % 2 == 1) return c + 1;
  return c;
}

// Windows and Wine map only where the lower-case letter maps back to the same
// capital: U+0130, U+212A (Kelvin), U+1E9E and the title-case digraphs stay.
char32_t lowerCharacter(char32_t c) {
  static const locale_t cUtf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (cUtf8 == static_cast<locale_t>(0)) return tableLower(c);
  const auto lower = static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), cUtf8));
  if (static_cast<char32_t>(towupper_l(static_cast<wint_t>(lower), cUtf8)) != c) return c;
  return lower;
}

}  // namespace

// Like MultiByteToWideChar with a length of -1: the input up to its first
// NUL and that NUL are converted (a sequence cut short by the NUL swallows
// it), and the result is cut at its first NUL.
std::wstring utf8ToWide(const std::string& text) {
  const char* start = text.c_str();
  const auto* p = reinterpret_cast<const unsigned char*>(start);
  const unsigned char* end = p + std::char_traits<char>::length(start) + 1;
  std::wstring result;
  while (p < end) {
    const char32_t c = decodeCharacter(p, end);
    if (c == 0) break;
    if (c == kInvalid) {
      result.push_back(kReplacement);
    } else {
      appendUtf16(result, c);
    }
  }
  return result;
}

std::string wideToUtf8(const std::wstring& text) {
  std::string result;
  for (size_t i = 0; i < text.size() && text[i] != L'\0'; ++i) {
    const Utf16Character c = readUtf16(text, i);
    appendUtf8(result, c.unpaired ? kReplacement : c.value);
  }
  return result;
}

// Over the whole length, NULs included; a surrogate pair is lowered as one
// character, as Wine does.
std::wstring lowerWideText(const std::wstring& text) {
  std::wstring result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const Utf16Character c = readUtf16(text, i);
    appendUtf16(result, c.unpaired ? c.value : lowerCharacter(c.value));
  }
  return result;
}
