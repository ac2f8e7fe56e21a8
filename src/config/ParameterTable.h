// The plain table of Parameter rows, registered as Tables::Parameter.
//
//   const config::ParameterTable& t = config::ParameterTable::Instance();
#pragma once

#include "config/Parameter.h"
#include "data/Table.h"

namespace config {

class ParameterTable : public data::Table<Parameter> {
 public:
  // The registry's object.
  static ParameterTable& Instance();
};

}  // namespace config
