// The babel tower as the server pushed it: the current floor (every lower floor
// is passed), today's challenges, the round, the last battle's result and its
// rewards until the replay's result screen takes them. BabelTowerHelper holds the
// tower's rules: floor and button states, the shown floors, the red dot, the
// computer heroes, ticket purchases and the start of a challenge.
//
//   auto& tower = agent.Get<modes::BabelTowerData>();
//   if (modes::BabelTowerHelper::GetBtnState() == 4) modes::BabelTowerHelper::ClickFight(true);
//   auto floors = modes::BabelTowerHelper::GetShowList(tower.BabelTowerID);  // highest first
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"

namespace pbproto {
class BabelTowerNotify;
class BabelTowerBattleResultNotify;
class ItemShowNotify;
class ItemShowInfo;
}  // namespace pbproto

namespace modes {

class BabelTowerData : public core::GameDataNode, public core::IPreloadNode {
 public:
  BabelTowerData();
  ~BabelTowerData() override;

  // The next floor to fight or open.
  std::int32_t BabelTowerID = 0;
  std::int32_t TodayChallengeNum = 0;
  // Stored as pushed; no rule reads it.
  std::int32_t Round = 0;
  bool isWin = false;

  // The floor the tower screen last showed as current: -1 at program start and after each reset.
  static inline std::int32_t screenAwardId = -1;

  void HandleNotify(const pbproto::BabelTowerNotify& msg);
  // Keeps the result and starts the replay of the listed fights.
  void HandleBattleResult(const pbproto::BabelTowerBattleResultNotify& msg);
  // Keeps the rewards of a babel battle (show type ItemShowBabelTower); other pushes are ignored.
  void HandleItemShow(const pbproto::ItemShowNotify& msg);
  // The last battle's rewards, handed out once.
  std::vector<pbproto::ItemShowInfo> TakeRewards();

  void OnReset() override;

 private:
  std::vector<pbproto::ItemShowInfo> _rewards;
};

}  // namespace modes
