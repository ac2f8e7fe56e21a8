// The babel tower's rules for its screens, the babel team screen, the enemy
// line-up dialog, the replay and the world-map entry: floor and button states,
// the shown floors, the tower's last floor of the season, the red dot, the
// computer heroes, ticket purchases and the start of a challenge. Keeps no state.
//
//   std::int32_t state = modes::BabelTowerHelper::GetState(floor, false);  // 0 passed, 1 current, 2 ahead, 3 locked
//   modes::BabelTowerHelper::ClickFight(true);   // may ask about empty seats or buy tickets first
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pbproto {
class HeroInfo;
enum class BabelTowerRequestType : std::int32_t;
}  // namespace pbproto

namespace config {
class BabelTower;
class BabelTowerRobotHero;
}  // namespace config

namespace platform {
class GButton;
}

namespace widget {
class MoneyResItem;
}

namespace modes {

class BabelTowerData;

class BabelTowerHelper {
 public:
  static std::int32_t CurrentAwardId();
  static std::int32_t PreAwardId();
  // The floor is passed.
  static bool IsSuccess(std::int32_t id);
  // The last floor of the player's season, or of the nearest lower season with floors; 0 without any.
  static std::int32_t GetMaxBabel();
  // Every floor is done.
  static bool GetIsMaxFloor();
  // The world-map entry button's page: 6 when every floor is done, else 5.
  static std::int32_t GetEntryBtnState();
  static bool HasFreeChallengeTimes();
  // 0 passed, 1 current, 2 ahead, 3 locked (no row, or its chapter section not cleared). With
  // preState the floor below the current one counts as current.
  static std::int32_t GetState(std::int32_t id, bool preState);
  // The tower screen's main button: 3 all done or locked, 1 a chest to open, 4 a free challenge,
  // 0 a challenge that costs tickets.
  static std::int32_t GetBtnState();
  // The floors the tower screen shows from startId, highest first.
  static std::vector<std::int32_t> GetShowList(std::int32_t startId);
  static bool GetRedPoint();
  // A computer hero's record; `cfg` (may be null) gives the level, else DefaultRotbotLevel.
  static pbproto::HeroInfo GetRobotHeroInfo(const config::BabelTowerRobotHero& data, const config::BabelTower* cfg);
  // The ticket count over its maximum on a currency cell.
  static void SetMoney(widget::MoneyResItem& moneyRes);
  // Buys tickets: after the daily limit and ticket cap checks, through the purchase dialog or,
  // with the confirmation off for the day, at once.
  static void OnClickMoneyAdd();
  // Stores the purchase dialog's "ask again" choice for the day.
  static void OnClickSelectBtn(const platform::GButton& btn);
  // Starts a challenge of the current floor (buying tickets first when none are left).
  static void ClickFight(bool checkEmpty);
  // Either babel team is unsaved, names a hero not owned, or lacks wall skills.
  static bool CheckGroupHaveEmpty();
  static void CallSer(pbproto::BabelTowerRequestType type, std::int32_t id);
  // Starts the replay of a challenge's fights, not awaited.
  static void OpenCombat(const std::vector<std::string>& uidList);

  static BabelTowerData* Data();
};

}  // namespace modes
