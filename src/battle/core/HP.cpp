/*
 * Works a loss through the shields in list order before it reaches val, and clears or digests the
 * record.
 */
#include "battle/core/HP.h"

#include "battle/core/StateDigest.h"

namespace battle {

void HP::ApplyChangeThroughShields() {
  for (Shield& shield : shields) {
    if (change >= 0) break;
    if (shield.Has(ShieldFlag::Remove)) continue;
    // Shields of 20 and 30 with change -35: the first ends at -15 and is flagged Remove, the
    // second ends at 15, val stays.
    const double v = shield.value + change;
    shield.value = v;
    if (v < 0) {
      shield.flag |= static_cast<std::int32_t>(ShieldFlag::Remove);
      change = v;
    } else {
      change = 0;
    }
  }
  val += change;
  change = 0;
  if (val > max) val = max;
}

void HP::Reset() {
  shields.clear();
  killed = false;
  postShield = Shield();
  val = 0;
  max = 0;
}

void HP::Digest(StateDigest& digest) const {
  digest.Add(val).Add(max).Add(killed).Add(change);
  digest.Add(static_cast<std::uint64_t>(shields.size()));
  for (const Shield& s : shields) digest.Add(s.id).Add(s.value).Add(s.max).Add(s.flag);
  digest.Add(postShield.id).Add(postShield.value).Add(postShield.max).Add(postShield.flag);
}

}  // namespace battle
