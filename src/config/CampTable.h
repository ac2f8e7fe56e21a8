// The camp buildings of the world-map layer (Camp rows by ID; registered as Tables::Camp), found
// by building type and by skin group.
//
//   const config::CampTable& camps = config::CampTable::Instance();
//   auto factories = camps.GetCampsByType(pbproto::CampType::CampFactory);   // nullopt when none
//   std::int32_t campId = camps.GetCampIDBySkinGroup(5);                   // 0 when none
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/Camp.h"
#include "config/gen/CampTableGen.h"
#include "data/SDictionary.h"

namespace config {

class CampTable : public CampTableGen {
 public:
  // The distinct CampSkinGroup values of 1 or more, in order of first appearance.
  std::vector<std::int32_t> SkinGroups;
  // Each such skin group to the ID of the first row with it.
  std::unordered_map<std::int32_t, std::int32_t> SkinGroupToCampId;
  // The ID of that first row of each skin group, in the order of SkinGroups.
  std::vector<std::int32_t> CampskinList;

  // The IDs of the rows of `campType`, in table order (null when none), or their rows (nullopt).
  const std::vector<std::int32_t>* GetCampIDsByType(pbproto::CampType campType) const;
  std::optional<std::vector<const Camp*>> GetCampsByType(pbproto::CampType campType) const;
  // The camp building of the skin group; 0 when none.
  std::int32_t GetCampIDBySkinGroup(std::int32_t skinGroup) const;

 protected:
  void OnLoaded() override;

 private:
  data::SMultiDictionary<pbproto::CampType, Camp, std::int32_t> _typeDict;
};

}  // namespace config
