// The heroes standing on the wall: creation from the start data (their place,
// attributes, start buffs and skills, model) and the per-hero queries of the
// battle screens and graph tasks. Lookups never answer nothing: they give a
// dummy hero (heroId 0) that callers test.
//
//   battle::HeroHelper::CreateHero(world, 0, info, info.attribute);
//   battle::HeroHelper::InitHeroSkills(world, info.heroId, world.map.skillList);
//   int level = battle::HeroHelper::GetHeroLevel(world, heroId);   // in-battle level
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/HeroEntity.h"
#include "battle/result/GameOverDamageData.h"
#include "core/RefStructList.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct BattleHeroInfo;

class HeroHelper {
 public:
  // Opens the hero growth screen on the player's hero with that uid, started without waiting.
  // The screen lives above the battle: it comes through jumpToHeroUpgradeDialog, filled at
  // start-up (nothing happens while it is empty).
  static void JumpToHeroUpgradeDialog(const std::string& uid);
  static std::function<void(const std::string& uid)> jumpToHeroUpgradeDialog;

  // At battlePos[index] (the origin when the style has no such place).
  static void CreateHero(BattleWorld& world, std::int32_t index, const BattleHeroInfo& initInfo,
                         const std::shared_ptr<Attribute>& attribute);
  static void CreateHero(BattleWorld& world, std::int32_t index, const BattleHeroInfo& initInfo,
                         const std::shared_ptr<Attribute>& attribute, platform::Vector3 pos);
  static void InitHeroBuffs(BattleWorld& world, Actor& actor, const std::vector<std::int32_t>& buffIds);
  static void InitHeroSkills(BattleWorld& world, std::int32_t heroID, const std::vector<std::int32_t>* extraList);

  static HeroEntity& GetHero(core::RefStructList<HeroEntity>* list, std::int32_t heroId);
  static HeroEntity& GetHeroEntityByID(BattleWorld& world, std::int32_t heroID);
  static platform::Vector2 GetHeroPos(const BattleWorld& world, std::int32_t seat);
  static platform::Vector2 GetHeroPosByID(BattleWorld& world, std::int32_t heroID);
  // The in-battle level (skill cards taken for the hero); 0 when not on the wall.
  static std::int32_t GetHeroLevel(BattleWorld& world, std::int32_t heroId);
  static std::int64_t GetHeroForce(BattleWorld& world, std::int32_t heroId);
  static std::int32_t GetHeroSkinID(BattleWorld& world, std::int32_t heroID);
  static std::string GetHeroSkinCardIcon(BattleWorld& world, std::int32_t heroID);
  // Damage dealt to enemies per hero and per wall skill, highest first (ties keep their order).
  static std::vector<GameOverDamageEntry> GetGameOverDamage(BattleWorld& world);

 private:
  static HeroEntity _dummyHero;
};

}  // namespace battle
