#include "game/ActivityDrawsWiring.h"

#include "activity/draws/CollectionRewardPresenter.h"
#include "activity/draws/DrawsModule.h"
#include "activity/draws/TreasureBowlRewardPresenter.h"
#include "core/AgentModule.h"
#include "game/DialogRegistry.h"

namespace game {

void ActivityDrawsWiring::Install() {
  for (const ui::DialogType& type : activity::DrawPageTypes()) DialogRegistry::Add(type);
  activity::RegisterDrawComponents();
  // The reward box for the treasure pot's settled boards.
  core::AgentModule::Game().AddNode<activity::TreasureBowlRewardPresenter>();
  // The reveal dialog for a totem draw's result.
  core::AgentModule::Game().AddNode<activity::CollectionRewardPresenter>();
}

}  // namespace game
