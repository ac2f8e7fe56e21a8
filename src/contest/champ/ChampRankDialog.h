// The championship's rankings, page by page: the qualifier score ranking (the first three on
// crowns, every row with the icon of the degree its score has reached) and the betting win-rate
// ranking, with the player's own row. ChampViewHelper::OpenRankDialog opens it and hands it the
// two pages; the pages, tabs and requests are those of the clan-style ranking screen.
//
//   auto dialog = co_await home::DialogByName::Open("ChampRankDialog");
//   if (auto* ranks = dynamic_cast<clan::IRankPagesDialog*>(dialog.get())) ranks->Assign(ChampViewHelper::RankPages(), 0);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ChampDegreeReward.h"
#include "social/rank/ClanBossRankDialog.h"

namespace contest {

class ChampRankDialog : public social::ClanBossRankDialog {
 public:
  std::string BindClassName() const override { return "ChampRankDialog"; }
  platform::Task<bool> WaitReady() override;
  // The feature entry opens the screen by row name with the two rank types and no pages.
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  void RenderRankItem(int index, platform::GObject* item) override;

  void ShowQualifyList();
  void ShowMyQualifyRank();
  void ShowBetWinRateList();
  void ShowMyBetWinRateRank();
  // The icon of the highest degree row whose Score is at most `curScore`; empty below them all.
  std::string CheckDegreeIconUrl(std::int64_t curScore) const;
  bool IsBetPage() const;

  // The degree rows of the championship's season, in table order, taken when the screen opens.
  std::vector<const config::ChampDegreeReward*> degreeTable;
  bool openedByEntry = false;

 protected:
  void OnRefreshSelf() override;
  void ShowRanking() override;
  void DecorateEntry(social::ClanRankCrown* crown, social::ClanRankItem* row, const pbproto::RankInfo& entry) override;
};

}  // namespace contest
