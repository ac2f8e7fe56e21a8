// Quick build: finishes a building's construction at once for one quick-build card. Shows the
// building, the cards owned and the time left; closes by itself when the construction ends while
// it is open. Opened by row name from a cell under construction, then handed the building.
//
//   auto d = co_await ui::UIHelper::OpenDialog<activity::ActChoiSanQuickBuildDialog>("ActChoiSanQuickBuildDialog",
//   std::any(actParam)); if (d) d->ShowBuildingInfo(info, row);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "activity/board/building/ChoiSanDauGrid.h"
#include "activity/board/building/ChoiSanDauPopupDialog.h"
#include "net/messages/wealth.pb.h"

namespace config {
class ActivitySeason;
class ActivityWealthBuilding;
}  // namespace config
namespace item {
class UnitItem;
}
namespace platform {
class GButton;
class GComponent;
class GLoader;
class GTextField;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

class ActChoiSanQuickBuildDialog : public ChoiSanDauPopupDialog, public IChoiSanDauInfoView {
 public:
  static constexpr const char* kName = "ActChoiSanQuickBuildDialog";

  std::string BindClassName() const override { return kName; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;

  void ShowBuildingInfo(const pbproto::WealthBuildingInfo& data, const config::ActivityWealthBuilding* table) override;
  // Without a card nothing happens; otherwise the speed-up is sent and the screen closes.
  void ClickEnter();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _closeBtn = nullptr;
  platform::GButton* _enterBtn = nullptr;
  platform::GLoader* _spine = nullptr;
  platform::GTextField* _name = nullptr;
  item::UnitItem* _item = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;

  const config::ActivitySeason* Table = nullptr;
  std::optional<pbproto::WealthBuildingInfo> _data;
  // The kind and level of the building shown; its level row is looked up on each use (Row()), so
  // a tap after a reload of the building table sends the new load's row.
  std::int32_t _buildingId = 0;
  std::int32_t _level = 0;
  // The shown building's level row as the season's table holds it now; null when none or gone.
  const config::ActivityWealthBuilding* Row() const;

 private:
  std::int32_t CardId() const;
};

}  // namespace activity
