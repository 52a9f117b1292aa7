// Feeds arbitrary bytes as the content of "auto.txt" through the loader, and stops at once
// when a guarantee of the list does not hold.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "options/auto_scale_list.h"
#include "options/text_ops.h"
#include "require_invariant.h"

namespace {

void checkList(const AutoScaleList& list) {
  std::set<std::string> seen;
  for (const std::string& entry : list) {
    require(!trimText(entry).empty(), "no entry is blank");
    require(seen.insert(entry).second, "no entry comes twice");
    require(entry.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
            "no entry holds a line break or a NUL");
    require(trimText(entry) == entry, "every entry is trimmed");
    require(lowerText(entry) == entry, "every entry is lower-case");
    require(isListedPath(list, entry), "every entry matches the path it names");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkList(parseAutoScaleList(std::string(reinterpret_cast<const char*>(data), size)));
  return 0;
}
