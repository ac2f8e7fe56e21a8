/*
 * Fills the tower's dialogs from the config tables and from the player state read through
 * TowerHelper, and turns taps into requests. Each list dialog keeps its rows in a vector that its
 * cell renderer reads by index, so the vector is filled before the item count is set. The award
 * dialog rebuilds itself on opening and when the player values change. The daily award and enemy
 * dialogs get their content from Assign, called on the opened dialog, and the card offer resolves
 * its goods once its tables are loaded.
 */
#include "modes/tower/TowerDialogs.h"

#include <algorithm>
#include <cmath>

#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "config/TrialAwardTable.h"
#include "config/TrialTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HomeSysfunc.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "modes/ModeScreenTools.h"
#include "modes/ModeServices.h"
#include "modes/chapter/MonsterItem.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/enums.pb.h"
#include "net/messages/trial.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"

namespace modes {

// ---- TowerAwardItem ----

void TowerAwardItem::Register(const std::string& url) {
  // Objects made from this package item become TowerAwardItem. RenderRow depends on it: its cast
  // fails for a plain component and the row would stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TowerAwardItem>(); });
}

void TowerAwardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("title", title);
  f.Control("list", list, "GList");
  f.Control("getBtn", getBtn);
  f.Controller("chapter", chapter);
}

void TowerAwardItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Claims the award that is due, whichever row was pressed.
  if (getBtn) {
    // The id is read when the tap comes, not when the handler is added, because RenderRow sets it
    // later and may give the same row another award. A row that was never rendered still has id 0
    // and sends nothing.
    getBtn->OnClick().Add([this](platform::EventContext&) {
      if (trialAwardId > 0) TowerHelper::ReqTrialAward();
    });
  }
}

// The numbers are a flat list of item id and count: {2, 10} is a single cell, item 2 with the
// count 10.
void TowerAwardItem::ShowAwards(const std::vector<std::int32_t>& pairs) {
  if (list) ShowItemPairs(*list, pairs, true);
}

// ---- TowerAwardDialog ----

void TowerAwardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_list", _list, "GList");
  f.Control("_title", _title);
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void TowerAwardDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderRow(index, cell); });
}

void TowerAwardDialog::OnOpen() {
  // Page 1 exists only when the controller has at least two pages, hence the check before
  // selecting it.
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  // Forced, because the player values need not be dirty at the moment of opening and the list
  // would otherwise stay empty.
  Refresh(true);
}

// OnUpdate calls this with force off, so the rebuild has to stay behind the dirty check. The
// counter of claimed awards, which TowerRewardState compares with, is one of the player values, so
// a claim that changes it brings the rows up to date.
void TowerAwardDialog::Refresh(bool force) {
  if (!_list) return;
  if (_title) _title->SetText(TipText("TowerAwardTitle"));
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!force && !(agent && agent->Get<player::PlayerValueData>().IsDirty())) return;
  // Cleared before the table is looked at, so an unloaded table gives an empty list and not the
  // old rows.
  _cacheAwardList.clear();
  const config::TrialAwardTable& table = config::TrialAwardTable::Instance();
  if (table.IsLoaded()) {
    const auto& rows = table.RawData();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const config::TrialAward& row = rows[i];
      // The group end is found from the neighbour in table order, so it must be settled before the
      // sort moves the rows. Groups 1, 1, 2, 2, 3 mark the second, fourth and fifth row.
      const bool isEnd = i + 1 == rows.size() || rows[i + 1].Group != row.Group;
      _cacheAwardList.push_back({row.ID, TowerHelper::TowerRewardState(row.ID), row.Name, isEnd, row.PassAward});
    }
  }
  // Claimable first, then not yet reached, then claimed; each band in table order.
  auto band = [](const TowerAwardInfo& info) { return info.state == 1 ? 0 : info.state == 0 ? 1 : 2; };
  // A stable sort is what keeps table order inside a band. States 2, 0, 1, 0, 1 for the ids 1 to 5
  // give the order 3, 5, 2, 4, 1.
  std::stable_sort(_cacheAwardList.begin(), _cacheAwardList.end(),
                   [&band](const TowerAwardInfo& a, const TowerAwardInfo& b) { return band(a) < band(b); });
  // Set only after the sort, as RenderRow takes its data from the sorted position.
  _list->SetNumItems(static_cast<int>(_cacheAwardList.size()));
  _list->ScrollToView(0);
}

void TowerAwardDialog::RenderRow(int index, platform::GObject* cell) {
  // Guards against an index outside the cache as it stands now.
  if (index < 0 || static_cast<std::size_t>(index) >= _cacheAwardList.size()) return;
  auto* item = dynamic_cast<TowerAwardItem*>(cell);
  if (!item) return;
  const TowerAwardInfo& info = _cacheAwardList[static_cast<std::size_t>(index)];
  item->trialAwardId = info.chapterId;
  if (item->title) item->title->SetText(info.name);
  // The state number is used directly as the page index, so the controller's pages must keep the
  // order 0 not reached, 1 claimable, 2 claimed.
  SetPage(item->state, info.state);
  SetPage(item->chapter, info.isEnd ? 1 : 0);
  item->ShowAwards(info.awardList);
}

// ---- DailyAwardDialog ----

void DailyAwardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn);
  f.Control("_okBtn", _okBtn);
  f.Control("_content", _content);
  f.Controller("_reward", _reward);
  UIDialog::DescribeFields(f);
}

void DailyAwardDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnClickOk(); });
  if (_list) {
    _list->SetItemProvider([](int) { return item::ItemCells::Get().Url(item::ItemCellKind::Item); });
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderReward(index, cell); });
  }
}

// Looks up the floor's award and redraws; it can be called again with another floor while the
// dialog is open. The award is nullopt when the table is not loaded or has no such floor, which is
// distinct from a floor whose award list is empty.
void DailyAwardDialog::Assign(std::int32_t id) {
  _id = id;
  const config::TrialTable& trials = config::TrialTable::Instance();
  const config::Trial* row = trials.IsLoaded() ? trials.Get(id) : nullptr;
  _awardList = row ? std::optional<std::vector<std::int32_t>>(row->DailyAward) : std::nullopt;
  Draw();
}

void DailyAwardDialog::Draw() {
  // Two numbers make one cell: {3, 10, 4, 1} gives two cells, and an odd number at the end gets
  // none.
  if (_awardList && _list) _list->SetNumItems(static_cast<int>(_awardList->size() / 2));
  if (_content) {
    // Floor 1 is announced as floor 2 and higher floors by their own number, so 7 stays 7. An id
    // below 1 means no floor has been cleared yet.
    _content->SetText(_id < 1 ? TipText("TowerDailyNone") : player::UITextHelper::GetStr("TowerDailyAward", _id == 1 ? 2 : _id));
  }
  // Chosen only while drawing, so a change of the taken flag shows at the next Assign.
  SetPage(_reward, TowerHelper::CanAward() ? 0 : 1);
}

void DailyAwardDialog::RenderReward(int index, platform::GObject* cell) {
  // Both halves of the pair must exist: cell 1 reads the entries 2 and 3, so it needs at least
  // four numbers.
  if (!_awardList || index < 0 || static_cast<std::size_t>(index) * 2 + 1 >= _awardList->size()) return;
  item::IItemCell* unit = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr);
  if (!unit) return;
  const std::int32_t itemId = (*_awardList)[static_cast<std::size_t>(index) * 2];
  std::int64_t count = (*_awardList)[static_cast<std::size_t>(index) * 2 + 1];
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    // The bonus is looked up for this item id and may be fractional; only its whole part counts,
    // so 10 with a bonus of 2.7 shows 12. Without an agent the table's count is shown as it is.
    count = core::ServerNumber::HeldSum(
        count, core::ServerNumber::Or<std::int64_t>(
                   player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionTrialAwardDaily, itemId), 0,
                   "daily award addition"));
  }
  unit->SetInfo(item::ItemWrapInfo(itemId, count));
  unit->SetClickDefault(true);
}

void DailyAwardDialog::OnClickOk() {
  // Asked again at the tap, as the award may have been taken since the page was drawn. A refused
  // tap leaves the dialog open.
  if (!TowerHelper::CanAward()) {
    ModeServices::ShowTip("TowerTip");
    return;
  }
  // Sends the floor given to Assign and closes without waiting for the answer.
  TowerHelper::ReqTrialByType(_id, pbproto::TrialRequestType::TrialRequestDrawDaily);
  Close();
}

// ---- TowerDetailDialog ----

void TowerDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_monsterList", _monsterList, "GList");
  UIDialog::DescribeFields(f);
}

void TowerDetailDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_monsterList) {
    _monsterList->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index < 0 || static_cast<std::size_t>(index) >= _cacheMonsterList.size()) return;
      if (auto* monster = dynamic_cast<MonsterItem*>(cell)) monster->SetData(_cacheMonsterList[static_cast<std::size_t>(index)]);
    });
  }
}

void TowerDetailDialog::Assign(const std::optional<std::vector<std::int32_t>>& monsters) {
  // The cache is replaced before the count is set, because the renderer looks its enemies up
  // there.
  _cacheMonsterList = monsters.value_or(std::vector<std::int32_t>{});
  if (_monsterList) _monsterList->SetNumItems(static_cast<int>(_cacheMonsterList.size()));
}

// ---- TowerVIPBuyDialog ----

void TowerVIPBuyDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  UIDialog::DescribeFields(f);
}

// Refresh does nothing while the pay store table is not loaded, so the tables are awaited here.
platform::Task<bool> TowerVIPBuyDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MonthCardTable, config::MonthCardAdditionTable, config::PayStoreTable>();
  co_return true;
}

void TowerVIPBuyDialog::OnUpdate() {
  // The hook is optional and is tested before the call, as calling an empty std::function throws.
  const auto& changed = ModeServices::Get().payInfoChanged;
  if (changed && changed()) Refresh();
}

// Goes from the configured goods id to its store row, and passes that row's Param1 as the card
// together with the goods id. Goods "504" with Param1 31 hands over 31 and "504". If the row, the
// widget or the hook is missing, the widget is left as it is.
void TowerVIPBuyDialog::Refresh() {
  const std::string& goodsId = config::ClientParameterTable::MonthTowerCardGoodId;
  const config::PayStoreTable& store = config::PayStoreTable::Instance();
  const config::PayStore* row = store.IsLoaded() ? store.Get(goodsId) : nullptr;
  const auto& assign = ModeServices::Get().assignMonthCard;
  if (row && _widget && assign) assign(*_widget, row->Param1, goodsId);
}

}  // namespace modes
