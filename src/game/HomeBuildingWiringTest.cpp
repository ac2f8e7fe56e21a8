#include "game/HomeBuildingWiring.h"

#include <gtest/gtest.h>

#include "camp/buildings/CampServices.h"
#include "contest/mining/LodeData.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "gear/equipment/EquipData.h"
#include "gear/pets/PetData.h"
#include "hero/data/HeroData.h"
#include "hero/data/MasterData.h"
#include "home/HomeServices.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "net/messages/talent.pb.h"
#include "social/friends/FriendsData.h"

#include "config/rules/Home.h"
#include "net/ServerTime.h"
namespace game {
namespace {

class HomeBuildingWiringTest : public BootedGameTest {};

// Through the real start-up: the home and camp slots answer from the default agent's building node.
TEST_F(HomeBuildingWiringTest, TheRecordAndLevelSlotsReadTheBuildingNode) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& hasRecord = home::HomeServices::Get().buildings.hasRecord;
  const auto& level = camp::CampServices::Get().homeBuildingLevel;
  ASSERT_TRUE(hasRecord);
  ASSERT_TRUE(level);
  EXPECT_FALSE(hasRecord(4));
  EXPECT_EQ(level(4), 0);
  pbproto::BuildingNotify push;
  push.isInit = true;
  pbproto::BuildingInfo info;
  info.ID = 4;
  info.Level = 6;
  push.infoList.push_back(info);
  agent->Get<home::BuildingData>().OnBuildingNotify(push);
  EXPECT_TRUE(hasRecord(4));
  EXPECT_EQ(level(4), 6);
}

// Through the real start-up: the relation node is the game's, and the friends, help and
// research slots answer from the default agent's nodes.
TEST_F(HomeBuildingWiringTest, FriendsHelpAndResearchSlotsReadTheirNodes) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  auto& camp = camp::CampServices::Get();
  auto& home = home::HomeServices::Get();
  ASSERT_TRUE(camp.hadFriend && camp.hadFriendOrClan && camp.isInHelp && camp.helpedTimes && camp.remainTrainHelpedTimes &&
              camp.homeTalentLevel && camp.homeTalentMaxLevel && camp.homeFrontBuildingConditions);
  ASSERT_TRUE(home.daily.friendsRedDot && home.daily.friendsChanged && home.daily.techHelpCount && home.daily.talentChanged &&
              home.buildings.redPoint && home.buildings.canAskHelp && home.buildings.changed && home.buildings.reqCampHelp);
  EXPECT_FALSE(camp.hadFriend());
  EXPECT_FALSE(home.daily.friendsRedDot());
  pbproto::RelationNotify relations;
  relations.isInit = true;
  pbproto::RelationInfo applicant;
  applicant.RelationType = pbproto::RelationType::RelationFriendRequest;
  applicant.info.mutable_value().PlayerUid = "77";
  pbproto::RelationInfo buddy;
  buddy.RelationType = pbproto::RelationType::RelationFriend;
  buddy.info.mutable_value().PlayerUid = "78";
  relations.infoList = {applicant, buddy};
  agent->Get<social::FriendsData>().HandleRelationNotify(relations);
  EXPECT_TRUE(camp.hadFriend());
  EXPECT_TRUE(camp.hadFriendOrClan());
  EXPECT_TRUE(home.daily.friendsRedDot());
  EXPECT_TRUE(home.daily.friendsChanged());

  pbproto::AskHelpDataNotify ask;
  pbproto::AskHelpData train;
  train.Type = pbproto::HelpType::HelpTrain;
  train.IDList = {9};
  train.HelpedTimes = 2;
  ask.HelpDataList = {train};
  agent->Get<home::HelpData>().OnAskHelpDataNotify(ask);
  EXPECT_TRUE(camp.isInHelp(pbproto::HelpType::HelpTrain, 9));
  EXPECT_EQ(camp.helpedTimes(pbproto::HelpType::HelpTrain), 2);
  EXPECT_TRUE(home.buildings.changed());

