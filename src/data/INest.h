// The contract of records that own nested tables (a season row, a world-map
// version row, a battle map row): the loader reads those tables from the
// row's own folder and shares one set of table objects per folder.
//
//   class ActivitySeason : public data::Record, public data::INest { ... };
//   co_await data::TableHelper::LoadNests(&season, /*necessary=*/false);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/TableFwd.h"

namespace data {

class INest {
 public:
  virtual ~INest() = default;
  // The folder prefix of the nested table files, ending in "/".
  virtual std::string GetNestPath() const = 0;
  // The owner's own (unloaded) table objects.
  virtual std::vector<std::shared_ptr<Table<>>> GetNestTables() = 0;
  // Makes the owner use the given, already loaded tables instead of its own.
  virtual void SetNestTables(const std::vector<std::shared_ptr<Table<>>>& tables) = 0;
  // Runs once after the owner's tables have been loaded.
  virtual void Finish() = 0;
};

}  // namespace data
