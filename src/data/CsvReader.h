// Reads the rows of a CSV text one by one, each as its list of cell texts: the
// reader of the development (text) form of the data tables.
//
//   data::CsvReader csv(text);
//   std::vector<std::string> cells;
//   while (csv.ReadRow(cells)) { ... }
//
// Dialect: cells separated by ',', rows ended by "\n", "\r\n" or "\r"; a cell
// that begins with '"' is quoted, may hold separators and line ends, and writes
// a quote as "". An empty line is a row without cells. A quoted cell that is not
// closed before the end of the text ends there (its text so far is kept).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  // Fills `cells` with the next row; false (and `cells` empty) at the end of the text.
  bool ReadRow(std::vector<std::string>& cells);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace data
