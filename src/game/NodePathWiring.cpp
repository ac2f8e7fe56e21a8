#include "game/NodePathWiring.h"

#include <any>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/adventure/nodepath/NodePathModule.h"
#include "activity/adventure/nodepath/SaveAQiuCongratulationsPresenter.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "ui/UIHelper.h"

namespace game {

void InstallNodePath() {
  // Made when the agent preloads, so that the rescue's pushes of the login (the activity, the path,
  // the heroes, the boxes) reach them before any of its screens asks for one.
  core::AgentModule::Game()
      .AddNode<activity::SaveAQiuData>()
      .AddNode<activity::SaveAQiuRareTreasureData>()
      .AddNode<activity::SaveAQiuShopData>()
      .AddNode<activity::SaveAQiuCongratulationsPresenter>();
  auto& services = activity::ActivityServices::Get();
  services.combined.rescueBoxRedDot = [](std::int32_t seasonId) { return activity::SaveAQiuHelper::CheckBoxRedDot(seasonId); };
  services.combined.rescueMonsterAwardRedDot = [] { return activity::SaveAQiuHelper::CheckMonsterAwardRedDot(); };
  services.rescue.isReport = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return false;
    const auto& info = agent->Get<activity::SaveAQiuData>().info;
    return info.has_value() && info->IsReport();
  };
  services.rescue.inPlayTime = [] { return activity::SaveAQiuHelper::inPlayTime(); };
  services.rescue.changed = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<activity::SaveAQiuData>().IsDirty();
  };
  // The line-up screen by its row name: a season without that screen logs its absence.
  services.rescue.openHeroSelect = [](std::int32_t seasonId, std::int32_t subId, std::int32_t extraId) {
    ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuHeroSelectDialog"),
                                           std::any(activity::ActParam(seasonId, subId, extraId)))
        .Forget();
  };
  for (const ui::DialogType& t : activity::NodePathPageTypes()) DialogRegistry::Add(t);
  activity::RegisterNodePathComponents();
}

}  // namespace game
