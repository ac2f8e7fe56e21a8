// The camp-skin stars (SlgSkinStar rows, several per skin ID; registered as Tables::SlgSkinStar):
// a skin's row at a star, the star-0 rows (the skins themselves) by skin kind, and the rows the
// skin screens list for what the player owns (TableServices.h).
//
//   const config::SlgSkinStar* s = config::SlgSkinStarTable::Instance().GetSkinCfgBySkinIDAndLv(9, 2);
//   std::vector<const config::SlgSkinStar*> shown = table.SlgSkinStarCfgsBySkinType(1);
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/SlgSkinStar.h"
#include "config/gen/SlgSkinStarTableGen.h"

namespace config {

class SlgSkinStarTable : public SlgSkinStarTableGen {
 public:
  using RowList = std::vector<const SlgSkinStar*>;

  // The row of skin `skinId` at star `lv` (the first such row); null when none.
  const SlgSkinStar* GetSkinCfgBySkinIDAndLv(std::int32_t skinId, std::int32_t lv) const;
  // A new list of the star-0 rows of the kind whose LimitMoney is below 1 or not above the
  // player's total recharge.
  RowList SlgSkinStarDefaultCfgsBySkinType(std::int32_t slgSkinType) const;
  // For each row of the list above: the row itself when the skin is not owned, else the row of
  // the owned star (left out when that row does not exist).
  RowList SlgSkinStarCfgsBySkinType(std::int32_t slgSkinType) const;
  // Every star-0 row.
  const RowList& SlgSkinStarDefaultAllCfgs() const { return _slgSkinDefaultlLst; }
  // As SlgSkinStarCfgsBySkinType over every star-0 row, without the recharge filter.
  RowList SlgSkinStarAllCfgs() const;

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  RowList OwnedStars(const RowList& defaults) const;

  RowList _slgSkinDefaultlLst;
  std::unordered_map<std::int32_t, RowList> _slgSkinDefaultMapBySkinType;
  // "{ID}-{Star}" to the row.
  std::unordered_map<std::string, const SlgSkinStar*> _slgSKinStarAndLvMap;
};

}  // namespace config