  pbproto::TalentNotify talents;
  talents.isInit = true;
  pbproto::TalentInfo level;
  level.ID = 5;
  level.Level = 3;
  talents.infoList = {level};
  agent->Get<home::BuildingTalentData>().OnTalentNotify(talents);
  EXPECT_EQ(camp.homeTalentLevel(5), 3);
  EXPECT_TRUE(home.daily.talentChanged());
  EXPECT_EQ(home.daily.techHelpCount(), 0);
  EXPECT_TRUE(camp.homeFrontBuildingConditions(5, 2).empty());  // reached already
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the real start-up: the home screen's product box is full once it has filled for the
// longest time the parameters allow, not before, and not while no box is filling.
TEST_F(HomeBuildingWiringTest, TheProductBoxIsFullAfterItsLongestTime) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& full = home::HomeServices::Get().buildingBox.hadFullTime;
  ASSERT_TRUE(full);
  home::BuildingData& data = agent->Get<home::BuildingData>();
  const std::int64_t longest = config::ParameterTable::BuildingBoxDrawMaxTime;
  auto at = [&](std::int64_t seconds) { agent->Get<net::ServerTime>().SetServerTime(seconds * 1000000000LL); };
  at(1000 + longest + 60);
  data.startTime = 0;
  EXPECT_FALSE(full());
  data.startTime = 1000;
  at(1000 + longest - 1);
  EXPECT_FALSE(full());
  at(1000 + longest);
  EXPECT_TRUE(full());
  data.startTime = 0;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the real start-up: a research help request waiting in the help list lights the
// building tab, with or without a clan; the request's removal puts it out.
TEST_F(HomeBuildingWiringTest, AWaitingResearchHelpRequestLightsTheBuildingTab) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& red = home::HomeServices::Get().buildings.redPoint;
  ASSERT_TRUE(red);
  EXPECT_FALSE(red());
  pbproto::TechHelpNotify ask;
  ask.isInit = true;
  pbproto::TechHelpInfo info;
  info.playerUId = "501";
  info.TalentID = 5;
  info.Level = 2;
  ask.infoList = {info};
  agent->Get<home::BuildingTalentData>().OnTechHelpNotify(ask);
  EXPECT_TRUE(red());
  pbproto::TechHelpNotify done;
  done.removeList = {"501"};
  agent->Get<home::BuildingTalentData>().OnTechHelpNotify(done);
  EXPECT_FALSE(red());
}

// Through the real start-up: the hero tab's dot is recomputed in a frame in which any node it
// reads changed: the hero node's red flag, masters, equipment, the mining contest or pets.
TEST_F(HomeBuildingWiringTest, TheHeroTabsDotFollowsEveryNodeItReads) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& changed = home::HomeServices::Get().heroes.changed;
  ASSERT_TRUE(changed);
  struct Case {
    const char* node;
    core::GameDataNode* data;
    std::function<void()> mark;
  };
  hero::HeroData& heroes = agent->Get<hero::HeroData>();
  const std::vector<Case> cases = {
      {"hero red flag", &heroes, [&] { heroes.SetDirty(hero::HeroDataDirtyFlag::Red); }},
      {"master", &agent->Get<hero::MasterData>(), [&] { agent->Get<hero::MasterData>().SetDirty(); }},
      {"equipment", &agent->Get<gear::EquipData>(), [&] { agent->Get<gear::EquipData>().SetDirty(); }},
      {"mining", &agent->Get<contest::LodeData>(), [&] { agent->Get<contest::LodeData>().SetDirty(); }},
      {"pets", &agent->Get<gear::PetData>(), [&] { agent->Get<gear::PetData>().SetDirty(); }},
  };
  for (const Case& c : cases) {
    for (const Case& other : cases) other.data->ClearDirty();
    EXPECT_FALSE(changed()) << c.node;
    c.mark();
    EXPECT_TRUE(changed()) << c.node;
    c.data->ClearDirty();
  }
}

}  // namespace
}  // namespace game
