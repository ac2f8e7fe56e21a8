// The table of client parameter rows (records with Name and Value): when it
// loads, its rows set the static parameters of ClientParameterFields and are then
// dropped, so that the loaded table holds no rows and the parameters live only in
// the static fields. The rows of the last load are kept aside for SaveBinary, so
// that the table packer still writes them.
//
//   class ClientParameterTable : public data::ClientParameterTableBase<ClientParameter> { ... };
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "data/ClientParameterFields.h"
#include "data/Table.h"

namespace data {

template <class Row>
class ClientParameterTableBase : public Table<Row>, public ClientParameterFields {
 public:
  void Unload() override {
    Table<Row>::Unload();
    loadedRows_.clear();
  }
  void SaveBinary(core::BinaryWriter& writer) const override {
    core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(loadedRows_.size()));
    for (const Row& record : loadedRows_) BinarySerialization::WriteRecord(writer, record);
  }

 protected:
  void OnLoaded() override {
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
