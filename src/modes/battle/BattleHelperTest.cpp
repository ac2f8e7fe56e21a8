/*
 * Runs the client's battle flow against a test game server: starts, start pushes, ends with their
 * check codes, awards, skips, speed steps and revives. The fixture logs a player in with three
 * heroes; a test then calls BattleHelper or pushes a message, steps the bed until the answer is
 * in, and reads BattleData, BattleEndAwardData or the requests the server received. Answers arrive
 * only while the bed is stepped, so a check on an answer follows a wait. Services and client
 * parameters are shared by the whole process, which is why tests put several of them back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "battle/core/PlayerEntity.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "core/GameAgent.h"
#include "data/params/BattleModes.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleData.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleHelper.h"
#include "modes/testing/ModesTestBed.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/analytics/RecordingEventTracking.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;
using BT = pbproto::BattleType;

class BattleHelperTest : public ::testing::Test {
 protected:
  // The heroes are pushed in the order m, a, k with 3, 1 and 0 as their fourth argument. The
  // section start later lists a before m and leaves k out, so these numbers, not the push order,
  // decide the line-up. Hero m also carries attribute types 64 and -1, which the start data must
  // get through with its values at 0 and 1 intact.
  void SetUp() override {
    HT::LoadHeroes("101,1,0,3,6,1,,Archer,,,\n102,2,0,3,6,1,,Mage,,,\n103,2,0,3,6,1,,Monk,,,\n");
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" +
                           HT::Hero("m", 102, 6, 3, 70,
                                    "\"Attributes\": [{\"Type\": 1, \"Value\": 500}, {\"Type\": 0, \"Value\": 40}, "
                                    "{\"Type\": 64, \"Value\": 9}, {\"Type\": -1, \"Value\": 9}]") +
                           ", " + HT::Hero("a", 101, 5, 1, 80, "\"Attributes\": [{\"Type\": 1, \"Value\": 300}]") + ", " +
                           HT::Hero("k", 103, 4, 0, 10) + "]}");
    // The parameter is static and outlives the test, so its value is saved here and put back in
    // TearDown. The fixed 1000 gives the player HP sum a known base.
    savedHpMax_ = config::ClientParameterTable::DefaultPlayerHPMax;
    config::ClientParameterTable::DefaultPlayerHPMax = 1000;
  }
  void TearDown() override { config::ClientParameterTable::DefaultPlayerHPMax = savedHpMax_; }
  // Waits until the server has at least the wanted number of requests of that name, then returns
  // them decoded. Callers still check the size before indexing, since the wait itself reports
  // nothing here.
  template <class M>
  std::vector<M> Sent(const char* name, std::size_t count) {
    bed_.Hero().WaitRequests(name, count);
    return bed_.Hero().Requests<M>(name);
  }
  devserver::GameServer& Server() { return bed_.Hero().Player().Loop().Server(); }
  BattleEndAwardData& Award() { return bed_.Agent().Get<BattleEndAwardData>(); }
  BattleData& Battle() { return bed_.Agent().Get<BattleData>(); }
  ModesTestBed bed_;
  double savedHpMax_ = 0;
};

// Compares two kinds of start: the temple start carries no hero plan, while the section start
// carries the seated heroes in seat order.
TEST_F(BattleHelperTest, TheStartRequestCarriesTheSeatedHeroesOfItsType) {
  BattleHelper::ReqStartBattle(bed_.Agent(), BT::BattleTemple, 3, 0);
  BattleHelper::ReqStartSection(bed_.Agent(), 101);
  const auto starts = Sent<pbproto::BattleStartRequest>("BattleStartRequest", 2);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(starts[0].heroPlan.empty());
  // The temple start was given 0 as its last argument; the field must still count as set, so that
  // a zero is sent rather than left out.
  EXPECT_TRUE(starts[0].ShouldSerializeparam2());
  EXPECT_EQ(starts[1].battleType, BT::BattleSection);
  EXPECT_EQ(starts[1].param1(), 101);
  ASSERT_EQ(starts[1].heroPlan.size(), 2u);
  EXPECT_EQ(starts[1].heroPlan[0].heroID, "a");
  EXPECT_EQ(starts[1].heroPlan[0].star, 5);
  EXPECT_EQ(starts[1].heroPlan[1].heroID, "m");
}

TEST_F(BattleHelperTest, TheStartPushBuildsTheStartDataWithBonusesAndSwitchesScene) {
  // The addition points to attribute row 60, which the next line defines as HPMax 50. Both rows
  // must be loaded before the start is answered, because the bonus is worked into the start data.
  ModesTestBed::LoadGroupAdditions("1,\"2\",1,\"60\",one mage\n");
  ModesTestBed::LoadAttribs("Buff,60,HPMax,50\n");
  int switches = 0;
  ModeServices::Get().enterBattleScene = [&] { ++switches; };
  // The second position of the line-up holds no hero.
  hero::HeroServices::Get().seatedHeroes = [this](core::GameAgentBase&, std::int32_t, std::int32_t) {
    // Two passes over the hero list fix the order a, empty, m, whatever order the records are
    // stored in.
    hero::HeroRecordList list;
    for (const auto& h : bed_.Agent().Get<hero::HeroData>().heroList) {
      if (h->HeroUid == "a") list.push_back(h);
    }
    list.push_back(nullptr);
    for (const auto& h : bed_.Agent().Get<hero::HeroData>().heroList) {
      if (h->HeroUid == "m") list.push_back(h);
    }
    return std::optional<hero::HeroRecordList>(list);
  };
  auto tracking = std::make_shared<platform::RecordingEventTracking>();
  platform::EventTrackingService::Install(tracking);
  BattleHelper::ReqStartSection(bed_.Agent(), 101);
  ASSERT_TRUE(bed_.StepUntil([&] { return Battle().initData != nullptr; }));
  // This reference belongs to the running battle's data. Once a later start replaces that data,
  // the checks below read Battle().initData afresh instead of using it.
  const battle::BattleInitData& init = *Battle().initData;
  EXPECT_EQ(init.battleUid, "b-77");
  // Each seated hero's battle log carries the whole hero record, every field in order.
  const auto logs = tracking->EventsNamed("battle_log");
  // The recorder is taken out before the first ASSERT on the logs, because a failing ASSERT leaves
  // the test at once and would keep it installed for later tests. The local pointer keeps the
  // recorder itself alive.
  platform::EventTrackingService::Install(nullptr);
  ASSERT_EQ(logs.size(), 2u);
  // ordered_json keeps the keys as they stand in the text; the plain json type would sort them by
  // name and hide a changed field order.
  const auto hero = nlohmann::ordered_json::parse(logs[0].properties["heroObject"].get<std::string>());
  std::vector<std::string> keys;
  for (const auto& [key, value] : hero.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"HeroUid", "HeroID", "Star", "Grade", "Level", "Seat", "Force", "Attributes",
                                            "CreateTime", "AltarCellID", "Skin", "SubStar", "Awake"}));
  EXPECT_EQ(hero["HeroUid"], "a");
  EXPECT_TRUE(hero["Attributes"].is_array());
  EXPECT_EQ(init.param1, 101);
  EXPECT_EQ(init.dropRandSeed, 7);
  EXPECT_EQ(init.battleIndex, 3);
  EXPECT_EQ(init.skillList, (std::vector<std::int32_t>{9001}));
  EXPECT_EQ(init.msgBuffList, (std::vector<std::int32_t>{501}));
  ASSERT_EQ(init.heroList.size(), 3u);
  EXPECT_EQ(init.heroList[0].uid, "a");
  EXPECT_EQ(init.heroList[1].heroId, 0);  // the empty position is kept
  EXPECT_EQ(init.heroList[2].uid, "m");
  // One mage switches the race-2 bonus on: +50 HPMax for every hero of the line-up.
  EXPECT_DOUBLE_EQ(init.heroList[0].attribute->values[1], 350);
  // Hero m brings 500 and gets 50, hero a brings 300 and gets 50. The value at index 0 stays at
  // 40, as the bonus touches HPMax alone.
  EXPECT_DOUBLE_EQ(init.heroList[2].attribute->values[1], 550);
  EXPECT_DOUBLE_EQ(init.heroList[2].attribute->values[0], 40);
  // The player's HP is the base parameter plus the heroes' HP after the bonus: 1000 + 350 + 550 =
  // 1900. The empty position adds nothing.
  EXPECT_DOUBLE_EQ(init.playerHPMax, 1000 + 350 + 550);
  EXPECT_EQ(switches, 1);
  EXPECT_TRUE(Battle().InBattle());

  // A second start push while the battle runs changes nothing.
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleTrial", "battleUid": "b-other", "limitDrop": false})");
  EXPECT_EQ(Battle().initData->battleUid, "b-77");
  EXPECT_EQ(switches, 1);
  // The scene's exit ends the battle, and only then is a pushed start accepted again.
  Battle().OnBattleSceneExit();
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleTrial", "battleUid": "b-next", "limitDrop": false})");
  EXPECT_EQ(Battle().initData->battleUid, "b-next");

  bed_.Push("BattleRevivalNotify", R"({"success": false})");
  EXPECT_TRUE(Battle().neadDead);
}

// From a battle's result until its scene goes, the result screen is the way home: a start push
// nobody asked for is dropped there, the answer of a start the client asked for (the result
// screen's next battle) is taken, and after the scene has gone start pushes are taken again.
TEST_F(BattleHelperTest, OnAResultOnlyTheAnswerOfAnAskedStartStartsABattle) {
  // Counts scene switches, the visible sign that a start was accepted. The wait below relies on it
  // because an asked start is answered only while the bed is stepped.
  int switches = 0;
  ModeServices::Get().enterBattleScene = [&] { ++switches; };
  BattleHelper::ReqStartSection(bed_.Agent(), 101);
  ASSERT_TRUE(bed_.StepUntil([&] { return switches == 1; }));
  Battle().OnBattleResult();
  EXPECT_TRUE(Battle().ShowsResult());
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleEvil", "battleUid": "b-unasked", "limitDrop": false})");
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(Battle().initData->battleUid, "b-77");

  // Same state as for the refused push, with the result still showing; the only difference is that
  // the client has now asked, so the answer is taken and the count goes from 1 to 2.
  BattleHelper::ReqStartSection(bed_.Agent(), 101);
  ASSERT_TRUE(bed_.StepUntil([&] { return switches == 2; }));
  EXPECT_TRUE(Battle().InBattle());
  EXPECT_FALSE(Battle().ShowsResult());

  Battle().OnBattleResult();
  Battle().OnBattleSceneExit();
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleEvil", "battleUid": "b-home", "limitDrop": false})");
  EXPECT_EQ(switches, 3);
  EXPECT_EQ(Battle().initData->battleUid, "b-home");
  // The handler refers to this test's local counter, so it is taken out of the shared services
  // before the counter goes out of scope.
  ModeServices::Get().enterBattleScene = nullptr;
}

// While a start is asked, a start push of another battle type is not its answer: the asked
// battle starts when its answer comes.
TEST_F(BattleHelperTest, WhileAStartIsAskedAStartPushOfAnotherTypeIsIgnored) {
  int switches = 0;
  ModeServices::Get().enterBattleScene = [&] { ++switches; };
  // Answers are held back before the request goes out; otherwise the real answer could arrive
  // first and the push would no longer meet a pending start.
  Server().StallAnswers(true);
  BattleHelper::ReqStartSection(bed_.Agent(), 101);
  // Makes sure the request has reached the server, so that the push really falls between the
  // question and its answer.
  bed_.Hero().WaitRequests("BattleStartRequest", 1);
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleEvil", "battleUid": "b-other", "limitDrop": false})");
  EXPECT_EQ(switches, 0);
  EXPECT_EQ(Battle().initData, nullptr);
  // Releases the held answer. It must still find its start pending, which shows that the ignored
  // push did not use up the request.
  Server().StallAnswers(false);
  ASSERT_TRUE(bed_.StepUntil([&] { return switches == 1; }));
  EXPECT_EQ(Battle().initData->battleUid, "b-77");
  ModeServices::Get().enterBattleScene = nullptr;
}

// A start whose scene switch throws leaves no battle running, and the login reset ends one that
// was running: in both cases the next start push starts its battle.
TEST_F(BattleHelperTest, AFailedStartOrAResetLetsTheNextStartPushThrough) {
  int switches = 0;
  ModeServices::Get().enterBattleScene = [&] {
    // Only the first switch throws; the later ones succeed, so the same handler serves both the
    // failed start and the ones after it.
    if (++switches == 1) throw std::runtime_error("no battle scene");
  };
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleTrial", "battleUid": "b-1", "limitDrop": false})");
  EXPECT_EQ(switches, 1);
  // The exception does not come out of the push, and the battle state is rolled back. If it stayed
  // set, the guard would turn away the pushes that follow.
  EXPECT_FALSE(Battle().InBattle());
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleTrial", "battleUid": "b-2", "limitDrop": false})");
  EXPECT_EQ(switches, 2);
  ASSERT_TRUE(Battle().InBattle());
  EXPECT_EQ(Battle().initData->battleUid, "b-2");
  Battle().OnReset();
  EXPECT_FALSE(Battle().InBattle());
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleTrial", "battleUid": "b-3", "limitDrop": false})");
  EXPECT_EQ(switches, 3);
  ModeServices::Get().enterBattleScene = nullptr;
}

// A battle the client starts by itself runs under the start guard: a stray start push meanwhile
// does not replace its data, a second local start is refused while it runs, and once its scene
// has gone the next start goes through.
TEST_F(BattleHelperTest, ALocalBattleStartIsGuardedLikeAStartPush) {
  int switches = 0;
  ModeServices::Get().enterBattleScene = [&] { ++switches; };
  auto local = std::make_shared<battle::BattleInitData>();
  local->battleUid = "local-1";
  // A local start takes its data from the caller and sends the server nothing to answer. It sets
  // the same running state that a start push sets.
  ASSERT_TRUE(Battle().StartLocalBattle(local));
  EXPECT_TRUE(Battle().InBattle());
  bed_.Push("BattleStartNotify", R"({"battleType": "BattleEvil", "battleUid": "b-stray", "limitDrop": false})");
  // Zero covers two things: the local start does not call the scene switch itself, and the stray
  // push was dropped before reaching it.
  EXPECT_EQ(switches, 0);
  EXPECT_EQ(Battle().initData->battleUid, "local-1");
  auto second = std::make_shared<battle::BattleInitData>();
  second->battleUid = "local-2";
  EXPECT_FALSE(Battle().StartLocalBattle(second));
  EXPECT_FALSE(Battle().StartLocalBattle(nullptr));
  EXPECT_EQ(Battle().initData->battleUid, "local-1");
  Battle().OnBattleSceneExit();
  // The object refused earlier is accepted now, so a refusal depends on the running battle and
  // leaves no mark on the data.
  EXPECT_TRUE(Battle().StartLocalBattle(second));
  EXPECT_EQ(Battle().initData->battleUid, "local-2");
  ModeServices::Get().enterBattleScene = nullptr;
}

// Goes through the end of a battle in stages: the fields filled in by battle type, the check
// code's fixed example, a won end, a lost end, and a request changed after its code was made.
TEST_F(BattleHelperTest, EndDataByTypeAndTheServerChecksTheCode) {
  battle::testkit::BattleWorldBuilder builder;
  builder.Type(BT::BattleGlacier).Init([](battle::BattleInitData& d) {
    d.battleUid = "g-1";
    d.param1 = 1;
  });
  battle::testkit::BattleHarness glacier = builder.Build();
  // player() needs an entry in the player list, so one is added when the built world has none.
  if (glacier.world->playerList.Count() == 0) glacier.world->playerList.AddRef();
  battle::PlayerEntity& wall = glacier.world->player();
  wall.actor.hp.val = 2500;
  wall.actor.hp.max = 10000;
  wall.level = 4;
  wall.exp = 12.7f;
  pbproto::BattleEndRequest g;
  BattleHelper::BuildEndData(*glacier.world, g);
  EXPECT_EQ(g.param3(), 2500);
  // The list holds the level and the experience as whole numbers; 12.7 is cut to 12, not rounded
  // to 13.
  EXPECT_EQ(g.paramList, (std::vector<std::int64_t>{4, 12}));
  // A maximum of zero must give 0 instead of a division by zero, even though the current hp is
  // still 2500. The same request is filled again, so the old 2500 has to be overwritten.
  wall.actor.hp.max = 0;
  BattleHelper::BuildEndData(*glacier.world, g);
  EXPECT_EQ(g.param3(), 0);

  battle::testkit::BattleWorldBuilder snakeBuilder;
  snakeBuilder.Type(BT::BattleSnake).Init([](battle::BattleInitData& d) { d.param2 = 55; });
  battle::testkit::BattleHarness snake = snakeBuilder.Build();
  battle::DamageHelper::Data(*snake.world).totalDamage = 2.5e11;
  pbproto::BattleEndRequest s;
  s.Setparam2(55);
  BattleHelper::BuildEndData(*snake.world, s);
  // Large damage is sent scaled: 2.5e11 / 100000000 = 2500, and param2 carries the divisor in
  // place of the 55 set before. 0.99e11 below stays unscaled and leaves param2 at 55, so a reader
  // of param3 needs param2 to know its unit.
  EXPECT_EQ(s.param3(), 2500);
  EXPECT_EQ(s.param2(), 100000000);
  battle::DamageHelper::Data(*snake.world).totalDamage = 0.99e11;
  pbproto::BattleEndRequest small;
  small.Setparam2(55);
  BattleHelper::BuildEndData(*snake.world, small);
  EXPECT_EQ(small.param3(), 99000000000);
  EXPECT_EQ(small.param2(), 55);

  // The worked example of the layout.
  std::vector<pbproto::BattleDropInfo> drops(2);
  drops[0].itemID = 101;
  drops[0].itemNum = 7;
  drops[1].itemID = 305;
  drops[1].itemNum = 2;
  // The expected code is written out in full, so a change to the field order or formatting fails
  // here. The comparison further down builds its expected value with the same function and could
  // not notice such a change.
  EXPECT_EQ(BattleHelper::BuildCheckCode("b-77", 2500, true, 95, 1700001234, drops), "0c2e3f457dae565112fe92acad73adde");

  // A real end request passes the server's check; the drops go sorted by item id.
  battle::testkit::BattleWorldBuilder sectionBuilder;
  sectionBuilder.Type(BT::BattleSection).Init([](battle::BattleInitData& d) {
    d.battleUid = "b-77";
    d.param1 = 101;
  });
  battle::testkit::BattleHarness section = sectionBuilder.Build();
  // The drops are passed with 305 first on purpose; the request must list 101 first. The code is
  // computed over the drops, so both sides need the same order.
  BattleHelper::ReqEndBattle(*section.world, bed_.Agent(), true, 95, {{305, 2}, {101, 7}});
  EXPECT_TRUE(Award().IsRequesting());
  ASSERT_TRUE(bed_.StepUntil([&] { return Award().BattleEndNotify().has_value(); }));
  EXPECT_TRUE(Award().BattleEndNotify()->IsSuccess);
  EXPECT_EQ(Award().BattleEndNotify()->endType(), pbproto::BattleEndNotifyType::BattleEndTimeDefault);
  EXPECT_FALSE(Award().IsRequesting());
  const auto ends = bed_.Hero().Requests<pbproto::BattleEndRequest>("BattleEndRequest");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].dropList.at(0).itemID, 101);
  EXPECT_EQ(ends[0].checkCode(), BattleHelper::BuildCheckCode("b-77", 0, true, 95, 1700001234, ends[0].dropList));
  // The award arrives separately from the end's answer, so it needs its own wait.
  ASSERT_TRUE(bed_.StepUntil([&] { return Award().itemList.has_value(); }));

  // A lost end is accepted as lost: no award follows it.
  BattleHelper::ReqEndBattle(*section.world, bed_.Agent(), false, 40, {});
  // The list was filled by the won end just before. It is empty as soon as the new end is
  // requested, so an old award cannot be shown for this battle.
  EXPECT_FALSE(Award().itemList.has_value());
  ASSERT_TRUE(bed_.StepUntil([&] { return Award().BattleEndNotify().has_value(); }));
  EXPECT_TRUE(Award().BattleEndNotify()->IsSuccess);
  EXPECT_EQ(Award().BattleEndNotify()->endType(), pbproto::BattleEndNotifyType::BattleEndTimeDefault);
  EXPECT_EQ(Award().BattleEndNotify()->param1(), 101);
  // An award that should not come can only be missed by waiting; these steps give one time to
  // arrive before the check.
  bed_.Step(5);
  EXPECT_FALSE(Award().itemList.has_value());
  EXPECT_FALSE(bed_.Hero().Requests<pbproto::BattleEndRequest>("BattleEndRequest").back().passed);

  // A request altered after the code was made is answered with the check flag.
  pbproto::BattleEndRequest altered = ends[0];
  // The time goes from 95 to 20 while the check code stays the one made for 95.
  altered.time = 20;
  // The lost end's answer is still held here. The reset clears it, so that the wait below sees the
  // answer to the altered request and not the old one.
  Award().OnReset();
  // Sends the request as it is, without building a new code; ReqEndBattle would compute one that
  // fits the changed time.
  Award().SendBattleEndReq(altered);
  ASSERT_TRUE(bed_.StepUntil([&] { return Award().BattleEndNotify().has_value(); }));
  EXPECT_EQ(Award().BattleEndNotify()->endType(), pbproto::BattleEndNotifyType::BattleEndTimeCheck);
}

// An end request stays cached until it is answered, so a dropped connection does not lose the
// battle's result.
TEST_F(BattleHelperTest, TheEndRequestIsSentAgainAfterTheConnectionDrops) {
  battle::testkit::BattleWorldBuilder builder;
  builder.Type(BT::BattleSection).Init([](battle::BattleInitData& d) { d.battleUid = "b-77"; });
  battle::testkit::BattleHarness h = builder.Build();
  Server().StallAnswers(true);
  BattleHelper::ReqEndBattle(*h.world, bed_.Agent(), true, 60, {});
  bed_.Hero().WaitRequests("BattleEndRequest", 1);
  // The session is dropped while answers are still held. Releasing them first could let the answer
  // through on the old connection, and nothing would be left to send again.
  Server().Drop(bed_.Hero().Player().Loop().LastSession());
  Server().StallAnswers(false);
  bed_.Step(5);
  EXPECT_TRUE(Award().IsRequesting());
  const pbproto::BattleEndRequest* kept = Award().CachedRequest();

  // The relogin resets no node: the same request goes once more and is answered.
  bed_.LogIn();
  ASSERT_TRUE(bed_.StepUntil([&] { return !Award().IsRequesting(); }));
  const auto& received = Server().ReceivedOf("BattleEndRequest");
  ASSERT_EQ(received.size(), 2u);
  // The second request must match byte for byte: it is the kept request, not one rebuilt from the
  // world, so its check code still fits.
  EXPECT_EQ(received[0]->bytes, received[1]->bytes);
  EXPECT_NE(kept, nullptr);
  // The award push of show type 2 fills the list with multiple 1.
  ASSERT_TRUE(bed_.StepUntil([&] { return Award().itemList.has_value(); }));
  EXPECT_EQ(Award().itemList->size(), 2u);
  EXPECT_EQ(Award().multiple, 1);
  // A failed login sends nothing.
  bed_.Push("GameLoginNotify", R"({"isSuccess": false})");
  EXPECT_EQ(Server().ReceivedOf("BattleEndRequest").size(), 2u);
}

TEST_F(BattleHelperTest, AwardPushesOfOtherShowTypesAreIgnoredAndASkipOpensTheResult) {
  std::vector<std::pair<std::int32_t, bool>> opened;
  // Stands in for the result window and notes each opening; the callback it is given is not
  // called.
  ModeServices::Get().openSkipResult = [&](std::int32_t type, std::function<void(bool)>) { opened.emplace_back(type, true); };
  bed_.Push("ItemShowNotify", R"({"showType": "ItemShowShop", "infoList": [{"ItemID": 1, "Num": 1}]})");
  EXPECT_FALSE(Award().itemList.has_value());
  // Zero means no award push was taken; an accepted one sets the multiple, to 1 for a plain award
  // and to 2 for the extra award asked for below.
  EXPECT_EQ(Award().multiple, 0);
  // Without a skip dialog the offer starts the battle instead.
  BattleHelper::OpenSkip(BT::BattleSection, 101, 0);
  bed_.Hero().WaitRequests("BattleStartRequest", 1);
  BattleHelper::ReqBattleSkip(bed_.Agent(), BT::BattleSection);
  ASSERT_TRUE(bed_.StepUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened[0].first, 1);
  EXPECT_EQ(Award().itemList->at(0).Num, 120);
  BattleHelper::ReqBattleAward(bed_.Agent(), BT::BattleSection);
  ASSERT_TRUE(bed_.StepUntil([&] { return Award().multiple == 2; }));
}

TEST_F(BattleHelperTest, AGridRoomEndFeedsTheAwardNodeWithoutARequest) {
  battle::testkit::BattleWorldBuilder builder;
  builder.Type(BT::BattleEvil);
  battle::testkit::BattleHarness h = builder.Build();
  h.world->result = 1;
  int raised = 0;
  // Adds 1 only for a successful notify, so a total of 1 means exactly one success was raised. The
  // handler refers to a local variable and is removed before the test ends.
  const auto id = Award().OnBattleEndNotifyEvent.Add([&](const pbproto::BattleEndNotify& n) { raised += n.IsSuccess; });
  BattleHelper::ReqOfflineEnd(*h.world, bed_.Agent(), true, 30, {{7, 3}});
  EXPECT_EQ(raised, 1);
  ASSERT_TRUE(Award().itemList.has_value());
  EXPECT_EQ(Award().itemList->at(0).ItemID, 7);
  EXPECT_EQ(Award().itemList->at(0).Num, 3);
  EXPECT_TRUE(Award().BattleEndNotify()->IsSuccess);
  Award().OnBattleEndNotifyEvent.Remove(id);
  // Lets a few steps pass, so that a request sent late would show up before the list is checked
  // for being empty.
  bed_.Step(3);
  EXPECT_TRUE(bed_.Hero().Requests<pbproto::BattleEndRequest>("BattleEndRequest").empty());
}

TEST_F(BattleHelperTest, SpeedStepsAndReviveRules) {
  // Steps 1x and 2x open to all, the last (3x) only with its bonus: an index outside the open
  // steps falls back to the first, and no steps at all to 1x.
  const std::vector<float> savedSpeeds = config::ClientParameterTable::BattleSpeedList;
  // The first step is 1.5 and not 1, which keeps the two fallbacks apart: a bad index gives 1.5,
  // an empty list gives 1.
  config::ClientParameterTable::BattleSpeedList = {1.5f, 2.0f, 3.0f};
  struct Case {
    std::int32_t index;
    float speed;
  };
  for (const Case& c : {Case{0, 1.5f}, Case{1, 2.0f}, Case{2, 1.5f}, Case{-1, 1.5f}, Case{99, 1.5f}}) {
    EXPECT_FLOAT_EQ(BattleHelper::GetSpeedValue(c.index), c.speed) << "step " << c.index;
  }
  config::ClientParameterTable::BattleSpeedList = {};
  EXPECT_FLOAT_EQ(BattleHelper::GetSpeedValue(0), 1.0f);
  config::ClientParameterTable::BattleSpeedList = savedSpeeds;
  // A first argument of 2 is enough by itself, and two zeros refuse. With 0 and 1 the money
  // decides: holding 0 refuses, holding 1 allows, so having exactly the amount is enough.
  EXPECT_TRUE(BattleHelper::CanRevive(2, 0, BT::BattleSection));
  EXPECT_FALSE(BattleHelper::CanRevive(0, 0, BT::BattleSection));
  hero::HeroServices::Get().moneyNum = [](std::int32_t) -> std::int64_t { return 0; };
  EXPECT_FALSE(BattleHelper::CanRevive(0, 1, BT::BattleSection));
  hero::HeroServices::Get().moneyNum = [](std::int32_t) -> std::int64_t { return 1; };
  EXPECT_TRUE(BattleHelper::CanRevive(0, 1, BT::BattleSection));
}

TEST_F(BattleHelperTest, TheDamageTableRoundTripsThroughTheStrictCodec) {
  std::vector<battle::GameOverDamageEntry> entries(1);
  entries[0].damage = 12.5;
  entries[0].key.isHero = true;
  entries[0].key.name = "Archer";
  std::string error;
  const auto bytes = BattleHelper::ToByteArray(entries, &error);
  ASSERT_TRUE(bytes) << error;
  const auto back = BattleHelper::BytesTo(*bytes, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, entries);
  // Half of the bytes must be refused with an error text, not read as a shorter table.
  EXPECT_FALSE(BattleHelper::BytesTo(bytes->substr(0, bytes->size() / 2), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace modes
