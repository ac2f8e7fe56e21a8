// The grid room mode's state and its final battle: the game id and level, the battle's heroes
// (EvilMainHelper), the five-seat line-up whose owned heroes are saved as plan 25
// (EvilGroupOperateData), and the locally built start data of the battle of type 9
// (EvilBattleHelper).
//
//   minigame::EvilGroupOperateData lineUp(*agent);          // the saved plan plus the main test heroes
//   lineUp.DoSeatChange(hero, lineUp.GetEmptySeatID(), true);  // saved at once
//   minigame::EvilMainHelper::SetHeroInfo(Copies(lineUp.GetSortedInfos()));
//   minigame::EvilBattleHelper::EnterEvilMap(levelId).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "modes/lineup/GroupOperateData.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgent;
class GameAgentBase;
}  // namespace core

namespace config {
class EvilHero;
}

namespace battle {
struct BattleInitData;
}

namespace minigame {

class EvilMainHelper {
 public:
  static inline std::int32_t GameId = 0;
  static inline std::int32_t CurLevel = 0;
  // The final battle's heroes in seat order (owned and test heroes).
  static inline std::vector<pbproto::HeroInfo> heroInfos;

  // The sum of the levels of the player's seated heroes; the power level is half of it.
  static std::int32_t GetHeroLevel(core::GameAgentBase& agent);
  static std::int32_t GetPowerLevel(core::GameAgentBase& agent);
  // The EvilHero rows of the group of the stored pass level; none while GameId is 0.
  static std::vector<const config::EvilHero*> GetTestHeroGroup();
  // Owned heroes above the fake star with a Hero row, then the group's test rows but its last,
  // each only when the player owns no hero of its id.
  static std::vector<hero::HeroWrapInfo> GetHeroList(core::GameAgentBase& agent);
  static pbproto::HeroInfo GetTestHeroInfo(const config::EvilHero& row);
  static void SetHeroInfo(std::vector<pbproto::HeroInfo> list);
  static const std::vector<pbproto::HeroInfo>& GetHeroInfo() { return heroInfos; }
  // The seated heroes of a line-up as the battle's records.
  static std::vector<pbproto::HeroInfo> Copies(const std::vector<modes::HeroRef>& seated);
  // Closes the mode's main, line-up and matchmaking screens.
  static void CloseAllDialog();
};

class EvilGroupOperateData final : public modes::TempGroupOperateData {
 public:
  explicit EvilGroupOperateData(core::GameAgentBase& agent);
  // The five seats' uids, "" for an empty seat and for a hero the player does not own.
  std::vector<std::string> GetUIDsNotTest() const;

 protected:
  // Saves plan 25 at once.
  void OnPostSeatChange() override;

 private:
  bool Owns(const std::string& uid) const;
  core::GameAgentBase* agent_;
};

struct EvilBattleHelper {
  // The start data of the battle of the Evil row (none, logged, without the row): the seated
  // heroes with their race bonuses, the wall's HP raised by theirs, their extra skills.
  static std::shared_ptr<battle::BattleInitData> BuildInitData(core::GameAgent* agent, std::int32_t evilID);
  // Loads "Map", stores the start data in BattleData and switches to the battle scene.
  static platform::Task<> EnterEvilMap(std::int32_t evilID);
};

}  // namespace minigame
