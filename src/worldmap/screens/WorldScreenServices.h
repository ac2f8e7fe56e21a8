// What the world screen reads of the later libraries, filled at start-up (the rankings of the
// social library, the quest node's changes, the mark editor of the map tools). Every slot answers neutrally while empty.
//
//   mapscreens::WorldScreenServices::Get().requestRank = [](std::int32_t type) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "net/messages/rank.pb.h"

namespace mapscreens {

struct WorldScreenServices {
  // RankHelper.ReqList(rankType). Empty: nothing is sent.
  std::function<void(std::int32_t rankType)> requestRank;
  // RankHelper.GetRankList(rankType): the ranking held. Empty: none.
  std::function<std::vector<pbproto::RankInfo>(std::int32_t rankType)> rankList;
  // RankData changed in this frame. Empty: false.
  std::function<bool()> rankChanged;
  // QuestData changed in this frame (the chapter panel follows the chapter quests). Empty: false.
  std::function<bool()> questChanged;

  static WorldScreenServices& Get();
  static void Reset() { Get() = WorldScreenServices{}; }
};

}  // namespace mapscreens
