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
#include <vector>

namespace battle {

class BattleWorld;
class IRandomSource;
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

class AutoBattleData {
 public:
  virtual ~AutoBattleData() = default;
  // Changed this frame; cleared at the end of every frame.
  bool dirty = false;
};

class ClanBossBuildData {
 public:
  virtual ~ClanBossBuildData() = default;
  // The snake mode's state (a SnakeBuildData) runs the snake systems.
  virtual bool IsSnakeBuildData() const { return false; }
};

// The spawn timer of the enemy waves.
struct EnemySpawnEntity {
  float time = 0;
};

}  // namespace battle
