/*
 * Stores pushed plans by PlanID and passes each change on as dirty marks on the plan record, this
 * node and the hero node. A full push empties the map first, a partial one replaces the plans it
 * names, and OnClearDirty takes the marks off the records.
 */
#include "hero/data/HeroPlanData.h"

#include "core/GameAgentBase.h"
#include "hero/data/HeroData.h"
#include "net/ProtoEvent.h"

namespace hero {

void HeroPlanData::HandlePlan(const pbproto::PlanNotify& msg) {
  if (msg.isInit) otherHeroList.clear();
  for (const pbproto::PlanInfo& info : msg.infoList) {
    pbproto::PlanInfo record = info;
    record.SetIsDirty(true);
    auto it = otherHeroList.find(info.PlanID);
    if (it != otherHeroList.end()) {
      // Gets the stored record as the previous state, so it has to run before the assignment below
      // overwrites it.
      record.OnUpdate(&it->second);
      it->second = std::move(record);
    } else {
      record.OnUpdate(nullptr);
      otherHeroList.emplace(info.PlanID, std::move(record));
    }
  }
  SetDirty();
}

const pbproto::PlanInfo* HeroPlanData::Find(std::int32_t planId) const {
  auto it = otherHeroList.find(planId);
  return it == otherHeroList.end() ? nullptr : &it->second;
}

void HeroPlanData::SetDirty() {
  GameDataNode::SetDirty();
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<HeroData>().SetDirty();
}

void HeroPlanData::OnReset() {
  GameDataNode::OnReset();
  otherHeroList.clear();
}

void HeroPlanData::OnClearDirty() {
  for (auto& [id, plan] : otherHeroList) plan.SetIsDirty(false);
}

}  // namespace hero

NET_PROTO_EVENTS(hero::HeroPlanData, &hero::HeroPlanData::HandlePlan)
