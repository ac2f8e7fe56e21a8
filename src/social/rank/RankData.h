// The rankings the game server pushes: the first places of several rank types (the
// rank entry's overview), the last list and own record of each rank type, and the
// callbacks waiting for an answer. RankHelper sends the requests and reads it back.
//
//   social::RankHelper::ReqList(agent, pbproto::RankType::RankForce, [] { ... });
//   auto list = social::RankHelper::GetRankList(agent, pbproto::RankType::RankForce);  // never null
//   if (agent.Get<social::RankData>().IsDirty()) Refresh();
//
// Lists are handed out as shared pointers: the list of a rank type is refilled in place
// by its next push, and a holder keeps a valid list after the login reset let go of it.
// A callback may name its holder (a screen); once the holder is gone it is not called.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameAgentNode.h"
#include "core/GameDataNode.h"
#include "net/messages/rank.pb.h"

namespace core {
class GameAgentBase;
}

namespace social {

using RankNotifyEvent = std::function<void()>;
// `selfInfo`: the new own record, or null when the push holds none.
using SelfRankNotifyEvent = std::function<void(const pbproto::RankInfo* selfInfo)>;

template <class T>
using RankListPtr = std::shared_ptr<const std::vector<T>>;

class RankData : public core::GameDataNode, public core::IPreloadNode {
 public:
  RankData();

  RankListPtr<pbproto::RankInfo> RankList() const { return _rankList; }
  RankListPtr<pbproto::RankTopInfo> TopList() const { return _topList; }
  // The last own record of any rank type; null when none.
  std::shared_ptr<const pbproto::RankInfo> MyInfo() const { return _selfInfo; }

  // The list of the rank type, or the shared empty list.
  RankListPtr<pbproto::RankInfo> GetRankList(pbproto::RankType rankType) const;
  std::shared_ptr<const pbproto::RankInfo> GetSelfInfo(pbproto::RankType rankType) const;

  // Empties the last list and forgets the last own record; the per-type caches stay.
  void ClearRankInfos();
  // Calls the waiting list callback at once (its caller is superseded), then waits with this one.
  void ReplaceRankNotifyEvent(RankNotifyEvent callBack, std::weak_ptr<const void> holder = {});
  void AddSelfRankNotifyEvent(SelfRankNotifyEvent callBack, std::weak_ptr<const void> holder = {});
  void FireRankNotifyEvent();

  void OnRankTopNotify(const pbproto::RankTopNotify& notify);
  void OnRankNotify(const pbproto::RankNotify& notify);
  void OnSelfRankNotify(const pbproto::RankPlayerRankNotify& notify);

  // Before every game login: the next account starts with no rankings and no waiting callback.
  void OnReset() override;

 private:
  template <class F>
  struct Held {
    F callBack;
    std::weak_ptr<const void> holder;
    bool held = false;
    bool Alive() const { return callBack && (!held || !holder.expired()); }
  };
  template <class F>
  static Held<F> Hold(F callBack, std::weak_ptr<const void> holder);

  std::shared_ptr<const std::vector<pbproto::RankInfo>> _emptyList;
  std::shared_ptr<std::vector<pbproto::RankInfo>> _rankList;
  std::shared_ptr<std::vector<pbproto::RankTopInfo>> _topList;
  std::shared_ptr<const pbproto::RankInfo> _selfInfo;
  std::map<pbproto::RankType, std::shared_ptr<std::vector<pbproto::RankInfo>>> _rankDic;
  std::map<pbproto::RankType, std::shared_ptr<const pbproto::RankInfo>> _rankSelfDic;
  Held<RankNotifyEvent> OnRankNotifyEvent;
  std::vector<Held<SelfRankNotifyEvent>> OnSelfRankNotifyEvent;
};

// Every ranking request of the game and the reads of what came back.
class RankHelper {
 public:
  // Nothing for an empty list.
  static void ReqTopList(core::GameAgentBase& agent, const std::vector<pbproto::RankType>& typeList);
  static void ReqList(core::GameAgentBase& agent, pbproto::RankType type);
  static void ReqList(core::GameAgentBase& agent, pbproto::RankType type, RankNotifyEvent callBack,
                      std::weak_ptr<const void> holder = {});
  // A season activity's ranking; its answer goes to the activity's own node.
  static void ReqList(core::GameAgentBase& agent, pbproto::RankType type, std::int32_t activityId, std::int32_t turn);
  static void ReqList(core::GameAgentBase& agent, pbproto::RankType type, std::int32_t activityId, std::int32_t turn,
                      RankNotifyEvent callBack, std::weak_ptr<const void> holder = {});
  static void ReqSelfRank(core::GameAgentBase& agent, pbproto::RankType type, SelfRankNotifyEvent callBack,
                          std::weak_ptr<const void> holder = {});

  static RankListPtr<pbproto::RankInfo> GetRankList(core::GameAgentBase& agent, pbproto::RankType rankType);
  static std::shared_ptr<const pbproto::RankInfo> GetMyRank(core::GameAgentBase& agent, pbproto::RankType rankType);
  // The first places of the rank types that are open (or have no rank setting), in push order.
  static std::vector<pbproto::RankTopInfo> GetRankTopList(core::GameAgentBase& agent);
  // A ranked value as its ranking shows it (a stage name or a power text).
  static std::string GetContentByType(pbproto::RankType rankType, std::int64_t infoValue);
};

void RegisterRankNodes(core::AgentModule& module);

}  // namespace social
