#include "config/Tables.h"

namespace config {

Tables& Tables::Get() {
  // Created on first use and never destroyed: tables outlive every caller.
  static Tables* tables = new Tables();
  return *tables;
}

Tables::Tables() {
  AllTables = {&ClientParameter, &Parameter};
  ClientTables = AllTables;
}

ClientParameterTable& ClientParameterTable::Instance() { return Tables::Get().ClientParameter; }
ParameterTable& ParameterTable::Instance() { return Tables::Get().Parameter; }

}  // namespace config
