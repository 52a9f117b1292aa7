/*
 * Turns all rows into text cells first, then takes each column's width from its longest cell,
 * header included, and prints last, because no line can be aligned before all are measured.
 */
#include "bench_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr size_t columnCount = 6;
using Cells = std::array<std::string, columnCount>;

Cells cellsOf(const TableRow& row) {
  // An empty met becomes "-", which keeps a figure without a target apart from one that missed it.
  return {row.figure,     row.pixelfold, row.baseline,
          row.comparison, row.target,    !row.met ? "-" : *row.met ? "yes" : "no"};
}

void printLine(const Cells& cells, const std::array<size_t, columnCount>& widths) {
  std::string line;
  // The last column is not padded, as nothing follows it. For the others resize only ever adds
  // spaces, since widths holds each column's maximum.
  for (size_t column = 0; column + 1 < columnCount; ++column) {
    std::string cell = cells[column];
    cell.resize(widths[column], ' ');
    line += cell + "  ";
  }
  line += cells.back();
  std::printf("%s\n", line.c_str());
}

}  // namespace

void printTable(const std::vector<TableRow>& rows) {
  std::vector<Cells> lines = {
      {"figure", "pixelfold", "baseline", "ratio/difference", "target", "met?"}};
  for (const TableRow& row : rows) lines.push_back(cellsOf(row));
  std::array<size_t, columnCount> widths{};
  for (const Cells& cells : lines) {
    for (size_t column = 0; column < columnCount; ++column) {
      widths[column] = std::max(widths[column], cells[column].size());
    }
  }
  for (const Cells& cells : lines) printLine(cells, widths);
}
