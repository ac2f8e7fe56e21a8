/*
 * Adds the hero nodes to an agent module and installs the hero rules and the frame step.
 */
#include "hero/data/HeroModule.h"

#include "core/AgentModule.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/data/HeroMaxData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/MasterData.h"
#include "hero/data/SkinData.h"

namespace hero {

void RegisterHeroModule() { RegisterHeroModule(core::AgentModule::Game()); }

void RegisterHeroModule(core::AgentModule& module) {
  module.AddNode<HeroData>()
      .AddNode<HeroPlanData>()
      .AddNode<HeroBondData>()
      .AddNode<HeroMaxData>()
      .AddNode<SkinData>()
      .AddNode<MasterData>();
  // Neither call takes the module, so both take effect whichever module is registered.
  HomeHeroHelper::InstallRules();
  HeroFlagsSystem::Install();
}

}  // namespace hero
