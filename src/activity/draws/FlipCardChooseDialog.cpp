/*
 * Lets the player choose a grand prize from a list of row ids. Assign collects the ids for a
 * season and level and finds the chosen one, and RenderItem then fills each cell from the season's
 * table. A tap on a cell only sends a request; the mark moves when the pushed data raises the
 * ChooseFinalReward flag and the index is looked up again. The dialog therefore keeps no choice of
 * its own, only the position of the one FlipCardHelper reports.
 */
#include "activity/draws/FlipCardChooseDialog.h"

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/DreamTreeParts.h"
#include "activity/draws/FlipCardData.h"
#include "config/ActivityPainterFinalItemTable.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace activity {

// ---- FlipCardChooseItem ----

void FlipCardChooseItem::Register(const std::string& url) {
  // Has to run before a list creates cells from this url, as RenderItem skips a cell that is not a
  // FlipCardChooseItem.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<FlipCardChooseItem>(); });
}

void FlipCardChooseItem::Assign(std::int32_t seasonId, std::int32_t level, const config::ActivityPainterFinalItem& config) {
  _seasonId = seasonId;
  _id = config.ID;
  // The wins are the server's count: the difference is held at the int's ends.
  const std::int32_t remaining =
      core::ServerNumber::HeldDifference(config.Num, FlipCardHelper::GetFinalRewardClaimedCount(seasonId, _id));
  // A needed level of 0 or less never locks. With 5 needed, level 4 is locked and level 5 is open.
  const bool locked = config.NeedLevel > 0 && level < config.NeedLevel;
  ShowOffer({config.Award, remaining, config.NeedLevel, !locked});
}

// Looks the row up again by id at the time of the call, so no row pointer is kept across a table
// reload. Gives 0 when the season, its table or the row is gone, or the award is empty.
std::int32_t FlipCardChooseItem::TipItemId() const {
  const config::ActivitySeason* season = config::ActivitySeasonTable::Instance().Get(_seasonId);
  const config::ActivityPainterFinalItemTable* rows = season ? season->ActivityPainterFinalItemTable() : nullptr;
  const config::ActivityPainterFinalItem* row = rows ? rows->Get(_id) : nullptr;
  return row && !row->Award.empty() ? row->Award[0] : 0;
}

void FlipCardChooseItem::SendPick() { FlipCardHelper::SendSelectFinalReward(_seasonId, _id); }

// ---- FlipCardChooseDialog ----

void FlipCardChooseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  ListDialogShell::DescribeFields(f);
}

platform::Task<bool> FlipCardChooseDialog::WaitReady() {
  // Opened without a season: the board that opens it has loaded its season's nested tables.
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) {
    platform::Task<> table = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
    co_await std::move(table);
  }
  // The base wait begins only after the season table has loaded, so the dialog does not report
  // ready before it.
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void FlipCardChooseDialog::InitComponent() {
  ListDialogShell::InitComponent();
  // Both buttons just close: a choice has already been sent by the tap on its cell, so neither
  // confirms nor takes back anything.
  for (platform::GButton* b : {_okBtn, _cancelBtn}) {
    if (b) b->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
}

// Reads both _seasonId and _ids, so Assign sets these first. With ids 11, 12, 14 and 14 chosen it
// gives 2; the -1 for an unlisted choice matches no cell index, leaving every cell unmarked.
std::int32_t FlipCardChooseDialog::FindSelectIndex() const {
  const std::int32_t select = FlipCardHelper::GetFinalRewardSelectId(_seasonId);
  for (std::size_t i = 0; i < _ids.size(); ++i) {
    if (_ids[i] == select) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void FlipCardChooseDialog::Assign(std::int32_t seasonId, std::int32_t level) {
  _seasonId = seasonId;
  _level = level;
  _ids.clear();
  for (const config::ActivityPainterFinalItem* row : FlipCardHelper::GetFinalRewardList(seasonId, level)) _ids.push_back(row->ID);
  // Found before the refresh, because RenderItem compares each index with it.
  _selectIndex = FindSelectIndex();
  RefreshList(static_cast<int>(_ids.size()));
}

void FlipCardChooseDialog::RenderItem(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<FlipCardChooseItem*>(cell);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _ids.size()) return;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  const config::ActivityPainterFinalItemTable* rows = season ? season->ActivityPainterFinalItemTable() : nullptr;
  // A prize a reload took away since the list was counted leaves its cell as it is.
  const config::ActivityPainterFinalItem* row = rows ? rows->Get(_ids[static_cast<std::size_t>(index)]) : nullptr;
  if (!row) return;
  item->Assign(_seasonId, _level, *row);
  // Passed for unchosen cells too, so a cell that was marked before loses its mark when the choice
  // moves.
  item->IsSelected(index == _selectIndex);
}

bool FlipCardChooseDialog::ListDataChanged() const {
  const FlipCardData* data = FlipCardHelper::Data();
  return data && data->IsDirty(FlipCardDataFlag::ChooseFinalReward);
}

// Only the chosen position is renewed; the ids stay as the last Assign listed them, and redrawing
// the cells also updates their remaining wins.
void FlipCardChooseDialog::OnListDataChanged() {
  _selectIndex = FindSelectIndex();
  RefreshList(static_cast<int>(_ids.size()));
}

}  // namespace activity
