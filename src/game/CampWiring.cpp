/*
 * Fills the function slots through which the home screens, unlocks, modes, world map, config
 * tables and reward dialog ask about the camp, so that those libraries need not know the camp's
 * classes. The lambdas that need the player's agent look it up at each call and not at install, so
 * the slots can be filled before there is an agent. Without one they answer with false, 0, a null
 * pointer, nullopt or an empty list, and callers must accept these.
 */
#include "game/CampWiring.h"

#include <algorithm>

#include "camp/CampModule.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgCampSkinData.h"
#include "camp/buildings/TownRatingTipPresenter.h"
#include "camp/skins/CampSkinHelper.h"
#include "config/TableServices.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "home/GetRewardDialog.h"
#include "home/HomeServices.h"
#include "item/ItemWrapInfo.h"
#include "modes/ModeServices.h"
#include "net/messages/camp.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "unlock/UnlockServices.h"
#include "worldmap/model/SlgBuildingHelper.h"

namespace game {

namespace {
// The reward dialog's check for a first camp flag among the rewards.
void NewFlagCheck(const std::vector<item::ItemWrapInfo>& rewards) { camp::SlgBuildingHelper::TryOpenNewFlagDialog(rewards); }
}  // namespace

void CampWiring::Install() {
  camp::RegisterCampModule();
  // The town rating tip for the score rises the camp's score node keeps.
  core::AgentModule::Game().AddNode<camp::TownRatingTipPresenter>();
  using camp::SlgBuildingHelper;
  home::HomeServices& home = home::HomeServices::Get();
  home.worldMap.isSlgOpened = [] { return SlgBuildingHelper::IsSlgOpend(); };
  home.worldMap.isSlgWorldOpened = [] { return SlgBuildingHelper::IsSlgWorldOpened(); };
  unlock::UnlockServices& unlock = unlock::UnlockServices::Get();
  unlock.slgOpenTime = [] { return SlgBuildingHelper::GetSlgOpenTime(true); };
  // Only reads the mark of the opening info and leaves it set; other changes in the same node do
  // not count here.
  unlock.slgOpenInfoChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<camp::SlgBSumData>().IsDirty(camp::SlgBSumData::DirFlag::OpenInfo);
  };
  modes::ModeServices::Get().coachBusy = [](std::int32_t campId) { return SlgBuildingHelper::IsCoachBusy(campId); };
  // Without an agent or a plan the answer is nullopt, which differs from an empty list, a plan
  // with no heroes in it. Null heroes are skipped, so the uids can be fewer than the plan's places
  // and an index does not give the place.
  worldmap::SlgBuildingHelper::Get().coachPlan = [](std::int32_t campId) -> std::optional<std::vector<std::string>> {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return std::nullopt;
    auto heroes = SlgBuildingHelper::GetCoachPlan(*agent, campId);
    if (!heroes) return std::nullopt;
    std::vector<std::string> uids;
    for (const auto& hero : *heroes) {
      if (hero) uids.push_back(hero->HeroUid);
    }
    return uids;
  };
  // Hands on the helper's pointer without copying the record; nullptr without an agent.
  config::TableServices::Get().ownedCampSkin = [](std::int32_t skinId) -> const pbproto::SlgSkinInfo* {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? SlgBuildingHelper::GetSlgUnitSkinInfoBySkinId(*agent, skinId) : nullptr;
  };
  // RewardCheckSlot gives a reference to the slot, so this assignment replaces whatever check was
  // there for new camp flags.
  home::GetRewardDialog::RewardCheckSlot(home::GetRewardDialog::RewardCheck::NewCampFlag) = &NewFlagCheck;
  // nullopt means there is no record of the camp, which callers can tell from a level of 0. A camp
  // 10101 pushed with level 6 answers 6; before that push it answers nullopt.
  worldmap::SlgBuildingHelper::Get().campLevel = [](std::int32_t campId) -> std::optional<std::int32_t> {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return std::nullopt;
    const pbproto::CampInfo* info = SlgBuildingHelper::GetCampInfo(*agent, campId);
    if (!info) return std::nullopt;
    return info->Level;
  };
  home.marchTeam.coachCamps = [] {
    std::vector<std::int32_t> camps;
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      SlgBuildingHelper::GetCampsByID(*agent, pbproto::CampType::CampCoach, &camps);
    }
    return camps;
  };
  home.companions.campSkinCanActive = [] { return camp::CampSkinHelper::CanSomeSkinActive(); };
  home.companions.campSkinChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<camp::SlgCampSkinData>().IsDirty();
  };
  // 0 stands for no new flag, so a missing agent reads the same as nothing to announce.
  home.announcements.newFlagId = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? agent->Get<camp::SlgBTownGateData>().newFlagId : 0;
  };
}

}  // namespace game
