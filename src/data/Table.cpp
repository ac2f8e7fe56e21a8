#include "data/Table.h"

#include <typeinfo>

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
  if (className_.empty()) {
    // A table with a descriptor of its own is known by the descriptor's name (a hand-written
    // class may carry a C++ name of its own); any other by its C++ type.
    const ClassDesc& own = GetTableClass();
    className_ = &own != &Table<>::GetTableClass() ? own.Name() : detail_TypeDesc::DemangledSimpleName(typeid(*this).name());
  }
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

}  // namespace data
