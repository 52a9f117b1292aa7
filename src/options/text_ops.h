#pragma once

#include <string>
#include <vector>

// The small text operations of the options subsystem. All work on 8-bit text
// unless the name says otherwise; each returns a new value.
using TextList = std::vector<std::string>;

// n separators give n+1 parts, empty parts included; "" gives one empty part.
TextList splitText(const std::string& text, char separator);

// Removes " \t\r\n" from both ends.
std::string trimText(const std::string& text);
std::wstring trimWideText(const std::wstring& text);
TextList trimEach(const TextList& list);

// Removes the elements that trimText would make empty; keeps the others as they are.
TextList dropBlank(const TextList& list);

// Removes later duplicates, keeping the first occurrence and the order.
TextList uniqueInOrder(const TextList& list);

// Replaces every occurrence of key in text by value, in place. The inserted
// value is not searched again, so a value holding its own key cannot loop. An
// empty key changes nothing.
void replaceAll(std::string& text, const std::string& key, const std::string& value);

// "\r\n", then every remaining "\r", becomes "\n".
std::string unifyLineBreaks(const std::string& text);

// Full Unicode lower-casing through UTF-16; invalid UTF-8 comes back as
// U+FFFD and the text ends at its first NUL byte.
std::string lowerText(const std::string& text);

// Lower-cases only the letters A to Z.
std::string lowerAscii(const std::string& text);

bool startsWithChar(const std::string& text, char c);
bool endsWithChar(const std::string& text, char c);

// Not empty, and only "0123456789".
bool isAllDigits(const std::string& text);

// Not empty, only "0123456789.", not starting with ".", holding at least one ".".
bool isDecimalText(const std::string& text);
