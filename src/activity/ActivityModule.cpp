/*
 * Adds the activity nodes to the given agent module in a fixed order: the season template node
 * first, then the tab, rank and smaller nodes, then those the welfare and draw functions add to
 * the same module, and BambooSwordData last.
 */
#include "activity/ActivityModule.h"

#include "activity/ActivityData.h"
#include "activity/ActivitySpringMonsterData.h"
#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateRankData.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "activity/draws/DrawsModule.h"
#include "activity/events/WelfareModule.h"
#include "activity/pages/ActivitySignIn.h"
#include "core/AgentModule.h"

namespace activity {

void RegisterActivityModule(core::AgentModule& module) {
  module.AddNode<ActivityTemplateData>()
      .AddNode<ActivityTabData>()
      .AddNode<ActivityTemplateRankData>()
      .AddNode<ActivitySpringMonsterData>()
      .AddNode<ActivityDropsData>()
      .AddNode<ActivityRandomShopData>()
      .AddNode<ActivitySignData>()
      .AddNode<ActivityData>();
  RegisterWelfareNodes(module);
  RegisterDrawNodes(module);
  module.AddNode<BambooSwordData>();
}

}  // namespace activity
