#include "net/messages/CampCoachInfoExt.h"

#include "net/messages/campcoach.pb.h"

namespace pbproto {

const CampCoachInfo& CampCoachInfoExt::Self() const { return static_cast<const CampCoachInfo&>(*this); }

bool CampCoachInfoExt::IsMaxPower() const { return Self().Stamina >= Self().StaminaLimit; }

// C++ division truncates toward zero, as the seat limit needs.
std::int64_t CampCoachInfoExt::AverageSoldierLimit() const { return Self().SoldierLimit / 5; }

}  // namespace pbproto
