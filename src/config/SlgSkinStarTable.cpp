/*
 * Builds three indexes of row pointers after a load and answers lookups and screen lists from
 * them. The lists start from star-0 rows and swap in the row of the owned star. Since the indexes
 * point into _data, they are valid only as long as the loaded rows are.
 */
#include "config/SlgSkinStarTable.h"

#include <algorithm>

#include "config/TableServices.h"
#include "net/messages/slgskin.pb.h"

namespace config {

namespace detail_SlgSkinStarTable {
// The dash keeps pairs apart: skin 1 at star 12 gives "1-12" and skin 11 at star 2 gives "11-2",
// where bare digits would both read "112".
std::string StarKey(std::int32_t id, std::int32_t star) { return std::to_string(id) + "-" + std::to_string(star); }
}  // namespace detail_SlgSkinStarTable

const SlgSkinStar* SlgSkinStarTable::GetSkinCfgBySkinIDAndLv(std::int32_t skinId, std::int32_t lv) const {
  auto it = _slgSKinStarAndLvMap.find(detail_SlgSkinStarTable::StarKey(skinId, lv));
  return it == _slgSKinStarAndLvMap.end() ? nullptr : it->second;
}

SlgSkinStarTable::RowList SlgSkinStarTable::SlgSkinStarDefaultCfgsBySkinType(std::int32_t slgSkinType) const {
  RowList out;
  auto it = _slgSkinDefaultMapBySkinType.find(slgSkinType);
  if (it == _slgSkinDefaultMapBySkinType.end()) return out;
  const std::int64_t recharge = TableServices::Get().TotalRecharge();
  for (const SlgSkinStar* row : it->second) {
    // A limit below 1 means no condition; otherwise reaching the limit exactly is enough, so 500
    // recharge shows a row with LimitMoney 500.
    if (row->LimitMoney < 1 || row->LimitMoney <= recharge) out.push_back(row);
  }
  return out;
}

SlgSkinStarTable::RowList SlgSkinStarTable::OwnedStars(const RowList& defaults) const {
  RowList out;
  for (const SlgSkinStar* row : defaults) {
    const pbproto::SlgSkinInfo* owned = row->SkinInfo();
    if (owned == nullptr) {
      out.push_back(row);
    } else if (const SlgSkinStar* star = GetSkinCfgBySkinIDAndLv(row->ID, owned->Star)) {
      out.push_back(star);
    }
  }
  return out;
}

SlgSkinStarTable::RowList SlgSkinStarTable::SlgSkinStarCfgsBySkinType(std::int32_t slgSkinType) const {
  return OwnedStars(SlgSkinStarDefaultCfgsBySkinType(slgSkinType));
}

SlgSkinStarTable::RowList SlgSkinStarTable::SlgSkinStarAllCfgs() const { return OwnedStars(_slgSkinDefaultlLst); }

void SlgSkinStarTable::Unload() {
  // The pointers are dropped before the base class unloads the rows they refer to.
  _slgSkinDefaultlLst.clear();
  _slgSkinDefaultMapBySkinType.clear();
  _slgSKinStarAndLvMap.clear();
  SlgSkinStarTableGen::Unload();
}

void SlgSkinStarTable::OnLoaded() {
  SlgSkinStarTableGen::OnLoaded();
  // Emptied first so that a repeated load keeps no pointers from the load before.
  _slgSkinDefaultlLst.clear();
  _slgSkinDefaultMapBySkinType.clear();
  _slgSKinStarAndLvMap.clear();
  for (const SlgSkinStar& row : _data) {
    if (row.Star == 0) {
      if (std::ranges::find(_slgSkinDefaultlLst, &row) == _slgSkinDefaultlLst.end()) _slgSkinDefaultlLst.push_back(&row);
      RowList& ofType = _slgSkinDefaultMapBySkinType[static_cast<std::int32_t>(row.SlgSkinType)];
      if (std::ranges::find(ofType, &row) == ofType.end()) ofType.push_back(&row);
    }
    // emplace leaves an existing key alone, so the first row of a repeated ID and Star stays.
    _slgSKinStarAndLvMap.emplace(detail_SlgSkinStarTable::StarKey(row.ID, row.Star), &row);
  }
}

}  // namespace config
