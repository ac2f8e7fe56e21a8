// The team adventure's exploration screen, open inside the day's exploration windows: the
// player's layer and its task, strength with its regeneration and the step cost, the current
// event in the event cell, the player's HP and lives in the third layer, and the ways to
// explore, attack or claim, mark, skip, use strength items (by hand or automatically), and to
// the handbook, the regional map, the turret bonus and the pop-up gift.
//
//   ui::UIHelper::OpenDialog<activity::BambooSwordExploreDialog>("BambooSwordExploreDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "activity/adventure/team/BambooSwordDialogBase.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"

namespace platform {
class Controller;
class Transition;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class BambooSwordEventItem;
class BambooSwordAiXinItem;
class BambooSwordGiftPackItem;

class BambooSwordExploreDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordExploreDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;

  void OnClickExplore();
  void OnClickOpt();
  void OnClickMark();
  void OnClickSkip();
  void Skip();
  void OnOneQuickChanged();
  void OpenItemUse();
  void RefreshItem();
  void RefreshEvent();
  void UpdateArea();
  void UpdateMyInfo();
  void UpdateStrength();
  void RefreshRedDots();
  // The strength items needed for the next step: (item id, count).
  std::pair<std::int32_t, std::int32_t> ItemsNeeded() const;
  // Uses strength items automatically when switched on (then continues with 1 explore or
  // 2 skip once the strength arrives); otherwise the item use dialog.
  void AutoUseItem(std::int32_t continuation);
  void ResetInput();

  platform::GComponent* _widget = nullptr;
  BambooSwordEventItem* _comEvent = nullptr;
  platform::GTextField* _txtArea = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _txtRate = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnRecord;
  std::shared_ptr<widget::ButtonWithRedDot> _btnExplore;
  platform::GButton* _btnBuff = nullptr;
  platform::GTextField* _txtCost = nullptr;
  platform::GComponent* _itemShow = nullptr;
  platform::GTextField* _showCount = nullptr;
  platform::Controller* _cost = nullptr;
  platform::GLoader* _areaIcon = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _zone = nullptr;
  platform::Controller* _showTime = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _countDown;
  platform::Transition* _explore = nullptr;
  platform::Transition* _show = nullptr;
  platform::Controller* _pack = nullptr;
  std::shared_ptr<BambooSwordGiftPackItem> _btnGift;
  platform::Controller* _redDot = nullptr;
  platform::GButton* _oneQuick = nullptr;
  platform::GLoader3D* _hit = nullptr;
  platform::GLoader3D* _eventShow = nullptr;
  platform::GLoader3D* _layerChange = nullptr;
  platform::Controller* blood = nullptr;
  platform::GProgressBar* myHpBar = nullptr;
  platform::GTextField* myTxtHp = nullptr;
  BambooSwordAiXinItem* _axitem1 = nullptr;
  BambooSwordAiXinItem* _axitem2 = nullptr;
  BambooSwordAiXinItem* _axitem3 = nullptr;

  std::int32_t _areaId = 0;
  bool _hasEvent = false;
  std::int32_t _autoUseType = 0;
  // Whether this screen holds the input block (it lifts only its own).
  bool _inputBlocked = false;
  // Times the effects were replayed (hidden and shown again).
  int hitEffects = 0;
  int eventShowEffects = 0;
  int layerChangeEffects = 0;

 private:
  void StartResetTimer();
  void BlockInput(bool block);
  void ContinueAfterItems();
  // Identifies the running 2-second timer (a newer one or the closing cancels it).
  int _timer = 0;
};

}  // namespace activity
