#include "game/CompanionWiring.h"

#include "activity/ActivityTemplateData.h"
#include "companion/CompanionModule.h"
#include "companion/CompanionServices.h"
#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "core/GameAgentBase.h"
#include "home/HomeServices.h"

namespace game {

void CompanionWiring::Install() {
  companion::RegisterCompanionModule();
  companion::CompanionServices::Get().activitySeasonId = [] { return activity::ActivityTemplateData::ActivitySeasonId; };
  home::HomeServices& home = home::HomeServices::Get();
  home.companions.beautyRedDot = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && companion::BeautyHelper::CheckShowBeautyRedDot(*agent);
  };
  home.companions.beautyChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return false;
    const auto& data = agent->Get<companion::BeautyData>();
    return data.IsDirty(companion::BeautyFlag::Info) || data.IsDirty(companion::BeautyFlag::Skill);
  };
}

}  // namespace game
