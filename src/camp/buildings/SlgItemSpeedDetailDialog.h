// The speed-up screen of a running camp queue (a war-college research, a camp building's
// level-up, the beast training, the hospital's cure): the queue's name, level, icon and
// countdown, one row per speed-up item that fits it (use one, or find more), and a one-click
// speed-up with the items the camp rules choose for the whole remaining time. SlgItemSpeedTip
// is the panel listing such a choice and its total time; SlgTimeItem is one of its rows.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
//   dialog->Assign(10101, camp::SpeedUpType::Building);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgSpeedHelper.h"
#include "net/messages/camp.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
}  // namespace platform
namespace item {
class UnitItem;
}
namespace widget {
class TimeFieldCountDown;
}

namespace camp {

// The minutes a speed-up choice takes off: Value1 times the count of each item with an Item row
// (no acceleration bonus).
std::int64_t SpeedItemMinutes(const std::vector<pbproto::AccelerateItem>& list);
// Draws one SlgTimeItem cell per entry of rows (kept by the caller while the list shows them) and
// fits the list to them.
void ShowSpeedChoiceRows(platform::GList* list, const std::vector<pbproto::AccelerateItem>& rows);

// One chosen item of the tip panel with its count.
class SlgTimeItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgTimeItem"; }

  void Assign(std::int32_t itemID, std::int32_t itemNum);

  item::UnitItem* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  std::int32_t _itemId = 0;
  std::int32_t _itemNum = 0;
};

// The panel of a speed-up choice: its rows and the minutes they take off in all (without the
// player's acceleration bonus); page 1 of _state when the choice is empty.
class SlgItemSpeedTip : public widget::PopupWindow, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgItemSpeedTip"; }

  // A null list changes nothing.
  void Assign(const std::vector<pbproto::AccelerateItem>* list);

  platform::GTextField* _time = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<pbproto::AccelerateItem> _speedUpList;
};

// One usable item of the speed-up screen: owned count, name, text, use one or open its sources.
class SlgItemSpeedListItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgItemSpeedListItem"; }

  // Re-binds both buttons (a reused cell never fires twice), draws and sets the state page.
  void Assign(std::int32_t itemID, std::int32_t selectTalentId, SpeedUpType type);
  // Uses one item on the queue while it runs; after its end only the tip "SlbTechFin".
  virtual void ClickSpeedUp();

  item::UnitItem* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _useBtn = nullptr;
  platform::GButton* _goBtn = nullptr;
  std::int32_t _itemId = 0;
  std::int32_t _selectTalentId = 0;
  SpeedUpType _type = SpeedUpType::Building;
};

class SlgItemSpeedDetailDialog : public ui::UIDialog {
 public:
  // Seconds of over-use that the one-click speed-up accepts without asking.
  static constexpr std::int32_t tenMin = 600;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgItemSpeedDetailDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // The queue: its id (skill, camp, training level or hospital) and kind; shows everything.
  void Assign(std::int32_t id, SpeedUpType type);
  void Show();
  // The countdown; closes the screen once the queue is over (for a research with a tip).
  void ShowTime();
  void ClickFast();
  void ClickInfo();
  void PopGiftWindows();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _fastBtn = nullptr;
  platform::GButton* _fastTipBtn = nullptr;
  platform::GList* _itemList = nullptr;
  platform::GLoader* _img = nullptr;
  platform::GLoader* _loader = nullptr;
  platform::Controller* _tip = nullptr;
  platform::Controller* _state = nullptr;
  SlgItemSpeedTip* _fastTip = nullptr;

  std::vector<std::int32_t> _speedItemList;
  std::int32_t _selectTalentId = 0;
  SpeedUpType _type = SpeedUpType::Building;
  std::int64_t _researchUnixTime = 0;

 private:
  bool closing_ = false;
};

}  // namespace camp
