#include "game/BattleRoadWiring.h"

#include "battleui/BattleScreens.h"
#include "clan/ClanAwardPresenter.h"
#include "clan/ClanBossData.h"
#include "clan/ClanHelper.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "home/HomeServices.h"
#include "home/wall/WallData.h"
#include "modes/ModesModule.h"

namespace game {

void BattleRoadWiring::Install() {
  clan::RegisterClanModule();
  // The reward box for the clan discount awards the clan node keeps.
  core::AgentModule::Game().AddNode<clan::ClanAwardPresenter>();
  modes::RegisterModesModule();
  modes::InstallModeSlots();
  battle::InstallBattleScreens();
  for (const ui::DialogType& type : battle::BattleScreenTypes()) DialogRegistry::Add(type);
  home::HomeServices::Clan& clanEntries = home::HomeServices::Get().clan;
  clanEntries.hadClan = [] { return clan::ClanHelper::HadClan(); };
  // The clan boss entry's dot: the boss line-up can be improved; recomputed when the boss,
  // the heroes or the wall change.
  clanEntries.bossPlanWanted = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && hero::HeroPlanHelper::CheckGroupNum(*agent, {pbproto::PlanDefine::PlanDefineClanBoss});
  };
  clanEntries.bossChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && (agent->Get<clan::ClanBossData>().IsDirty() || agent->Get<hero::HeroData>().IsDirty() ||
                     agent->Get<home::WallData>().IsDirty());
  };
}

}  // namespace game
