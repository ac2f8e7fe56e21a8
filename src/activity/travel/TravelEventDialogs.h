// The small screens the travel board opens around its events: the event chat (a picture, a
// title, a text and one or two buttons, with an optional cost), the one-die animation, the
// house upgrade offer, and the popup of the walk's active buffs. Each shows what it is given or
// what the travel state holds and reports the player's answer through its callbacks or the
// travel requests; none decides an outcome.
//
//   auto chat = co_await ui::UIHelper::OpenDialog<activity::TravelChatDialog>("TravelChatDialog");
//   chat->Assign(title, text, icon, activity::TravelChatDialog::Param::Create("OK|Later", ok, later));
//   house->Assign(houseId);   // TravelHouseDialog: upgrade or decline, one choice request
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/travel.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace config {
class TravelHouse;
class TravelHouseLevel;
}  // namespace config
namespace platform {
class Controller;
}
namespace widget {
class IconLoader;
class MoneyResItem;
class UnitConsumeAsset;
}  // namespace widget

namespace activity {

// The texts between the "|" of a chat's button labels or closing texts, empty ones kept.
std::vector<std::string> SplitAtBars(const std::string& text);

class TravelChatDialog : public ui::UIDialog {
 public:
  struct Param {
    // The button label; with two buttons "confirm|cancel".
    std::string btnStyle;
    std::function<void()> OnOkClicked;
    // Set: the two-button form.
    std::function<void()> OnCancelClicked;
    // [item id, count] to own before confirming; empty: no cost.
    std::vector<std::int32_t> cost;

    static Param Create(std::string style, std::function<void()> ok, std::function<void()> cancel);
  };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelChatDialog"; }
  void InitComponent() override;
  // Replaces the tap handlers of an earlier Assign.
  void Assign(const std::string& title, const std::string& text, const std::string& icon, Param param);
  // With a cost the player cannot pay, opens the cost item's sources and stays open.
  void OnOKClicked();
  void OnCancelClicked();

  std::shared_ptr<widget::IconLoader> _loader;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _text = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset;
  Param _param;
  bool _hasCost = false;
};

// The one-die animation: the die shows the pushed face, and the dialog closes
// MillionaireDiceAniDura seconds after the model shows, or after the model failed to load.
class TravelDiceAniDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelDiceAniDialog"; }
  void Assign(std::int32_t diceID, std::int32_t num);
  void OnAniCompleted();

  platform::GLoader3D* aniLoader = nullptr;
  platform::GObject* widget = nullptr;

 private:
  bool closeStarted_ = false;
};

// The upgrade offer of a house the walk reached: upgrade (when the next level can be paid) or
// decline, each one choice request; the tick box adds "not again today" when the dialog closes.
class TravelHouseDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelHouseDialog"; }
  void InitComponent() override;
  void OnClose() override;
  // A house without its next level is not offered: logged, and the dialog closes.
  void Assign(std::int32_t houseId);
  void Refresh();
  void OnClickUpgrade();
  void OnClickCancel();
  void OnClickHook() { _isHook = !_isHook; }

  widget::MoneyResItem* money = nullptr;
  std::shared_ptr<widget::IconLoader> _loader;
  platform::GButton* _btnUpgrade = nullptr;
  platform::GButton* _btnCancel = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::GButton* _hookBtn = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GObject* _item1 = nullptr;
  platform::GObject* _item2 = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset;
  item::ItemWrapInfo _wrapInfo1;
  item::ItemWrapInfo _wrapInfo2;
  const config::TravelHouseLevel* _curLevelCfg = nullptr;
  // The offered house's id; its next level's row is looked up on each use (NextLevelCfg()), so an
  // upgrade tap after a reload of the level table pays the new load's cost.
  std::int32_t _houseId = 0;
  // The row of the level after the house's as the level table holds it now; none when gone.
  const config::TravelHouseLevel* NextLevelCfg() const;
  const config::TravelHouse* _housecfg = nullptr;
  pbproto::TravelHouseInfo _info;
  item::ItemHelper::NeedItems _needItems;
  bool _isHook = false;

 private:
  bool answered_ = false;
};

// The walk's active buffs, one line per buff id with the counts summed.
class TravelBuffTip : public widget::PopupWindow, public ui::IBindable {
 public:
  class Item : public platform::GComponent, public ui::IBindable {
   public:
    using GComponent::GComponent;
    void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
    void DescribeFields(ui::BindFieldList& f) override { f.Control("_text", _text, "GTextField"); }
    std::string BindClassName() const override { return "TravelBuffTip.Item"; }
    void Assign(const std::string& text) {
      if (_text) _text->SetText(text);
    }
    platform::GTextField* _text = nullptr;
  };

  using PopupWindow::PopupWindow;
  static constexpr const char* kUrl = "ui://Travel/Unit_BuffTip";
  static constexpr const char* kItemUrl = "ui://Travel/Unit_BuffTipItem";
  static constexpr float kEmptyHeight = 229;
  static constexpr float kListMargin = 120;

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelBuffTip"; }
  void OnHide() override {}
  void Assign();
  const pbproto::TravelAddition* GetInfo(std::int32_t id) const;
  void RenderItem(int index, platform::GObject* item);

  platform::GList* _list = nullptr;
  std::vector<pbproto::TravelAddition> _buffs;
  platform::Controller* _state = nullptr;
  platform::GObject* _bg = nullptr;
};

// Registers the travel widgets (the buff popup and its line) for their package items.
void RegisterTravelWidgets();

}  // namespace activity
