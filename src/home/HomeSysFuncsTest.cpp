/*
 * Checks the home handlers against a logged-in test bed by replacing HomeServices slots with
 * lambdas and reading back the dot, the sent request or the readiness of a task. The fixture's
 * tests obtain handlers from the registry, so they cover the registration as well, while the last
 * test builds its own bed and handler. Slots and config values are shared state outside the test
 * objects, which is why several tests put back what they changed.
 */
#include <gtest/gtest.h>

#include "config/rules/Home.h"
#include "home/HomeServices.h"
#include "home/HomeSysFuncs.h"
#include "home/testing/HomeTestBed.h"
#include "item/ItemShowData.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/building.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/tasks/Delay.h"
#include "unlock/SysFuncHelper.h"

namespace home {
namespace {

// The red dots of the home tab handlers, evaluated as a forced update, case by case.
class HomeRedDotTest : public ::testing::Test {
 protected:
  // The ASSERT ends the set-up on a failed login, and googletest then skips the test body, so the
  // tests can rely on an agent.
  void SetUp() override { ASSERT_NE(bed_.LogInToHome(), nullptr); }
  // Passing true bypasses the change checks, so the answer depends only on the slots and data set
  // just before. A missing handler is recorded as a failure and reported as no dot instead of
  // being dereferenced.
  bool RedDotOf(config::SystemUnlockID id) {
    auto handler = unlock::SysFuncHelper::GetFuncImplt(id, 0);
    EXPECT_NE(handler, nullptr);
    if (!handler) return false;
    handler->UpdateRedPoint(true);
    return handler->RDValueSelf;
  }
  HomeTestBed bed_;
};

TEST_F(HomeRedDotTest, TheHeroDotTakesTheFirstRosterReasonThenTheArtifacts) {
  struct Case {
    bool mainHero, newHero, master, artifact, dot;
  };
  // One row with no reason at all, then one row for each reason on its own. Dropping any single
  // reason from the handler therefore fails exactly one row.
  const std::vector<Case> cases = {{false, false, false, false, false},
                                   {true, false, false, false, true},
                                   {false, true, false, false, true},
                                   {false, false, true, false, true},
                                   {false, false, false, true, true}};
  HomeServices::Heroes& heroes = HomeServices::Get().heroes;
  auto& shown = bed_.Agent().Get<item::ItemShowData>();
  for (const Case& c : cases) {
    // The case is captured by value because the slots keep these lambdas after the loop variable
    // has gone.
    heroes.mainHeroRedPoint = [c] { return c.mainHero; };
    heroes.masterCanUpgrade = [c] { return c.master; };
    heroes.seatHeroArtifact = [c] { return c.artifact; };
    shown.isNewRed = c.newHero;
    EXPECT_EQ(RedDotOf(config::SystemUnlockID::Hero), c.dot) << c.mainHero << c.newHero << c.master << c.artifact;
  }
}

TEST_F(HomeRedDotTest, TheTribeDotIsOffDuringTheRejoinWaitAndOnWithoutAClan) {
  struct Case {
    bool canJoin, hadClan, clanRed, dot;
  };
  // In the last row a clan exists and redPoint is true, yet the dot is off, which pins the veto of
  // canJoinClan above the other reasons. The second row has no clan and no clan dot, so the
  // missing clan alone lights it.
  const std::vector<Case> cases = {{false, false, false, false},  // the re-join wait has not ended
                                   {true, false, false, true},    // free to join: until a clan is joined
                                   {true, true, false, false},
                                   {true, true, true, true},
                                   {false, true, true, false}};
  HomeServices::Clan& clan = HomeServices::Get().clan;
  // The limit is a static value that other tests would see. The loop uses EXPECT rather than
  // ASSERT, so a failing row still reaches the line that restores it.
  const std::int32_t savedSignIn = config::ParameterTable::ClanSignInMax;
  config::ParameterTable::ClanSignInMax = 0;  // no clan sign-in to light the dot
  for (const Case& c : cases) {
    clan.canJoinClan = [c] { return c.canJoin; };
    clan.hadClan = [c] { return c.hadClan; };
    clan.redPoint = [c] { return c.clanRed; };
    EXPECT_EQ(RedDotOf(config::SystemUnlockID::Tribe), c.dot) << c.canJoin << c.hadClan << c.clanRed;
  }
  config::ParameterTable::ClanSignInMax = savedSignIn;
}

TEST_F(HomeRedDotTest, TheBuildingDotIsRecomputedWhenTheBagOrMoneyChanges) {
  bool red = true;
  // Captured by reference, so changing red below changes the slot's answer without reporting any
  // change to the handler.
  HomeServices::Get().buildings.redPoint = [&] { return red; };
  EXPECT_TRUE(RedDotOf(config::SystemUnlockID::Building));
  auto handler = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Building, 0);
  red = false;
  // The slot would now answer false, so a dot that is still on proves that the handler returned
  // before asking it.
  handler->UpdateRedPoint(false);  // nothing changed since: the dot stays as it was
  EXPECT_TRUE(handler->RDValueSelf);
  // A balance push makes the home node's per-frame update evaluate it again.
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 2, "Amount": 40}]})");
  // The test makes no further call to UpdateRedPoint itself; only the stepped frames can turn the
  // dot off.
  ASSERT_TRUE(bed_.StepUntil([&] { return !handler->RDValueSelf; }));
}

