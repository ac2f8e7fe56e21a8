/*
 * Lists the season's building kinds, one row for each kind. OnOpen walks the building table once,
 * collects the distinct kinds in keyList and sets the row count from it. When a row is drawn, the
 * list renderer takes the kind at the same index, gathers its level rows through Levels and hands
 * them to Assgin, which fills the texts and icons. Register has to run before the rows are
 * created, because the renderer skips cells that are not of the handbook item class.
 */
#include "activity/board/building/ActChoiSanHandbookDialog.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "activity/ActivityTemplateHelper.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauViewParts.h"
#include "config/ActivitySeason.h"
#include "config/ActivityWealthBuildingTable.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace activity {

namespace dv = detail_ChoiSanDauView;

// ---- ChoiSanDauHandbookItem ----

void ChoiSanDauHandbookItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ChoiSanDauHandbookItem>(); });
}

// The row is both the object whose fields are bound and the component they are looked up in, hence
// this twice.
void ChoiSanDauHandbookItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void ChoiSanDauHandbookItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_spine", _spine, "GLoader");
  f.Control("_buyicon", _buyicon, "GLoader");
  f.Control("_buynum", _buynum, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_produce", _produce, "GTextField");
  f.Control("_unlockTime", _unlockTime, "GTextField");
  f.Controller("_state", _state);
}

std::pair<int, int> ChoiSanDauHandbookItem::UnlockDate(std::int64_t startTime, std::int64_t zoneOffset, std::int32_t unlockDay) {
  using namespace std::chrono;
  // Flooring drops the time of day, so all start times within one server-zone day give the same
  // result.
  const sys_days startDate = floor<days>(sys_seconds(seconds(startTime + zoneOffset)));
  // With startTime 0, zoneOffset 28800 and unlockDay 3, the start floors to day 0, three days
  // later is 259200, and less the offset it is 230400. That falls in day 2 after the epoch, so the
  // result is {1, 3}; with zoneOffset 0 it would be {1, 4}.
  const sys_seconds shown = sys_seconds(startDate + days(unlockDay)) - seconds(zoneOffset);
  const year_month_day date(floor<days>(shown));
  // std::chrono's month and day convert explicitly to unsigned only, so reaching int takes two
  // casts.
  return {static_cast<int>(static_cast<unsigned>(date.month())), static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Price, name, build time and unlock day come from the first level row; only the income text reads
// the others. An empty list, or a null first entry, leaves the row untouched.
void ChoiSanDauHandbookItem::Assgin(const std::vector<const config::ActivityWealthBuilding*>& levels, std::int32_t currentDay,
                                    const ActParam& actParam) {
  if (levels.empty() || !levels.front()) return;
  const config::ActivityWealthBuilding& first = *levels.front();
  if (_spine) _spine->SetUrl(first.Icon);
  // BuyScore holds the item id first and the amount second. An empty list asks for the icon of
  // item 0, and a list without an amount shows a blank number.
  if (_buyicon) _buyicon->SetUrl(item::ItemHelper::GetIcon(first.BuyScore.empty() ? 0 : first.BuyScore[0]).value_or(""));
  dv::SetText(_buynum, first.BuyScore.size() > 1 ? std::to_string(first.BuyScore[1]) : std::string());
  dv::SetText(_name, first.Name);
  dv::SetText(_desc, first.Desc);
  dv::SetText(_time, player::UITextHelper::GetStr("AutoBattleSeconds", first.BuildTime));
  std::string produce;
  // Joins the income of the levels in list order: 10, 20 and 40 become "10/20/40". The slash is
  // added only once there is text before it.
  for (const config::ActivityWealthBuilding* level : levels) {
    if (!level) continue;
    if (!produce.empty()) produce += "/";
    produce += std::to_string(level->Produce);
  }
  dv::SetText(_produce, produce);
  // With UnlockDay 3, days 1 and 2 select page 1, and day 3 onwards selects page 0.
  platform::uitk::SelectPage(_state, currentDay < first.UnlockDay ? 1 : 0);
  if (_unlockTime) {
    const std::int64_t start = ActivityTemplateHelper::GetStartTime(ChoiSanDauHelper::SeasonOf(actParam));
    const auto [month, day] = UnlockDate(start, net::ServerTimeHelper::SerTzong, first.UnlockDay);
    // The date fills the variable "value" in the text's template, and FlushVars then applies it to
    // the shown text.
    _unlockTime->SetVar("value", player::UITextHelper::GetStr("DiamondReturnDate", month, day));
    _unlockTime->FlushVars();
  }
}

// ---- ActChoiSanHandbookDialog ----

void ActChoiSanHandbookDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_closeBtn", _closeBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void ActChoiSanHandbookDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  dv::OnTap(_closeBtn, [this] { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<ChoiSanDauHandbookItem*>(cell);
      if (!item || index < 0 || static_cast<std::size_t>(index) >= keyList.size()) return;
      // A kind a reload took away leaves its row as it is.
      item->Assgin(Levels(keyList[static_cast<std::size_t>(index)]), CurrentDay, _actParam);
    });
  }
}

// The pointers lead into the table's own rows, so use them at once and do not keep them across a
// reload. A missing or unloaded table gives an empty list, on which Assgin does nothing.
std::vector<const config::ActivityWealthBuilding*> ActChoiSanHandbookDialog::Levels(std::int32_t kind) const {
  std::vector<const config::ActivityWealthBuilding*> levels;
  const config::ActivitySeason* season = Season();
  const config::ActivityWealthBuildingTable* rows = season ? season->ActivityWealthBuildingTable() : nullptr;
  if (!rows || !rows->IsLoaded()) return levels;
  for (const config::ActivityWealthBuilding& row : rows->RawData()) {
    if (row.BuildingID == kind) levels.push_back(&row);
  }
  return levels;
}

void ActChoiSanHandbookDialog::OnOpen() {
  CurrentDay = ChoiSanDauHelper::GetCurrentDay(_actParam);
  // Cleared first, so that opening again does not keep kinds from an earlier season or table load.
  keyList.clear();
  const config::ActivitySeason* season = Season();
  if (!season) return;
  if (const config::ActivityWealthBuildingTable* rows = season->ActivityWealthBuildingTable()) {
    for (const config::ActivityWealthBuilding& row : rows->RawData()) {
      // Rows of kinds 2, 2, 1, 2 give keyList {2, 1}. The search is linear, which keeps the order
      // of first appearance without a second container.
      if (std::find(keyList.begin(), keyList.end(), row.BuildingID) == keyList.end()) keyList.push_back(row.BuildingID);
    }
  }
  if (_list) _list->SetNumItems(static_cast<int>(keyList.size()));
}

}  // namespace activity
