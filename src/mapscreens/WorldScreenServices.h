// What the world screen and the tile panels read of the later libraries, filled at start-up (the
// rankings of the social library, the quest node's changes, the
// player head and card of the profile screens). Every slot answers neutrally while empty.
//
//   mapscreens::WorldScreenServices::Get().requestRank = [](std::int32_t type) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/rank.pb.h"

namespace platform {
class GComponent;
}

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
  // The player head cell (UnitHead) shows a decoration value: its head, frame and one or two
  // titles. Empty: the cell stays as it is.
  std::function<void(platform::GComponent* head, const std::string& decoration, bool hasTitle, bool showTwoTitles)> assignHead;
  // DecorationHelper.GetCard2Icon: the card picture of a decoration value. Empty: none.
  std::function<std::string(const std::string& decoration)> card2Icon;
  // PlayerInfoDialog.Open(uid, regionID, PlaneDefineBattle, SystemModuleSeason): another player's
  // profile, not awaited. Empty: nothing opens.
  std::function<void(const std::string& uid, std::int32_t regionID)> openPlayerInfo;
  // UnitHead.SetDefaultClick(uid, regionID): a tap on the head opens that player's profile.
  // Empty: the head keeps its tap.
  std::function<void(platform::GComponent* head, const std::string& uid, std::int32_t regionID)> headDefaultClick;

  // DecorationHelper.GetHeadIconID: the Decoration row id of a decoration value's head. Empty: 0.
  std::function<std::int32_t(const std::string& decoration)> headIconId;
  // DecorationHelper.GetTitleDescInfo(id): the decoration title's description text and icon.
  // Empty: two empty texts.
  std::function<std::pair<std::string, std::string>(std::int32_t id)> titleDescInfo;
  // RankAwardItemTemplate.Assign on a rank-award row: the rank range (top, bottom) as text and the
  // award list (flat item id and count pairs). Empty: the row is left as it is.
  std::function<void(platform::GComponent* row, std::int32_t top, std::int32_t bottom, const std::vector<std::int32_t>& award)>
      assignRankAward;

  static WorldScreenServices& Get();
  static void Reset() { Get() = WorldScreenServices{}; }
};

}  // namespace mapscreens
