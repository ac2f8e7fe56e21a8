/*
 * Fills three pop-up screens from season data and closes them on request. The award and degree
 * previews await their tables in WaitReady, wire controls in InitComponent, and in OnOpen read the
 * season and set a list's item count; the list's renderer then looks the rows up again by index.
 * The season and the page or id list must therefore be set before the count. The invitation loads
 * no table but asks for the player's own score rank and writes it when the answer arrives.
 */
#include "contest/champ/ChampPreviewScreens.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>

#include "config/ChampDegreeRewardTable.h"
#include "config/ChampRoundRewardTable.h"
#include "config/RankAwardTable.h"
#include "config/rules/Config.h"
#include "contest/champ/ChampGameOverDialog.h"
#include "contest/champ/ChampHelper.h"
#include "contest/champ/RankAwardItemTemplate.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "social/rank/RankData.h"
#include "ui/UIControlBinding.h"
#include "widget/TimeFields.h"

namespace contest {

namespace detail_ChampPreviewScreens {

// A null target is skipped, so a layout without that button still opens. The action is moved into
// the click handler and stays there, so whatever it captures must live as long as the button can
// be clicked.
void Tap(platform::GObject* target, std::function<void()> action) {
  if (target) target->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The pointer form of any_cast yields null instead of throwing when the event carries no int. The
// resulting -1 is turned away by OnTabClick's range check.
int ItemIndex(const platform::EventContext& context) {
  const int* index = std::any_cast<int>(&context.data);
  return index ? *index : -1;
}

// The first rows of a page stand on their own state page (index + 1); the others on page 0.
std::int32_t TopState(int index, int top) { return index < top ? index + 1 : 0; }

}  // namespace detail_ChampPreviewScreens

using detail_ChampPreviewScreens::Tap;

// ---- ChampAwardPreviewDialog ----

void ChampAwardPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_witget", _witget);
  f.Control("_rankList", _rankList, "GList");
  f.Control("_btnList", _btnList, "GList");
  f.Control("_btnBack", _btnBack);
  f.Wrap("_time", _time);
  UIDialog::DescribeFields(f);
}

// Both tables are awaited before the screen opens because switching tabs is synchronous:
// OnTabClick counts rows at once, whichever table the page uses.
platform::Task<bool> ChampAwardPreviewDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::RankAwardTable, config::ChampRoundRewardTable>();
  co_return true;
}

void ChampAwardPreviewDialog::InitComponent() {
  // Binding comes before the handlers below, because a control that is still null when they are
  // added gets none.
  if (_witget) ui::UIControlBinding::BindFields(this, _witget);
  Tap(_btnBack, [this] { Close(); });
  if (_time) _time->SetBaseFormat("");
  if (_rankList) _rankList->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
  if (_btnList) {
    _btnList->OnClickItem().Add(
        [this](platform::EventContext& context) { OnTabClick(detail_ChampPreviewScreens::ItemIndex(context)); });
  }
}

// The season is read first, since the row lookups behind OnTabClick use it.
void ChampAwardPreviewDialog::OnOpen() {
  _season = ChampHelper::SeasonId();
  // The first tab is selected and its page shown.
  if (_btnList && _btnList->NumItems() > 0) _btnList->SetSelectedIndex(0);
  // Called directly so that the first page is filled even if there is no tab list or it has no
  // items.
  OnTabClick(0);
}

// Translates a tab position into a page through the configured list. With pages {2, 0}, tab 0
// shows BetWinRate and tab 1 shows Degree, while tab 2 is ignored. An entry outside 0 to 2 is
// ignored too, and the current page stays on show.
void ChampAwardPreviewDialog::OnTabClick(int index) {
  const std::vector<std::int32_t>& pages = config::ParameterTable::ChampAwardPreviewPage;
  if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return;
  const std::int32_t page = pages[static_cast<std::size_t>(index)];
  if (page < static_cast<std::int32_t>(ChampRankType::Degree) || page > static_cast<std::int32_t>(ChampRankType::BetWinRate)) {
    return;
  }
  // Set before the item count, because both PageCount and RenderItem choose their table by it.
  _currPage = static_cast<ChampRankType>(page);
  if (_rankList) _rankList->SetNumItems(PageCount());
}

// Every page other than BetWinRate maps to the score ranking here, so callers must send Round to
// RoundRows instead.
const std::vector<const config::RankAward*>& ChampAwardPreviewDialog::RankRows(ChampRankType page) const {
  const pbproto::RankType type =
      page == ChampRankType::BetWinRate ? pbproto::RankType::RankChampBetWinRate : pbproto::RankType::RankChampScore;
  return config::RankAwardTable::Instance().GetBySeason(static_cast<std::int32_t>(type), _season);
}

