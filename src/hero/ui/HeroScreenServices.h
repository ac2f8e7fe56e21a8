// What the hero list, detail, level, equipment and break screens ask of subsystems built after
// them (equipment, gems, jewelry, pets, artifacts, mining, pop-up offers, new-item marks). Each
// slot is filled at start-up by the library that owns the answer; an empty slot gives the
// neutral answer noted beside it (no piece, no red dot, nothing changed, nothing triggered).
//
//   hero::HeroScreenServices::Get().ownedEquip = [](auto& agent, auto& uid, int type) { ... };
//   auto worn = hero::HeroScreenServices::OwnedEquip(agent, heroUid, 1);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace core {
class GameAgentBase;
}

namespace hero {

class HeroWrapInfo;

// One equipment piece as the equipment page reads it (EquipInfo of the equipment node).
struct HeroEquipPiece {
  std::string uid;
  std::string owner;  // the wearer's hero uid, empty when spare
  std::int32_t equipId = 0;
};

// One jewel worn by a hero (JewelryHelper.GetInfo).
struct HeroJewel {
  std::int32_t itemId = 0;
  std::string uid;
};

// Data nodes of later subsystems whose per-frame change the hero screens follow.
enum class HeroScreenNode : std::int32_t { Equip, Gem, Jewelry, Pet, PetFlagPet, Artifact, Lode };

struct HeroScreenServices {
  // EquipHelper.CheckHasHighEquip(agent, heroUid, type, out piece, maxOnly = true): the uid of the
  // strongest spare piece of the type that beats the worn one. Empty: none.
  std::function<std::optional<std::string>(core::GameAgentBase&, const std::string& heroUid, std::int32_t type)> highEquip;
  // EquipHelper.GetOwned / GetAltarEquip / GetInfo. Empty: none.
  std::function<std::optional<HeroEquipPiece>(core::GameAgentBase&, const std::string& heroUid, std::int32_t type)> ownedEquip;
  std::function<std::optional<HeroEquipPiece>(core::GameAgentBase&, std::int32_t type)> altarEquip;
  std::function<std::optional<HeroEquipPiece>(core::GameAgentBase&, const std::string& uid)> equipInfo;
  // CheckCanUpEquip, CheckCurEquipCanAwakeUpgrade or CheckEnchantmentRedNum of a worn piece. Empty: false.
  std::function<bool(core::GameAgentBase&, const std::string& equipUid)> equipCanImprove;
  // GemHelper.CheckHeroGemstone(agent, uid, withUpgrade). Empty: false.
  std::function<bool(core::GameAgentBase&, const std::string& heroUid, bool withUpgrade)> gemstone;
  // Makes a hero the gem screens' current hero (GemHelper.curHeroWrapInfo), as a viewed hero's gem
  // cells and gem dialog read it. Empty: nothing.
  std::function<void(const HeroWrapInfo& hero)> setGemHero;
  // JewelryHelper.HadEquipRed(uid) and GetInfo(uid, slot). Empty: false, none.
  std::function<bool(const std::string& heroUid)> jewelryRed;
  std::function<std::optional<HeroJewel>(const std::string& heroUid, std::int32_t slot)> jewel;
  // PetHelper.IsSystemUnlock(false). Empty: false.
  std::function<bool()> petUnlocked;
  // Whether the data node changed this frame. Empty: never.
  std::function<bool(HeroScreenNode)> nodeChanged;
  // ItemShowData.isNewRed. Empty: false.
  std::function<bool()> newItemRed;
  // TimeGiftHelper.CheckPopGift() and TriggerPop(agent, popType, param). Empty: nothing.
  std::function<void()> checkPopGift;
  std::function<void(core::GameAgentBase&, std::int32_t popType, std::int32_t param)> triggerPop;

  // The package address of the hero cell (UnitRole) that candidate loaders show.
  std::string roleCellUrl = "ui://Common/Unit_Role";

  static HeroScreenServices& Get();
  // Empties every slot (tests).
  static void Reset();

  static std::optional<std::string> HighEquip(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t type);
  static std::optional<HeroEquipPiece> OwnedEquip(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t type);
  static std::optional<HeroEquipPiece> AltarEquip(core::GameAgentBase& agent, std::int32_t type);
  static std::optional<HeroEquipPiece> EquipInfo(core::GameAgentBase& agent, const std::string& uid);
  static bool EquipCanImprove(core::GameAgentBase& agent, const std::string& equipUid);
  static bool Gemstone(core::GameAgentBase& agent, const std::string& heroUid, bool withUpgrade);
  static bool JewelryRed(const std::string& heroUid);
  static std::optional<HeroJewel> Jewel(const std::string& heroUid, std::int32_t slot);
  static bool PetUnlocked();
  static bool NodeChanged(HeroScreenNode node);
  static bool NewItemRed();
  static void CheckPopGift();
  static void TriggerPop(core::GameAgentBase& agent, std::int32_t popType, std::int32_t param);
};

// Pop-up offer types (PopGiftType) the hero screens trigger.
inline constexpr std::int32_t PopGiftHeroGrade = 4;
inline constexpr std::int32_t PopGiftArtifact = 11;

}  // namespace hero
