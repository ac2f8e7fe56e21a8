/*
 * Copies the replaced plan's hero uids; null or another record type leaves oldHeroList unchanged.
 */
#include "net/messages/PlanInfoExt.h"

#include "net/messages/plan.pb.h"

namespace pbproto {

void PlanInfoExt::OnUpdate(const IDirtyInfo* oldInfo) {
  if (const auto* old = dynamic_cast<const PlanInfo*>(oldInfo)) oldHeroList = old->HeroUidList;
}

}  // namespace pbproto
