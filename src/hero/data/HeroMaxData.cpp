/*
 * Opens the bag-full tip when a notify has isMax set, through a hook in HeroServices; with no hook
 * set, nothing is shown.
 */
#include "hero/data/HeroMaxData.h"

#include "core/GameAgentBase.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "net/ProtoEvent.h"

namespace hero {

void HeroMaxData::OnItemHeroMaxNotify(const pbproto::ItemHeroMaxNotify& msg) {
  if (msg.isMax) OpenHeroBagMaxTip();
  SetDirty();
}

void HeroMaxData::OpenHeroBagMaxTip() {
  if (HeroServices::Get().openHeroBagMaxTip) HeroServices::Get().openHeroBagMaxTip();
}

// Gives 0 when there is no default agent.
std::size_t HeroMaxData::GetHeroCount() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<HeroData>().heroDict.size() : 0;
}

}  // namespace hero

NET_PROTO_EVENTS(hero::HeroMaxData, &hero::HeroMaxData::OnItemHeroMaxNotify)
