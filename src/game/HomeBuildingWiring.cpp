/*
 * Fills the function slots through which the home screens, heroes, battle modes and camp ask about
 * buildings, research, help, walls, training and friends. Install stores small lambdas in the
 * service objects and asks the player's data nothing itself; a node is read when a slot is called.
 * Nearly all slots go through OnAgent, which finds the default agent anew and gives a neutral
 * answer, such as false, 0 or an empty list, when there is none. The "changed" slots only report
 * dirty flags, while the others fetch the current state.
 */
#include "game/HomeBuildingWiring.h"

#include "camp/buildings/CampServices.h"
#include "config/TalentTable.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "hero/data/HeroServices.h"
#include "home/HomeServices.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "home/building/HelpHelper.h"
#include "home/building/TalentHelper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/idle/TrainingData.h"
#include "home/wall/WallData.h"
#include "home/wall/WallHelper.h"
#include "modes/ModeServices.h"
#include "social/friends/FriendsData.h"
#include "social/friends/FriendsHelper.h"
#include "social/friends/FriendsTipPresenter.h"

namespace game {

namespace detail_HomeBuildingWiring {

// The answer of `f` on the default agent, or `none` without one.
template <class F, class R>
auto OnAgent(F&& f, R none) {
  // Looked up on every call and not kept, so a slot filled before an agent exists starts answering
  // once there is one, and follows a change of the default agent.
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The result has the common type of both branches, so `none` must convert to what `f` returns.
  // Plain auto also drops references: the caller gets a value, not a view into a node.
  return agent ? f(*agent) : none;
}

}  // namespace detail_HomeBuildingWiring

using namespace detail_HomeBuildingWiring;

void HomeBuildingWiring::Install() {
  social::RegisterSocialNodes(core::AgentModule::Game());
  // The tips for what the social pushes mark.
  core::AgentModule::Game().AddNode<social::FriendsTipPresenter>();

  // Held by reference, since assigning to a copy would leave the service's own slots unfilled.
  auto& buildings = home::HomeServices::Get().buildings;
  buildings.hasRecord = [](std::int32_t buildingId) {
    // Capturing buildingId by reference works because OnAgent runs the inner lambda before this
    // call returns and does not store it.
    return OnAgent([&](core::GameAgentBase& a) { return home::BuildingHelper::IsUnlock(a, buildingId); }, false);
  };
  buildings.redPoint = [] {
    return OnAgent(
        [](core::GameAgentBase& a) {
          // One true term is enough, and evaluation stops there. A single waiting research request
          // therefore lights the dot with the first three terms false, and removing that request
          // puts it out again.
          return home::BuildingHelper::HasEmptySlot(a) || home::TalentHelper::HasResearch(a) ||
                 home::BuildingHelper::HadFullTime(a) || !home::TalentHelper::TechHelpInfos(a).empty();
        },
        false);
  };
  buildings.canAskHelp = [] {
    return OnAgent(
        [](core::GameAgentBase& a) { return home::HelpHelper::HadHelp(a) || !home::TalentHelper::TechHelpInfos(a).empty(); },
        false);
  };
  buildings.changed = [] {
    return OnAgent(
        [](core::GameAgentBase& a) {
          // The flags are read and not cleared, so one change can be seen by several slots: a
          // research push makes both this and daily.talentChanged true until the node's flag is
          // cleared elsewhere.
          return a.Get<home::BuildingData>().IsDirty() || a.Get<home::BuildingTalentData>().IsDirty() ||
                 a.Get<home::HelpData>().IsDirty();
        },
        false);
  };
  buildings.reqCampHelp = [] {
    // Written without OnAgent, whose conditional needs a value for the case of no agent. Here the
    // request is then simply dropped.
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) home::HelpHelper::ReqCampHelp(*agent);
  };
  // The home screen's product box is full once it has filled for its longest time.
  home::HomeServices::Get().buildingBox.hadFullTime = [] {
    // With a start time of 1000 and a longest time of L seconds, this is false at 1000 + L - 1 and
    // true from 1000 + L. A start time of 0 means no box is filling and gives false.
    return OnAgent([](core::GameAgentBase& a) { return home::BuildingHelper::HadFullTime(a); }, false);
  };

  auto& daily = home::HomeServices::Get().daily;
  daily.friendsRedDot = [] {
    return OnAgent(
        [](core::GameAgentBase& a) {
          auto& friends = a.Get<social::FriendsData>();
          return friends.HasNewApplicants() || friends.HasAnyFriendlyPointToReceiveOrGive(a);
        },
        false);
  };
  daily.friendsChanged = [] {
    return OnAgent([](core::GameAgentBase& a) { return a.Get<social::FriendsData>().IsDirty(); }, false);
  };
  daily.techHelpCount = [] {
    // The cast keeps the answer a 32-bit integer; with the bare size the common type with 0 would
    // be the unsigned size type.
    return OnAgent([](core::GameAgentBase& a) { return static_cast<std::int32_t>(home::TalentHelper::TechHelpInfos(a).size()); },
                   0);
  };
  daily.talentChanged = [] {
    return OnAgent([](core::GameAgentBase& a) { return a.Get<home::BuildingTalentData>().IsDirty(); }, false);
  };

