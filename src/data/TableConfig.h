// The static settings of every table (Table<>::Config): string pooling, the
// CSV header layout and the characters that split list cells.
//
//   if (data::TableConfig::StringPooling) { ... }
//   text.find_first_of(data::TableConfig::ListSeparatorText);
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

struct TableConfig {
  // Texts read from table files and cells are pooled (see Table<>::StringPool).
  static inline bool StringPooling = true;
  // Read by no operation: a lookup that finds no record is silent.
  static inline bool LookupWarning = false;
  // Rows at the top of a CSV table before the first data row, the name row included.
  static inline std::int32_t CsvHeaderCount = 4;
  // Header text of the define column of a CSV table.
  static constexpr std::string_view CsvDefineField = "#tmpl";
  static constexpr std::string_view CsvLazyDefineField = "lazy";
  static constexpr std::array<std::string_view, 5> RegularType = {"int", "float", "string", "bool", "double"};
  // The characters that split a list cell, in this order.
  static constexpr std::array<char, 3> ListSeparators = {',', ';', '|'};
  static constexpr std::string_view ListSeparatorText = ",;|";
};

}  // namespace data
