// The registry of the game's data tables: one object of every registered table
// class, as a member named after the table, created together on first use and
// kept for the process; AllTables lists them in member order for the loader.
//
//   config::Tables& tables = config::Tables::Get();
//   data::TableManager::Instance().Init(tables.AllTables);
//   const config::ClientParameterTable& cp = tables.ClientParameter;
//
// Tables of later subsystems are added as members here, in the registry's order.
#pragma once

#include <vector>

#include "config/ClientParameterTable.h"
#include "config/ParameterTable.h"
#include "data/Table.h"

namespace config {

class Tables {
 public:
  static Tables& Get();

  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  ClientParameterTable ClientParameter;
  ParameterTable Parameter;

  // Every table object, in member order.
  std::vector<data::Table<>*> AllTables;
  // The same objects in the same order.
  std::vector<data::Table<>*> ClientTables;

 private:
  Tables();
};

}  // namespace config