const std::vector<const config::ChampRoundReward*>& ChampAwardPreviewDialog::RoundRows() const {
  return config::ChampRoundRewardTable::Instance().GetBySeason(_season);
}

int ChampAwardPreviewDialog::PageCount() const {
  if (_currPage == ChampRankType::Round) return static_cast<int>(RoundRows().size());
  return static_cast<int>(RankRows(_currPage).size());
}

// Draws one cell from the table of the current page. Placing rows pass only their index and have
// two highlighted places, whereas rank rows pass a rank range and have three: index 2 gets state 0
// on the Round page but state 3 on the others.
void ChampAwardPreviewDialog::RenderItem(int index, platform::GObject* item) {
  auto* row = dynamic_cast<RankAwardItemTemplate*>(item);
  // A row a reload took away since the page was counted leaves its cell as it is.
  if (!row || index < 0 || index >= PageCount()) return;
  const auto at = static_cast<std::size_t>(index);
  if (_currPage == ChampRankType::Round) {
    const config::ChampRoundReward* reward = RoundRows()[at];
    if (!reward) return;
    row->AssignWithRound(index, reward->Awards);
    row->SetState(detail_ChampPreviewScreens::TopState(index, 2));
    return;
  }
  const config::RankAward* award = RankRows(_currPage)[at];
  if (!award) return;
  row->Assign(award->RankMin, award->RankMax, award->Award);
  row->SetState(detail_ChampPreviewScreens::TopState(index, 3));
}

// ---- ChampDegreePreviewDialog ----

void ChampDegreePreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_btnBack", _btnBack);
  f.Control("_rankList", _rankList, "GList");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ChampDegreePreviewDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ChampDegreeRewardTable>();
  co_return true;
}

void ChampDegreePreviewDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  Tap(_btnBack, [this] { Close(); });
  if (_rankList) {
    _rankList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* row = dynamic_cast<UnitDegreeItem*>(item);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _ids.size()) return;
      // A degree a reload took away since the list was counted leaves its cell as it is.
      const config::ChampDegreeRewardTable& table = config::ChampDegreeRewardTable::Instance();
      // The id is looked up together with the season, and only while the table is loaded.
      const config::ChampDegreeReward* degree =
          table.IsLoaded() ? table.GetBySeason(_ids[static_cast<std::size_t>(index)], _season) : nullptr;
      if (degree) row->Assign(degree->Score, degree->Icon, degree->Awards);
    });
  }
}

// Sorts a local vector, so the table keeps its own order; scores 0, 100 and 300 are listed as 300,
// 100, 0. The stable sort leaves degrees of equal score in the order the table gave them.
void ChampDegreePreviewDialog::OnOpen() {
  _season = ChampHelper::SeasonId();
  std::vector<const config::ChampDegreeReward*> rows = config::ChampDegreeRewardTable::Instance().GetBySeason(_season);
  std::stable_sort(rows.begin(), rows.end(), [](const config::ChampDegreeReward* a, const config::ChampDegreeReward* b) {
    return a && b && a->Score > b->Score;
  });
  _ids.clear();
  for (const config::ChampDegreeReward* row : rows) {
    if (row) _ids.push_back(row->ID);
  }
  // Comes after _ids is complete, as the renderer finds each row through it.
  if (_rankList) _rankList->SetNumItems(static_cast<int>(_ids.size()));
}

// ---- ChampInviteDialog ----

void ChampInviteDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_close", _close);
  f.Control("_goBtn", _goBtn);
  f.Control("_rank", _rank);
  UIDialog::DescribeFields(f);
}

void ChampInviteDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  Tap(_close, [this] { Close(); });
  Tap(_goBtn, [this] { Go(); });
}

// Without a default agent no request is sent and the rank text keeps what the layout gave it.
void ChampInviteDialog::OnOpen() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // The text is held weakly: the answer may come after the screen's view has gone.
  std::weak_ptr<platform::GObject> rank;
  // Taken as a GObject pointer, then cast back to a text field once the answer is in.
  if (_rank) rank = _rank->shared_from_this();
  social::RankHelper::ReqSelfRank(
      *agent, pbproto::RankType::RankChampScore,
      [rank](const pbproto::RankInfo* own) {
        // An answer without the own record leaves the text as it is.
        auto text = std::dynamic_pointer_cast<platform::GTextField>(rank.lock());
        if (own && text) text->SetText(player::UITextHelper::GetStr("RankNum", std::to_string(own->Rank)));
      },
      _life);
}

// The jump is started without being awaited and the screen closes straight away. With no agent the
// button just closes the screen.
void ChampInviteDialog::Go() {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) item::SystemJumpHelper::Jump(*agent, kGoJump).Forget();
  Close();
}

}  // namespace contest
