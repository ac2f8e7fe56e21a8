// The march teams' camps (one CampCoachInfo per march-team camp: power, stamina,
// seats and soldiers, limits) and the barrack record, as the server last pushed them.
//
//   for (const pbproto::CampCoachInfo& team : agent.Get<camp::SlgBCoachData>().Infos) Show(team.Power);
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/campbarrack.pb.h"
#include "net/messages/campcoach.pb.h"

namespace camp {

class SlgBCoachData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::CampCoachInfo> Infos;
  pbproto::Ref<pbproto::CampBarrackInfo> campBarrackInfo;
  std::int32_t coachFixCount = 0;
  std::int64_t useItemTimes = 0;

  const pbproto::CampCoachInfo* Find(std::int32_t campId) const;

  void OnCampCoachLstNotify(const pbproto::CampCoachListNotify& msg);
  void OnCampCoachNotify(const pbproto::CampCoachNotify& msg);
  void OnCampBarrackNotify(const pbproto::CampBarrackNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace camp
