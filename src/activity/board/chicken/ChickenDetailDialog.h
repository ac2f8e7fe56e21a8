// The detail screen of one chicken of the farm: its kind, model, description, growth countdown
// and bars, its sell price and the speed-up items. A growing chicken takes a choice of speed-up
// items (one by one, or the automatic choice) that the sell button sends; a grown one is bred
// or sold. The choice lives in ChickenViewHelper; each row of the item list is a
// ChickenSpeedItem.
//
//   home::DialogByName::Open("ChickenDetailDialog", std::any(slot)).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/chicken.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace config {
class ActivityChicken;
}
namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace activity {

// One speed-up item of the detail screen: owned and chosen counts; a tap on the item chooses one
// more (or opens its sources when none is owned), the minus button one less.
class ChickenSpeedItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1006_ChickenDetail/Unit_ChickenSpeedItem";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChickenSpeedItem"; }
  const char* TypeName() const override { return "ChickenSpeedItem"; }

  void Assign(const pbproto::ChickenInfo* info, std::int32_t itemID, std::int32_t itemNum, std::int32_t addNum);
  void SetSelect(bool isSelect);
  void ClickItem();
  void ClickMinus();

  item::UnitItem* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GButton* _btnMin = nullptr;
  platform::Controller* _minus = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _none = nullptr;
  std::optional<pbproto::ChickenInfo> _info;
  std::int32_t _itemId = 0;
  std::int32_t _itemNum = 0;
  std::int32_t _addNum = 0;

 private:
  void RefreshNum();
};

class ChickenDetailDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChickenDetailDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override;

  void Assign(std::int32_t index);
  void Show();
  void RefreshBars();
  void ClickRaise();
  void ClickSold();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _raiseBtn = nullptr;
  platform::GButton* _soldBtn = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _type = nullptr;
  platform::GList* _list = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GProgressBar* _barBack = nullptr;
  platform::GLoader3D* _model = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _costItem;
  platform::GTextField* _title = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _timeAdd = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GComponent* _widget = nullptr;

  std::optional<pbproto::ChickenInfo> _info;
  // The shown chicken's kind row (of _info's ID) as the season's chicken table holds it now; null
  // when none or a reload took it away. Looked up on each use, so a tap after a reload reads the
  // new load's price and name.
  const config::ActivityChicken* Data() const;
  std::vector<std::int32_t> _speedUpItem;
  std::int32_t _indexList = -1;
  std::int32_t _index = -1;
  pbproto::ChickenStateType _preType = pbproto::ChickenStateType::ChickenStateMature;

 private:
  void CloseAndRedrawFarm();
  std::int64_t OwnedSpeedItems() const;
};

// The detail screen's dialog type and its row component.
std::vector<ui::DialogType> ChickenDetailTypes();
void RegisterChickenDetailComponents();

}  // namespace activity
