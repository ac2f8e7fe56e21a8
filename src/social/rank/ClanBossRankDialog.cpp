/*
 * Fills two tabbed dialogs from page settings handed in by the caller. In both, Assign stores the
 * pages, selects a tab and calls Refresh, and a tab tap selects its tab and calls Refresh again,
 * so the tab list's selection decides which page is drawn. The ranking dialog works in two halves:
 * Refresh draws the frame and sends a request, and OnGetRankData later reads the stored result and
 * draws it. The reward dialog sends no request and reads RankAwardTable directly.
 */
#include "social/rank/ClanBossRankDialog.h"

#include <any>

#include "clan/ClanRankAward.h"
#include "config/RankAwardTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "social/rank/ClanRankItem.h"

namespace social {

namespace detail_ClanBossRankDialog {

void Click(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The tab list: a tap selects the tab and hands its index on.
void SetupTabs(platform::GList* tabs, std::function<void(int)> onTap) {
  if (!tabs) return;
  tabs->OnClickItem().Add([tabs, onTap = std::move(onTap)](platform::EventContext& ctx) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such an event is ignored.
    const int* index = std::any_cast<int>(&ctx.data);
    if (!index || *index < 0 || *index >= tabs->NumItems()) return;
    tabs->SetSelectedIndex(*index);
    onTap(*index);
  });
}

// Shows `count` tabs with `index` selected; an index outside them selects the first.
int SelectTab(platform::GList* tabs, int count, int index) {
  // With 2 tabs, index 5 or -1 becomes 0. The corrected index is returned even when there is no
  // list.
  if (index < 0 || index >= count) index = 0;
  if (tabs) {
    tabs->SetNumItems(count);
    tabs->SetSelectedIndex(index);
  }
  return index;
}

void SetTabTitle(platform::GObject* tab, const std::string& title) {
  if (auto* button = dynamic_cast<platform::GButton*>(tab)) button->SetTitle(title);
}

// A list with nothing selected counts as tab 0. The result is not checked against the number of
// pages; callers do that.
int SelectedTab(const platform::GList* tabs) { return tabs && tabs->SelectedIndex() >= 0 ? tabs->SelectedIndex() : 0; }

// The ranking's reward row of that id as the table holds it now; none when gone.
const config::RankAward* AwardRow(pbproto::RankType type, std::int32_t id) {
  const config::RankAwardTable& table = config::RankAwardTable::Instance();
  // An unloaded table is treated like a missing row, so the caller leaves the cell alone.
  if (!table.IsLoaded()) return nullptr;
  for (const config::RankAward* row : table.Get(type)) {
    if (row && row->ID == id) return row;
  }
  return nullptr;
}

}  // namespace detail_ClanBossRankDialog

using namespace detail_ClanBossRankDialog;

// Has to run before the dialogs are built: the renderers cast their items to these classes and
// skip an item of another type. List rows and the own row are two components sharing one class.
void RegisterClanRankWidgets() {
  ClanRankItem::Register("ui://ClanRank/Unit_RankItem");
  ClanRankItem::Register("ui://ClanRank/Unit_RankSelf");
  ClanRankCrown::Register("ui://ClanRank/Unit_RankCrown");
  clan::ClanRankAward::Register("ui://ClanRank/Unit_RankAward");
}

// ---- ClanBossRankDialog ----

void ClanBossRankDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_player1", _player1, "ClanRankCrown");
  f.Control("_player2", _player2, "ClanRankCrown");
  f.Control("_player3", _player3, "ClanRankCrown");
  f.Control("_self", _self, "ClanRankItem");
  f.Controller("_isShow", _isShow);
  f.Controller("_state", _state);
  f.Controller("_style", _style);
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_tribevalue", _tribevalue, "GTextField");
  f.Control("_btnList", _btnList, "GList");
  f.Control("_rankList", _rankList, "GList");
  UIDialog::DescribeFields(f);
}

void ClanBossRankDialog::InitComponent() {
  // The same fields are bound a second time, now against the inner component _widget. This must
  // precede everything below, which uses the bound pointers.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // Copies the pointers, so a later rebinding would have to fill this array again. The position in
  // it is the place shown: 0 for the first.
  playerInfos = {_player1, _player2, _player3};
  if (_btnList) _btnList->SetItemRenderer([this](int index, platform::GObject* item) { RenderBtnItem(index, item); });
  SetupTabs(_btnList, [this](int index) { OnBtnItemClick(index); });
  if (_rankList) {
    _rankList->SetItemRenderer([this](int index, platform::GObject* item) { RenderRankItem(index, item); });
    if (!_rankList->IsVirtual()) _rankList->SetVirtual(100);
  }
  Click(_btnBack, [this] { Close(); });
}

