#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "core/GameAgent.h"
#include "game/sweep/SampleOpenArguments.h"
#include "game/testing/BootedGameTest.h"
#include "player/PlayerData.h"
#include "worldmap/model/SlgCommendationData.h"

namespace game {
namespace {

class SampleOpenArgumentsTeamsTest : public BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    agent = core::GameAgent::Default();
    ASSERT_NE(agent, nullptr);
    // As the login's profile names the player.
    agent->Get<player::PlayerData>().info.playerUid = "1001";
    agent->Get<player::PlayerData>().info.playerName = "Ann";
  }

  core::GameAgent* agent = nullptr;
};

// Each team screen is given the team adventure's season at its open, and is reached with the team
// it needs: the captain's screens after the player's creation of his team (he leads it), the hall,
// the search and the members popup of another team after he has left it. Screens swept one after
// another thus each find the team state of their own path, whatever came before.
TEST_F(SampleOpenArgumentsTeamsTest, EachTeamScreenIsReachedWithTheSeasonAndTheTeamItsPathGives) {
  auto& data = agent->Get<activity::BambooSwordData>();
  const struct {
    const char* name;
    bool leads;
  } cases[] = {{"BambooSwordApplicationListDialog", true},
               {"BambooSwordTeamHallDialog", false},
               {"BambooSwordCreatedSuccessfullyDialog", true},
               {"BambooSwordTeamInquiryDialog", false},
               {"BambooSwordRegionalMapDialog", true},
               {"BambooSwordTipsDialog", false},
               {"BambooSwordMyTeamDialog", true},
               {"BambooSwordTeamTipsDialog", false}};
  for (const auto& c : cases) {
    const auto sample = SampleOpenArguments::Find(c.name);
    ASSERT_TRUE(sample) << c.name;
    const auto* given = std::any_cast<activity::ActParam>(&sample->args);
    ASSERT_NE(given, nullptr) << c.name << " gets no season at its open";
    EXPECT_EQ(given->seasonID, 9) << c.name;
    ASSERT_FALSE(sample->cues.empty()) << c.name;
    DeliverCues(sample->cues);
    EXPECT_EQ(data.TeamId > 0, c.leads) << c.name;
    EXPECT_EQ(activity::BambooSwordHelper::HasTeam(), c.leads) << c.name;
    if (c.leads) {
      EXPECT_EQ(data.Team().LeaderId, "1001") << c.name;
      ASSERT_EQ(data.Team().Members.size(), 1u) << c.name;
      EXPECT_EQ(data.TeamMemberUids, std::vector<std::string>{"1001"}) << c.name;
    }
  }
  // The popups that a screen's call fills get the season too, with its nested tables.
  for (const char* name : {"BambooSwordBuffTipsDialog", "BambooSwordTipsDialog", "BambooSwordTeamInquiryDialog"}) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    const auto* given = std::any_cast<activity::ActParam>(&sample->args);
    ASSERT_NE(given, nullptr) << name;
    EXPECT_EQ(given->seasonID, 9) << name;
    EXPECT_EQ(sample->hostSeason, 9) << name;
    EXPECT_TRUE(sample->assign) << name;
  }
}

// The castle lord's screens: the announcement finds the lord's pop-up message the server pushed,
// and the member picker is reached over the allocation screen by the player holding the lord's
// seat, with the clan's candidates answered.
TEST_F(SampleOpenArgumentsTeamsTest, TheLordsScreensFindThePopUpAndThePlayerOnTheLordsSeat) {
  const auto advert = SampleOpenArguments::Find("SlgCommendationAdvertisementDialog");
  ASSERT_TRUE(advert && !advert->cues.empty());
  DeliverCues(advert->cues);
  const auto& popup = agent->Get<worldmap::SlgCommendationData>().PopMsg;
  ASSERT_TRUE(popup && popup->Lord.get());
  EXPECT_EQ(popup->Lord->PlayerName, "Cid");

  const auto picker = SampleOpenArguments::Find("SlgCommendationOperateDialog");
  ASSERT_TRUE(picker && !picker->cues.empty());
  EXPECT_EQ(picker->host, "SlgCommendationDistributeDialog");
  DeliverCues(picker->cues);
  EXPECT_TRUE(agent->Get<worldmap::SlgCommendationData>().IamKing());
  const auto& members = agent->Get<worldmap::SlgCommendationSearchData>().CentralCastleClanMemberNotifyList;
  ASSERT_TRUE(members.has_value());
  EXPECT_EQ(members->size(), 2u);
}

}  // namespace
}  // namespace game
