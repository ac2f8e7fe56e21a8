// The camp skins (CampSkin rows by ID, block form; registered as Tables::CampSkin), grouped by
// collection, by skin group and by kind (1 below skin group 100, 2 from it on); the groups are
// built with the table file and stored in it.
//
//   const config::CampSkinTable& skins = config::CampSkinTable::Instance();
//   std::vector<const config::CampSkin*> set = skins.GetValue(3);          // empty when none
//   const std::vector<std::int32_t>* ids = skins.GetSkinsByCampId(101);    // camp 101's skin group
#pragma once

#include <cstdint>
#include <vector>

#include "config/gen/CampSkinTableGen.h"

namespace config {

class CampSkinTable : public CampSkinTableGen {
 public:
  const std::vector<std::int32_t>& GetAllSkins() const { return _campSkinList; }
  // The skins of collection `id`; empty when it has none.
  std::vector<const CampSkin*> GetValue(std::int32_t id) const;
  // The skins of kind `id` (1 or 2); empty when none.
  std::vector<const CampSkin*> GetSkinsByType(std::int32_t id) const;
  // The skin IDs of collection `collectId`; empty when none.
  std::vector<std::int32_t> GetSkinsByCollectId(std::int32_t collectId) const;
  // The skin IDs of a skin group; null when none.
  const std::vector<std::int32_t>* GetSkinsBySkinGroup(std::int32_t skinGroup) const;
  // Below 101 `campId` is a skin group itself; otherwise the camp building's row (the registry's
  // CampTable) names the group: an empty list when there is no such building, null when its
  // group has no skins.
  const std::vector<std::int32_t>* GetSkinsByCampId(std::int32_t campId) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
