// Small state records of later parts of the battle that the world itself
// reads: the card-offer build state's opening counts, the auto-battle state's
// per-frame flag, and the clan-boss state (a snake battle runs other systems).
// Their owning rules extend them.
//
//   if (world.clanBossBuildData && world.clanBossBuildData->IsSnakeBuildData()) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace config {
class ClanBossAward;
}

namespace battle {

class BattleWorld;
class IRandomSource;
class ClanBossAwardProgress;
class StateDigest;
struct ClanBossInfo;
struct SkillCard;

// Which hero may take which skill card (the card rules' SkillBuildData
// derives from it); this base has no slots and changes nothing.
class SkillBuildDataBase {
 public:
  virtual ~SkillBuildDataBase() = default;
  // The opening card offers, given before the enemies come.
  std::int32_t initBuildCount = 0;
  std::int32_t initChooseBuildCount = 0;
  // The SkillBuild row ids this battle allows; none: every row.
  std::optional<std::vector<std::int32_t>> intputIDs;
  // The world's general generator (card offers are not seeded by the battle).
  std::shared_ptr<IRandomSource> random;
  BattleWorld* world = nullptr;
  // Skill ids that a replacement card made obsolete.
  std::vector<std::int32_t> obsoletes;

  virtual bool CheckSlotFull(std::int32_t) { return false; }
  virtual std::int32_t GetSlotID(std::int32_t) { return 0; }
  virtual std::int32_t GetSlotIndex(std::int32_t) { return -1; }
  virtual std::int32_t GetSlotCount() { return 0; }
  virtual std::int32_t GetSkillSlotIndex(std::int32_t) { return -1; }
  virtual std::int32_t GetSkillLevel(std::int32_t, std::int32_t) { return 0; }
  virtual std::int32_t GetSlotUpCount(std::int32_t) { return 0; }
  virtual bool CheckCondition(std::int32_t, std::int32_t, std::int32_t) { return false; }
  virtual void ApplyCard(BattleWorld&, const SkillCard&) {}
  // Cards of the world's cacheCards for that hero and skill (defined with the card rules).
  std::int32_t GetCacheLevel(std::int32_t heroID, std::int32_t skillID) const;
};

class BattleWorld;

enum class AutoBattleSelectMode : std::int32_t { Default = 0, Power = 1 };

// Auto battle: the process-wide switch, the player's stored choices and the
// card panels' timer (the rules are in modes/AutoBattleData.cpp).
class AutoBattleData {
 public:
  static inline bool IsOn = false;
  static constexpr AutoBattleSelectMode SelectModeLookUp[2] = {AutoBattleSelectMode::Default, AutoBattleSelectMode::Power};
  static constexpr std::int32_t DefaultSecondsIndex = 1;

  // Without a world: the state of a battle built without the modes (nothing stored or tracked).
  AutoBattleData() = default;
  // Loads the stored choices.
  explicit AutoBattleData(BattleWorld& world);
  virtual ~AutoBattleData() = default;
  // Checks the unlock and reports the state the battle starts with (called by
  // world set-up once the battle's uid, type and map are known).
  void Start();

  void Load();
  void CheckUnlock();
  bool IsUnlock(bool showTip);
  void TurnOn(AutoBattleSelectMode mode, std::int32_t seconds);
  void TurnOn() { TurnOn(selectMode, secondIndex); }
  void TurnOff(bool showTip);
  void Revert();
  void Timing();
  void Save();
  double GetSeconds() const;
  bool IsTimeOut() const;
  std::int32_t GetRemainTime() const;
  bool IsFirstShow() const;
  void SaveFirstShow();
  void ClearDirty() { dirty = false; }
  void TrackEvent(bool isOn);
  BattleWorld* World() const { return _world; }

  AutoBattleSelectMode selectMode = AutoBattleSelectMode::Default;
  std::int32_t secondIndex = DefaultSecondsIndex;
  // The state changed: the panels redraw their auto-battle parts and clear it.
  bool dirty = false;

 private:
  double Now() const;

  BattleWorld* _world = nullptr;
  double _time = 0;
};

// A clan boss battle's state: the season's award target this battle heads for
// (the HUD's damage figures and progress bar) and the take-all-cards counter.
// The rules are in modes/ClanBossBuildData.cpp; the snake form derives from it.
class ClanBossBuildData {
 public:
  // Without a world: no season, no target (a battle built without the modes).
  ClanBossBuildData();
  // Reads the season's award rows and takes the first target.
  ClanBossBuildData(BattleWorld& world, const ClanBossInfo& info);
  virtual ~ClanBossBuildData();
  // The snake mode's state (a SnakeBuildData) runs the snake systems.
  virtual bool IsSnakeBuildData() const { return false; }

  // Advances the target by at most one step (the HUD calls it on each refresh).
  void UpdateTargetAward();
  // The damage dealt in this battle.
  double GetDamage() const;
  // The target's Value, 0 without a target.
  double GetTargetDamage() const;
  // 0..1 towards the target from the last threshold passed.
  float GetDamageProgress() const;
  std::int32_t GetAwardCount() const;
  // The award row aimed for, or none.
  const config::ClanBossAward* GetTargetAward() const;
  // The Name of the season's ClanBossSeason row; none when the row is missing.
  std::optional<std::string> GetBossName() const;
  // The card panel's take-all button.
  void AddClanBossRougeUseTime() { ++_clanBossRougeUseTimes; }
  std::int32_t GetClanBossRougeUseTimes() const { return _clanBossRougeUseTimes; }
  const ClanBossInfo& Info() const { return *info_; }
  BattleWorld* World() const { return world_; }
  // Feeds the target and counters into the world's state digest.
  virtual void Digest(StateDigest& digest) const;

 private:
  BattleWorld* world_ = nullptr;
  std::unique_ptr<ClanBossInfo> info_;
  std::unique_ptr<ClanBossAwardProgress> progress_;
  std::int32_t _clanBossRougeUseTimes = 0;
};

// The spawn timer of the enemy waves.
struct EnemySpawnEntity {
  float time = 0;
};

}  // namespace battle
