// The daily dungeons (DailySection rows, one per level, by dungeon ID; registered as
// Tables::DailySection): a dungeon's level by number, and the highest level open in a season.
//
//   const config::DailySectionTable& dungeons = config::DailySectionTable::Instance();
//   const config::DailySection* top = dungeons.GetMaxLevel(3, season);   // null when none is open
#pragma once

#include <cstdint>
#include <vector>

#include "config/DailySection.h"
#include "config/gen/DailySectionTableGen.h"

namespace config {

class DailySectionTable : public DailySectionTableGen {
 public:
  using DailySectionTableGen::Get;
  // The dungeon ids, in order of first appearance.
  const std::vector<std::int32_t>& IDList() const { return _idList; }
  // The first row of dungeon `id` whose Index is `level`; null when none.
  const DailySection* Get(std::int32_t id, std::int32_t level) const;
  // The first row with the greatest Index among the rows of dungeon `id` whose Season is at most
  // `season`; null when there is none.
  const DailySection* GetMaxLevel(std::int32_t id, std::int32_t season) const;

 protected:
  void OnLoaded() override;

 private:
  std::vector<std::int32_t> _idList;
};

}  // namespace config
