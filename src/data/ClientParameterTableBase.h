// The table of client parameter rows (records with Name and Value), as a layer
// over the plain table class `Base`: when it loads, its rows set the parameters
// of ClientParameterFields and are then dropped, so that the loaded table holds
// no rows and the parameters live only in their variables. The
// rows of the last load are kept aside for SaveBinary, so that the table packer
// still writes them.
//
//   class ClientParameterRows : public data::ClientParameterTableBase<ClientParameterTableGen> { ... };
//   class TestTable : public data::ClientParameterTableBase<data::Table<Row>> {};
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/ClientParameterFields.h"
#include "data/Table.h"

namespace data {

template <class Base>
class ClientParameterTableBase : public Base {
 public:
  using Row = typename std::remove_cvref_t<decltype(std::declval<const Base&>().RawData())>::value_type;

  void Unload() override {
    Base::Unload();
    loadedRows_.clear();
  }
  void SaveBinary(core::BinaryWriter& writer) const override {
    core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(loadedRows_.size()));
    for (const Row& record : loadedRows_) BinarySerialization::WriteRecord(writer, record);
  }

 protected:
  void OnLoaded() override {
    Base::OnLoaded();
    std::vector<std::pair<std::string_view, std::string_view>> rows;
    rows.reserve(this->_data.size());
    for (const Row& row : this->_data) rows.emplace_back(row.Name, row.Value);
    ClientParameterFields::ApplyRows(rows);
    loadedRows_ = std::move(this->_data);
    this->_data.clear();
  }

 private:
  std::vector<Row> loadedRows_;
};

}  // namespace data
