// A row of the game-rule parameter table "Parameter.csv": a setting's name
// and its value text.
//
//   for (const config::Parameter& row : table.RawData()) Apply(row.Name, row.Value);
#pragma once

#include <string>

#include "data/Record.h"

namespace config {

class Parameter : public data::Record {
 public:
  std::string Name;
  std::string Value;

  static const data::ClassDesc& StaticClass();
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

}  // namespace config
