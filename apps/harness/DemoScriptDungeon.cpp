// The tour's daily dungeon detail after its battle: the detail, back over the dungeons' screen,
// shows the level after the one won; its previous button turns back to the level won (a level
// passed stays open to a look) and its next button forward again; its auto-challenge, switched on,
// counts down on the challenge button until the previous button switches it off; switched on again,
// its countdown starts the level's battle by itself.
#include <cstdint>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/dungeon/DailyDungeonDialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace client {

namespace detail_DemoScriptDungeon {
constexpr std::int32_t kDungeonMap = 101;  // the gold mine's level 2 (its DailySection row)
}  // namespace detail_DemoScriptDungeon

platform::Task<bool> DemoScript::TurnDungeonLevels() {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptDungeon::kDungeonMap;
  std::shared_ptr<modes::DailyDungeonDetailDialog> detail;
  const auto shown = [&] {
    detail = Visible<modes::DailyDungeonDetailDialog>("DailyDungeonDetailDialog");
    return detail && detail->_model && detail->_btnPrevious && detail->_btnNext;
  };
  if (!co_await WaitUntil(shown, "the daily dungeon's detail after its battle")) co_return false;
  const std::int32_t shownLevel = detail->_currentLevel;
  if (!Click(detail->_btnPrevious, "the dungeon detail's previous button")) co_return false;
  co_await platform::Yield();
  const std::int32_t previous = detail->_currentLevel;
  const std::size_t awards = detail->_awards.size();
  if (!Click(detail->_btnNext, "the dungeon detail's next button")) co_return false;
  co_await platform::Yield();
  const std::int32_t next = detail->_currentLevel;
  if (previous != shownLevel - 1 || next != shownLevel) {
    core::Log::Error("[Demo] the dungeon detail's level buttons turned from level " + std::to_string(shownLevel) + " to " +
                     std::to_string(previous) + " and " + std::to_string(next));
    co_return false;
  }
  // The auto-challenge switched on: the challenge button counts down to its battle; the previous
  // button, tapped before the count ends, switches it off again.
  if (!Click(detail->_btnAuto, "the dungeon detail's auto-challenge button")) co_return false;
  const auto counting = [&detail] {
    return detail->_data && detail->_data->autoChallenge && detail->_btnChallenge &&
           detail->_btnChallenge->Title().find('(') != std::string::npos;
  };
  if (!co_await WaitUntil(counting, "the dungeon detail's auto-challenge countdown")) co_return false;
  const std::string countdown = detail->_btnChallenge->Title();
  if (!Click(detail->_btnPrevious, "the dungeon detail's previous button during the countdown")) co_return false;
  co_await platform::Yield();
  const bool stopped = detail->_data && !detail->_data->autoChallenge && detail->_btnAuto && !detail->_btnAuto->Selected();
  if (!Click(detail->_btnNext, "the dungeon detail's next button again")) co_return false;
  co_await platform::Yield();
  if (!stopped || detail->_currentLevel != shownLevel) {
    core::Log::Error("[Demo] the dungeon detail's auto-challenge was not switched off by the previous button");
    co_return false;
  }
  // Switched on again and left alone, the countdown ends and starts the level's battle in the
  // automatic mode (no tap starts it); the battle's exit brings the detail back.
  if (!Click(detail->_btnAuto, "the dungeon detail's auto-challenge button again")) co_return false;
  detail.reset();
  const auto countdownStarts = [] { return true; };
  if (!co_await detail_DemoScript::PlayBattle(kDungeonMap, 1, "the daily dungeon's auto-challenge", countdownStarts))
    co_return false;
  if (!co_await WaitUntil(shown, "the daily dungeon's detail after its auto-challenge")) co_return false;
  core::Log::Info("[Demo] reach: daily dungeon's levels turned on its detail: from level " + std::to_string(shownLevel) +
                  " back to " + std::to_string(previous) + " (" + std::to_string(awards) +
                  " awards listed) and forward again; its auto-challenge counted down (\"" + countdown +
                  "\") and was switched off by the previous button, then on again fought the level on map " +
                  std::to_string(kDungeonMap) + " by itself (won)");
  co_return true;
}

}  // namespace client
