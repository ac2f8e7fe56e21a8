// The diamond rebate screens: while the season plays, today's spending and rebate and the total
// rebate with the countdown to the end; after it, until the close, the totals and the one claim,
// after whose push the diamonds fly to the balance once. The record page lists each day's
// spending and rebate up to the day the rebate screen shows. The Alice pages are a second skin:
// another pile size per spending day and their own record page.
//
//   ui::UIHelper::OpenDialog<activity::DiamondReturnDialog>("DiamondReturnDialog", std::any(ActParam(id))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "activity/ActParam.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class RechargeButtonItem;

class DiamondReturnDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DiamondReturnDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assgin();
  void RefeshPageState();
  void RefreshPageInfo();
  void RefreshIconVFXState();
  void ShowFlyDiamond();
  void OnButtonGetClicked();
  void OnButtonRecordClicked();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _btnClose = nullptr;
  std::shared_ptr<RechargeButtonItem> _btn_get;
  platform::GTextField* _getTime = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _txtTime;
  platform::GTextField* _price = nullptr;
  platform::GTextField* _price2 = nullptr;
  platform::GTextField* _price3 = nullptr;
  platform::GTextField* _price4 = nullptr;
  platform::GTextField* _price5 = nullptr;
  platform::GTextField* _text5 = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _serverbtn = nullptr;
  platform::Controller* _image = nullptr;
  platform::GLoader3D* _diamondShowVfx = nullptr;
  platform::GLoader3D* diamondGetVfx = nullptr;
  platform::GLoader* _soldIcon4 = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::int32_t actState = 0;
  std::int32_t _seasonId = 0;
  std::int32_t nowDay = 0;
  bool isRewardGetted = false;
  bool recordIsRewardGetted = false;
  const config::ActivitySeason* table = nullptr;
  ActParam actParam;

 protected:
  // The pile page for `days` spending days (1 or more).
  virtual int PilePage(std::int32_t days) const;
  virtual std::string RecordPageName() const { return "DiamondBuyRecordDialog"; }
};

class AliceDiamondReturnDialog : public DiamondReturnDialog {
 public:
  std::string BindClassName() const override { return "AliceDiamondReturnDialog"; }

 protected:
  int PilePage(std::int32_t days) const override;
  std::string RecordPageName() const override { return "AliceDiamondBuyRecordDialog"; }
};

// One day of the record: its date, and its spending and rebate once the day is reached.
class DiamondBuyRecordItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DiamondBuyRecordItem"; }
  const char* TypeName() const override { return "DiamondBuyRecordItem"; }

  // Row `index` (day index + 1) of the season of `seasonId`, with `curDay` the day reached.
  void Assign(std::int32_t index, std::int32_t curDay, std::int32_t seasonId);

  platform::GTextField* _date = nullptr;
  platform::GTextField* _cost = nullptr;
  platform::GTextField* _get = nullptr;
  platform::Controller* _state = nullptr;
};

class DiamondBuyRecordDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DiamondBuyRecordDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void RefreshListCount();
  void RenderDiaondBuyRecordAddItem(int index, platform::GObject* item);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _close = nullptr;
  platform::GList* _recordList = nullptr;
  std::int32_t curDay = 0;
  std::int32_t _seasonId = 0;

 protected:
  // The open rebate page of this skin; null when none is open.
  virtual std::shared_ptr<DiamondReturnDialog> RebatePage() const;
};

class AliceDiamondBuyRecordDialog : public DiamondBuyRecordDialog {
 public:
  std::string BindClassName() const override { return "AliceDiamondBuyRecordDialog"; }

 protected:
  std::shared_ptr<DiamondReturnDialog> RebatePage() const override;
};

}  // namespace activity