void ClanBossRankDialog::Assign(const std::vector<clan::RankPageSetting>& pages, int index) {
  _pages = pages;
  // The pages are stored first because the tab renderer takes its titles from them.
  SelectTab(_btnList, static_cast<int>(_pages.size()), index);
  Refresh();
}

// The index is not needed: SetupTabs has already selected the tab, and Refresh reads the
// selection.
void ClanBossRankDialog::OnBtnItemClick(int) { Refresh(); }

void ClanBossRankDialog::RenderBtnItem(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _pages.size() || !item) return;
  const auto& title = _pages[static_cast<std::size_t>(index)].BtnTitle;
  // A page without a title leaves the tab's own text in place.
  if (title && !title->empty()) SetTabTitle(item, *title);
}

void ClanBossRankDialog::Refresh() {
  if (_pages.empty()) return;
  const int tab = SelectedTab(_btnList);
  // A copy, which the drawing steps still read when the answer arrives. A tab beyond the pages
  // falls back to the first page.
  currPage = _pages[static_cast<std::size_t>(tab < static_cast<int>(_pages.size()) ? tab : 0)];
  platform::uitk::SelectPage(_style, currPage.Style);
  if (_tribevalue) _tribevalue->SetText(currPage.ValueTitle);
  // Page 1 stands until the answer is drawn; a controller with fewer than two pages is left alone.
  if (_state && _state->PageCount() >= 2) _state->SetSelectedIndex(1);
  if (_self) _self->SetStyle(currPage.Style);
  OnRefreshSelf();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without an agent the frame is drawn but no ranking is asked.
  if (!agent) return;
  // The callback holds the screen weakly, so a pending request does not keep a closed dialog
  // alive; once the dialog is freed, lock() gives null and the answer is dropped.
  std::weak_ptr<UIDialog> self = weak_from_this();
  RankHelper::ReqList(
      *agent, currPage.RankType,
      [self] {
        if (auto me = std::dynamic_pointer_cast<ClanBossRankDialog>(self.lock())) me->OnGetRankData();
      },
      self);
}

void ClanBossRankDialog::OnGetRankData() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // A closed screen (even one still held somewhere) takes no answer.
  if (!agent || state == ui::State::Close || !Content || Content->IsDisposed()) return;
  // Looked up by the page on show now, not the one that was asked. After a quick tab change, an
  // earlier tab's answer therefore cannot put its own ranking under the new tab; with no own row
  // stored yet, nothing is redrawn.
  auto own = RankHelper::GetMyRank(*agent, currPage.RankType);
  if (!own) return;
  list = RankHelper::GetRankList(*agent, currPage.RankType);
  myInfo = own;
  if (!list->empty()) platform::uitk::SelectPage(_state, 0);
  platform::uitk::SelectPage(_isShow, list ? 1 : 0);
  ShowRanking();
}

void ClanBossRankDialog::ShowRanking() {
  ShowRankCrown();
  const int entries = list ? static_cast<int>(list->size()) : 0;
  // The crowns take the first topCount entries: 5 entries leave 2 rows, while 1 entry gives -2 and
  // so 0 rows.
  ShowList(entries - topCount >= 1 ? entries - topCount : 0);
  ShowMyRank();
}

void ClanBossRankDialog::ShowRankCrown() {
  for (std::size_t i = 0; i < playerInfos.size(); ++i) {
    ClanRankCrown* crown = playerInfos[i];
    if (!crown) continue;
    if (list && i < list->size()) {
      const pbproto::RankInfo& entry = (*list)[i];
      crown->Assign(&entry, static_cast<std::int32_t>(i), currPage.RankType);
      crown->SetState(currPage.Style);
      DecorateEntry(crown, nullptr, entry);
    } else {
      // Places without an entry are assigned null, which clears what an earlier page drew there.
      crown->Assign(nullptr, static_cast<std::int32_t>(i), currPage.RankType);
    }
  }
}

void ClanBossRankDialog::ShowList(int count) {
  // Decided by the rows alone, after the crowns are drawn: a ranking of one to three entries fills
  // crowns and still ends on page 1.
  platform::uitk::SelectPage(_state, count < 1 ? 1 : 0);
  if (!_rankList) return;
  _rankList->SetNumItems(count);
  _rankList->RefreshVirtualList();
}

