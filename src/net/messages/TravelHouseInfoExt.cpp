/*
 * Compares a travel house's old and new level to raise its upgrade mark.
 */
#include "net/messages/TravelHouseInfoExt.h"

#include "net/messages/travel.pb.h"

namespace pbproto {

const TravelHouseInfo& TravelHouseInfoExt::Record() const { return static_cast<const TravelHouseInfo&>(*this); }

void TravelHouseInfoExt::OnUpdate(const IDirtyInfo* oldInfo) {
  // Null or another record type yields null here.
  const auto* old = dynamic_cast<const TravelHouseInfo*>(oldInfo);
  if (old && old->Lv < Record().Lv) IsUpgrade = true;
}

}  // namespace pbproto
