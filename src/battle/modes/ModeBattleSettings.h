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
#include "battle/modes/TestHeroLineUp.h"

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
  static std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(BattleSetting& base, core::GameAgent* agent, std::int32_t plan,
                                                               std::int32_t param);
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

// The season's hero test: the season's test heroes instead of the player's.
class BattleHeroTestSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  bool HasAdReward(BattleWorld&) override { return false; }
  // Home, then the season's HeroTestJump (33 without one or for a negative one).
  void OnExit(BattleWorld& world) override;
  std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) override;
  std::vector<std::int32_t> GetExtraSkillList(core::GameAgent* agent, const std::string& heroUid) override;
  const pbproto::HeroInfo* GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) override;

 private:
  TestHeroSeats seats_;
};

class BattleGlacierSetting final : public BattleSetting {
 public:
  pbproto::BattleType GetBattleType() const override;
  void InitData(BattleInitData& initData) override;
  // The season's enemy values, and the wall's level and experience kept from the last glacier fight.
  void InitWorld(BattleWorld& world, const BattleInitData& initData) override;
  std::int32_t GetBaseInitBuildCount(BattleWorld& world) override;
  bool IsChoose2From4(BattleWorld&) override { return true; }
  std::int32_t GetBuildSkillCardsCount(BattleWorld&) override { return 4; }
  bool HasAdReward(BattleWorld&) override { return false; }
  void OnExit(BattleWorld& world) override;
  // The glacier plan's own hero records by ascending Seat; none without the plan or its records.
  std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) override;
  // The SkillIDs of the plan's first artifactSkills entry of that hero, in list order.
  std::vector<std::int32_t> GetExtraSkillList(core::GameAgent* agent, const std::string& heroUid) override;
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

// The grid room's final battle, fought with the grid room's own line-up.
class BattleEvilSetting final : public BattleSetting {
 public:
  static constexpr std::int32_t MiniGameReqPass = 1;
  static constexpr std::int32_t EvilStateBattleExit = 9;

  pbproto::BattleType GetBattleType() const override;
  bool HasAdReward(BattleWorld&) override { return false; }
  // The progress on a win, the way back, the exit event.
  void OnExit(BattleWorld& world) override;
  std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) override;
  const pbproto::HeroInfo* GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) override;
  const pbproto::HeroInfo* GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) override;

  // A win (result > 0) raises the grid room's mini-game level by one.
  void SetGameResult(std::int32_t result);
  // The tutorial game mode reopens the grid room's dialog; otherwise home and jump EvilJumpID.
  void GoExit();
  void Report();
};

// Mini-game 74's hero test: a line-up of test heroes set by its line-up screen.
class MiniGameHeroTestSetting final : public BattleSetting {
 public:
  static constexpr std::int32_t MiniGameId = 74;
  static constexpr std::int32_t MiniGameReqPass = 1;

  pbproto::BattleType GetBattleType() const override;
  bool HasAdReward(BattleWorld&) override { return false; }
  // Home, and on a win the mini-game's level one up.
  void OnExit(BattleWorld& world) override;
  std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) override;
  std::vector<std::int32_t> GetExtraSkillList(core::GameAgent* agent, const std::string& heroUid) override;
  const pbproto::HeroInfo* GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) override;

  // The line-up the mode's screen chose (replaces the one held so far).
  static void SetHeroInfo(std::vector<pbproto::HeroInfo> infos);
  static const std::vector<pbproto::HeroInfo>& GetHeroInfo();
  static pbproto::HeroInfo GetTestHeroInfo(const config::MiniGame74Hero& data);
  // The MiniGame74Hero rows of the group of the level reached + 1; empty (logged)
  // when the MiniGame row 74 or that MiniGame74Level row is missing.
  static std::vector<const config::MiniGame74Hero*> GetHeroGroup();

 private:
  static std::vector<pbproto::HeroInfo>& heroInfos();
  TestHeroSeats seats_;
};

}  // namespace battle
