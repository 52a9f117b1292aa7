#pragma once

#include <string>
#include <vector>

// One line of the benchmark's result table; the values are already written out.
struct TableRow {
  std::string figure;
  std::string pixelfold;
  std::string baseline;
  std::string comparison;  // ratio or difference
  std::string target;
  bool met = false;
};

// Column-aligned, with a header line.
void printTable(const std::vector<TableRow>& rows);
