// The plain table of ClientParameter rows, registered as Tables::ClientParameter.
//
//   const config::ClientParameterTable& t = config::ClientParameterTable::Instance();
#pragma once

#include "config/ClientParameter.h"
#include "data/Table.h"

namespace config {

class ClientParameterTable : public data::Table<ClientParameter> {
 public:
  // The registry's object.
  static ClientParameterTable& Instance();
};

}  // namespace config
