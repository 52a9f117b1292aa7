// The program's version, read by the resource script and by C++ code alike.
// Plain #defines only: the resource compilers understand nothing else.
#ifndef PIXELFOLD_RESOURCES_VERSION_H
#define PIXELFOLD_RESOURCES_VERSION_H

#define PIXELFOLD_VERSION_MAJOR 2
#define PIXELFOLD_VERSION_MINOR 18
#define PIXELFOLD_VERSION_PATCH 0
#define PIXELFOLD_VERSION_BUILD 0

// Written out because the resource compilers cannot build a string from the
// numbers; the check below keeps the two in step.
#define PIXELFOLD_VERSION_STRING "2.18.0.0"

#ifndef RC_INVOKED
namespace pixelfold_version_check {
constexpr bool startsWithNumber(const char*& text, int number) {
  char digits[10] = {};
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  while (count > 0) {
    if (*text++ != digits[--count]) return false;
  }
  return true;
}

constexpr bool stringMatchesNumbers(const char* text) {
  return startsWithNumber(text, PIXELFOLD_VERSION_MAJOR) && *text++ == '.' &&
         startsWithNumber(text, PIXELFOLD_VERSION_MINOR) && *text++ == '.' &&
         startsWithNumber(text, PIXELFOLD_VERSION_PATCH) && *text++ == '.' &&
         startsWithNumber(text, PIXELFOLD_VERSION_BUILD) && *text == '\0';
}

static_assert(stringMatchesNumbers(PIXELFOLD_VERSION_STRING),
              "PIXELFOLD_VERSION_STRING must match the version numbers");
}  // namespace pixelfold_version_check
#endif

#endif
