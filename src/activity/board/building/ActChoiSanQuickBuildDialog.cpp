/*
 * Shows a building under construction and sends a speed-up request for it when the player
 * confirms. ShowBuildingInfo stores the record with the building's kind and level, draws the name,
 * icon and card count, and starts the countdown. ClickEnter does not rely on what was drawn: it
 * counts the cards again and looks the level row up anew before sending.
 */
#include "activity/board/building/ActChoiSanQuickBuildDialog.h"

#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauViewParts.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityWealthBuilding.h"
#include "config/activity_params/Boards.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {

namespace dv = detail_ChoiSanDauView;

namespace detail_ActChoiSanQuickBuildDialog {

// Without a default agent the count is 0, which also keeps ClickEnter from sending.
std::int64_t Owned(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetItemNumByID(*agent, itemId) : 0;
}

}  // namespace detail_ActChoiSanQuickBuildDialog

void ActChoiSanQuickBuildDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_closeBtn", _closeBtn, "GButton");
  f.Control("_enterBtn", _enterBtn, "GButton");
  f.Control("_spine", _spine, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_item", _item, "UnitItem");
  f.Wrap("_time", _time);
  UIDialog::DescribeFields(f);
}

void ActChoiSanQuickBuildDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  dv::OnTap(_closeBtn, [this] { Close(); });
  dv::OnTap(_enterBtn, [this] { ClickEnter(); });
  // The format is set once here; the end time follows with each ShowBuildingInfo.
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
}

void ActChoiSanQuickBuildDialog::OnOpen() { Table = Season(); }

const config::ActivityWealthBuilding* ActChoiSanQuickBuildDialog::Row() const {
  // The highest level is not needed here, but GetBuildTable takes it as an out-parameter.
  std::int32_t max = 0;
  return _level >= 1 ? ChoiSanDauHelper::GetBuildTable(_actParam, _buildingId, _level, max) : nullptr;
}

// Gives 0 when the parameter table is missing.
std::int32_t ActChoiSanQuickBuildDialog::CardId() const {
  const config::ActivityParameterTable* params = dv::Params(_actParam);
  return params ? params->Boards().ChoiSanQuickCardId : 0;
}

void ActChoiSanQuickBuildDialog::ShowBuildingInfo(const pbproto::WealthBuildingInfo& data,
                                                  const config::ActivityWealthBuilding* table) {
  _data = data;
  // These are set before the null check on purpose: a null row leaves level 0, so Row() gives null
  // and ClickEnter sends nothing although _data is set.
  _buildingId = table ? table->BuildingID : 0;
  _level = table ? table->Level : 0;
  if (!table) {
    core::Log::Error("[ChoiSanDau] quick build without a level row");
    return;
  }
  if (_spine) _spine->SetUrl(table->Icon);
  dv::SetText(_name, table->Name + "Lv." + std::to_string(table->Level));
  // Read once, so that the item shown and the count beside it belong to the same card id.
  const std::int32_t card = CardId();
  if (_item) {
    _item->SetInfo(item::ItemWrapInfo(card, detail_ActChoiSanQuickBuildDialog::Owned(card)));
    _item->SetHasNum(true);
  }
  // The building is finished when the countdown ends: nothing is left to speed up.
  if (_time) _time->SetEndTime(data.EndTime, [] { ui::UIHelper::CloseDialog(kName); });
}

void ActChoiSanQuickBuildDialog::ClickEnter() {
  // Counted at the tap, since the number of cards may have changed after the screen was drawn.
  if (detail_ActChoiSanQuickBuildDialog::Owned(CardId()) < 1) return;
  // A building whose level row a reload took away sends nothing.
  const config::ActivityWealthBuilding* table = Row();
  if (!_data || !table) return;
  // The level row's ID names the building in the request, and Pos names the cell it stands on.
  ChoiSanDauHelper::SendReq(_actParam, pbproto::WealthReqType::WealthReqSpeedUp, table->ID, _data->Pos);
  // Closes right after sending, without waiting for the answer.
  Close();
}

}  // namespace activity
