#include "data/Table.h"

#include <typeinfo>

#include "data/CsvReader.h"

namespace data {

data::StringPool& Table<>::StringPool::pool() {
  static data::StringPool instance;
  return instance;
}

const std::string& Table<>::StringPool::Intern(const std::string& s) {
  if (!Config::StringPooling) return s;
  return pool().Intern(s);
}

const ClassDesc& Table<>::GetTableClass() const {
  static const ClassDesc none("Table", {}, nullptr, nullptr, false);
  return none;
}

const std::string& Table<>::GetTableClassName() const {
  if (className_.empty()) className_ = detail_TypeDesc::DemangledSimpleName(typeid(*this).name());
  return className_;
}

std::string_view Table<>::CsvText(const ReadStream& stream) {
  std::string_view text(reinterpret_cast<const char*>(stream.Data()), stream.Length());
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF) {
    text.remove_prefix(3);
  }
  return text;
}

namespace detail_Table {

bool ReadCsvHeader(CsvReader& csv, const ClassDesc& recordType, CsvHeader& header) {
  std::vector<std::string> cells;
  if (!csv.ReadRow(cells)) return false;
  header.members.clear();
  header.defineColumn = -1;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    header.members.push_back(MemberInfoEx::GetMember(&recordType, cells[i]));
    if (header.defineColumn < 0 && cells[i] == TableConfig::CsvDefineField) {
      header.defineColumn = static_cast<std::ptrdiff_t>(i);
    }
  }
  for (std::int32_t i = 1; i < TableConfig::CsvHeaderCount; ++i) {
    if (!csv.ReadRow(cells)) return false;
  }
  return true;
}

bool IsDefinedOut(const std::vector<std::string>& cells, std::ptrdiff_t defineColumn) {
  if (defineColumn < 0 || static_cast<std::size_t>(defineColumn) >= cells.size()) return false;
  const std::string& cell = cells[static_cast<std::size_t>(defineColumn)];
  return !cell.empty() && cell.front() == '#';
}

}  // namespace detail_Table
}  // namespace data