void ClanBossRankDialog::RenderRankItem(int index, platform::GObject* item) {
  if (index < 0 || !list || list->empty()) return;
  // Skips the entries on the crowns: with topCount 3, row 0 is entry 3, the fourth place.
  const std::size_t at = static_cast<std::size_t>(index + topCount);
  auto* row = dynamic_cast<ClanRankItem*>(item);
  if (!row || at >= list->size()) return;
  const pbproto::RankInfo& entry = (*list)[at];
  row->Assign(&entry, currPage.RankType);
  row->SetStyle(currPage.Style);
  DecorateEntry(nullptr, row, entry);
}

void ClanBossRankDialog::ShowMyRank() {
  if (!_self || !myInfo) return;
  _self->Assign(myInfo.get(), currPage.RankType);
  // A rank of 0 means unranked and selects page 0.
  _self->SetState(myInfo->Rank > 0 ? 1 : 0);
  _self->SetStyle(currPage.Style);
  DecorateEntry(nullptr, _self, *myInfo);
}

// ---- ClanRankRewardListDialog ----

void ClanRankRewardListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_btnList", _btnList, "GList");
  f.Control("_list", _list, "GList");
  f.Wrap("_time", _time);
  f.Controller("_type", _type);
  f.Control("_btnBack", _btnBack, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ClanRankRewardListDialog::WaitReady() {
  // Refresh reads the table synchronously, so it has to be loaded before pages are assigned.
  co_await data::TableHelper::LoadTable<config::RankAwardTable>();
  co_return true;
}

void ClanRankRewardListDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_btnList) {
    _btnList->SetItemRenderer([this](int index, platform::GObject* item) {
      if (index < 0 || static_cast<std::size_t>(index) >= _pages.size() || !item) return;
      const std::string& title = _pages[static_cast<std::size_t>(index)].BtnTitle;
      if (!title.empty()) SetTabTitle(item, title);
    });
  }
  SetupTabs(_btnList, [this](int index) { OnBtnItemClick(index); });
  if (_time) _time->SetBaseFormat("");
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<clan::ClanRankAward*>(item);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= _rows.size()) return;
      // A row a reload took away since the list was counted leaves its cell as it is.
      const config::RankAward* row = AwardRow(_rowsType, _rows[static_cast<std::size_t>(index)]);
      if (!row) return;
      cell->Assign(*row);
      // The badge follows the position in the list, not the row's rank range: the second cell gets
      // state 2 even if it covers places 2-3, and from the fourth on it is 0.
      cell->SetState(index < 3 ? index + 1 : 0);
    });
  }
  Click(_btnBack, [this] { Close(); });
}

void ClanRankRewardListDialog::Assign(std::vector<clan::RankRewardPageSetting> pages, int index) {
  _pages = std::move(pages);
  SelectTab(_btnList, static_cast<int>(_pages.size()), index);
  Refresh();
}

void ClanRankRewardListDialog::OnBtnItemClick(int) { Refresh(); }

void ClanRankRewardListDialog::OnUpdate() {
  if (_time) _time->Update();
}

void ClanRankRewardListDialog::Refresh() {
  _rows.clear();
  if (_pages.empty()) return;
  const int tab = SelectedTab(_btnList);
  const clan::RankRewardPageSetting& page = _pages[static_cast<std::size_t>(tab < static_cast<int>(_pages.size()) ? tab : 0)];
  const std::int32_t time = static_cast<std::int32_t>(page.TimeType);
  // Kept together with _rows, since the renderer needs both the ranking and the id to find a row
  // again.
  _rowsType = page.RankType;
  // Periods start at 1 and controller pages at 0: period 2 selects page 1. Period 0 also selects
  // page 0.
  platform::uitk::SelectPage(_type, time > 0 ? time - 1 : 0);
  for (const config::RankAward* row :
       config::RankAwardTable::Instance().GetBySeason(static_cast<std::int32_t>(page.RankType), page.ShowSeason)) {
    // Period 0 takes the rows of every period. Only ids are kept, because row pointers may not
    // outlive a reload of the table.
    if (time == 0 || row->AwardTimeType == page.TimeType) _rows.push_back(row->ID);
  }
  // Set after _rows is complete, as the cell renderer indexes into it.
  if (_list) _list->SetNumItems(static_cast<int>(_rows.size()));
  if (_time) _time->SetEndTime(page.EndTime, nullptr);
}

}  // namespace social
