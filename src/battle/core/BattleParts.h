// Small state records of later parts of the battle that the world itself
// reads: the card-offer build state's opening counts, the auto-battle state's
// per-frame flag, and the clan-boss state (a snake battle runs other systems).
// Their owning rules extend them.
//
//   if (world.clanBossBuildData && world.clanBossBuildData->IsSnakeBuildData()) ...
#pragma once

#include <cstdint>

namespace battle {

class SkillBuildDataBase {
 public:
  virtual ~SkillBuildDataBase() = default;
  // The opening card offers, given before the enemies come.
  std::int32_t initBuildCount = 0;
  std::int32_t initChooseBuildCount = 0;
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
