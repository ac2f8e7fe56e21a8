/*
 * Holds the default behaviour of battle settings and the two process-wide objects behind it: the
 * installed BattleSettingServices and the registry of settings by battle type. The defaults answer
 * from the hero list of the current services or pass the request on to them. GetSetting fills the
 * registry on first use and adds a DefBattleSetting for a type that has none.
 */
#include "battle/modes/BattleSetting.h"

#include <algorithm>

#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSettingServices.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"

namespace battle {

namespace detail_BattleSetting {
// SystemUnlockID.Main: the home screen's main tab.
constexpr std::int32_t kSystemUnlockMain = 28;

// Created on first use, so a call made during static initialisation already finds the neutral
// services.
std::shared_ptr<BattleSettingServices>& InstalledServices() {
  static std::shared_ptr<BattleSettingServices> services = std::make_shared<BattleSettingServices>();
  return services;
}
}  // namespace detail_BattleSetting

BattleSettingServices& BattleSettingServices::Current() { return *detail_BattleSetting::InstalledServices(); }

void BattleSettingServices::Install(std::shared_ptr<BattleSettingServices> services) {
  // The pointer is never left null, because Current dereferences it unchecked.
  detail_BattleSetting::InstalledServices() = services ? std::move(services) : std::make_shared<BattleSettingServices>();
}

const pbproto::HeroInfo* BattleSettingServices::GetHeroInfo(core::GameAgent* agent, const std::string& uid) {
  // Goes through the virtual GetHeroList, so a subclass that supplies just the list gets this
  // lookup as well.
  for (const pbproto::HeroInfo* hero : GetHeroList(agent)) {
    if (hero && hero->HeroUid == uid) return hero;
  }
  return nullptr;
}

std::int32_t BattleSetting::GetBaseInitBuildCount(BattleWorld& world) { return world.map.initBuildCount; }

void BattleSetting::OnExit(BattleWorld& world) {
  BattleSettingServices& services = BattleSettingServices::Current();
  // The tab is chosen before the switch starts, as EnterHomeScene does not wait for the scene.
  services.SetHomeTab(detail_BattleSetting::kSystemUnlockMain);
  services.EnterHomeScene();
}

std::vector<const pbproto::HeroInfo*> BattleSetting::GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) {
  std::vector<const pbproto::HeroInfo*> seated;
  for (const pbproto::HeroInfo* hero : BattleSettingServices::Current().GetHeroList(agent)) {
    if (hero && hero->Seat != 0) seated.push_back(hero);
  }
  // Seats 3, 0, 1 give the heroes in 1 and 3; heroes sharing a seat keep their list order.
  std::stable_sort(seated.begin(), seated.end(),
                   [](const pbproto::HeroInfo* a, const pbproto::HeroInfo* b) { return a->Seat < b->Seat; });
  return seated;
}

std::vector<std::int32_t> BattleSetting::GetExtraSkillList(core::GameAgent* agent, const std::string& heroUid) {
  return BattleSettingServices::Current().GetArtifactSkill(agent, heroUid);
}

const pbproto::HeroInfo* BattleSetting::GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) {
  for (const pbproto::HeroInfo* hero : BattleSettingServices::Current().GetHeroList(agent)) {
    if (hero && hero->Seat > 0 && hero->HeroID == heroId) return hero;
  }
  return nullptr;
}

// Pass 1 or more: 0 would match the first hero without a seat.
const pbproto::HeroInfo* BattleSetting::GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) {
  for (const pbproto::HeroInfo* hero : BattleSettingServices::Current().GetHeroList(agent)) {
    if (hero && hero->Seat == seatID) return hero;
  }
  return nullptr;
}

void BattleSetting::SendReqSeat(const pbproto::HeroInfo& info, std::int32_t targetSeatID,
                                const std::vector<std::string>& heroUIDs) {
  pbproto::HeroSeatSetRequest request;
  request.heroUid = info.HeroUid;
  request.targetSeat = targetSeatID;
  request.seatSetType = pbproto::HeroSeatSetType::HeroSeatSetOnlyChangeSeat;
  BattleSettingServices::Current().SendHeroRequest(request);
}

// Returns the pointer by reference so that InitLookUp can set it.
std::map<std::int32_t, std::unique_ptr<BattleSetting>>*& BattleSetting::Lookup() {
  // Absent until the first GetSetting; then kept for the life of the process.
  static std::map<std::int32_t, std::unique_ptr<BattleSetting>>* lookup = nullptr;
  return lookup;
}

void BattleSetting::InitLookUp() {
  auto*& lookup = Lookup();
  if (lookup) return;
  static std::map<std::int32_t, std::unique_ptr<BattleSetting>> storage;
  std::vector<std::unique_ptr<BattleSetting>> settings;
  // Registration must not call GetSetting: `lookup` is still null here, so it would start
  // registration again.
  RegisterBattleSettings(settings);
  for (auto& setting : settings) {
    if (!setting) continue;
    const auto type = static_cast<std::int32_t>(setting->GetBattleType());
    // A later class of the same type replaces the earlier one.
    storage[type] = std::move(setting);
  }
  lookup = &storage;
}

BattleSetting& BattleSetting::GetSetting(pbproto::BattleType type) {
  InitLookUp();
  auto& lookup = *Lookup();
  // An unknown type gets an empty slot here, filled on the next line with a setting that reports
  // that same type. Later calls return the same object, and adding other types does not move it.
  auto& slot = lookup[static_cast<std::int32_t>(type)];
  if (!slot) slot = std::make_unique<DefBattleSetting>(type);
  return *slot;
}

}  // namespace battle
