/*
 * Routes questions from the hero screens to std::function slots held in one process-wide table.
 * Each forwarder looks up its slot through Get() at the moment of the call and passes its
 * arguments on unchanged, so a slot filled or replaced later takes effect on the next call. With
 * an empty slot the caller gets nullopt or false, or nothing happens.
 */
#include "hero/ui/HeroScreenServices.h"

namespace hero {

HeroScreenServices& HeroScreenServices::Get() {
  // A function-local static is built on the first call, so a library that fills slots during its
  // own static initialisation still finds a constructed table.
  static HeroScreenServices services;
  return services;
}

// Assigns over the same object, so references taken from Get() stay valid. roleCellUrl goes back
// to its default too.
void HeroScreenServices::Reset() { Get() = HeroScreenServices{}; }

std::optional<std::string> HeroScreenServices::HighEquip(core::GameAgentBase& agent, const std::string& heroUid,
                                                         std::int32_t type) {
  auto& f = Get().highEquip;
  // Calling an empty std::function throws std::bad_function_call, hence the test before each call
  // here and below.
  return f ? f(agent, heroUid, type) : std::nullopt;
}

std::optional<HeroEquipPiece> HeroScreenServices::OwnedEquip(core::GameAgentBase& agent, const std::string& heroUid,
                                                             std::int32_t type) {
  auto& f = Get().ownedEquip;
  return f ? f(agent, heroUid, type) : std::nullopt;
}

std::optional<HeroEquipPiece> HeroScreenServices::AltarEquip(core::GameAgentBase& agent, std::int32_t type) {
  auto& f = Get().altarEquip;
  return f ? f(agent, type) : std::nullopt;
}

std::optional<HeroEquipPiece> HeroScreenServices::EquipInfo(core::GameAgentBase& agent, const std::string& uid) {
  auto& f = Get().equipInfo;
  return f ? f(agent, uid) : std::nullopt;
}

bool HeroScreenServices::EquipCanImprove(core::GameAgentBase& agent, const std::string& equipUid) {
  auto& f = Get().equipCanImprove;
  return f && f(agent, equipUid);
}

bool HeroScreenServices::Gemstone(core::GameAgentBase& agent, const std::string& heroUid, bool withUpgrade) {
  auto& f = Get().gemstone;
  return f && f(agent, heroUid, withUpgrade);
}

bool HeroScreenServices::JewelryRed(const std::string& heroUid) {
  auto& f = Get().jewelryRed;
  return f && f(heroUid);
}

std::optional<HeroJewel> HeroScreenServices::Jewel(const std::string& heroUid, std::int32_t slot) {
  auto& f = Get().jewel;
  return f ? f(heroUid, slot) : std::nullopt;
}

bool HeroScreenServices::PetUnlocked() {
  auto& f = Get().petUnlocked;
  return f && f();
}

bool HeroScreenServices::NodeChanged(HeroScreenNode node) {
  auto& f = Get().nodeChanged;
  return f && f(node);
}

bool HeroScreenServices::NewItemRed() {
  auto& f = Get().newItemRed;
  return f && f();
}

void HeroScreenServices::CheckPopGift() {
  if (auto& f = Get().checkPopGift) f();
}

void HeroScreenServices::TriggerPop(core::GameAgentBase& agent, std::int32_t popType, std::int32_t param) {
  if (auto& f = Get().triggerPop) f(agent, popType, param);
}

}  // namespace hero
