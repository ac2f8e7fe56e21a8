// The clan boss's snake form: the battle state that makes the world run the
// snake systems instead of the enemy waves, made by the clan boss setting.
//
//   world.clanBossBuildData = std::make_shared<battle::SnakeBuildData>(world, wallX, wallY, info);
#pragma once

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"

namespace battle {

class SnakeBuildData final : public ClanBossBuildData {
 public:
  SnakeBuildData(BattleWorld& world, float wallX, float wallY, const ClanBossInfo& info)
      : world_(&world), wallX_(wallX), wallY_(wallY), info_(info) {}
  bool IsSnakeBuildData() const override { return true; }
  const ClanBossInfo& Info() const { return info_; }
  float WallX() const { return wallX_; }
  float WallY() const { return wallY_; }

 private:
  BattleWorld* world_;
  float wallX_;
  float wallY_;
  ClanBossInfo info_;
};

}  // namespace battle