  daily.wallCanUpgrade = [] {
    return OnAgent([](core::GameAgentBase& a) { return home::WallHelper::CanUpgrade(a, true); }, false);
  };
  daily.wallEmptySkillSlot = [] {
    return OnAgent([](core::GameAgentBase& a) { return home::WallHelper::HadEmptySlotSkill(a); }, false);
  };
  daily.wallCanActive = [] { return OnAgent([](core::GameAgentBase& a) { return home::WallHelper::CanActive(a); }, false); };
  daily.wallChanged = [] { return OnAgent([](core::GameAgentBase& a) { return a.Get<home::WallData>().IsDirty(); }, false); };

  auto& growth = home::HomeServices::Get().growth;
  growth.trainingFreeQuickTimes = [] {
    return OnAgent([](core::GameAgentBase& a) { return a.Get<home::TrainingData>().curFreeQuickTimes; }, 0);
  };
  growth.trainingStartTime = [] {
    // Without an agent the answer is 0, which a caller cannot tell from a stored start time of 0.
    return OnAgent([](core::GameAgentBase& a) { return a.Get<home::TrainingData>().startTime; }, std::int64_t{0});
  };
  growth.trainingChanged = [] {
    return OnAgent([](core::GameAgentBase& a) { return a.Get<home::TrainingData>().IsDirty(); }, false);
  };

  home::HomeServices::Get().houseKeeper.skinChanged = [] {
    return OnAgent([](core::GameAgentBase& a) { return a.Get<home::HouseKeeperSkinData>().IsDirty(); }, false);
  };

  auto& hero = hero::HeroServices::Get();
  hero.curWallId = [] { return OnAgent([](core::GameAgentBase& a) { return home::WallHelper::CurWallId(a); }, 0); };
  // Counts the same list that modes.hasActiveWallSkill tests for emptiness, so 0 here goes with
  // false there.
  hero.activeWallSkillCount = [] {
    return OnAgent(
        [](core::GameAgentBase& a) { return static_cast<std::int32_t>(home::WallHelper::GetAllActiveSkill(a).size()); }, 0);
  };
  auto& modes = modes::ModeServices::Get();
  modes.wallEquippedSkills = [] {
    return OnAgent(
        [](core::GameAgentBase& a) {
          // Named first so that begin and end belong to one container. The slots are copied in
          // order and unfiltered, so the positions in the vector match the slots.
          const auto slots = home::WallHelper::GetEquippedSkill(a);
          return std::vector<std::int32_t>(slots.begin(), slots.end());
        },
        std::vector<std::int32_t>{});
  };
  modes.hasActiveWallSkill = [] {
    return OnAgent([](core::GameAgentBase& a) { return !home::WallHelper::GetAllActiveSkill(a).empty(); }, false);
  };
  modes.wallSkillOf = [](std::int32_t wallId) {
    return OnAgent([&](core::GameAgentBase& a) { return home::WallHelper::GetSkillIdByWallId(a, wallId); }, 0);
  };

  auto& camp = camp::CampServices::Get();
  // A building without a record has level 0; once a push brings building 4 at level 6, the answer
  // for 4 is 6.
  camp.homeBuildingLevel = [](std::int32_t buildingId) {
    return OnAgent([&](core::GameAgentBase& a) { return home::BuildingHelper::GetLevel(a, buildingId); }, 0);
  };
  // Needs no agent, as the highest level comes from the configuration table and not from the
  // player's progress.
  camp.homeTalentMaxLevel = [](std::int32_t talentId) { return config::TalentTable::Instance().MaxLevel(talentId); };
  camp.homeTalentLevel = [](std::int32_t talentId) {
    return OnAgent([&](core::GameAgentBase& a) { return home::TalentHelper::GetLevel(a, talentId); }, 0);
  };
  // An empty list can also mean that nothing is left to meet: with talent 5 at level 3, asking for
  // level 2 gives no conditions.
  camp.homeFrontBuildingConditions = [](std::int32_t talentId, std::int32_t level) {
    return OnAgent([&](core::GameAgentBase& a) { return home::TalentHelper::GetFrontBuildingConditionList(a, talentId, level); },
                   std::vector<std::int32_t>{});
  };
  camp.remainTrainHelpedTimes = [] {
    return OnAgent([](core::GameAgentBase& a) { return home::HelpHelper::GetRemainTrainHelpedTimes(a); }, 0);
  };
  camp.isInHelp = [](pbproto::HelpType type, std::int32_t id) {
    return OnAgent([&](core::GameAgentBase& a) { return home::HelpHelper::IsInHelp(a, type, id); }, false);
  };
  camp.hadFriendOrClan = [] {
    return OnAgent([](core::GameAgentBase& a) { return home::HelpHelper::HadFriendOrClan(a); }, false);
  };
  camp.helpedTimes = [](pbproto::HelpType type) {
    return OnAgent([&](core::GameAgentBase& a) { return home::HelpHelper::GetHelpedTimes(a, type); }, 0);
  };
  camp.hadFriend = [] { return OnAgent([](core::GameAgentBase& a) { return social::FriendsHelper::HadFriend(a); }, false); };
}

}  // namespace game
