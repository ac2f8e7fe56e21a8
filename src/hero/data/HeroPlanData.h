// The saved line-up plans the server pushed, by PlanDefine. A plan change also marks the hero
// node dirty, so hero screens refresh with it.
//
//   const pbproto::PlanInfo* arena = agent.Get<hero::HeroPlanData>().Find(pbproto::PlanDefine::PlanDefineArena);
#pragma once

#include <map>

#include "core/GameDataNode.h"
#include "net/messages/plan.pb.h"

namespace hero {

class HeroPlanData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::map<std::int32_t, pbproto::PlanInfo> otherHeroList;

  void HandlePlan(const pbproto::PlanNotify& msg);
  const pbproto::PlanInfo* Find(std::int32_t planId) const;
  using GameDataNode::SetDirty;
  void SetDirty() override;
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace hero
