// The season rank lists the server pushes, one RankActivityNotify per rank type (a later push
// of a type replaces the earlier one, whatever its season).
//
//   const auto* list = agent.Get<activity::ActivityTemplateRankData>().GetRankInfos(pbproto::RankType{7});
#pragma once

#include <map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/rank.pb.h"

namespace activity {

class ActivityTemplateRankData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnRankNotify(const pbproto::RankActivityNotify& notify);
  const pbproto::RankActivityNotify* GetRankNotify(pbproto::RankType rankType) const;
  const std::vector<pbproto::RankInfo>* GetRankInfos(pbproto::RankType rankType) const;
  const pbproto::RankInfo* GetMyRankInfo(pbproto::RankType rankType) const;
  // State 0 and every list emptied.
  void OnReset() override;

 private:
  std::map<pbproto::RankType, pbproto::RankActivityNotify> _rankDict;
  std::vector<pbproto::RankActivityNotify> _cacheList;
};

}  // namespace activity
