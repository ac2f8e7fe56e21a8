// The speed-up screen of the home base's research: the talent's icon, name, level and the
// descriptions of this level and the next, the research's countdown, one row per general
// speed-up item (use one, or find more), and a one-click speed-up with the items the home rules
// choose. The home research rules are reached through CampServices. ItemSpeedTip lists such a
// choice with its total time; TimeItem is one of its rows.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<camp::ItemSpeedDetailDialog>("ItemSpeedDetailDialog");
//   dialog->Assign(talentId);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "net/messages/camp.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace camp {

// One chosen item of the home tip panel with its count (drawn as the camp's).
class TimeItem : public SlgTimeItem {
 public:
  static void Register(const std::string& url);
  std::string BindClassName() const override { return "TimeItem"; }
};

// The panel of a home speed-up choice: its rows and the days, hours and minutes they take off.
class ItemSpeedTip : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ItemSpeedTip"; }
  void Assign(const std::vector<pbproto::AccelerateItem>& list);

  platform::GTextField* _time = nullptr;
  platform::GList* _list = nullptr;
  std::vector<pbproto::AccelerateItem> _speedUpList;
};

// One general speed-up item of the home research (drawn as the camp's row).
class ItemSpeedListItem : public SlgItemSpeedListItem {
 public:
  static void Register(const std::string& url);
  std::string BindClassName() const override { return "ItemSpeedListItem"; }
  void Assign(std::int32_t itemID, std::int32_t selectTalentId);
  // Uses one item on the talent's research while it runs; after its end only the tip "SlbTechFin".
  void ClickSpeedUp() override;
};

class ItemSpeedDetailDialog : public ui::UIDialog {
 public:
  // Seconds of over-use that the one-click speed-up accepts without asking.
  static constexpr std::int32_t tenMin = 600;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ItemSpeedDetailDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t talentId);
  void Show();
  void ShowDesc(std::int32_t level);
  void ClickFast();
  void ClickInfo();

  platform::GComponent* _widget = nullptr;
  platform::GObject* _buff = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _desc1 = nullptr;
  platform::GTextField* _desc2 = nullptr;
  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _fastBtn = nullptr;
  platform::GButton* _fastTipBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _tip = nullptr;
  std::shared_ptr<ItemSpeedTip> _fastTip;

  std::vector<std::int32_t> _speedItemList;
  std::int32_t _selectTalentId = 0;
  std::int64_t _researchUnixTime = -1;
};

}  // namespace camp
