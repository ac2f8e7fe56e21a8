// The championship's qualifier screen: the player's degree (a title reached by qualifier score),
// the progress to the next one, the degree reward to claim, the score rank, today's free and paid
// fights with the next fight's cost, and the countdown to the qualifier's end. Its main button
// starts a qualifier fight that the server computes (one request per click lock); the result
// opens the match screen from ChampData. The degree rows are those of the current season.
//
//   home::DialogByName::Open("ChampBattleDialog").Forget();   // or ChampViewHelper::JumpToBattleDialog()
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/UIDialog.h"

namespace config {
class ChampDegreeReward;
}
namespace platform {
class Controller;
class GButton;
class GComponent;
class GLoader3D;
class GProgressBar;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class IconLoader;
class IdNumItemList;
class MoneyResWidget;
class SystemFuncList;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace contest {

class ChampBattleDialog : public ui::UIDialog {
 public:
  // The tab buttons' layout group (ChampBattleTab).
  static constexpr std::int32_t TabGroupId = 24;

  std::string BindClassName() const override { return "ChampBattleDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Show(); }
  void OnShow() override;
  void OnUpdate() override;

  // Redraws everything from the championship node, the degree rows, the rank and the counters.
  void Show();
  // The fight button: one request per click lock, the line-up notice first when it is incomplete.
  void BattleStart();
  // Claims the first reached, unclaimed degree reward.
  void OnClickGet();
  // The qualifier line-up in the line-up editor.
  void OnSet();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<widget::SystemFuncList> _tabBtns;
  std::shared_ptr<widget::IconLoader> _levelIcon;
  platform::GTextField* _curLevel = nullptr;
  platform::GTextField* _nextLevel = nullptr;
  platform::GTextField* _freeBattleNum = nullptr;
  platform::GTextField* _rankNum = nullptr;
  platform::GTextField* _rewardTip = nullptr;
  platform::GProgressBar* _levelBar = nullptr;
  platform::GButton* _battleBtn = nullptr;
  platform::GButton* _btnGet = nullptr;
  platform::GButton* _serverBtn = nullptr;
  platform::GButton* _help = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnSet;
  platform::GButton* _btnPreview = nullptr;
  std::shared_ptr<widget::IdNumItemList> _rewardList;
  platform::Controller* _state = nullptr;
  platform::Controller* _rewardState = nullptr;
  platform::Controller* _battleMax = nullptr;
  platform::Controller* _rankMax = nullptr;
  platform::Controller* _over = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  platform::GLoader3D* _vfx = nullptr;

  const config::ChampDegreeReward* _champDegree = nullptr;
  const config::ChampDegreeReward* _nextDegree = nullptr;
  std::int32_t _rank = 0;
  std::int64_t _score = 0;
  // Server seconds: the end of the fight button's click lock.
  std::int64_t _cacheTime = 0;

 private:
  void ShowRank();
  void ShowReward();
  void ShowCost();
  // Held while the screen lives: the rank answer's callback is dropped with it.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace contest
