// The statistics of one fighter of a replayed fight, as the statistics screens
// list the fighters of one camp: heroes (CombatHero) and walls (CombatWall)
// alike. An unset statistic reads 0.
//
//   double total = 0;
//   for (const pbproto::ICombatFighter& f : frame.Heroes) total += f.Damage();
#pragma once

#include <cstdint>

namespace pbproto {

class ICombatFighter {
 public:
  virtual double Damage() const = 0;
  virtual double DamageReceived() const = 0;
  virtual double Healing() const = 0;
  // How many controls the fighter applied.
  virtual std::int32_t ControlTimes() const = 0;

 protected:
  ICombatFighter() = default;
  ICombatFighter(const ICombatFighter&) = default;
  ICombatFighter& operator=(const ICombatFighter&) = default;
  ~ICombatFighter() = default;
};

}  // namespace pbproto
