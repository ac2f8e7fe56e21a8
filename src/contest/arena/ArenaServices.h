// What the arena's screens take from features built after the contests: the ranking row of the
// activity pages (TemplateRankItem) that the score ranking's cells are, and the ranking-reward
// screen of the clans. Each slot is filled at start-up by the part that owns the answer; an empty
// slot leaves the cell as it is, or opens nothing.
//
//   contest::ArenaServices::Get().assignRankItem = [](platform::GObject* cell, auto type, auto* info, int rank) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "clan/RankRewardPageSetting.h"
#include "net/messages/rank.pb.h"

namespace platform {
class GObject;
}

namespace contest {

struct ArenaServices {
  // TemplateRankItem.Assign(rankType, info, showRank) on a ranking cell; info may be null.
  std::function<void(platform::GObject* cell, pbproto::RankType rankType, const pbproto::RankInfo* info, std::int32_t showRank)>
      assignRankItem;
  // TemplateRankItem.HadRank on a ranking cell.
  std::function<void(platform::GObject* cell, bool hadRank)> rankItemHadRank;
  // Opens ClanRankRewardListDialog with its pages and the page shown first.
  std::function<void(std::vector<clan::RankRewardPageSetting> pages, std::int32_t index)> openRankRewardList;

  static ArenaServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = ArenaServices{}; }
};

}  // namespace contest
