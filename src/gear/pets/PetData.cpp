/*
 * Merges pushed pet records into one ordered list and answers look-ups by record id, table row id
 * and hero. The list owns the records; byId_ holds positions in it and heroPetDict_ holds record
 * ids, so both must be rebuilt after positions or wearers change. A push marks the records it
 * brings as dirty, and OnClearDirty wipes those marks later. Id lists are filtered and sorted
 * afresh on each call.
 */
#include "gear/pets/PetData.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "core/GameDataNodeHelper.h"
#include "gear/pets/PetHelper.h"
#include "net/ProtoEvent.h"

namespace gear {

void PetData::OnPetNotify(const pbproto::PetNotify& info) {
  std::vector<PetPtr> pushed;
  pushed.reserve(info.Pets.size());
  for (const pbproto::PetInfo& pet : info.Pets) pushed.push_back(std::make_shared<pbproto::PetInfo>(pet));
  if (info.Init) {
    pets_.clear();
    byId_.clear();
  }
  // By ID: a known pet is replaced by its pushed record (which compares itself with it first).
  for (PetPtr& record : pushed) {
    auto it = byId_.find(record->ID);
    if (it != byId_.end()) {
      // The comparison must run before the assignment below, which may free the old record. An id
      // repeated within one push is compared with its earlier copy.
      record->OnUpdate(pets_[it->second].get());
      pets_[it->second] = std::move(record);
      // Goes through pets_ because record is empty after the move.
      pets_[it->second]->SetIsDirty(true);
    } else {
      record->OnUpdate(nullptr);
      record->SetIsDirty(true);
      byId_.emplace(record->ID, pets_.size());
      pets_.push_back(std::move(record));
    }
  }
  if (!info.Del.empty()) {
    const std::unordered_set<std::string> del(info.Del.begin(), info.Del.end());
    // Deletion follows the merge, so an id both pushed and deleted in one message ends up removed.
    std::erase_if(pets_, [&](const PetPtr& pet) { return del.contains(pet->ID); });
  }
  // Erasing shifts positions and a pushed record may name another hero, so neither map can be kept
  // as it is.
  Reindex();
  SetDirty(PetFlag::Pet);
}

void PetData::Reindex() {
  byId_.clear();
  heroPetDict_.clear();
  for (std::size_t i = 0; i < pets_.size(); ++i) {
    const pbproto::PetInfo& pet = *pets_[i];
    byId_.emplace(pet.ID, i);
    if (pet.HeroUid.empty()) continue;
    // emplace keeps the first entry: with p1 and p2 both on one hero, p1 stays mapped and p2 is
    // only logged.
    if (!heroPetDict_.emplace(pet.HeroUid, pet.ID).second) {
      PetHelper::DebugLog("上阵了相同的珍宠 heroUID = " + pet.HeroUid + " petId = " + pet.ID);
    }
  }
}

void PetData::OnReset() {
  GameDataNode::OnReset();
  pets_.clear();
  byId_.clear();
  heroPetDict_.clear();
  PetHelper::ResetTrainParam();
  ShowTrainTips = true;
}

void PetData::OnClearDirty() {
  for (PetPtr& pet : pets_) {
    pet->ClearDirty();
    pet->SetIsDirty(false);
  }
}

PetData::PetPtr PetData::Find(const std::string& petId) const {
  auto it = byId_.find(petId);
  return it == byId_.end() ? nullptr : pets_[it->second];
}

// The raw pointer stays valid only while pets_ holds the record; a later push or reset can end
// that.
const pbproto::PetInfo* PetData::GetPetByStrId(const std::string& petId) const { return Find(petId).get(); }

PetWrapInfo PetData::GetPetWrapByStrId(const std::string& petId) const {
  PetPtr pet = Find(petId);
  return pet ? PetWrapInfo(std::move(pet)) : PetWrapInfo();
}

// Scans the list, because byId_ is keyed by the record's string ID and not by the table row id.
const pbproto::PetInfo* PetData::GetPetById(std::int32_t petId) const {
  for (const PetPtr& pet : pets_) {
    if (pet->PetId == petId) return pet.get();
  }
  return nullptr;
}

const pbproto::PetInfo* PetData::GetPetByHeroId(const std::string& heroUid) const {
  auto it = heroPetDict_.find(heroUid);
  return it == heroPetDict_.end() ? nullptr : GetPetByStrId(it->second);
}

PetWrapInfo PetData::GetPetWrapByHeroId(const std::string& heroUid) const {
  auto it = heroPetDict_.find(heroUid);
  return it == heroPetDict_.end() ? PetWrapInfo() : GetPetWrapByStrId(it->second);
}

std::vector<std::string> PetData::GetPetIds(std::int32_t quality, PetSortType sortType, const std::string& heroUid) const {
  struct Entry {
    PetWrapInfo wrap;
    std::int32_t valid = 0;
  };
  std::vector<Entry> entries;
  for (const PetPtr& pet : pets_) {
    PetWrapInfo wrap(pet);
    // With a quality filter, a pet without a table row is dropped; a negative quality lets it
    // through.
    if (quality >= 0 && (!wrap.PetTable() || wrap.Quality() != quality)) continue;
    entries.push_back({wrap, sortType == PetSortType::SkillCount ? wrap.GetValidSkillCount(heroUid) : 0});
  }
  if (sortType != PetSortType::None) {
    // Higher first on each key; the keys are read once per pet, not once per comparison.
    auto key = [sortType](const Entry& e) {
      const pbproto::PetInfo& info = *e.wrap.Info();
      // Tuples compare left to right. The first two parts are equal for sort types that do not use
      // them, and true ranks above false, so ChangeNone puts pets on no hero first.
      return std::make_tuple(e.valid, sortType == PetSortType::ChangeNone && info.HeroUid.empty(), e.wrap.GetAptitude(),
                             e.wrap.AwakeLevel(), e.wrap.Quality(), e.wrap.Level(), info.CreateTime);
    };
    std::vector<std::pair<decltype(key(entries.front())), std::size_t>> keyed;
    keyed.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) keyed.emplace_back(key(entries[i]), i);
    // Compares keys only, never the index, so pets with equal keys keep their list order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ids;
    ids.reserve(keyed.size());
    for (const auto& k : keyed) ids.push_back(entries[k.second].wrap.Id());
    return ids;
  }
  std::vector<std::string> ids;
  ids.reserve(entries.size());
  for (const Entry& e : entries) ids.push_back(e.wrap.Id());
  return ids;
}

}  // namespace gear

NET_PROTO_EVENTS(gear::PetData, &gear::PetData::OnPetNotify)
