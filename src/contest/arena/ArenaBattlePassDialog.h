// The arena's battle pass screen: the countdown to the turn's end, the tip that leads to where
// arena pass points come from, and the content widget ArenaBattlePassComp with one pass's levels
// (its free and paid rewards), progress, levels left to buy and buy button. The pass type is
// chosen once at open (the first turn of the first season has its own); the widget redraws in
// every frame in which the pass records changed.
//
//   ui::UIHelper::OpenDialog<contest::ArenaBattlePassDialog>("ArenaBattlePassDialog").Forget();
//   dialog->RefreshBattlePass(pbproto::BattlePassType::BattlePassArena);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BattlePass.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GProgressBar;
class GTextField;
}  // namespace platform
namespace widget {
class CommonCashBuyBtn;
class TimeFieldCountDown;
}  // namespace widget

namespace contest {

class ArenaData;

class ArenaBattlePassComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArenaBattlePassComp"; }
  void InitComponent() override;
  // Redraws when the pass records changed in this frame.
  void Update() override;

  // The first pass of a type; nothing changes when the type has no pass.
  void Assign(pbproto::BattlePassType type);
  void Show();
  void OnClickBuy();

  platform::GTextField* _curLevel = nullptr;
  platform::GTextField* _nextLevel = nullptr;
  platform::GTextField* _levelNum = nullptr;
  platform::GTextField* _progressNum = nullptr;
  platform::GProgressBar* _proBar = nullptr;
  platform::Controller* _isMax = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  platform::GObject* _buy = nullptr;
  std::vector<config::BattlePass> battlePasses;
  pbproto::BattlePassType type = pbproto::BattlePassType::BattlePassArena;
  std::int32_t id = 0;
};

class ArenaBattlePassDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "ArenaBattlePassDialog";

  std::string BindClassName() const override { return "ArenaBattlePassDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  void RefreshBattlePass(pbproto::BattlePassType type);

  platform::GTextField* _jumpTip = nullptr;
  std::shared_ptr<ArenaBattlePassComp> _battlePassComp;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _closeBtn = nullptr;
  platform::Controller* _tips = nullptr;
  ArenaData* arenaData = nullptr;
};

}  // namespace contest
