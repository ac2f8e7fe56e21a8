// The hand-written half of CampCoachInfo, the record of one march team: the
// change mark that data nodes merge with, and two values computed from the wire
// fields.
//
//   if (coach.IsMaxPower()) ShowFull();
//   std::int64_t perSeat = coach.AverageSoldierLimit();   // SoldierLimit / 5
#pragma once

#include <cstdint>

#include "net/messages/IDirtyInfo.h"

namespace pbproto {

class CampCoachInfo;

class CampCoachInfoExt : public DirtyInfo {
 public:
  // Whether the stamina has reached its limit (Stamina >= StaminaLimit).
  bool IsMaxPower() const;
  // The soldier limit of one of the team's five seats: SoldierLimit / 5,
  // truncated toward zero.
  std::int64_t AverageSoldierLimit() const;

 protected:
  ~CampCoachInfoExt() = default;

 private:
  const CampCoachInfo& Self() const;
};

}  // namespace pbproto
