#include "net/messages/BuildingInfoExt.h"

#include "net/messages/building.pb.h"

namespace pbproto {

const BuildingInfo& BuildingInfoExt::Self() const { return static_cast<const BuildingInfo&>(*this); }

std::int32_t BuildingInfoExt::GetID() const { return Self().ID; }

// An unset optional Skin reads as 0.
std::int32_t BuildingInfoExt::GetSkin() const { return Self().Skin(); }

}  // namespace pbproto
