// Splits the damage one side of a world-map fight took into the turns the
// combat show plays, the same on every client: the split's random factors are
// drawn from a generator seeded with the fight's creation time.
//
//   std::vector<worldmap::SlgCombatTurnDamageInfo> turns;
//   worldmap::SlgCombatUtil::CreateTurnList(turns, show.Defender, 3, show.CreateTime, 0.5, false);
#pragma once

#include <cstdint>
#include <vector>

namespace pbproto {
class SlgCombatTinyShowPlayerInfo;
}

namespace worldmap {

struct SlgCombatTurnDamageInfo {
  SlgCombatTurnDamageInfo(std::int64_t curDmgSum, std::int64_t dmg, double curHpPercent, double showTime, std::int32_t turn)
      : CurDmgSum(curDmgSum), Dmg(dmg), CurHpPercent(curHpPercent), ShowTime(showTime), Turn(turn) {}
  std::int64_t CurDmgSum;  // damage up to and including this turn
  std::int64_t Dmg;
  double CurHpPercent;  // the defender's remaining fraction after this turn
  double ShowTime;
  std::int32_t Turn;  // 1-based
};

class SlgCombatUtil {
 public:
  // With HpBefore 0 every fraction is 0.
  static void CreateTurnList(std::vector<SlgCombatTurnDamageInfo>& list, const pbproto::SlgCombatTinyShowPlayerInfo& data,
                             std::int32_t turnAmount, std::uint32_t createTime, double perTimeDt, bool isAtk);
};

}  // namespace worldmap
