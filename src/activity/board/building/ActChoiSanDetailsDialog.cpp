/*
 * Fills a pop-up about one building, taken either from a board record or from a shop offer. Both
 * Show methods keep their own message, drop the other one and store the building's kind and level;
 * ShowRow then fetches the level row, fills the header and sets three list lines, which
 * RenderListItem draws. From then on, whether _data is set tells the two views apart, both in the
 * list lines and in Sold. Sold asks for confirmation first, and its request goes out only from the
 * message box's callback.
 */
#include "activity/board/building/ActChoiSanDetailsDialog.h"

#include <string>

#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauViewParts.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityWealthBuilding.h"
#include "config/activity_params/Boards.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace activity {

namespace dv = detail_ChoiSanDauView;

namespace detail_ActChoiSanDetailsDialog {

// Entries past the end read as 0, so a Sold list with fewer than two entries gives item 0 or
// amount 0 instead of an out-of-range read.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

// Does nothing when the row is no component or has no loader child called "icon". An item without
// an icon still sets an empty url, so the row does not keep the url of an earlier draw.
void SetIcon(platform::GObject* row, std::int32_t itemId) {
  platform::GComponent* c = dv::AsComponent(row);
  if (auto* icon = c ? dynamic_cast<platform::GLoader*>(c->GetChild("icon")) : nullptr) {
    icon->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
  }
}

void SetRowPage(platform::GObject* row, const char* controller, int page) {
  if (platform::GComponent* c = dv::AsComponent(row)) platform::uitk::SelectPage(c->GetController(controller), page);
}

}  // namespace detail_ActChoiSanDetailsDialog

namespace ddet = detail_ActChoiSanDetailsDialog;

void ActChoiSanDetailsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  f.Control("_list", _list, "GList");
  f.Control("_closeBtn", _closeBtn, "GButton");
  f.Control("_soldBtn", _soldBtn, "GButton");
  f.Control("_spine", _spine, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  UIDialog::DescribeFields(f);
}

