#pragma once

#include <string>

#include "options/text_ops.h"

// The executable paths of "auto.txt", lower-cased in full and trimmed, in the
// order of the file, without blank entries or duplicates.
using AutoScaleList = TextList;

// The whole content of the file, as read. A UTF-8 byte-order mark is skipped;
// any of CR LF, LF and CR ends a line; the text ends at its first NUL byte.
AutoScaleList parseAutoScaleList(const std::string& fileText);

// The path (UTF-8) is lower-cased as the entries are and then compared with
// each entry whole; an empty path is never listed.
bool isListedPath(const AutoScaleList& list, const std::string& path);
