/*
 * Fills the dialog for choosing the grand prize and the one listing what the current floor can
 * give. Both find the floor's row through the active season's tables and the player's
 * TreasureFloor, keep only treasure ids, and look each row up again when its line is drawn. A pick
 * is only sent to the server: the line shown as selected follows SelectId in the player's data, so
 * it moves once a push has changed that.
 */
#include "activity/board/digging/DigTreasureDialogs.h"

#include <algorithm>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/EntryRuleParts.h"
#include "activity/board/digging/DigTreasureData.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityTreasureItemTable.h"
#include "config/ActivityTreasureTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace activity {

namespace detail_DigTreasureDialogs {

// Null while there is no default agent, so callers test the result before reading state.
DigTreasureData* DigNode() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<DigTreasureData>() : nullptr;
}

const config::ActivitySeason* DigSeason() {
  return ActivityTemplateHelper::GetSeasonConfig(ActivityTemplateData::ActivitySeasonId);
}

// Each missing step, be it the season, its floor table or the player's data, ends in null, and the
// dialogs then list no treasures of the floor.
const config::ActivityTreasure* DigFloorRow() {
  const config::ActivitySeason* season = DigSeason();
  const config::ActivityTreasureTable* floors = season ? season->ActivityTreasureTable() : nullptr;
  const DigTreasureData* data = DigNode();
  return floors && data ? floors->Get(data->TreasureFloor) : nullptr;
}

// The Num of the entry of `list` with the id; 0 without one.
std::int32_t DigCountOf(const std::vector<pbproto::TreasureSelectEnd>& list, std::int32_t id) {
  auto it = std::ranges::find_if(list, [&](const pbproto::TreasureSelectEnd& e) { return e.ID == id; });
  return it == list.end() ? 0 : it->Num;
}

// The award of a find in an item cell whose tap shows the item's tip.
void ShowDigAward(item::UnitItem* cell, const config::ActivityTreasureItem& row) {
  // Both the first and the second award value are read below; a shorter award leaves the cell as
  // it was.
  if (!cell || row.Award.size() < 2) return;
  cell->SetInfo(item::ItemWrapInfo(row.Award[0], row.Award[1]));
  cell->SetClickDefault(true);
}

// What a choice line offers: whether the floor allows the treasure and how many are left of it.
struct DigChoiceState {
  bool available = false;
  std::int32_t left = 0;
};

// Finds are counted from the found list: a row with Num 3 and one recorded find has 2 left. A
// NeedIndex below 1 asks for no floor. With NeedIndex 4 the treasure opens at floor 4, and without
// player data it stays locked while the full Num counts as left.
DigChoiceState DigChoiceOf(const config::ActivityTreasureItem& row) {
  const DigTreasureData* data = DigNode();
  DigChoiceState s;
  s.left = row.Num - (data ? DigCountOf(data->HadTreasureInfos, row.ID) : 0);
  s.available = row.NeedIndex < 1 || (data && data->TreasureFloor >= row.NeedIndex);
  return s;
}

}  // namespace detail_DigTreasureDialogs

namespace dig_dlg = detail_DigTreasureDialogs;

// ---- DigTreasureChooseItem ----

void DigTreasureChooseItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DigTreasureChooseItem>(); });
}

void DigTreasureChooseItem::Assign(const config::ActivityTreasureItem* data) {
  // Stored before the null check, so a line given no row also forgets the old one: it can no
  // longer be picked and offers no tip, though its visible parts stay unchanged.
  _data = data;
  if (!data) return;
  const dig_dlg::DigChoiceState s = dig_dlg::DigChoiceOf(*data);
  ShowOffer({data->Award, s.left, data->NeedIndex, s.available});
}

// An id of 0 stands for no item, either because the line has no row or because its award is empty.
std::int32_t DigTreasureChooseItem::TipItemId() const { return _data && !_data->Award.empty() ? _data->Award[0] : 0; }

// A line without its row does nothing; the line's state is not tested: a locked or exhausted
// treasure is the server's to refuse.
bool DigTreasureChooseItem::MayPick() const { return _data != nullptr; }

// Nothing on the line changes here; the selection mark is set when the dialog renders its lines.
void DigTreasureChooseItem::SendPick() {
  if (_data) ActivityTemplateHelper::DigTreasureSelectId(_data->ID);
}

// ---- DigTreasureChooseTemplate ----

void DigTreasureChooseTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  ListDialogShell::DescribeFields(f);
}

// The season's tables must be in before the dialog opens, because OnOpen reads them without
// waiting. The answer is never false: with a table still absent, the list simply comes out empty.
platform::Task<bool> DigTreasureChooseTemplate::WaitReady() {
  co_await detail_entries::LoadSeasonNests(ActivityTemplateData::ActivitySeasonId);
  co_return true;
}

