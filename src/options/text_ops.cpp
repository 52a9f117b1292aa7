/*
 * Splits, trims, filters and rewrites option text, holding no state between calls. The list
 * functions build a fresh list from the elements they are given, while replaceAll edits its
 * argument and unifyLineBreaks runs it on a copy. Lower-casing goes either through UTF-16 and back
 * or byte by byte.
 */
#include "options/text_ops.h"

#include <algorithm>
#include <set>

#include "common/text_conversion.h"

namespace {

template <typename Text>
Text trimmed(const Text& text, const typename Text::value_type* blanks) {
  const auto first = text.find_first_not_of(blanks);
  // Empty or all-blank text ends here, so the subtraction below never meets npos.
  if (first == Text::npos) return Text();
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

TextList splitText(const std::string& text, char separator) {
  TextList parts;
  size_t start = 0;
  for (size_t found; (found = text.find(separator, start)) != std::string::npos;
       start = found + 1) {
    parts.push_back(text.substr(start, found - start));
  }
  // After the last separator start may equal the text's size, which substr answers with "": "a,"
  // gives "a" and "".
  parts.push_back(text.substr(start));
  return parts;
}

std::string trimText(const std::string& text) { return trimmed(text, " \t\r\n"); }

std::wstring trimWideText(const std::wstring& text) { return trimmed(text, L" \t\r\n"); }

TextList trimEach(const TextList& list) {
  TextList result;
  result.reserve(list.size());
  for (const auto& element : list) result.push_back(trimText(element));
  return result;
}

TextList dropBlank(const TextList& list) {
  TextList result;
  for (const auto& element : list) {
    if (!trimText(element).empty()) result.push_back(element);
  }
  return result;
}

TextList uniqueInOrder(const TextList& list) {
  TextList result;
  std::set<std::string> seen;
  for (const auto& element : list) {
    // The comparison is exact, so "A" and "a" both stay.
    if (seen.insert(element).second) result.push_back(element);
  }
  return result;
}

void replaceAll(std::string& text, const std::string& key, const std::string& value) {
  if (key.empty()) return;
  std::string::size_type position = 0;
  while ((position = text.find(key, position)) != std::string::npos) {
    text.replace(position, key.size(), value);
    // Replacing "a" by "aa" in "aba" resumes at 2, then at 5, and ends with "aabaa".
    position += value.size();
  }
}

std::string unifyLineBreaks(const std::string& text) {
  std::string result = text;
  // Pairs go first; in the other order "\r\n" would become "\n\n".
  replaceAll(result, "\r\n", "\n");
  replaceAll(result, "\r", "\n");
  return result;
}

std::string lowerText(const std::string& text) {
  return wideToUtf8(lowerWideText(utf8ToWide(text)));
}

std::string lowerAscii(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

bool startsWithChar(const std::string& text, char c) { return !text.empty() && text.front() == c; }

bool endsWithChar(const std::string& text, char c) { return !text.empty() && text.back() == c; }

bool isAllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isDecimalText(const std::string& text) {
  // Several points pass, as in "1.5.2"; decimalValue then reads just the leading number.
  return !text.empty() && text.front() != '.' && text.find('.') != std::string::npos &&
         text.find_first_not_of("0123456789.") == std::string::npos;
}
