// The seasons the server has opened and their per-season counters: one ActivityLoopInfo per
// season id, the shop records by (ActivityID, Turn), the gift and hero-stage records by
// (ActivityID, Turn, ID), merged as the pushes arrive. A season past its ClosedTime stays until
// the next season push prunes it. ActivitySeasonId is the current season of the pages that take
// no season argument (-1 after a reset).
//
//   auto& seasons = agent.Get<activity::ActivityTemplateData>();
//   if (seasons.IsDirty(activity::ActivityTemplateData::DirFlag::Add)) RebuildEntries();
//   for (const pbproto::ActivityLoopInfo& s : seasons.ActivityLoopInfos) { ... }
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/activity.pb.h"

namespace activity {

class ActivityTemplateData : public core::GameDataNode, public core::IPreloadNode {
 public:
  enum class DirFlag : std::int32_t { None = 0, Add = 1 };

  // The current season id; a legacy channel that the season entries set before they open pages.
  static inline std::int32_t ActivitySeasonId = -1;

  std::vector<pbproto::ActivityLoopInfo> ActivityLoopInfos;
  std::vector<pbproto::ActivityShopInfo> ActivityShopInfos;
  std::vector<pbproto::ActivityGiftInfo> ActivityGiftInfos;
  std::vector<pbproto::ActivityHeroStageInfo> ActivityHeroStageInfos;
  // This frame's server lists of cross-server seasons, in the pushes' order, waiting for the
  // server-list dialog; emptied at the frame's end and by the presenter that opens it.
  std::vector<pbproto::ActivityLoopServerListNotify> ServerLists;

  // Prunes the held seasons closed by now, merges by ID (isInit replaces), flags Add when a
  // season id was appended.
  void ActivityLoopNotify(const pbproto::ActivityLoopNotify& notify);
  void ActivityLoopShopNotify(const pbproto::ActivityLoopShopNotify& notify);
  void ActivityGiftNotify(const pbproto::ActivityGiftNotify& notify);
  void ActivityHeroStageNotify(const pbproto::ActivityHeroStageNotify& notify);
  // Keeps the server list of a cross-server season for its dialog (ServerListPresenter).
  void ActivityLoopServerListNotify(const pbproto::ActivityLoopServerListNotify& notify);

  // Before a game login: state 0, the current season -1, and every list emptied, so that one
  // account's seasons never light another account's entries.
  void OnReset() override;

 protected:
  void OnClearDirty() override { ServerLists.clear(); }

 public:
  // The text of the console line of a season push: "活动ids = " and "ActivityID-Turn" pairs,
  // the last received first.
  static std::string IdsLine(const std::vector<pbproto::ActivityLoopInfo>& received);
};

}  // namespace activity
