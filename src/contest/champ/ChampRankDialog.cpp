/*
 * Shows two kinds of ranking page in one dialog, choosing by the current page's rank type. OnOpen
 * stores the season's degree rows before it assigns any pages, because DecorateEntry turns scores
 * into degree icons through them. ShowRanking then fills the list and the player's own row, and
 * RenderRankItem draws score rows through the base class and bet rows itself.
 */
#include "contest/champ/ChampRankDialog.h"

#include <any>

#include "config/ChampDegreeRewardTable.h"
#include "contest/champ/ChampHelper.h"
#include "contest/champ/ChampViewHelper.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "social/rank/ClanRankItem.h"

namespace contest {

platform::Task<bool> ChampRankDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ChampDegreeRewardTable>();
  co_return true;
}

void ChampRankDialog::OnCreate(const Args& args) {
  // The cast matches only this exact vector type; any other argument leaves the flag false.
  openedByEntry = std::any_cast<std::vector<pbproto::RankType>>(&args) != nullptr;
}

void ChampRankDialog::OnOpen() {
  degreeTable = ChampHelper::SeasonDegrees();
  // The entry hands no pages: the screen shows the championship's two, as OpenRankDialog does.
  if (openedByEntry && _pages.empty()) Assign(ChampViewHelper::RankPages(), 0);
}

bool ChampRankDialog::IsBetPage() const { return currPage.RankType == pbproto::RankType::RankChampBetWinRate; }

// Walks from the back and stops at the first score reached, which is the highest only if the rows
// ascend by score. With scores 0 and 100, 150 gives the second icon, 99 the first and -1 an empty
// string.
std::string ChampRankDialog::CheckDegreeIconUrl(std::int64_t curScore) const {
  for (auto it = degreeTable.rbegin(); it != degreeTable.rend(); ++it) {
    if ((*it)->Score <= curScore) return (*it)->Icon;
  }
  return {};
}

void ChampRankDialog::OnRefreshSelf() {
  if (!_self) return;
  _self->SetBetRateNullInfo();
  // Starts true, so a missing agent, no own record and a rank below 1 all count as unranked.
  bool unranked = true;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    const auto own = social::RankHelper::GetMyRank(*agent, currPage.RankType);
    unranked = !own || own->Rank < 1;
  }
  // Set on both branches, so leaving the bet page resets the style to 0.
  _self->SetStyle2(IsBetPage() && unranked ? 1 : 0);
}

void ChampRankDialog::ShowRanking() {
  if (IsBetPage()) {
    ShowBetWinRateList();
    ShowMyBetWinRateRank();
  } else {
    ShowRankCrown();
    ShowQualifyList();
    ShowMyQualifyRank();
  }
}

void ChampRankDialog::DecorateEntry(social::ClanRankCrown* crown, social::ClanRankItem* row, const pbproto::RankInfo& entry) {
  const std::string icon = CheckDegreeIconUrl(entry.Value);
  if (crown) {
    crown->isChampData = true;
    crown->SetDegreeIcon(icon);
  }
  if (row) {
    // The own row gets its icon here but not the flag.
    if (row != _self) row->isChampData = true;
    row->SetDegreeIcon(icon);
  }
}

void ChampRankDialog::ShowQualifyList() {
  const int entries = list ? static_cast<int>(list->size()) : 0;
  // The crowned entries are left out: 10 entries with a topCount of 3 give 7 rows, and 2 entries
  // give 0.
  ShowList(entries - topCount >= 1 ? entries - topCount : 0);
}

void ChampRankDialog::ShowMyQualifyRank() { ShowMyRank(); }

// No crowns on this page, so a row's index is also its index in the list.
void ChampRankDialog::ShowBetWinRateList() { ShowList(list ? static_cast<int>(list->size()) : 0); }

void ChampRankDialog::ShowMyBetWinRateRank() {
  if (!_self || !myInfo) return;
  _self->AssignWithBetRate(myInfo.get());
  _self->SetState(myInfo->Rank > 0 ? 1 : 0);
  _self->SetStyle(currPage.Style);
}

void ChampRankDialog::RenderRankItem(int index, platform::GObject* item) {
  if (!IsBetPage()) {
    ClanBossRankDialog::RenderRankItem(index, item);
    return;
  }
  auto* row = dynamic_cast<social::ClanRankItem*>(item);
  if (index < 0 || !row || !list || static_cast<std::size_t>(index) >= list->size()) return;
  row->AssignWithBetRate(&(*list)[static_cast<std::size_t>(index)]);
  row->SetStyle(currPage.Style);
  row->isChampData = true;
}

}  // namespace contest
