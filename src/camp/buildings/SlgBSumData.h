// The camp's score and the strategy layer's opening records as the server last
// pushed them. A score rise shown in an update is kept for the town rating tip (ScoreRises, which
// TownRatingTipPresenter opens); the opening records are logged with the opening test's answer
// ("[SlgOpen]").
//
//   auto& sum = agent.Get<camp::SlgBSumData>();
//   if (sum.IsDirty(camp::SlgBSumData::DirFlag::OpenInfo)) RefreshEntries();
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/camp.pb.h"
#include "net/messages/slgcamp.pb.h"
#include "platform/tasks/Task.h"

namespace camp {

class SlgBSumData : public core::GameDataNode, public core::IPreloadNode {
 public:
  enum class DirFlag : std::int32_t { None = 0, Score = 1, OpenInfo = 2 };
  using GameDataNode::SetDirty;

  std::int64_t totalScore = 0;
  std::int64_t totalLearnScore = 0;
  std::int64_t totalBuildScore = 0;
  pbproto::Ref<pbproto::SlgOpenInfoNotify> openNotify;
  pbproto::Ref<pbproto::SlgUnlockNotify> unlockNotify;
  std::int64_t HistoryMaxCoachPower = 0;
  // This frame's score rises of updates ({before, after}, in the pushes' order); emptied at the
  // frame's end and by the presenter that opens the town rating tip.
  std::vector<std::pair<std::int64_t, std::int64_t>> ScoreRises;

  // OpenTimestamp of the last opening record; 0 before the first.
  std::int64_t GetSlgOpenTime() const;
  // The layer (or the world map) closed as a whole; false before the first unlock record.
  bool IsSlgTmpClose() const;
  bool IsSlgWorldTmpClose() const;

  void OnScoreNotify(const pbproto::CampScoreUpdateNotify& msg);
  void OnSlgNotify(const pbproto::SlgOpenInfoNotify& msg);
  void OnSlgUnlockNotify(const pbproto::SlgUnlockNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override { ScoreRises.clear(); }

 private:
  void LogOpen() const;
};

}  // namespace camp
