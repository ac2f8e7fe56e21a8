/*
 * Reads the building's id and skin from the generated record through a downcast, valid only for
 * CampInfo objects.
 */
#include "net/messages/CampInfoExt.h"

#include "net/messages/camp.pb.h"

namespace pbproto {

const CampInfo& CampInfoExt::Self() const { return static_cast<const CampInfo&>(*this); }

std::int32_t CampInfoExt::GetID() const { return Self().CampId; }

std::int32_t CampInfoExt::GetSkin() const { return Self().Skin; }

}  // namespace pbproto
