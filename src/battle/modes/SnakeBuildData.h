// The clan boss's snake form: the battle state that makes the world run the
// snake systems instead of the enemy waves, made by the clan boss setting.
//
//   world.clanBossBuildData = std::make_shared<battle::SnakeBuildData>(world, wallX, wallY, info);
#pragma once

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/StateDigest.h"
#include "battle/modes/SnakePath.h"

namespace battle {

class SnakeBuildData final : public ClanBossBuildData {
 public:
  SnakeBuildData(BattleWorld& world, float wallX, float wallY, const ClanBossInfo& info)
      : ClanBossBuildData(world, info), world_(&world), wallX_(wallX), wallY_(wallY), path_(MakePath(world, wallY)) {}
  bool IsSnakeBuildData() const override { return true; }
  float WallX() const { return wallX_; }
  float WallY() const { return wallY_; }
  // The chain's path and the head's path time on it.
  SnakePath& Path() { return path_; }
  const SnakePath& Path() const { return path_; }
  bool IsAngry() const { return path_.IsAngry(world_->time); }

  // A knock-back that could not be spread over time (SnakePushTime 0 or less),
  // in world units along the path: the move system steps back by it on its
  // next fixed step.
  float pendingStepBack = 0.0f;

  void Digest(StateDigest& d) const override {
    ClanBossBuildData::Digest(d);
    d.Add(path_.currentTime).Add(pendingStepBack);
  }

 private:
  static SnakePath MakePath(const BattleWorld& world, float wallY) {
    const SnakeMapSettings settings = SnakeMapSettings::Read(world.map.mapParameter.get());
    SnakePath path(world.map.mapSize.x, world.map.mapSize.y, wallY, settings.totalTime);
    path.angerTime = settings.angerTime;
    path.angerDistancePct = settings.angerDistancePct;
    return path;
  }

  BattleWorld* world_;
  float wallX_;
  float wallY_;
  SnakePath path_;
};

}  // namespace battle
