// The trade activity's hub: the voyage progress, the goods to load or on board with their sale
// price, the forecast rate range of the next map, the captain's remark, the pay award, and the
// buttons that depart, sail on, open the map, sell, open the quests and claim the pay award.
// Every outcome is the server's: the screen sends the voyage requests and redraws from TradeData.
// TradeQuestDialog is the activity's quest page with a back button.
//
//   ui::UIHelper::OpenDialog<activity::TradeMainDialog>("TradeMainDialog",
//   ui::UIDialog::Args(activity::ActParam(100100))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "activity/ActParam.h"
#include "activity/QuestTemplate.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace hero {
class HeroSkinLoader;
}
namespace platform {
class Controller;
}
namespace widget {
class MoneyResItem;
}

namespace activity {

class BtnItem;
class UnitTradeProgress;
class UnitTradeSetting;

class TradeMainDialog : public ui::UIDialog {
 public:
  static constexpr double kSailDelay = 1.5;

  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TradeMainDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void RefreshView();
  void RefreshPrice();
  void RefreshAmount();
  void RefreshRedDot();
  void RefreshState();
  void RefreshTalk();
  std::int32_t GetNextMapID() const;
  void PlayMoneyFly();
  void OnClickGo();
  void OnClickHelp();
  void OnClickCharge();
  void OnClickSell();
  void OnClickNext();
  void OnClickMap();
  void SetQuestBtn() {}

  UnitTradeProgress* _progress = nullptr;
  UnitTradeSetting* _amount = nullptr;
  UnitTradeSetting* _price = nullptr;
  platform::GTextField* _txtPct = nullptr;
  platform::GTextField* _txtTime = nullptr;
  platform::GTextField* _txtTalk = nullptr;
  platform::GTextField* _txtNextTitle = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnCharge = nullptr;
  platform::GButton* _btnMap = nullptr;
  platform::GButton* _btnSell = nullptr;
  platform::GButton* _btnNext = nullptr;
  BtnItem* _btnTask = nullptr;
  widget::MoneyResItem* _moneyRes = nullptr;
  widget::MoneyResItem* _moneyRes2 = nullptr;
  std::shared_ptr<hero::HeroSkinLoader> _self;
  platform::GObject* _going = nullptr;
  platform::Controller* _gamestate = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::Controller* _lowstate = nullptr;
  ActParam _actParam;
  std::int64_t _curDiamond = 0;
};

class TradeQuestDialog : public QuestTemplate {
 public:
  std::string BindClassName() const override { return "TradeQuestDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  platform::GButton* _btnBack = nullptr;
};

}  // namespace activity
