// The battle settings of the game modes, one class per battle type: their
// card offers, advert reward, auto-challenge, line-up and the way back to the
// mode's screen. Stateless apart from MiniGameHeroTestSetting's hero list;
// what they change belongs to the modes (reached through BattleSettingServices).
//
//   battle::BattleSetting& s = battle::BattleSetting::GetSetting(pbproto::BattleType::BattleTrial);
//   int cards = s.GetBuildSkillCardsCount(world);   // 4 during the opening offers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/modes/BattleSetting.h"
#include "battle/modes/BattleSettingServices.h"

namespace battle {

// Line-up plan ids of the saved plans the modes fight with.
enum class PlanDefine : std::int32_t {
  PlanDefineTrial = 1,
  PlanDefineGlacier = 2,
  PlanDefineTempleFire = 19,
  PlanDefineTempleWater = 20,
  PlanDefineTempleWood = 21,
  PlanDefineTempleLight = 22,
  PlanDefineTempleDark = 23,
  PlanDefineClanBoss = 24,
};

// The seated heroes, one seat and one hero of a saved plan (the player's
// seated heroes when the plan has no heroes).
struct PlanLineUp {
  static std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(BattleSetting& base, core::GameAgent* agent,
                                                               std::int32_t plan, std::int32_t param);
  static const pbproto::HeroInfo* GetSeatedHero(core::GameAgent* agent, std::int32_t plan, std::int32_t heroId);
  static const pbproto::HeroInfo* GetHeroBySeatID(core::GameAgent* agent, std::int32_t plan, std::int32_t seatID);
};

class BattleSectionSetting : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  void InitWorld(BattleWorld& world, const BattleInitData& initData) override;
  bool HasAdReward(BattleWorld&) override { return true; }
  void OnExit(BattleWorld& world) override;
  bool IsAutoNext(BattleWorld& world) override;
  void InterruptAutoNext(BattleWorld& world) override;
};

class BattleHardSectionSetting final : public BattleSectionSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
};

class BattleTrialSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  void InitWorld(BattleWorld& world, const BattleInitData& initData) override;
  std::int32_t GetBaseInitBuildCount(BattleWorld& world) override;
  std::int32_t GetInitBuildCountAdd(BattleWorld& world) override;
  bool IsChoose2From4(BattleWorld& world) override { return world_IsInitBuild(world); }
  bool IsUIShowExtraBuildCount(BattleWorld&) override { return true; }
  std::int32_t GetBuildSkillCardsCount(BattleWorld& world) override { return world_IsInitBuild(world) ? 4 : 3; }
  bool HasAdReward(BattleWorld&) override { return true; }
  void OnExit(BattleWorld& world) override;
  bool IsAutoNext(BattleWorld& world) override;
  void InterruptAutoNext(BattleWorld& world) override;
  std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) override;
  const pbproto::HeroInfo* GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) override;
  const pbproto::HeroInfo* GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) override;

 private:
  static bool world_IsInitBuild(BattleWorld& world);
};

// The clan boss (its snake form among them).
class BattleSnakeSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  // Builds the clan boss state of the season; a season without its row ends
  // the start with a tip and leaves the world without one.
  void InitWorld(BattleWorld& world, const BattleInitData& initData) override;
  bool IsChoose2From4(BattleWorld&) override { return true; }
  std::int32_t GetBuildSkillCardsCount(BattleWorld&) override { return 4; }
  bool HasAdReward(BattleWorld&) override { return false; }
  void OnExit(BattleWorld& world) override;
  std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) override;
  const pbproto::HeroInfo* GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) override;
  const pbproto::HeroInfo* GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) override;
};

class BattleDailySectionSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  void InitWorld(BattleWorld& world, const BattleInitData& initData) override;
  std::int32_t GetBaseInitBuildCount(BattleWorld& world) override;
  bool IsChoose2From4(BattleWorld& world) override;
  std::int32_t GetBuildSkillCardsCount(BattleWorld& world) override;
  bool HasAdReward(BattleWorld&) override { return false; }
  void OnExit(BattleWorld& world) override;
  bool IsAutoNext(BattleWorld& world) override;
};

class BattleHeroTestSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  bool HasAdReward(BattleWorld&) override { return false; }
  void OnExit(BattleWorld& world) override;
};

class BattleGlacierSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  void InitData(BattleInitData& initData) override;
  std::int32_t GetBaseInitBuildCount(BattleWorld& world) override;
  bool IsChoose2From4(BattleWorld&) override { return true; }
  std::int32_t GetBuildSkillCardsCount(BattleWorld&) override { return 4; }
  bool HasAdReward(BattleWorld&) override { return false; }
  void OnExit(BattleWorld& world) override;
  std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) override;
  const pbproto::HeroInfo* GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) override;
  const pbproto::HeroInfo* GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) override;
};

class BattleTempleSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  std::int32_t GetBaseInitBuildCount(BattleWorld& world) override;
  std::int32_t GetInitBuildCountAdd(BattleWorld& world) override;
  bool IsChoose2From4(BattleWorld& world) override;
  bool IsUIShowExtraBuildCount(BattleWorld&) override { return true; }
  std::int32_t GetBuildSkillCardsCount(BattleWorld& world) override;
  bool HasAdReward(BattleWorld&) override { return false; }
  void OnExit(BattleWorld& world) override;
  // The plan of the temple's race; a race outside 1 to 5 gives an empty list (logged).
  std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) override;

  // The plan of a race (1 to 5), or none.
  static std::optional<std::int32_t> GetGroupType(std::int32_t race);
};

class BattleEvilSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  bool HasAdReward(BattleWorld&) override { return false; }
  void OnExit(BattleWorld& world) override;
};

class MiniGameHeroTestSetting final : public BattleSetting {
 public:
  static constexpr std::int32_t MiniGameId = 74;
  pbproto::BattleType GetBattleType() const override;
  bool HasAdReward(BattleWorld&) override { return false; }
  void OnExit(BattleWorld& world) override;
};

}  // namespace battle
