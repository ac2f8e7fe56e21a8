// The relics (Relic rows by ID, block form; registered as Tables::Relic), with the stored groups
// by suit and quality and the quality groups open in the player's season.
//
//   config::RelicTable& relics = config::RelicTable::Instance();
//   relics.SetSeasonRelic(season);                       // the relic screen, when it opens
//   if (auto gold = relics.GetQuaInfo(5)) for (const config::Relic* r : *gold) { ... }
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/Relic.h"
#include "config/gen/RelicTableGen.h"

namespace config {

class RelicTable : public RelicTableGen {
 public:
  using Groups = data::SMultiDictionary<std::int32_t, Relic, std::int32_t>;

  // The suit's relics; nullopt when the suit has none.
  std::optional<std::vector<const Relic*>> GetSuitInfo(std::int32_t SuitId) const { return SuitInfo.GetValues(*this, SuitId); }
  const Groups& GetSuitInfo() const { return SuitInfo; }
  // The quality's relics open this season (after SetSeasonRelic); nullopt when none.
  std::optional<std::vector<const Relic*>> GetQuaInfo(std::int32_t Qua) const { return _ShowQuaCount.GetValues(*this, Qua); }
  const Groups& GetQuaInfo() const { return _ShowQuaCount; }
  // Regroups the relics whose Season is not above `curSeasonId` and counts them.
  void SetSeasonRelic(std::int32_t curSeasonId);

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  Groups _ShowQuaCount;
};

}  // namespace config
