// What the altar screens and the pet slot need of records that later libraries own: the owner
// hero of an equipment or gemstone uid, the pet a hero wears, whether a free pet is waiting, and
// the pet dialogs. Those libraries fill the slots at start-up; an empty slot finds no record
// (no brand on the altar's gear pages, an empty pet slot without red dot, no dialog).
//
//   hero::HeroCollectionServices::Get().equipOwner = [](const std::string& uid) { return Owner(uid); };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/AttrConfigHelper.h"

namespace pbproto {
class EquipInfo;
}

namespace hero {

struct HeroCollectionServices {
  // The record's owner hero uid; nullopt without a record.
  std::function<std::optional<std::string>(const std::string& equipUid)> equipOwner;
  std::function<std::optional<std::string>(const std::string& gemUid)> gemOwner;

  // The pet a hero wears, as the pet slot shows it.
  struct WornPet {
    std::int32_t petId = 0;
    std::int32_t quality = 0;
    std::int32_t level = 0;
    std::string icon;
  };
  std::function<std::optional<WornPet>(const std::string& heroUid)> wornPet;
  // PetHelper.CheckUnlineupPet: the pet system is unlocked and some owned pet is worn by no hero.
  std::function<bool()> freePetWaiting;
  // The pet info dialog for (hero uid, pet id) and the pet choice dialog for a hero uid.
  std::function<void(const std::string& heroUid, std::int32_t petId)> openPetInfo;
  std::function<void(const std::string& heroUid)> openPetChoice;

  // The equipment rules of a viewed piece (EquipHelper): its enchantment word ids, every attribute
  // cell, and its power for the wearer's race.
  std::function<std::vector<std::int32_t>(const pbproto::EquipInfo&)> equipWords;
  std::function<std::vector<player::AttrCell>(const pbproto::EquipInfo&)> equipAllAttrCells;
  std::function<std::int64_t(const pbproto::EquipInfo&, const std::vector<std::int32_t>& words, std::int32_t race)> equipAllForce;

  static HeroCollectionServices& Get();
  static void Reset();
};

}  // namespace hero
