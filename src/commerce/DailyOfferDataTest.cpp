/*
 * Checks the daily offer rules on a logged-in test bed: which goods count as bought, which set is
 * offered, and what a login reset forgets. Server messages are fed in as JSON through Push, and
 * the results are read back through DailyOfferHelper and the agent's nodes. The tests use fixture
 * rows for the goods and a fixed begin season.
 */
#include <gtest/gtest.h>

#include "commerce/DailyOfferData.h"
#include "commerce/PayInfoData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/PayStoreTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "item/testing/ItemTestBed.h"
#include "player/PlayerData.h"

namespace commerce {
namespace {

// Sets up the login, the goods table and the begin season for each test. The begin season and the
// linked goods outlive a single test, so both are put back afterwards.
class DailyOfferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<DailyOfferData>();  // before the login, so that its handler sees every push
    bed_.LogIn();
    // Row looks goods up in this table, so it has to be loaded before a test asks for one.
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
    // The linked list is static and may still hold goods taken by an earlier test in the same
    // process; clearing it forces a fresh fill.
    DailyOfferHelper::ResetLinks();
    savedBegin_ = config::ParameterTable::DailyOfferBeginSeason;
    // The value 3 lies between the seasons 1 and 5 used below, so the tests reach both sides of
    // the boundary.
    config::ParameterTable::DailyOfferBeginSeason = 3;
  }
  void TearDown() override {
    config::ParameterTable::DailyOfferBeginSeason = savedBegin_;
    DailyOfferHelper::ResetLinks();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  const config::PayStore* Row(const std::string& id) { return config::PayStoreTable::Instance().Get(id); }

  CommerceTestBed bed_;
  std::int32_t savedBegin_ = 0;
};

TEST_F(DailyOfferTest, TheFirstGoodsOfTheThreeSetsCountForOneAnother) {
  EXPECT_FALSE(DailyOfferHelper::HadBuy(Agent(), Row("707")));
  // Only 701 gets a record. The counts expected for 707 and 712 can therefore come only through
  // the link.
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "701", "Count": 1, "ADCount": 0}]})");
  for (const char* id : {"701", "707", "712"}) {
    EXPECT_TRUE(DailyOfferHelper::HadBuy(Agent(), Row(id))) << id;
    EXPECT_EQ(DailyOfferHelper::BuyNum(Agent(), Row(id)), 1) << id;
  }
  // 708 is the second goods of its set and so not linked; the purchase of 701 must not reach it.
  EXPECT_FALSE(DailyOfferHelper::HadBuy(Agent(), Row("708")));
  EXPECT_EQ(DailyOfferHelper::BuyNum(Agent(), Row("708")), 0);
  EXPECT_FALSE(DailyOfferHelper::HadBuy(Agent(), nullptr));
  EXPECT_EQ(DailyOfferHelper::BuyNum(Agent(), nullptr), 0);
  const auto& pays = Agent().Get<PayInfoData>().PayInfos;
  ASSERT_NE(DailyOfferHelper::FindPayInfo(pays, "701"), nullptr);
  // A mere prefix of a recorded id must not match.
  EXPECT_EQ(DailyOfferHelper::FindPayInfo(pays, "70"), nullptr);
}

TEST_F(DailyOfferTest, TheSetFollowsTheSeasonAndTheChoice) {
  // The lambda's deduced return type drops the reference, so each call yields a copy of the
  // current set.
  auto ids = [&] { return DailyOfferHelper::DailyOfferIds(Agent()); };
  const std::vector<std::string> first{"701", "702", "703", "704", "705"};
  const std::vector<std::string> fresh{"707", "708", "709", "710", "711"};
  const std::vector<std::string> old{"712", "713", "714", "715", "716"};
  Agent().Get<player::PlayerData>().info.seasonID = 1;
  bed_.Push("DailyOfferInfoNotify", R"({"Id": 4})");
  EXPECT_EQ(Agent().Get<DailyOfferData>().SelectSeasonId, 4);
  EXPECT_EQ(ids(), first);  // before DailyOfferBeginSeason whatever was chosen
  Agent().Get<player::PlayerData>().info.seasonID = 5;
  EXPECT_EQ(ids(), fresh);
  // An id of 0 is below 1 and counts as no choice, which switches the same season from the new set
  // to the old one.
  bed_.Push("DailyOfferInfoNotify", R"({"Id": 0})");
  EXPECT_EQ(ids(), old);
}

// The chosen season belongs to the account: the login reset forgets it, so a second account whose
// login brings no choice is offered the no-choice set, not the first account's.
TEST_F(DailyOfferTest, TheLoginResetForgetsTheChosenSeason) {
  Agent().Get<player::PlayerData>().info.seasonID = 5;
  bed_.Push("DailyOfferInfoNotify", R"({"Id": 4})");
  // Proves that the choice took effect before the reset; otherwise the final check could pass
  // without the reset doing anything.
  ASSERT_EQ(DailyOfferHelper::DailyOfferIds(Agent()).front(), "707");
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Agent().Get<DailyOfferData>().SelectSeasonId, 0);
  // The season is set again so that the last check does not depend on what the reset did to the
  // player data.
  Agent().Get<player::PlayerData>().info.seasonID = 5;
  EXPECT_EQ(DailyOfferHelper::DailyOfferIds(Agent()).front(), "712");
}

}  // namespace
}  // namespace commerce
