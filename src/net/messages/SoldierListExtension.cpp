/*
 * Adds up soldier counts in two steps, groups into a hero's total and heroes' totals into a
 * team's, and clamps each addition at the 64-bit limits instead of letting it wrap.
 */
#include "net/messages/SoldierListExtension.h"

#include <limits>

namespace pbproto {

namespace detail_SoldierListExtension {

std::int64_t AddCount(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  // Addition overflows only when both operands share a sign, so b's sign alone tells which limit
  // was passed.
  return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace detail_SoldierListExtension

std::int64_t SoldierListExtension::GetTotalSoldierNum(const ISlgSoldierListHeroInfo& hero) {
  std::int64_t total = 0;
  for (const ISlgSoldierListSoldierInfo& group : hero.GetSoldiers()) {
    total = detail_SoldierListExtension::AddCount(total, group.Num());
  }
  return total;
}

std::int64_t SoldierListExtension::GetTotalSoldierNum(const ISlgSoldierListPlayerInfo& player) {
  std::int64_t total = 0;
  for (const ISlgSoldierListHeroInfo& hero : player.GetHeroes()) {
    total = detail_SoldierListExtension::AddCount(total, GetTotalSoldierNum(hero));
  }
  return total;
}

}  // namespace pbproto
