/*
 * Keeps the pushed rank lists in a map keyed by rank type; the getters return pointers into that
 * map, so callers must not hold one past OnReset, which empties it.
 */
#include "activity/ActivityTemplateRankData.h"

#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace activity {

void ActivityTemplateRankData::OnRankNotify(const pbproto::RankActivityNotify& notify) {
  // The helper merges a list into the map, so the push travels as a list of one; clearing first
  // keeps the previous push out of this merge.
  _cacheList.clear();
  _cacheList.push_back(notify);
  core::GameDataNodeHelper::AddOrUpdate(_rankDict, _cacheList, false,
                                        [](const pbproto::RankActivityNotify& n) { return n.rankType; });
  SetDirty();
}

const pbproto::RankActivityNotify* ActivityTemplateRankData::GetRankNotify(pbproto::RankType rankType) const {
  auto it = _rankDict.find(rankType);
  return it == _rankDict.end() ? nullptr : &it->second;
}

const std::vector<pbproto::RankInfo>* ActivityTemplateRankData::GetRankInfos(pbproto::RankType rankType) const {
  const pbproto::RankActivityNotify* n = GetRankNotify(rankType);
  return n ? &n->infoList : nullptr;
}

const pbproto::RankInfo* ActivityTemplateRankData::GetMyRankInfo(pbproto::RankType rankType) const {
  const pbproto::RankActivityNotify* n = GetRankNotify(rankType);
  // Null covers two cases: no push for this type yet, or a push without selfInfo.
  return n && n->selfInfo.has_value() ? &*n->selfInfo : nullptr;
}

void ActivityTemplateRankData::OnReset() {
  GameDataNode::OnReset();
  _rankDict.clear();
  _cacheList.clear();
}

}  // namespace activity

NET_PROTO_EVENTS(activity::ActivityTemplateRankData, &activity::ActivityTemplateRankData::OnRankNotify)