void DigTreasureChooseTemplate::InitComponent() {
  ListDialogShell::InitComponent();
  // Both buttons only close the dialog: confirming sends nothing more, and cancelling does not
  // take a pick back.
  for (platform::GButton* b : {_okBtn, _cancelBtn}) {
    if (b) b->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
}

// Gives the position in the dialog's own list, not the treasure id. With ids 5, 12 and 20 and
// SelectId 12 the result is 1; -1 matches no line, so none is marked.
std::int32_t DigTreasureChooseTemplate::FindSelectIndex() const {
  const DigTreasureData* data = dig_dlg::DigNode();
  if (!data) return -1;
  for (std::size_t i = 0; i < _dataList.size(); ++i) {
    if (_dataList[i] == data->SelectId) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void DigTreasureChooseTemplate::OnOpen() {
  UIDialog::OnOpen();
  _dataList.clear();
  const config::ActivitySeason* season = dig_dlg::DigSeason();
  const config::ActivityTreasure* floor = dig_dlg::DigFloorRow();
  const config::ActivityTreasureItemTable* items = season ? season->ActivityTreasureItemTable() : nullptr;
  if (floor && items) {
    // Walking the table and testing against RareID puts the lines in table order: RareID 12, 5
    // with rows stored as 5, 12 gives 5, 12. An id without a row never enters the list.
    for (std::int32_t i = 0; i < items->Count(); ++i) {
      const config::ActivityTreasureItem& row = items->GetRecordAt(i);
      if (std::ranges::find(floor->RareID, row.ID) != floor->RareID.end()) _dataList.push_back(row.ID);
    }
  }
  // Must come after the ids are gathered and before the refresh, since rendering compares each
  // line with this index.
  _selectIndex = FindSelectIndex();
  RefreshList();
}

bool DigTreasureChooseTemplate::ListDataChanged() const {
  const DigTreasureData* data = dig_dlg::DigNode();
  return data && data->IsDirty();
}

// The ids stay those gathered on opening; what is renewed is the marked line and, through
// rendering, each line's remaining count and availability.
void DigTreasureChooseTemplate::OnListDataChanged() {
  _selectIndex = FindSelectIndex();
  RefreshList();
}

void DigTreasureChooseTemplate::RefreshList() { ListDialogShell::RefreshList(static_cast<int>(_dataList.size())); }

void DigTreasureChooseTemplate::RenderItem(int index, platform::GObject* line) {
  auto* item = dynamic_cast<DigTreasureChooseItem*>(line);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _dataList.size()) return;
  // A treasure a reload took away since the list was counted leaves its line as it is.
  const config::ActivitySeason* season = dig_dlg::DigSeason();
  const config::ActivityTreasureItemTable* items = season ? season->ActivityTreasureItemTable() : nullptr;
  // The loaded check comes before the lookup, so a table in the middle of a reload is not queried.
  const config::ActivityTreasureItem* row =
      items && items->IsLoaded() ? items->Get(_dataList[static_cast<std::size_t>(index)]) : nullptr;
  if (!row) return;
  item->Assign(row);
  item->IsSelected(index == _selectIndex);
}

// ---- DigTreasureRewardItem ----

void DigTreasureRewardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DigTreasureRewardItem>(); });
}

void DigTreasureRewardItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void DigTreasureRewardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_num", _num);
  f.Controller("_isEmpty", _isEmpty);
  f.Control("_item", _item, "UnitItem");
  f.Control("_content", _content, "GTextField");
}

// Shows one find with its remaining count. Ids of 0 or below select the empty page, which is how a
// grand prize not yet chosen appears.
void DigTreasureRewardItem::Assign(std::int32_t id) {
  // Cleared first because lines can be reused: an empty or unknown id must not keep the previous
  // row.
  _data = nullptr;
  if (id <= 0) {
    platform::uitk::SelectPage(_isEmpty, 1);
    return;
  }
  platform::uitk::SelectPage(_isEmpty, 0);
  const config::ActivitySeason* season = dig_dlg::DigSeason();
  const config::ActivityTreasureItemTable* items = season ? season->ActivityTreasureItemTable() : nullptr;
  _data = items ? items->Get(id) : nullptr;
  if (!_data) {
    platform::Debug::LogWarning("[DigTreasure] no ActivityTreasureItem row " + std::to_string(id));
    return;
  }
  dig_dlg::ShowDigAward(_item, *_data);
  const DigTreasureData* data = dig_dlg::DigNode();
  // The chosen grand prize counts as a single piece whatever its row says. With Num 5 and one
  // already opened, it reads "0/1" and turns to the used-up page, while an ordinary find reads
  // "4/5".
  const std::int32_t total = data && _data->ID == data->SelectId ? 1 : _data->Num;
  const std::int32_t left = total - (data ? dig_dlg::DigCountOf(data->OpenInfo, _data->ID) : 0);
  platform::uitk::SelectPage(_num, left < 1 ? 1 : 0);
  if (_content) _content->SetText(core::CompositeFormat::Format("{0}/{1}", left, total));
}

void DigTreasureRewardItem::IsTreasure(bool isTrue) { platform::uitk::SelectPage(_state, isTrue ? 1 : 0); }

// ---- DigTreasureRewardDialog ----

void DigTreasureRewardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void DigTreasureRewardDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* line) { RenderItem(i, line); });
}

void DigTreasureRewardDialog::OnOpen() {
  UIDialog::OnOpen();
  const DigTreasureData* data = dig_dlg::DigNode();
  _ids.clear();
  // The first place is kept for the grand prize even when none is chosen, so the floor's drops
  // start at index 1. SelectId 12 with drops 3 and 4 gives 12, 3, 4.
  _ids.push_back(data ? data->SelectId : 0);
  if (const config::ActivityTreasure* floor = dig_dlg::DigFloorRow())
    _ids.insert(_ids.end(), floor->Drop.begin(), floor->Drop.end());
  if (_list) _list->SetNumItems(static_cast<int>(_ids.size()));
}

void DigTreasureRewardDialog::RenderItem(int index, platform::GObject* line) {
  auto* item = dynamic_cast<DigTreasureRewardItem*>(line);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _ids.size()) return;
  item->Assign(_ids[static_cast<std::size_t>(index)]);
  // Set for each line, not just the first, so a reused line loses an earlier grand prize look.
  item->IsTreasure(index == 0);
}

}  // namespace activity
