// A row of the client parameter table "ClientParameter.csv": one parameter's
// name and its value text.
//
//   for (const config::ClientParameter& row : table.RawData()) Apply(row.Name, row.Value);
#pragma once

#include <string>

#include "data/Record.h"

namespace config {

class ClientParameter : public data::Record {
 public:
  std::string Name;
  std::string Value;

  static const data::ClassDesc& StaticClass();
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

}  // namespace config
