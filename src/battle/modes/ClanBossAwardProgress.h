// The clan boss battle's award target: the season's next damage threshold, how
// many thresholds this battle has passed and the progress bar towards the
// target. The first target comes from the season total before the battle, later
// ones from this battle's damage alone; each Update moves at most one step.
//
//   battle::ClanBossAwardProgress progress(config::ClanBossAwardTable::Instance(), season, info.totalDamage);
//   progress.Update(world.damage->totalDamage);
//   float bar = progress.GetDamageProgress(world.damage->totalDamage);
#pragma once

#include <cstdint>

#include "config/ClanBossAward.h"
#include "config/ClanBossAwardTable.h"

namespace battle {

class ClanBossAwardProgress {
 public:
  // The season's award steps are `table`'s rows of `season` (in rising Value order); the table
  // object outlives this one, and its rows are not reloaded during a battle.
  ClanBossAwardProgress(const config::ClanBossAwardTable& table, std::int32_t season, double seasonTotalDamage);

  // Advances the target by at most one step for this battle's damage.
  void Update(double damage);

  // The target's Value, 0 without a target.
  double GetTargetDamage() const;
  // (damage − last threshold) / (target − last threshold) clamped to 0..1; 0
  // without a target or for a target Value of 0 or less.
  float GetDamageProgress(double damage) const;
  std::int32_t GetAwardCount() const { return awardCount_; }
  const config::ClanBossAward* GetTargetAward() const { return target_; }
  double GetLastDamage() const { return lastDamage_; }
  std::int32_t GetMaxAwardId() const { return maxAwardId_; }

 private:
  const config::ClanBossAwardTable* table_;
  std::int32_t season_ = 0;
  double seasonTotalDamage_ = 0;
  const config::ClanBossAward* target_ = nullptr;
  std::int32_t maxAwardId_ = 0;
  std::int32_t awardCount_ = 0;
  double lastDamage_ = 0;
};

}  // namespace battle
