// The notice of a rise in the season pass level: the new level, the rewards claimable now, what
// the paid line holds (or would bring when bought), and a button to the season pass screen.
// Opened by ActivityTemplateHelper::ShowSeasonBattlePass with the boxed season id; it computes
// everything once at open.
//
//   ui::UIHelper::OpenDialog<activity::BattlePassUpgradeDialog>(std::any(seasonId), false).Forget();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityBattlePass;
}

namespace platform {
class GButton;
class GComponent;
class GList;
class GTextField;
class Controller;
}  // namespace platform

namespace activity {

class BattlePassUpgradeDialog : public ui::UIDialog {
 public:
  // The reward state of a level row on the free (isRight false) or paid line, by the passes'
  // shared rule (commerce::BattlePassHelper::GetRewardState over the player's pass records).
  static std::int32_t RewardState(const config::ActivityBattlePass& row, bool isRight);

  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void OnClickMask() override { Close(); }
  void OnOpen() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BattlePassUpgradeDialog"; }

  void InitData();
  void InitItemWarp();
  void ShowItem();
  void ShowList();
  void ShowState();
  void ShowTitle();
  void ClickGo();
  // The season's pass rows, looked up from the season id on every use: a reload replaces the
  // season's nested table, so no pointer to its rows is kept.
  const std::vector<config::ActivityBattlePass>* SeasonPassRows() const;

  platform::GComponent* _widget = nullptr;
  platform::GList* _awardList = nullptr;
  platform::GList* _getList = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _sTitle = nullptr;
  platform::GButton* _goBtn = nullptr;

  std::vector<item::ItemWrapInfo> _data;
  std::vector<item::ItemWrapInfo> _getData;
  std::int32_t _seasonId = 0;
  std::int32_t _battlePassId = 0;
  std::int32_t _level = 0;
  // The paid line is bought (commerce::BattlePassHelper::IsUnlockRight of the pass).
  bool _unlocked = false;
};

}  // namespace activity
