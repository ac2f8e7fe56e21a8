#include "net/messages/SlgCampExt.h"

#include "net/messages/SlgUnitRules.h"
#include "net/messages/slgcamp.pb.h"

namespace pbproto {

// Each Ext class is a base of its record only, so the downcast names the right object.
const SlgSelfCampInfoNotify& SlgSelfCampInfoNotifyExt::Record() const { return static_cast<const SlgSelfCampInfoNotify&>(*this); }
std::string SlgSelfCampInfoNotifyExt::GetIconRes() const { return GetSlgUnitRules().Parameters().SlgCampSelfIconRes; }
std::int32_t SlgSelfCampInfoNotifyExt::TileIndex() const { return Record().TileIndex(); }

const SlgSelfTempCampInfoNotify& SlgSelfTempCampInfoNotifyExt::Record() const {
  return static_cast<const SlgSelfTempCampInfoNotify&>(*this);
}
std::uint32_t SlgSelfTempCampInfoNotifyExt::BuildEndTime() const { return Record().BuildEndTime(); }
std::int32_t SlgSelfTempCampInfoNotifyExt::TileIndex() const { return Record().TileIndex(); }

}  // namespace pbproto
