#include "battle/modes/ClanBossAwardProgress.h"

#include <algorithm>
#include <utility>

namespace battle {

ClanBossAwardProgress::ClanBossAwardProgress(std::vector<const config::ClanBossAward*> steps, double seasonTotalDamage)
    : steps_(std::move(steps)), seasonTotalDamage_(seasonTotalDamage) {
  std::erase(steps_, nullptr);
  maxAwardId_ = steps_.empty() ? 0 : steps_.back()->ID;
  Update(0.0);
}

const config::ClanBossAward* ClanBossAwardProgress::TargetFor(double damage) const {
  for (const config::ClanBossAward* step : steps_) {
    if (step->Value > damage) return step;
  }
  return steps_.empty() ? nullptr : steps_.back();
}

void ClanBossAwardProgress::Update(double damage) {
  if (!target_) {
    target_ = TargetFor(seasonTotalDamage_);
    awardCount_ = 1;
    if (!target_) return;
  }
  if (target_->ID >= maxAwardId_) return;
  if (damage < target_->Value) return;
  const config::ClanBossAward* next = TargetFor(damage);
  if (next == target_) return;
  lastDamage_ = target_->Value;
  target_ = next;
  ++awardCount_;
}

double ClanBossAwardProgress::GetTargetDamage() const { return target_ ? target_->Value : 0.0; }

float ClanBossAwardProgress::GetDamageProgress(double damage) const {
  if (!target_ || target_->Value <= 0) return 0.0f;
  const double span = target_->Value - lastDamage_;
  if (!(span > 0)) return damage >= target_->Value ? 1.0f : 0.0f;
  return static_cast<float>(std::clamp((damage - lastDamage_) / span, 0.0, 1.0));
}

}  // namespace battle
