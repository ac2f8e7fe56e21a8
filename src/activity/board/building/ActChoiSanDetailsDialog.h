// One building of the building board in a pop-up: standing on the board (its rounds, income with
// the neighbours' bonus, sale price and a sell button behind a confirmation) or offered in the
// shop (rounds 0, no bonus). The main screen opens it by row name and then hands it the building.
//
//   auto d = co_await ui::UIHelper::OpenDialog<activity::ActChoiSanDetailsDialog>("ActChoiSanDetailsDialog", std::any(actParam));
//   if (d) d->ShowBuildingInfo(info, row);   // or ShowShopInfo(offer, row) from a shop card
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "activity/board/building/ChoiSanDauGrid.h"
#include "activity/board/building/ChoiSanDauPopupDialog.h"
#include "net/messages/wealth.pb.h"

namespace config {
class ActivitySeason;
class ActivityWealthBuilding;
}  // namespace config
namespace platform {
class Controller;
class GButton;
class GComponent;
class GList;
class GLoader;
class GObject;
class GTextField;
}  // namespace platform

namespace activity {

class ActChoiSanDetailsDialog : public ChoiSanDauPopupDialog, public IChoiSanDauInfoView {
 public:
  static constexpr const char* kName = "ActChoiSanDetailsDialog";

  std::string BindClassName() const override { return kName; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;

  // Board view (page 0): the building standing on a cell and its level row.
  void ShowBuildingInfo(const pbproto::WealthBuildingInfo& data, const config::ActivityWealthBuilding* table) override;
  // Shop view (page 1): an offer of the shop and its level row.
  void ShowShopInfo(const pbproto::WealthBuildingBuyInfo& data, const config::ActivityWealthBuilding* table) override;
  // Board view only: the sale confirmation; OK sends the sale and closes the screen.
  void Sold();
  void RenderListItem(int index, platform::GObject* row);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _closeBtn = nullptr;
  platform::GButton* _soldBtn = nullptr;
  platform::GLoader* _spine = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;

  const config::ActivitySeason* table = nullptr;
  std::optional<pbproto::WealthBuildingInfo> _data;
  std::optional<pbproto::WealthBuildingBuyInfo> _buydata;
  // The kind and level of the building shown; its level row is looked up on each use (Row()), so
  // a render or a tap after a reload of the building table reads the new load's numbers.
  std::int32_t _buildingId = 0;
  std::int32_t _level = 0;
  // The shown building's level row as the season's table holds it now; null when none or gone.
  const config::ActivityWealthBuilding* Row() const;

 private:
  void ShowRow();
};

}  // namespace activity
