// The clan boss battle's award target: the season's next damage threshold, how
// many thresholds this battle has passed and the progress bar towards the
// target. The first target comes from the season total before the battle, later
// ones from this battle's damage alone; each Update moves at most one step.
//
//   battle::ClanBossAwardProgress progress(config::ClanBossAwardTable::Instance().Get(season), info.totalDamage);
//   progress.Update(world.damage->totalDamage);
//   float bar = progress.GetDamageProgress(world.damage->totalDamage);
#pragma once

#include <cstdint>
#include <vector>

#include "config/ClanBossAward.h"

namespace battle {

class ClanBossAwardProgress {
 public:
  // `steps`: the season's award rows in rising Value order (rows outlive this object).
  ClanBossAwardProgress(std::vector<const config::ClanBossAward*> steps, double seasonTotalDamage);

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
  // The first row whose Value is above `damage`, else the last row (null without rows).
  const config::ClanBossAward* TargetFor(double damage) const;

  std::vector<const config::ClanBossAward*> steps_;
  double seasonTotalDamage_ = 0;
  const config::ClanBossAward* target_ = nullptr;
  std::int32_t maxAwardId_ = 0;
  std::int32_t awardCount_ = 0;
  double lastDamage_ = 0;
};

}  // namespace battle
