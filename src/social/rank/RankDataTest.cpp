/*
 * Runs the ranking caches against a scripted local server, then checks the static rank settings on
 * their own. Each RankDataTest case starts logged in as the first account, sends requests through
 * RankHelper, steps the network loop until the answer shows in the caches, and compares what
 * RankHelper and RankData hand out. The cases pin down the order of events that screens depend on:
 * when a callback runs relative to the cache update, which callback an answer serves, and which
 * lists a holder keeps. Tables and hooks are process-wide, so whatever a case loads or sets has to
 * be undone before the next one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/SectionTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoDispatcherNode.h"
#include "net/SessionHooks.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/friends/FriendsData.h"
#include "social/rank/RankData.h"
#include "social/rank/RankSetting.h"

namespace social {
namespace {

using RT = pbproto::RankType;

// The local game server on the rank script: RankForce answers a list of two with the
// player second, RankTrial a list of one without an own record; every own-rank request
// answers place 7; the overview holds RankForce, the locked RankBabelTower and
// RankArenaScore (which has no rank setting).
class RankDataTest : public ::testing::Test {
 protected:
  // The nodes are put on module_ before the agent is created with it, and the login comes last
  // because it needs the agent, its nodes and the player hook. The unlock row puts BabelTower
  // behind section 999, which is what makes RankBabelTower the locked type in these cases.
  void SetUp() override {
    net::RegisterNetModule();
    module_.AddNode<player::PlayerData>();
    RegisterSocialNodes(module_);
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    player::SessionPlayer::Install();
    player::PlayerTestBed::LoadTexts("SectionRankDefaultValue,Not yet\n");
    player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nname,section\n,\nBabelTower,999\n");
    RankSetting::questHasAward = nullptr;
    LogIn("t-ann");
  }

  // Undoes the process-wide state: the award hook, the session's player hook, the agents and the
  // two tables loaded for every case. SectionTable is not among them, so the case that loads it
  // also unloads it.
  void TearDown() override {
    RankSetting::questHasAward = nullptr;
    net::SessionHooks::SetPlayer(nullptr);
    core::GameAgentBase::DestroyAll();
    loop_.StepFrames(1);
    config::SystemTipTable::Instance().Unload();
    config::SystemUnlockTable::Instance().Unload();
  }

  // Resets the nodes before connecting, as every game login does, which is what runs
  // RankData::OnReset between two accounts. The wait is on the player's id rather than on the
  // connection, so a return without failure means that the new account's data has arrived: 1001
  // for t-ann, 1002 for another token.
  void LogIn(const std::string& token) {
    core::GameAgentBase::ResetDatas();
    const std::string uid = token == "t-ann" ? "1001" : "1002";
    ASSERT_TRUE(loop_.LogIn(agent_->Get<net::NetClientNode>().mainConn, token, 1,
                            [&] { return agent_->Get<player::PlayerData>().GetPlayerUID() == uid; }));
  }

  RankData& Ranks() { return agent_->Get<RankData>(); }

  net::NetTestLoop loop_{{"testdata/server/rank.json"}};
  // The agent is created with a pointer to this module, so the module has to outlive it; TearDown
  // destroys the agents before the fixture's members go.
  core::AgentModule module_{"RankDataTest"};
  core::GameAgent* agent_ = nullptr;
};

TEST_F(RankDataTest, AListAnswerFillsTheCachesAndCallsTheWaitingCallback) {
  // Before any answer the list is empty but not null, while a missing own record is null. Callers
  // may dereference the first without a test, but not the second.
  EXPECT_NE(RankHelper::GetRankList(*agent_, RT::RankForce), nullptr);
  EXPECT_TRUE(RankHelper::GetRankList(*agent_, RT::RankForce)->empty());
  EXPECT_EQ(RankHelper::GetMyRank(*agent_, RT::RankForce), nullptr);

  int calls = 0;
  std::size_t seen = 0;
  RankHelper::ReqList(*agent_, RT::RankForce, [&] {
    ++calls;
    seen = RankHelper::GetRankList(*agent_, RT::RankForce)->size();
  });
  ASSERT_TRUE(loop_.StepUntil([&] { return calls == 1; }));
  EXPECT_EQ(seen, 2u);  // the callback runs after the caches took the list
  const auto held = RankHelper::GetRankList(*agent_, RT::RankForce);
  EXPECT_EQ(held->at(0).PlayerName, "Cid");
  ASSERT_NE(Ranks().MyInfo(), nullptr);
  EXPECT_EQ(Ranks().MyInfo()->Rank, 2);
  EXPECT_EQ(RankHelper::GetMyRank(*agent_, RT::RankForce)->Value, 5000);

  // A new request empties the last list and own record, not the per-type cache.
  RankHelper::ReqList(*agent_, RT::RankTrial);
  EXPECT_TRUE(Ranks().RankList()->empty());
  EXPECT_EQ(Ranks().MyInfo(), nullptr);
  EXPECT_EQ(RankHelper::GetRankList(*agent_, RT::RankForce)->size(), 2u);
  // RankTrial was never filled before, so a non-empty list is proof that its answer came.
  ASSERT_TRUE(loop_.StepUntil([&] { return !RankHelper::GetRankList(*agent_, RT::RankTrial)->empty(); }));
  // No own record in the push: none cached for the type.
  EXPECT_EQ(RankHelper::GetMyRank(*agent_, RT::RankTrial), nullptr);
  // The RankForce callback was used up by its own answer; the RankTrial answer does not call it
  // again.
  EXPECT_EQ(calls, 1);

  // The next list of a type refills the list its holders have.
  RankHelper::ReqList(*agent_, RT::RankForce);
  // The list has two entries before and after this answer, so no condition on it could show the
  // arrival; a fixed wait is used instead.
  loop_.Settle(std::chrono::milliseconds(100));
  // Compares the pointers, not the contents: a push that put a new vector in the map would fail
  // here even with equal entries.
  EXPECT_EQ(RankHelper::GetRankList(*agent_, RT::RankForce), held);
  EXPECT_EQ(held->size(), 2u);
}

TEST_F(RankDataTest, ASecondListCallbackCallsTheFirstAtOnceAndAnyAnswerCallsTheHeldOne) {
  std::vector<std::string> calls;
  RankHelper::ReqList(*agent_, RT::RankForce, [&] { calls.push_back("first"); });
  RankHelper::ReqList(*agent_, RT::RankTrial, [&] { calls.push_back("second"); });
  // No frame has been stepped since the requests, so "first" can only have been called from inside
  // the second ReqList.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  // The RankForce answer arrives first and serves the callback waiting for RankTrial.
  ASSERT_TRUE(loop_.StepUntil([&] { return calls.size() == 2; }));
  // Leaves time for the RankTrial answer as well, which must find no callback left.
  loop_.Settle(std::chrono::milliseconds(100));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  // A screen that is gone is not called back.
  auto screen = std::make_shared<int>(0);
  int heard = 0;
  // The holder is kept as a weak pointer, so resetting the only shared pointer below expires it
  // and Held::Alive turns false before the answer is handled.
  RankHelper::ReqList(
      *agent_, RT::RankForce, [&] { ++heard; }, screen);
  screen.reset();
  loop_.Settle(std::chrono::milliseconds(100));
  EXPECT_EQ(heard, 0);
}

TEST_F(RankDataTest, OneOwnRankAnswerCallsEveryWaitingCallbackOnce) {
  std::vector<std::int32_t> got;
  // Starts non-null on purpose: only the assignment inside the callback can make it null, so the
  // check at the end cannot pass by default.
  std::shared_ptr<const pbproto::RankInfo> before = std::make_shared<pbproto::RankInfo>();
  RankHelper::ReqSelfRank(*agent_, RT::RankChampScore, [&](const pbproto::RankInfo* self) {
    got.push_back(self ? self->Rank : -1);
    before = RankHelper::GetMyRank(*agent_, RT::RankChampScore);
  });
  RankHelper::ReqSelfRank(*agent_, RT::RankChampScore,
                          [&](const pbproto::RankInfo* self) { got.push_back(self ? self->Rank : -1); });
  // A null callback still sends the request but adds nothing to call, so two results are expected
  // from three requests.
  RankHelper::ReqSelfRank(*agent_, RT::RankChampScore, nullptr);
  ASSERT_TRUE(loop_.StepUntil([&] { return got.size() == 2; }));
  loop_.Settle(std::chrono::milliseconds(100));
  // Three requests, three answers: only the first answer found callbacks.
  EXPECT_EQ(got, (std::vector<std::int32_t>{7, 7}));
  EXPECT_EQ(before, nullptr);  // the callbacks ran before the cache took the record
  EXPECT_EQ(RankHelper::GetMyRank(*agent_, RT::RankChampScore)->Rank, 7);
}

TEST_F(RankDataTest, TheOverviewDropsLockedRankTypes) {
  RankHelper::ReqTopList(*agent_, {});
  RankHelper::ReqTopList(*agent_, {RT::RankForce, RT::RankBabelTower});
  // The script answers with all three of its types whatever was asked for, so the raw list has
  // RankArenaScore too although it was not requested.
  ASSERT_TRUE(loop_.StepUntil([&] { return Ranks().TopList()->size() == 3; }));
  const auto old = Ranks().TopList();
  std::vector<RT> shown;
  for (const auto& top : RankHelper::GetRankTopList(*agent_)) shown.push_back(top.RankType);
  // RankBabelTower is dropped because it is locked; RankArenaScore stays because a type without a
  // rank setting has no lock to test.
  EXPECT_EQ(shown, (std::vector<RT>{RT::RankForce, RT::RankArenaScore}));
  // A new overview empties the one a screen holds.
  RankHelper::ReqTopList(*agent_, {RT::RankForce});
  ASSERT_TRUE(loop_.StepUntil([&] { return old->empty(); }));
}

TEST_F(RankDataTest, ValueTextsByRankType) {
  player::LoadCsvText(config::SectionTable::Instance(), "ID,Name\nint32,string\nid,name\n,\n105,Forest 5\n");
  EXPECT_EQ(RankHelper::GetContentByType(RT::RankSection, 105), "Forest 5");
  // An unknown section gives the SectionRankDefaultValue text that SetUp loaded for RankSection,
  // but an empty text for RankSevenSection.
  EXPECT_EQ(RankHelper::GetContentByType(RT::RankSection, 999), "Not yet");
  EXPECT_EQ(RankHelper::GetContentByType(RT::RankSevenSection, 999), "");
  // A value past the int range names no section: it does not wrap onto section 105.
  const std::int64_t wrapped = 105 + (std::int64_t{1} << 32);
  // The value is 4294967401, whose low 32 bits are 105; narrowing it before the lookup would find
  // "Forest 5".
  EXPECT_EQ(RankHelper::GetContentByType(RT::RankSection, wrapped), "Not yet");
  EXPECT_EQ(RankHelper::GetContentByType(RT::RankSevenSection, wrapped), "");
  // The expected texts come from the same formatters, so these two lines check which formatter a
  // rank type uses, not how the text looks.
  EXPECT_EQ(RankHelper::GetContentByType(RT::RankForce, 123456), player::UITextHelper::GetFight(std::int64_t{123456}));
  EXPECT_EQ(RankHelper::GetContentByType(RT::RankPet, 123456), player::UITextHelper::GetStudentAndPetFight(std::int64_t{123456}));
  config::SectionTable::Instance().Unload();
}

TEST_F(RankDataTest, ASecondAccountStartsWithoutTheFirstsRankings) {
  int heard = 0;
  RankHelper::ReqList(*agent_, RT::RankForce);
  ASSERT_TRUE(loop_.StepUntil([&] { return !RankHelper::GetRankList(*agent_, RT::RankForce)->empty(); }));
  const auto held = RankHelper::GetRankList(*agent_, RT::RankForce);
  // Both kinds of callback are left waiting when the second account logs in, so the reset has to
  // drop them.
  RankHelper::ReqSelfRank(*agent_, RT::RankTrial, [&](const pbproto::RankInfo*) { ++heard; });
  Ranks().ReplaceRankNotifyEvent([&] { ++heard; });
  LogIn("t-bob");
  EXPECT_TRUE(RankHelper::GetRankList(*agent_, RT::RankForce)->empty());
  EXPECT_EQ(RankHelper::GetMyRank(*agent_, RT::RankForce), nullptr);
  EXPECT_TRUE(Ranks().TopList()->empty());
  // The reset lets go of the vector instead of clearing it; clearing in place would empty this
  // list too.
  EXPECT_EQ(held->size(), 2u);  // the first account's screen keeps its list
  // Fired by hand, so that the result does not hang on whether another answer arrives.
  Ranks().FireRankNotifyEvent();
  EXPECT_EQ(heard, 0);
}

TEST(RankSettingTest, PagesAndGroupsListTheirRankTypesInTableOrder) {
  EXPECT_EQ(RankSetting::GetRankTypesByPage(RankPageType::RaceRank),
            (std::vector<RT>{RT::RankRaceWater, RT::RankRaceFire, RT::RankRaceWood, RT::RankRaceLight, RT::RankRaceDark}));
  EXPECT_EQ(
      RankSetting::GetRankTypesByGroup(RankGroupType::Temple),
      (std::vector<RT>{RT::RankTempleFire, RT::RankTempleWater, RT::RankTempleWood, RT::RankTempleLight, RT::RankTempleDark}));
  EXPECT_EQ(RankSetting::GetRankTypesByGroup(RankGroupType::Normal),
            (std::vector<RT>{RT::RankForce, RT::RankSection, RT::RankTrial, RT::RankBabelTower, RT::RankHardSection,
                             RT::RankStudent, RT::RankPet}));
  EXPECT_EQ(RankSetting::GetRankTypesByPage(RankPageType::Slg), (std::vector<RT>{RT::RankSlgUnionScore}));
  EXPECT_EQ(RankSetting::GetRankTypesByGroup(RankGroupType::Slg), (std::vector<RT>{RT::RankSlgUnionScore}));
  // A page value that no setting uses gives an empty list, not an error.
  EXPECT_TRUE(RankSetting::GetRankTypesByPage(static_cast<RankPageType>(3)).empty());
  const RankSetting* s = nullptr;
  // TryGet is for types that may lack a setting and answers false; Get treats the same case as a
  // programming error and throws.
  EXPECT_FALSE(RankSetting::TryGet(RT::RankArenaScore, s));
  EXPECT_THROW(RankSetting::Get(RT::RankArenaScore), std::logic_error);
  EXPECT_TRUE(RankSetting::Get(RT::RankRaceDark).IsRaceRank());
  EXPECT_EQ(RankSetting::Get(RT::RankHardSection).PageIndex, 5);
}

TEST(RankSettingTest, ALockedRankTypeLightsNoRewardDot) {
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nname,section\n,\nBabelTower,999\n");
  RankSetting::questHasAward = [](RT type) { return type == RT::RankBabelTower; };
  // The hook reports an award for RankBabelTower, yet the lock wins at all three levels. A null
  // agent is accepted throughout this case.
  EXPECT_FALSE(RankSetting::HasAward(nullptr));
  EXPECT_FALSE(RankSetting::HasAwardInPage(nullptr, RankPageType::ChallengeRank));
  EXPECT_FALSE(RankSetting::HasAwardInGroup(nullptr, RankGroupType::Normal));
  // RankRaceWood is not locked, so it lights the overall dot and its own group while the challenge
  // page stays dark.
  RankSetting::questHasAward = [](RT type) { return type == RT::RankRaceWood; };
  EXPECT_TRUE(RankSetting::HasAward(nullptr));
  EXPECT_TRUE(RankSetting::HasAwardInGroup(nullptr, RankGroupType::Race));
  EXPECT_FALSE(RankSetting::HasAwardInPage(nullptr, RankPageType::ChallengeRank));
  RankSetting::questHasAward = nullptr;
  EXPECT_FALSE(RankSetting::HasAward(nullptr));
  config::SystemUnlockTable::Instance().Unload();
}

}  // namespace
}  // namespace social