void ActChoiSanDetailsDialog::InitComponent() {
  // _widget has to be set before this call, because the other fields are looked up under it. If it
  // is null they stay unbound, which is why the list is tested again below.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  dv::OnTap(_closeBtn, [this] { Close(); });
  dv::OnTap(_soldBtn, [this] { Sold(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { RenderListItem(index, row); });
}

void ActChoiSanDetailsDialog::OnOpen() { table = Season(); }

void ActChoiSanDetailsDialog::ShowBuildingInfo(const pbproto::WealthBuildingInfo& data,
                                               const config::ActivityWealthBuilding* row) {
  platform::uitk::SelectPage(_state, 0);
  _data = data;
  _buydata.reset();
  // A null row is stored as kind 0 and level 0. Row() refuses levels below 1, so ShowRow then logs
  // an error and leaves the former texts in place.
  _buildingId = row ? row->BuildingID : 0;
  _level = row ? row->Level : 0;
  ShowRow();
}

void ActChoiSanDetailsDialog::ShowShopInfo(const pbproto::WealthBuildingBuyInfo& data,
                                           const config::ActivityWealthBuilding* row) {
  platform::uitk::SelectPage(_state, 1);
  _buydata = data;
  // Dropping _data is what makes this the shop view: rounds read 0, the bonus stays blank and Sold
  // returns at once, even if the same dialog showed a board building before.
  _data.reset();
  _buildingId = row ? row->BuildingID : 0;
  _level = row ? row->Level : 0;
  ShowRow();
}

const config::ActivityWealthBuilding* ActChoiSanDetailsDialog::Row() const {
  // GetBuildTable needs somewhere to put the highest level; only Sold makes use of that value.
  std::int32_t max = 0;
  return _level >= 1 ? ChoiSanDauHelper::GetBuildTable(_actParam, _buildingId, _level, max) : nullptr;
}

void ActChoiSanDetailsDialog::ShowRow() {
  const config::ActivityWealthBuilding* building = Row();
  if (!building) {
    core::Log::Error("[ChoiSanDau] details without a level row");
    return;
  }
  if (_spine) _spine->SetUrl(building->Icon);
  dv::SetText(_name, building->Name + "Lv." + std::to_string(building->Level));
  dv::SetText(_desc, building->Desc);
  // Three lines, index 0 to 2, to match the cases in RenderListItem; a larger count would draw
  // lines with a title but no value.
  if (_list) _list->SetNumItems(3);
}

void ActChoiSanDetailsDialog::RenderListItem(int index, platform::GObject* row) {
  // A level row a reload took away leaves the line as it is.
  const config::ActivityWealthBuilding* shown = Row();
  if (!row || !shown) return;
  const config::ActivityWealthBuilding& building = *shown;
  const config::ActivityParameterTable* params = dv::Params(_actParam);
  // Title keys count from 1, so index 0 reads ChoiSanDauTitle1 and index 2 reads ChoiSanDauTitle3.
  dv::SetText(dv::ChildText(row, "title"),
              params ? params->GetValue("ChoiSanDauTitle" + std::to_string(index + 1)) : std::string());
  platform::GTextField* num = dv::ChildText(row, "NumAdd");
  switch (index) {
    case 0:
      dv::SetText(num, _data ? std::to_string(_data->Round) : "0");
      break;
    case 1: {
      ddet::SetRowPage(row, "icon", 1);
      ddet::SetRowPage(row, "state", _data ? 1 : 0);
      ddet::SetIcon(row, params ? params->Boards().ChoiSanScoreItem : 0);
      dv::SetText(num, player::UITextHelper::GetMoney(static_cast<std::int64_t>(building.Produce)));
      // Without board data the bonus is -Produce, so the shop view shows none.
      const std::int64_t bonus =
          (_data ? ChoiSanDauHelper::CountPriceNum(&building, _data->Pos, _data->Round, false, nullptr, false) : 0) -
          building.Produce;
      // With Produce 100 and a counted income of 130 the bonus is 30 and gets a plus sign. An
      // income of 100 gives 0 and the shop view gives 0 - 100 = -100; both leave the text blank.
      dv::SetText(dv::ChildText(row, "iconNum"), bonus >= 1 ? "+" + player::UITextHelper::GetMoney(bonus) : std::string());
      break;
    }
    case 2:
      ddet::SetRowPage(row, "icon", 1);
      // Sold holds the item id first and the amount second: {5, 200} shows 200 beside the icon of
      // item 5.
      dv::SetText(num, player::UITextHelper::GetMoney(static_cast<std::int64_t>(ddet::At(building.Sold, 1))));
      ddet::SetIcon(row, ddet::At(building.Sold, 0));
      break;
    default:
      break;
  }
}

void ActChoiSanDetailsDialog::Sold() {
  if (!_data) return;  // the shop view sells nothing
  std::int32_t max = 0;
  // This lookup goes by the board record's own ID and Level, and it also yields the highest level
  // for the comparison below.
  const config::ActivityWealthBuilding* row = ChoiSanDauHelper::GetBuildTable(_actParam, _data->ID, _data->Level, max);
  if (!row) {
    core::Log::Error("[ChoiSanDau] no level row for building " + std::to_string(_data->ID) + " level " +
                     std::to_string(_data->Level));
    return;
  }
  const config::ActivityParameterTable* params = dv::Params(_actParam);
  std::string content;
  // At the highest level the message takes the name alone; below it, the message takes name plus
  // level and the price. With a highest level of 5, a level 3 building gets the second form.
  if (row->Level == max) {
    content = core::CompositeFormat::Format(params ? params->Boards().ChoiSanDauMaxSoldDesc : std::string(), row->Name);
  } else {
    const item::ItemHelper::NeedItems price = {{ddet::At(row->Sold, 0), ddet::At(row->Sold, 1)}};
    content = core::CompositeFormat::Format(params ? params->Boards().ChoiSanDauSoldDesc : std::string(),
                                            row->Name + "Lv." + std::to_string(row->Level),
                                            item::ItemHelper::CalCostItemRictText(price));
  }
  // The answer may come after this screen is gone: the box keeps its own copy of what to send.
  ui::UIHelper::ShowMsgDialog("", content, [actParam = _actParam, id = row->ID, pos = _data->Pos] {
    // The request carries the ID of the level row found above, not _data->ID, together with the
    // cell position.
    ChoiSanDauHelper::SendReq(actParam, pbproto::WealthReqType::WealthReqSold, id, pos);
    // The dialog is closed by name, since the callback holds no pointer to it.
    ui::UIHelper::CloseDialog(kName);
  }).Forget();
}

}  // namespace activity