// The building entry unlocks building 1 on the server first, with the count 1 of every unlock.
TEST_F(HomeRedDotTest, TheBuildingEntryUnlocksTheFirstBuildingOnceWithCountOne) {
  // This is a reference into the live services, while saved is a copy. Assigning through it
  // changes what BuildingSysFunc::OnClicked sees.
  auto& hasRecord = HomeServices::Get().buildings.hasRecord;
  const auto saved = hasRecord;
  hasRecord = [](std::int32_t) { return false; };
  auto handler = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Building, 0);
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(HomeTestBed::TapFeature(handler));
  // The request needs frames to travel to the test server, so the test steps until it has been
  // counted before it decodes the frame.
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Received("BuildingRequest") == 1; }));
  const devserver::ReceivedFrame* frame = bed_.Game().ReceivedOf("BuildingRequest").at(0);
  pbproto::BuildingRequest req;
  ASSERT_TRUE(net::DecodeSent(*frame, req));
  EXPECT_EQ(req.reqType, pbproto::BuildingRequestType::BuildingRequestUnlock);
  EXPECT_EQ(req.ID, 1);
  EXPECT_EQ(req.Num, 1);
  hasRecord = saved;
}

// The tribe tab's handler counts as ready only once the world-map tables have loaded after its
// clan tables.
TEST(TribeTablesTest, TheTribeHandlerIsReadyOnlyOnceTheWorldMapTablesHaveLoaded) {
  HomeTestBed bed;
  ASSERT_NE(bed.LogInToHome(), nullptr);
  bool started = false;
  bool loaded = false;
  // The lambda is a coroutine that reads its captures through the object stored in the slot, so
  // the slot may be cleared only after the task has completed, as happens at the end.
  HomeServices::Get().clan.loadSlgTables = [&]() -> platform::Task<> {
    started = true;
    while (!loaded) co_await platform::Yield();
  };
  TribeSysFunc tribe;
  auto ready = tribe.WaitReady();
  ASSERT_TRUE(bed.StepUntil([&] { return started; }));
  // Extra frames give a handler that ignored the pending load time to complete wrongly; checking
  // straight after the start could miss that.
  bed.StepFrames(3);
  EXPECT_FALSE(ready.IsCompleted());
  loaded = true;
  ASSERT_TRUE(bed.StepUntil([&] { return ready.IsCompleted(); }));
  EXPECT_TRUE(ready.Result());
  HomeServices::Get().clan.loadSlgTables = nullptr;
}

}  // namespace
}  // namespace home
