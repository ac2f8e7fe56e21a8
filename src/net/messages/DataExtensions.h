// Computed values of the world-map battle records: the player's and the
// opponent's side of a fight (P1Info attacks, P2Info defends) and the first
// attribute of a type in an attribute list. Nothing is changed or kept.
//
//   const auto* mine = pbproto::DataExtensions::GetSelfPlayerInfo(round, isAttacker);
//   const auto* hp = pbproto::DataExtensions::GetAttrByType(hero.Attributes, 1);
#pragma once

#include <cstdint>
#include <vector>

namespace pbproto {

class AttributeInfo;
class SlgMailCombatLogPlayerInfo;
class SlgMailCombatLogRoundInfo;

struct DataExtensions {
  // P1Info when isAttacker, else P2Info; null when that side is absent.
  static const SlgMailCombatLogPlayerInfo* GetSelfPlayerInfo(const SlgMailCombatLogRoundInfo& info, bool isAttacker);
  // P2Info when isAttacker, else P1Info; null when that side is absent.
  static const SlgMailCombatLogPlayerInfo* GetOpponentPlayerInfo(const SlgMailCombatLogRoundInfo& info, bool isAttacker);
  // The first element, in list order, whose Type is `type`; null when none is.
  static const AttributeInfo* GetAttrByType(const std::vector<AttributeInfo>& attrs, std::int32_t type);
};

}  // namespace pbproto
