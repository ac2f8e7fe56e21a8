// Soldier totals of a soldier list: of one hero, and of a player's team (the
// sum over its heroes). Sums saturate at the largest 64-bit count.
//
//   std::int64_t total = pbproto::SoldierListExtension::GetTotalSoldierNum(member);
#pragma once

#include <cstdint>

#include "net/messages/SoldierList.h"

namespace pbproto {

struct SoldierListExtension {
  static std::int64_t GetTotalSoldierNum(const ISlgSoldierListHeroInfo& hero);
  static std::int64_t GetTotalSoldierNum(const ISlgSoldierListPlayerInfo& player);
};

}  // namespace pbproto
