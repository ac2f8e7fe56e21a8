// The player's pets as the server keeps them: every record by its ID in the order first pushed
// (the enumeration order of the look-ups below), which hero carries which pet, and whether
// training a pet that is on no hero still asks. A push merges by ID (an initial push replaces
// every record), each pushed record working out what changed against the one it replaces,
// removes the ids of Del, rebuilds the hero map and marks the node changed with PetFlag::Pet.
// The records' change marks last to the end of the frame of their push.
//
//   const pbproto::PetInfo* pet = agent.Get<gear::PetData>().GetPetByHeroId(heroUid);
//   auto ids = agent.Get<gear::PetData>().GetPetIds(-1, gear::PetSortType::DefSort, {});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "gear/pets/PetWrapInfo.h"
#include "net/messages/pet.pb.h"

namespace gear {

enum class PetSortType : std::int32_t { None = 0, DefSort = 1, ChangeNone = 2, SkillCount = 3 };

class PetData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The node's change mask.
  enum class PetFlag : std::int32_t { None = 0, Pet = 1, AutoTrain = 2 };
  using PetPtr = std::shared_ptr<pbproto::PetInfo>;

  void OnPetNotify(const pbproto::PetNotify& info);
  // Before each game login: no pets, no hero map, training asks again.
  void OnReset() override;
  void OnClearDirty() override;

  // Every record, in the order first pushed.
  const std::vector<PetPtr>& Pets() const { return pets_; }
  const std::unordered_map<std::string, std::string>& HeroPetDict() const { return heroPetDict_; }

  const pbproto::PetInfo* GetPetByStrId(const std::string& petId) const;
  // An empty wrap (no record, row id 0) for an unknown id.
  PetWrapInfo GetPetWrapByStrId(const std::string& petId) const;
  // The first record of that Pet row id.
  const pbproto::PetInfo* GetPetById(std::int32_t petId) const;
  const pbproto::PetInfo* GetPetByHeroId(const std::string& heroUid) const;
  PetWrapInfo GetPetWrapByHeroId(const std::string& heroUid) const;
  // The ids of the pets of a quality (−1: every pet), sorted by `sortType`; SkillCount sorts by
  // the skills valid for `heroUid` (empty: each pet's own hero).
  std::vector<std::string> GetPetIds(std::int32_t quality, PetSortType sortType, const std::string& heroUid) const;

  bool ShowTrainTips = true;

 private:
  PetPtr Find(const std::string& petId) const;
  void Reindex();

  std::vector<PetPtr> pets_;
  std::unordered_map<std::string, std::size_t> byId_;
  std::unordered_map<std::string, std::string> heroPetDict_;
};

}  // namespace gear
