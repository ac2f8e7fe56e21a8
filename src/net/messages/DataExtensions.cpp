/*
 * Selects a battle side or an attribute by returning a pointer into the caller's data, without
 * copying; nothing passes to the caller to free.
 */
#include "net/messages/DataExtensions.h"

#include "net/messages/hero.pb.h"
#include "net/messages/mail.pb.h"

namespace pbproto {

const SlgMailCombatLogPlayerInfo* DataExtensions::GetSelfPlayerInfo(const SlgMailCombatLogRoundInfo& info, bool isAttacker) {
  return isAttacker ? info.P1Info.get() : info.P2Info.get();
}

const SlgMailCombatLogPlayerInfo* DataExtensions::GetOpponentPlayerInfo(const SlgMailCombatLogRoundInfo& info, bool isAttacker) {
  return isAttacker ? info.P2Info.get() : info.P1Info.get();
}

const AttributeInfo* DataExtensions::GetAttrByType(const std::vector<AttributeInfo>& attrs, std::int32_t type) {
  for (const AttributeInfo& attr : attrs) {
    // The address is of the vector's own element, so a later reallocation leaves it dangling.
    if (attr.Type == type) return &attr;
  }
  return nullptr;
}

}  // namespace pbproto
