/*
 * Files each skin under its collection, skin group and kind at load, then answers from those maps
 * with either rows or bare IDs. The lookup by camp also reads the shared CampTable at call time,
 * so its answer depends on what is loaded there.
 */
#include "config/CampSkinTable.h"

#include "config/CampTable.h"

namespace config {

namespace detail_CampSkinTable {
// Needs static lifetime because GetSkinsByCampId hands out its address.
const std::vector<std::int32_t> kNoSkins;

std::vector<const CampSkin*> Rows(const CampSkinTable& table,
                                  const data::SMultiDictionary<std::int32_t, CampSkin, std::int32_t>& map, std::int32_t key) {
  auto rows = map.GetValues(table, key);
  return rows ? std::move(*rows) : std::vector<const CampSkin*>{};
}

const std::vector<std::int32_t>* Ids(const data::SMultiDictionary<std::int32_t, CampSkin, std::int32_t>& map, std::int32_t key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace detail_CampSkinTable

std::vector<const CampSkin*> CampSkinTable::GetValue(std::int32_t id) const {
  return detail_CampSkinTable::Rows(*this, SetContainSkin, id);
}

std::vector<const CampSkin*> CampSkinTable::GetSkinsByType(std::int32_t id) const {
  return detail_CampSkinTable::Rows(*this, Type2Skins, id);
}

std::vector<std::int32_t> CampSkinTable::GetSkinsByCollectId(std::int32_t collectId) const {
  const std::vector<std::int32_t>* ids = detail_CampSkinTable::Ids(SetContainSkin, collectId);
  // Returns a copy, unlike the pointer lookups below, so the caller's list survives a reload.
  return ids == nullptr ? std::vector<std::int32_t>{} : *ids;
}

const std::vector<std::int32_t>* CampSkinTable::GetSkinsBySkinGroup(std::int32_t skinGroup) const {
  return detail_CampSkinTable::Ids(CampId2Skins, skinGroup);
}

const std::vector<std::int32_t>* CampSkinTable::GetSkinsByCampId(std::int32_t campId) const {
  if (campId < 101) return detail_CampSkinTable::Ids(CampId2Skins, campId);
  const Camp* camp = CampTable::Instance().Get(campId);
  // Callers get an empty list here but null for a group without skins, so they must handle both.
  if (camp == nullptr) return &detail_CampSkinTable::kNoSkins;
  return detail_CampSkinTable::Ids(CampId2Skins, camp->CampSkinGroup);
}

void CampSkinTable::OnLoaded() {
  CampSkinTableGen::OnLoaded();
  SetContainSkin.clear();
  CampId2Skins.clear();
  Type2Skins.clear();
  _campSkinList.clear();
  for (const CampSkin& row : _data) {
    SetContainSkin.Add(row.CollectID, row);
    CampId2Skins.Add(row.CampSkinGroup, row);
    // Group 99 is kind 1 and group 100 kind 2; 0 also falls into kind 1.
    Type2Skins.Add(row.CampSkinGroup < 100 ? 1 : 2, row);
    _campSkinList.push_back(row.ID);
  }
}

}  // namespace config
