#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of the benchmark's result table; the values are already written out.
struct TableRow {
  std::string figure;
  std::string pixelfold;
  std::string baseline;
  std::string comparison;  // ratio or difference
  std::string target;
  std::optional<bool> met = false;  // none: a figure without a target
};

// Column-aligned, with a header line.
void printTable(const std::vector<TableRow>& rows);
