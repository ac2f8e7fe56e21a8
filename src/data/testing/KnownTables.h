// Makes the table manager know some more tables for a scope, unloaded, and gives it its own list
// back afterwards. In a bed without table files a load of one of them then shows as its file's
// not-found line, which tells that a screen asked for it.
//
//   data::testing_records::KnownTables known({&config::WallSkinTable::Instance()});
//   OpenTheScreen();   // log: "[TableManager] LoadTable WallSkin.bytes not found!"
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "data/TableManager.h"

namespace data::testing_records {

class KnownTables {
 public:
  explicit KnownTables(std::initializer_list<Table<>*> extra) : saved_(TableManager::Instance().Tables()) {
    std::vector<Table<>*> tables = saved_;
    for (Table<>* table : extra) {
      table->Unload();
      if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
    }
    TableManager::Instance().Init(tables);
  }
  ~KnownTables() { TableManager::Instance().Init(saved_); }
  KnownTables(const KnownTables&) = delete;
  KnownTables& operator=(const KnownTables&) = delete;

 private:
  std::vector<Table<>*> saved_;
};

}  // namespace data::testing_records
