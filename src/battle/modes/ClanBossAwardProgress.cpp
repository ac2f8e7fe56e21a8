/*
 * Tracks which damage threshold a clan boss battle is heading for. The constructor picks the first
 * target from the season total by calling Update, and later Update calls compare the battle's own
 * damage with the current target. The getters read the stored target and do not advance it, so
 * Update has to run first when the damage has changed.
 */
#include "battle/modes/ClanBossAwardProgress.h"

#include <algorithm>

namespace battle {

ClanBossAwardProgress::ClanBossAwardProgress(const config::ClanBossAwardTable& table, std::int32_t season,
                                             double seasonTotalDamage)
    : table_(&table), season_(season), seasonTotalDamage_(seasonTotalDamage) {
  const config::ClanBossAward* last = table_->GetMaxAward(season_);
  maxAwardId_ = last ? last->ID : 0;
  Update(0.0);
}

void ClanBossAwardProgress::Update(double damage) {
  if (!target_) {
    target_ = table_->GetTargetAwardByDamage(season_, seasonTotalDamage_);
    awardCount_ = 1;
    if (!target_) return;
  }
  // On the last row the target stays put however high the damage goes.
  if (target_->ID >= maxAwardId_) return;
  if (damage < target_->Value) return;
  const config::ClanBossAward* next = table_->GetTargetAwardByDamage(season_, damage);
  if (next == target_) return;
  lastDamage_ = target_->Value;
  target_ = next;
  ++awardCount_;
}

double ClanBossAwardProgress::GetTargetDamage() const { return target_ ? target_->Value : 0.0; }

float ClanBossAwardProgress::GetDamageProgress(double damage) const {
  if (!target_ || target_->Value <= 0) return 0.0f;
  const double span = target_->Value - lastDamage_;
  // Without a positive span the division below has no meaning, so the bar is simply full or empty.
  if (!(span > 0)) return damage >= target_->Value ? 1.0f : 0.0f;
  return static_cast<float>(std::clamp((damage - lastDamage_) / span, 0.0, 1.0));
}

}  // namespace battle
