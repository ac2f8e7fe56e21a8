/*
 * Supplies the own-camp marker's icon, read from the rules' parameters at each call.
 */
#include "net/messages/SlgCampExt.h"

#include "net/messages/SlgUnitRules.h"
#include "net/messages/slgcamp.pb.h"

namespace pbproto {

std::string SlgSelfCampInfoNotifyExt::GetIconRes() const { return GetSlgUnitRules().Parameters().SlgCampSelfIconRes; }

}  // namespace pbproto
