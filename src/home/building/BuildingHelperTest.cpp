/*
 * Drives the building helpers against a scripted local server and checks the answers they read
 * from the player's records and the config tables. A test sends a server message through Push,
 * Deliver or a wrapper of them, the dispatch writes it into the agent's nodes, and the static
 * helper functions then read those nodes through the agent. SetUp has to load the tables and build
 * the agent before it logs in, because the login snapshot is the starting state that the expected
 * numbers rest on. The tables and the parameter values are process-wide, so TearDown unloads or
 * restores them for the next test.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/BuildingWorkerTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Home.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "core/testing/LogCapture.h"
#include "data/params/HomeBuilding.h"
#include "devserver/MessageJson.h"
#include "hero/data/HeroData.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "item/ItemData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTime.h"
#include "net/SessionHooks.h"
#include "net/messages/Codec.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"
#include "net/testing/SentRequests.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"

namespace home {
namespace {

// The local game server on the building script, a game agent with the player, bag and
// building nodes, and small building tables: 1 main, 2 other, 3 research, 4 shown by a feature.
class BuildingHelperTest : public ::testing::Test {
 protected:
  // The order matters: the nodes go into the module before the agent is created from it, and the
  // agent exists before LogIn, which takes the connection and the building data from it. LogIn
  // comes last and returns once the snapshot has filled the records.
  void SetUp() override {
    net::RegisterNetModule();
    module_.AddNode<player::PlayerData>()
        .AddNode<player::AdditionData>()
        .AddNode<player::MoneyData>()
        .AddNode<item::ItemData>()
        .AddNode<hero::HeroData>();
    RegisterBuildingNodes(module_);
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    player::SessionPlayer::Install();
    player::PlayerTestBed::LoadTexts("BuildingLevelUpCond,{0} needs {1} ({2}/{3})\nAllBuildingLevelUpCond,Lv {0}: {1}/{2}\n");
    using player::LoadCsvText;
    // Slots lists the level at which each slot opens, so its length is also the slot count: the
    // hall's "1,5,10,20" makes four slots, and the farm's "1,1,3" has two open at level 1 and a
    // third at level 3.
    LoadCsvText(config::BuildingTable::Instance(),
                "ID,Name,Type,Slots\nint32,string,BuildingType,list<int32>\na,b,c,d\n,,,\n"
                "1,Hall,1,\"1,5,10,20\"\n2,Farm,2,\"1,1,3\"\n3,Lab,3,\"1\"\n");
    // PreLevel is read as pairs of building id and needed level, Cost as pairs of item id and
    // count. Several rows are malformed or bare on purpose of a case below: "1,3,9" has an odd
    // element, "7" is no pair, and level 1 of the hall has no cost. Changing a row here shifts
    // expected values in many tests.
    LoadCsvText(config::BuildingLevelTable::Instance(),
                "ID,Level,PreLevel,Cost,Show,ProduceNum,AddRate\nint32,int32,list<int32>,list<int32>,bool,int32,double\n"
                "a,b,c,d,e,f,g\n,,,,,,\n"
                "1,1,,,true,0,0\n"
                "1,2,,\"7,10\",false,0,0\n"
                "1,3,,\"7,10\",true,0,0\n"
                "1,4,7,\"2,50\",false,0,0\n"
                "2,1,\"1,1\",,false,30,1.125\n"
                "2,2,\"1,3,9\",\"7,100\",false,0,0\n"
                "2,3,\"1,5,3,2\",\"7,10\",false,0,0\n"
                "3,1,\"1,4,2,5\",\"7,1\",false,0,12.5\n");
    // The bonus rate of each worker count.
    LoadCsvText(config::BuildingWorkerTable::Instance(), "ID,CostNum,AddRate\nint32,int32,double\na,b,c\n,,\n1,10,2.5\n2,20,5\n");
    LoadCsvText(config::ItemTable::Instance(), "ID,Type,Quality,Style\nint32,ItemType,int32,ItemStyle\ni,t,q,s\n,,,\n7,1,1,1\n");
    LogIn("t-ann");
  }

  void TearDown() override {
    // These three parameters are static and outlive the fixture. The saved copies are taken when
    // the fixture is constructed, before a test body can change them, so putting them back here
    // keeps one test's rates out of the next.
    config::ParameterTable::BuildingHeroForce = savedForce_;
    config::ParameterTable::ForceProduceFactor = savedFactor_;
    config::ParameterTable::BuildingBoxDrawMaxTime = savedBoxTime_;
    net::SessionHooks::SetPlayer(nullptr);
    core::GameAgentBase::DestroyAll();
    // One frame runs after the agents are gone and while the tables are still loaded, so what is
    // left in the loop does not meet empty tables.
    loop_.StepFrames(1);
    config::BuildingTable::Instance().Unload();
    config::BuildingLevelTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    config::BuildingWorkerTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
  }

  // Connects with the token, sends the login request and waits until the building records are no
  // longer empty, so the server script has to send at least one building. A failed ASSERT leaves
  // only this function, but googletest then skips the test body because SetUp has recorded a fatal
  // failure.
  void LogIn(const std::string& token) {
    auto& net = agent_->Get<net::NetClientNode>();
    loop_.StepFrames(1);
    auto task = net::NetProtoBridge::ConnectAsync(net.mainConn, loop_.Server().Address(token));
    ASSERT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.Result());
    net::NetProtoBridge::Send(net.mainConn, pbproto::GameLoginRequest());
    ASSERT_TRUE(loop_.StepUntil([&] { return !Data().buildings.empty(); }));
    loop_.Settle();
  }

  // Takes the whole way through the server's session and the connection, then settles the loop.
  // Frames pass meanwhile, so marks that last for one frame can be gone on return; a test of those
  // uses Deliver.
  void Push(std::string_view message, std::string_view fields) {
    ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), message, fields)) << message;
    loop_.Settle();
  }

  // The push handed to the dispatch at once, so the test sees the marks of its frame.
  void Deliver(std::string_view message, std::string_view fields) {
    std::string error;
    // The JSON is encoded to the message's wire bytes without a server; the callback supplies no
    // value for whatever the encoder asks it, so the fields given have to be sufficient. No frame
    // is stepped between the encoding and the dispatch.
    const auto bytes = devserver::MessageJson::Encode(
        message, nlohmann::json::parse(fields), [](std::string_view) { return std::optional<nlohmann::json>(); }, &error);
    ASSERT_TRUE(bytes) << error;
    const pbproto::MessageDescriptor* descriptor = pbproto::MessageRegistry::Schema().FindByName(message);
    ASSERT_NE(descriptor, nullptr);
    agent_->Get<net::ProtoDispatcherNode>().dispatcher->Dispatch(descriptor->id, *bytes);
  }

  // Decodes the BuildingRequest messages alone. A hero change travels as BuildingSlotSetRequest
  // and does not count here.
  std::vector<pbproto::BuildingRequest> Sent() {
    return net::SentOf<pbproto::BuildingRequest>(loop_.Server(), "BuildingRequest");
  }

  // `slots` is pasted into the JSON array as it stands, so callers bring their own quotes and
  // commas: "\"h2\", \"h1\"" makes two entries and the default makes none. Worker and the
  // production fields are 0, so a record sent this way also overwrites the snapshot's worker count
  // and output.
  static std::string Info(std::int32_t id, std::int32_t level, const std::string& slots = "") {
    return "{\"ID\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) +
           ", \"Worker\": 0, \"StartTime\": 0, \"slots\": [" + slots +
           "], \"ProduceNum\": 0, \"TotalProduce\": 0, \"TalentID\": 0, \"UnlockTime\": 0}";
  }
  // With `init` the list replaces the whole set of records, so buildings left out of it vanish;
  // without it the listed records are merged and the others stay.
  void Buildings(bool init, const std::string& list) {
    Push("BuildingNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "]}");
  }
  // Sends two values of addition type 110: id 0 is the share for all buildings, id 2 the farm's
  // own. The message is an initial one, so it replaces the additions of an earlier call.
  void Addition(double forAll, double forFarm) {
    Push("AdditionNotify",
         "{\"isInit\": true, \"infoList\": [{\"additionType\": 110, \"additionID\": 0, \"value\": " + std::to_string(forAll) +
             "}, {\"additionType\": 110, \"additionID\": 2, \"value\": " + std::to_string(forFarm) + "}]}");
  }

  // Being an initial message, each call replaces the earlier additions instead of adding to them.
  // Tests rely on this to go from one set of bonuses to the next.
  void Additions(const std::string& list) { Push("AdditionNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  // std::to_string writes a double in fixed notation with six decimals, so 0.1 becomes 0.100000
  // and 1e300 is written out in full digits. A value below a millionth would be lost here.
  static std::string Add(int type, int id, double value) {
    return "{\"additionType\": " + std::to_string(type) + ", \"additionID\": " + std::to_string(id) +
           ", \"value\": " + std::to_string(value) + "}";
  }
  // Only the uid and the force vary; the force is what orders the candidates and feeds the hero
  // rate, so the other fields can stay fixed.
  static std::string Hero(const std::string& uid, std::int64_t force) {
    return "{\"HeroUid\": \"" + uid +
           "\", \"HeroID\": 1, \"Star\": 1, \"Grade\": 1, \"Level\": 1, \"Seat\": 0, "
           "\"Force\": " +
           std::to_string(force) + ", \"CreateTime\": 0, \"AltarCellID\": 0}";
  }

  BuildingData& Data() { return agent_->Get<BuildingData>(); }
  core::GameAgent& A() { return *agent_; }

  const double savedForce_ = config::ParameterTable::BuildingHeroForce;
  const double savedFactor_ = config::ParameterTable::ForceProduceFactor;
  const std::int32_t savedBoxTime_ = config::ParameterTable::BuildingBoxDrawMaxTime;
  net::NetTestLoop loop_{{"testdata/server/building.json"}};
  core::AgentModule module_{"BuildingHelperTest"};
  // Not owned by the fixture: the agent is created through GameAgent::Create and ends with
  // DestroyAll in TearDown, so the pointer is good only between those two calls.
  core::GameAgent* agent_ = nullptr;
};

// The snapshot has the hall at level 3 and the farm at level 1, hence the total of 4. The lab has
// no record, which reads as locked and level 0. Only levels 1 and 3 of the hall carry Show, so the
// second listed row is level 3; the farm has no shown level and yields no list at all, not an
// empty one.
TEST_F(BuildingHelperTest, TheLoginSnapshotFillsRecordsHeroSeatsAndTheBox) {
  EXPECT_TRUE(BuildingHelper::IsUnlock(A(), 1));
  EXPECT_FALSE(BuildingHelper::IsUnlock(A(), 3));
  EXPECT_EQ(BuildingHelper::GetLevel(A(), 1), 3);
  EXPECT_EQ(BuildingHelper::GetLevel(A(), 3), 0);
  EXPECT_EQ(BuildingHelper::GetAllLevel(A()), 4);
  // h1 sits in 1 and 2: the walk in id order leaves it with 2.
  EXPECT_EQ(Data().heroUid2Build, (std::map<std::string, std::int32_t>{{"h1", 2}, {"h2", 2}}));
  EXPECT_EQ(Data().startTime, 500);
  EXPECT_EQ(Data().level, 2);
  EXPECT_EQ(Data().totalProduce, 40);
  EXPECT_EQ(BuildingHelper::GetBuildingName(2), "Farm");
  EXPECT_EQ(BuildingHelper::GetBuildingName(99), "");
  auto shown = BuildingHelper::GetLevelListById(1);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->size(), 2u);
  EXPECT_EQ((*shown)[1]->Level, 3);
  EXPECT_FALSE(BuildingHelper::GetLevelListById(2));
}

TEST_F(BuildingHelperTest, AChangedRecordIsDirtyForThePushFrameOnly) {
  // Lets the frame of the login pass, so that its own marks are gone before the push under test.
  loop_.StepFrames(1);
  EXPECT_FALSE(BuildingHelper::IsInfoDirty(Data(), 1));
  Deliver("BuildingNotify", "{\"isInit\": false, \"infoList\": [" + Info(1, 4) + "]}");
  EXPECT_TRUE(BuildingHelper::IsInfoDirty(Data(), 1));
  EXPECT_FALSE(BuildingHelper::IsInfoDirty(Data(), 2));
  EXPECT_FALSE(BuildingHelper::IsInfoDirty(Data(), 77));
  EXPECT_TRUE(Data().IsDirty());
  loop_.StepFrames(1);
  EXPECT_FALSE(BuildingHelper::IsInfoDirty(Data(), 1));
  EXPECT_EQ(BuildingHelper::GetLevel(A(), 1), 4);
  EXPECT_EQ(BuildingHelper::GetLevel(A(), 2), 1);  // an update keeps the other records
}

// An initial message with an empty list has to clear the seat map together with the records;
// otherwise heroes would stay seated in buildings that no longer exist.
TEST_F(BuildingHelperTest, AnEmptySnapshotEmptiesRecordsAndSeats) {
  Buildings(true, "");
  EXPECT_TRUE(Data().buildings.empty());
  EXPECT_TRUE(Data().heroUid2Build.empty());
  EXPECT_EQ(BuildingHelper::GetAllLevel(A()), 0);
}

// The server's levels at the ends of the int field: their sum is held at the ends.
TEST_F(BuildingHelperTest, TheSumOfLevelsAtTheEndsIsHeld) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t first, second, sum;
  };
  // Adding 1 to the largest int would overflow, so the sum stops at that end, and likewise at the
  // least one. The last pair cancels to -1 and shows that a sum within range is exact.
  for (const Case& c : {Case{kMax, 1, kMax}, Case{kMax, kMax, kMax}, Case{kMin, -1, kMin}, Case{kMax, kMin, -1}}) {
    Buildings(true, Info(1, c.first) + ", " + Info(2, c.second));
    EXPECT_EQ(BuildingHelper::GetAllLevel(A()), c.sum) << c.first << " " << c.second;
  }
  // A level at the int's top has no next level row.
  Buildings(true, Info(1, kMax));
  // The next level is the current one plus 1, which at the largest int would overflow; the helper
  // has to answer with no row.
  EXPECT_EQ(BuildingHelper::NextLevelRow(A(), 1), nullptr);
}

// Next-level conditions of building 2 (and 1, 3) over the levels 1: 3 and 2: 1 of the snapshot.
TEST_F(BuildingHelperTest, LevelUpConditionsWalkThePairs) {
  struct Case {
    // `first` and `cond` are the result of CheckCanLevelUp, `sum` and `sumCond` that of
    // CheckCanLevelUpSum. BuildingCond is written as id, level, needed level; BuildingSumCond as
    // needed level, pairs in total, pairs met, id, level.
    const char* what;
    std::string list;
    std::int32_t building;
    bool first;
    BuildingCond cond;
    bool sum;
    BuildingSumCond sumCond;
  };
  // The two functions report differently. With the hall and the farm at 2 and "1,5,3,2" needed,
  // the first stops at the unmet hall and gives {1, 2, 5}, while the sum walks on to the lab and
  // gives {2, 2, 0, 3, 0}: needs 2, two pairs, none met, building 3 at level 0. When all pairs are
  // met, both end on the last pair.
  const std::vector<Case> cases = {
      // Level 2 of building 2: "1,3,9", the odd last element ignored.
      {"three elements, met", Info(1, 3) + "," + Info(2, 1), 2, true, {1, 3, 3}, true, {3, 1, 1, 1, 3}},
      {"three elements, unmet", Info(1, 2) + "," + Info(2, 1), 2, false, {1, 2, 3}, false, {3, 1, 0, 1, 2}},
      // Level 3 of building 2: "1,5,3,2", both unmet: the first reported, the sum ends on the last.
      {"two unmet pairs", Info(1, 2) + "," + Info(2, 2), 2, false, {1, 2, 5}, false, {2, 2, 0, 3, 0}},
      {"one of two met", Info(1, 5) + "," + Info(2, 2), 2, false, {3, 0, 2}, false, {2, 2, 1, 3, 0}},
      // Level 4 of building 1: "7", one element is no condition.
      {"one element", Info(1, 3), 1, true, {}, true, {0, 0, 0, 0, 0}},
      // Building 1 at level 4 has no level 5: the highest level.
      {"highest level", Info(1, 4), 1, false, {}, false, {}},
      // No record: the level-1 row of building 3 ("1,4,2,5").
      {"no record", Info(1, 4) + "," + Info(2, 5), 3, true, {2, 5, 5}, true, {5, 2, 2, 2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Buildings(true, c.list);
    // Filled with 9s so that an output left untouched shows up: the cases expecting zeros pass
    // only if the helper resets the struct even when it finds no condition or no next level.
    BuildingCond cond{9, 9, 9};
    EXPECT_EQ(BuildingHelper::CheckCanLevelUp(A(), c.building, cond), c.first);
    EXPECT_EQ(cond.id, c.cond.id);
    EXPECT_EQ(cond.lv, c.cond.lv);
    EXPECT_EQ(cond.needLv, c.cond.needLv);
    BuildingSumCond sum{9, 9, 9, 9, 9};
    EXPECT_EQ(BuildingHelper::CheckCanLevelUpSum(A(), c.building, sum), c.sum);
    EXPECT_EQ(sum.needLv, c.sumCond.needLv);
    EXPECT_EQ(sum.total, c.sumCond.total);
    EXPECT_EQ(sum.success, c.sumCond.success);
    EXPECT_EQ(sum.id, c.sumCond.id);
    EXPECT_EQ(sum.lv, c.sumCond.lv);
  }
}

// An id without rows cannot be unlocked. The direct CheckPreLevel calls use the snapshot's levels,
// hall 3 and farm 1: in {1, 3, 2} the lone last element is dropped and the hall's pair is met,
// while the added 2 makes a pair that the farm fails.
TEST_F(BuildingHelperTest, UnlockingReadsTheFirstLevelsConditions) {
  EXPECT_TRUE(BuildingHelper::CanUnlock(A(), 2));   // "1,1" met
  EXPECT_FALSE(BuildingHelper::CanUnlock(A(), 3));  // building 1 must be at 4
  EXPECT_FALSE(BuildingHelper::CanUnlock(A(), 99));
  EXPECT_TRUE(BuildingHelper::CheckPreLevel(std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_FALSE(BuildingHelper::CheckPreLevel(std::vector<std::int32_t>{1, 3, 2, 2}));
}

// The reduction is cut to a whole number before it is applied as price times one minus reduction.
// 0.3 and 0.2 therefore leave 100 unchanged, and a whole 1 makes the price 0. Id 2 touches the
// farm alone, so the hall still pays 100.
TEST_F(BuildingHelperTest, ThePriceTakesOnlyWholeReductions) {
  EXPECT_EQ(TalentHelper::GetUpgradeCost(A(), 100, 2), 100);
  Addition(0.3, 0.2);
  EXPECT_EQ(TalentHelper::GetUpgradeCost(A(), 100, 2), 100);
  Addition(0.0, 1.0);
  EXPECT_EQ(TalentHelper::GetUpgradeCost(A(), 100, 2), 0);
  EXPECT_EQ(TalentHelper::GetUpgradeCost(A(), 100, 1), 100);  // the farm's reduction is its own
}

TEST_F(BuildingHelperTest, LevelingUpNeedsConditionsAndThePrice) {
  // Level 2 of the farm costs 100 of item 7; the bag holds 100.
  EXPECT_TRUE(BuildingHelper::CheckCanLevelUp(A(), 2));
  // One piece short of the farm's price of 100, while the condition on the hall is still met: this
  // isolates the price check.
  Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "g", "ItemID": 7, "Num": 99, "IsNew": false,
      "ExtarParam": 0, "ExtraParam2": 0}]})");
  EXPECT_FALSE(BuildingHelper::CheckCanLevelUp(A(), 2));
  Buildings(false, Info(1, 2));  // the condition fails before the price is asked
  EXPECT_FALSE(BuildingHelper::CheckCanLevelUp(A(), 2));
  Buildings(true, Info(1, 1));  // level 2 of the hall: cost 10
  EXPECT_TRUE(BuildingHelper::CheckCanLevelUp(A(), 1));
  Buildings(true, "");  // level 1 of the hall has no cost
  // With no record the next row is level 1, whose Cost is empty. This overload answers false for a
  // row without a price, even though no condition stands in the way.
  EXPECT_FALSE(BuildingHelper::CheckCanLevelUp(A(), 1));
}

// The list is 2 followed by the item of the next level's cost, so a cost in item 7 gives {2, 7}. A
// cost in item 2 itself, or no next level, falls back to the configured list. The lab has no
// record and is judged by its level 1 row, "7,1".
TEST_F(BuildingHelperTest, TheCurrencyBarFollowsTheNextPrice) {
  const std::vector<std::int32_t> fallback = data::ClientParameterFields::BuildingDetailMoneyList;
  EXPECT_EQ(BuildingHelper::GetDetailMoneyList(A(), 2), (std::vector<std::int32_t>{2, 7}));
  EXPECT_EQ(BuildingHelper::GetDetailMoneyList(A(), 1), fallback);  // level 4 costs item 2
  Buildings(true, Info(1, 4));
  EXPECT_EQ(BuildingHelper::GetDetailMoneyList(A(), 1), fallback);  // highest level
  EXPECT_EQ(BuildingHelper::GetDetailMoneyList(A(), 3), (std::vector<std::int32_t>{2, 7}));
}

// The pair total picks the text: with one pair the building is named with its own level, with more
// than one the text counts the pairs met out of the total.
TEST_F(BuildingHelperTest, ConditionTextsNameTheBuildingOrCount) {
  EXPECT_EQ(BuildingHelper::GetCondText({5, 1, 0, 1, 3}), "Hall needs 5 (3/5)");
  EXPECT_EQ(BuildingHelper::GetCondText({5, 2, 1, 1, 3}), "Lv 5: 1/2");
}

TEST_F(BuildingHelperTest, RequestsReachTheServerAndItsPushUpdatesTheNode) {
  BuildingHelper::ReqUpgrade(A(), 2);
  // ReqUpgrade changes nothing locally; the level moves only when the server's answering push is
  // dispatched, so the test has to step the loop.
  ASSERT_TRUE(loop_.StepUntil([&] { return BuildingHelper::GetLevel(A(), 2) == 2; }));
  // h1 sat in both buildings and was mapped to the farm, the later id. Once the push drops it from
  // the farm, the rebuilt map falls back to the hall.
  EXPECT_EQ(Data().heroUid2Build.at("h1"), 1);  // no longer seated in the farm
  BuildingHelper::ReqUnlock(A(), 3);
  ASSERT_TRUE(loop_.StepUntil([&] { return BuildingHelper::IsUnlock(A(), 3); }));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].reqType, pbproto::BuildingRequestType::BuildingRequestLevelUp);
  EXPECT_EQ(sent[0].ID, 2);
  EXPECT_EQ(sent[0].Num, 1);
  EXPECT_EQ(sent[1].reqType, pbproto::BuildingRequestType::BuildingRequestUnlock);
  EXPECT_EQ(sent[1].ID, 3);
}

// The hall's slots open at levels 1, 5, 10 and 20; the hall is at level 5.
TEST_F(BuildingHelperTest, SlotsOpenByLevelAndTheExtraSlotBonusOpensOneEarlier) {
  Buildings(false, Info(1, 5, "\"h1\""));
  struct Case {
    std::int32_t index;
    bool byLevel;
    bool bySlot;
  };
  // Index 4 lies past the hall's four slots and has to read as locked, not run beyond the list.
  for (const Case& c : std::vector<Case>{{0, true, true}, {1, true, true}, {2, false, false}, {4, false, false}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(BuildingHelper::IsUnlock(A(), 1, c.index), c.byLevel);
    EXPECT_EQ(BuildingHelper::UnlockBySlot(A(), 1, c.index), c.bySlot);
  }
  EXPECT_EQ(BuildingHelper::IsFirstLockSlot(A(), 1, 0), 2);
  EXPECT_EQ(BuildingHelper::IsFirstLockSlot(A(), 3, 0), -1);  // no record
  // Addition 109 shifts the lookup by one slot in UnlockBySlot: slot 2 is judged by slot 1's level
  // 5 and opens, slot 3 by slot 2's level 10 and stays shut. IsUnlock and IsFirstLockSlot do not
  // take the shift, so the first locked slot is still 2.
  Additions(Add(109, 0, 1));
  EXPECT_TRUE(BuildingHelper::UnlockBySlot(A(), 1, 2));  // level 5 reaches slot 1's opening level
  EXPECT_FALSE(BuildingHelper::IsUnlock(A(), 1, 2));
  EXPECT_FALSE(BuildingHelper::UnlockBySlot(A(), 1, 3));
  EXPECT_EQ(BuildingHelper::IsFirstLockSlot(A(), 1, 0), 2);
  // A slot addition above the opening level opens slot 0 even before the hall is built.
  Additions(Add(107, 1, 3));
  Buildings(false, Info(1, 0));
  // Addition 107 lowers the opening levels of building 1 by 3, so slot 0 needs 1 - 3 = -2, which
  // level 0 already reaches.
  EXPECT_TRUE(BuildingHelper::IsUnlock(A(), 1, 0));
  EXPECT_FALSE(BuildingHelper::IsUnlock(A(), 1, 1));  // 5 - 3 = 2 is still above level 0
}

TEST_F(BuildingHelperTest, SeatsAndEmptySlotsReadTheRecords) {
  // The list is padded with empty strings up to the slot count, so the hall's single hero comes
  // back as four entries. A building without a record gives no list.
  EXPECT_EQ(BuildingHelper::GetHeroUidListById(A(), 1), (std::vector<std::string>{"h1", "", "", ""}));
  EXPECT_FALSE(BuildingHelper::GetHeroUidListById(A(), 3));
  EXPECT_EQ(BuildingHelper::GetHeroUidByIdIndex(A(), 2, 1), "h1");
  EXPECT_EQ(BuildingHelper::GetHeroUidByIdIndex(A(), 2, 2), "");
  EXPECT_EQ(BuildingHelper::GetBuildIdByHeroUid(A(), "h2"), 2);
  EXPECT_EQ(BuildingHelper::GetBuildIdByHeroUid(A(), "zz"), 0);
  // The index follows the seat map: h1 belongs to the farm there, so this is its place in the
  // farm, slot 1, and not slot 0 of the hall.
  EXPECT_EQ(BuildingHelper::GetIndexByHeroUid(A(), "h1"), 1);
  EXPECT_EQ(BuildingHelper::GetIndexByHeroUid(A(), "zz"), -1);
  // The farm's slots open at 1, 1 and 3: at level 1 both open slots are taken.
  EXPECT_FALSE(BuildingHelper::HasEmptySlot(A(), 2));
  EXPECT_FALSE(BuildingHelper::HasEmptySlot(A(), 1));  // the hall at 3: slot 0 taken, slot 1 opens at 5
  EXPECT_FALSE(BuildingHelper::HasEmptySlot(A(), 3));  // no record
  // The farm at level 3 has three open slots and two entries; a missing entry has to count as
  // empty. The hall at level 0 has no open slot, so the answer over all buildings comes from the
  // farm.
  Buildings(true, Info(1, 0, "\"h1\"") + "," + Info(2, 3, "\"h2\", \"h1\""));
  EXPECT_TRUE(BuildingHelper::HasEmptySlot(A(), 2));  // the third open slot has no entry
  EXPECT_TRUE(BuildingHelper::HasEmptySlot(A()));
  Buildings(true, Info(2, 1, "\"h2\", \"h1\""));
  EXPECT_FALSE(BuildingHelper::HasEmptySlot(A()));
}

// The flag decides whether heroes at work are listed. Without it h1 and h2 are dropped, except the
// slot's own hero, which is kept and put first although h3 and h4 are compared by force; with it
// the order is by force alone.
TEST_F(BuildingHelperTest, CandidatesComeStrongestFirstWithTheSlotsHeroLeading) {
  Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + Hero("h1", 100) + "," + Hero("h2", 300) + "," + Hero("h3", 200) +
                         "," + Hero("h4", 50) + "]}");
  EXPECT_EQ(BuildingHelper::GetAllHeroUid(A(), false, "h1"), (std::vector<std::string>{"h1", "h3", "h4"}));
  EXPECT_EQ(BuildingHelper::GetAllHeroUid(A(), true, ""), (std::vector<std::string>{"h2", "h3", "h1", "h4"}));
  EXPECT_EQ(BuildingHelper::GetAllHeroUid(A(), false, ""), (std::vector<std::string>{"h3", "h4"}));
}

TEST_F(BuildingHelperTest, RatesAndProductionFollowHeroesLevelsAndWorkers) {
  config::ParameterTable::BuildingHeroForce = 0.5;
  config::ParameterTable::ForceProduceFactor = 100;
  Push("HeroNotify",
       "{\"isInit\": true, \"infoList\": [" + Hero("h1", 100) + "," + Hero("h2", 300) + "," + Hero("h3", 200) + "]}");
  EXPECT_DOUBLE_EQ(BuildingHelper::CalcHeroAddRate(0), 0.5);
  // The rate is the base plus force over force plus factor: 0.5 + 100 / (100 + 100) = 1.0. An
  // unknown or empty uid gives 0, without the base.
  EXPECT_DOUBLE_EQ(BuildingHelper::CalcHeroAddRate(A(), "h1"), 1.0);
  EXPECT_EQ(BuildingHelper::CalcHeroAddRate(A(), "zz"), 0);
  EXPECT_EQ(BuildingHelper::CalcHeroAddRate(A(), ""), 0);
  // Force 0 with factor 0 would divide zero by zero; the quotient has to count as 0 and not spread
  // a NaN into the sums.
  config::ParameterTable::ForceProduceFactor = 0;
  EXPECT_DOUBLE_EQ(BuildingHelper::CalcHeroAddRate(0), 0.5) << "force 0 over a factor 0 adds the base rate alone";
  config::ParameterTable::ForceProduceFactor = 100;
  // h2 brings 0.5 + 300 / 400 = 1.25, h1 brings 1.0; as percentages they add up to 225.
  EXPECT_DOUBLE_EQ(BuildingHelper::GetBuildingHeroAddRate(A(), 2), 225);  // 125 + 100
  EXPECT_DOUBLE_EQ(BuildingHelper::GetBuildingAddRate(A(), 2), 1.12);     // 1.125, ties to even
  EXPECT_DOUBLE_EQ(BuildingHelper::GetBuildingWorkAddRate(A(), 2), 2.5);
  EXPECT_EQ(BuildingHelper::GetBuildingWorkAddRate(A(), 1), 0);  // no row for 0 workers
  EXPECT_EQ(BuildingHelper::GetProduceNum(A(), 2), 5);
  EXPECT_EQ(BuildingHelper::GetProduceNumBase(A(), 2), 30);
  EXPECT_EQ(BuildingHelper::GetWorkerNum(A(), 2), 1);
  EXPECT_EQ(BuildingHelper::GetProduceNum(A(), 3), 0);
  // The research building shows its research speed where the others show production.
  Buildings(false, Info(3, 1, "\"h3\""));
  Additions(Add(104, 0, 0.1));
  // 12.5 from the level row plus 0.1 taken as 10 percent is 22.5, and the fraction is dropped.
  EXPECT_EQ(BuildingHelper::GetProduceNum(A(), 3), 22);  // 12.5 + 10
  // A research addition whose rate no int holds is refused and logged: nothing produced.
  for (const double addition : {3e7, -3e7, 1e300}) {
    core::LogCapture log;
    Additions(Add(104, 0, addition));
    EXPECT_EQ(BuildingHelper::GetProduceNum(A(), 3), 0) << addition;
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ServerNumber] the tech building's produce rate")) << addition;
  }
  Additions(Add(104, 0, 0.1));
  EXPECT_FLOAT_EQ(BuildingHelper::GetTechTotalRate(A(), 3), 12.5f + 10.0f + (0.5f + 200.0f / 300.0f) * 100.0f);
  // This is 12.5 from the lab's level plus h3's 116.67, rounded to two decimals; the 10 of the
  // addition is not part of it, whereas GetTechTotalRate above includes it.
  EXPECT_DOUBLE_EQ(BuildingHelper::GetResearchAddRate(A()), 129.17);
  EXPECT_FLOAT_EQ(BuildingHelper::GetTechTotalRate(A(), 1), 110.0f);  // 0 + 10 + h1's 100
  EXPECT_EQ(BuildingHelper::GetTechTotalRate(A(), 9), 0.0f);          // no record
}

TEST_F(BuildingHelperTest, WorkerPricesAndStorageTimeTakeWholeAdditions) {
  // Each addition is cut to a whole number before they are added. For the worker price 0.9 and 0.5
  // both give 0, where cutting their sum of 1.4 would have made it free; for the storage time 30.7
  // and 5.2 give 30 + 5 = 35.
  Additions(Add(111, 0, 0.9) + "," + Add(111, 2, 0.5) + "," + Add(102, 2, 30.7) + "," + Add(102, 0, 5.2));
  EXPECT_EQ(TalentHelper::GetWorkerCost(A(), 40, 2), 40);
  EXPECT_EQ(TalentHelper::GetAdditionValueTime(A(), 2), 35);
  Additions(Add(111, 0, 1));
  EXPECT_EQ(TalentHelper::GetWorkerCost(A(), 40, 2), 0);
  // Additions no count holds are refused (none taken); the int's least makes a held price.
  Additions(Add(111, 0, 1e300) + "," + Add(102, 2, -1e300) + "," + Add(102, 0, 5.2));
  EXPECT_EQ(TalentHelper::GetWorkerCost(A(), 40, 2), 40);
  EXPECT_EQ(TalentHelper::GetAdditionValueTime(A(), 2), 5);
  // One minus the least int is 2147483649, and 40 times that is far beyond an int, so the price is
  // held at the largest one.
  Additions(Add(111, 0, -2147483648.0));
  EXPECT_EQ(TalentHelper::GetWorkerCost(A(), 40, 2), std::numeric_limits<std::int32_t>::max());
}

TEST_F(BuildingHelperTest, TheProductBoxIsFullAfterItsTime) {
  config::ParameterTable::BuildingBoxDrawMaxTime = 100;
  // The server clock is set in nanoseconds, while the box's start time and its limit are in
  // seconds.
  auto at = [&](std::int64_t seconds) { A().Get<net::ServerTime>().SetServerTime(seconds * 1000000000LL); };
  at(599);
  EXPECT_FALSE(BuildingHelper::HadFullTime(A()));
  // The box started at 500 and fills in 100 seconds, so 600 is the first full second. The addition
  // of 10.5 below counts as 10 and moves that to 610.
  at(600);
  EXPECT_TRUE(BuildingHelper::HadFullTime(A()));
  Additions(Add(410, 0, 10.5));
  EXPECT_FALSE(BuildingHelper::HadFullTime(A()));
  at(610);
  EXPECT_TRUE(BuildingHelper::HadFullTime(A()));
  // An addition no count holds is refused (the table's time alone); the largest one holds.
  Additions(Add(410, 0, 1e300));
  EXPECT_TRUE(BuildingHelper::HadFullTime(A()));
  // 9.2e18 still fits a 64-bit integer, and so does its sum with 600, so the full time is far
  // ahead and must not wrap round to the past.
  Additions(Add(410, 0, 9.2e18));
  EXPECT_FALSE(BuildingHelper::HadFullTime(A()));
  Push("BuildingBoxNotify", R"({"StartTime": 0, "Level": 2, "TotalProduce": 0})");
  EXPECT_FALSE(BuildingHelper::HadFullTime(A()));
}

TEST_F(BuildingHelperTest, SlotWorkerCollectAndBoxRequestsReachTheServer) {
  BuildingHelper::ReqGetProduct(A(), 2);  // not in the one-key list: the building's own collection
  BuildingHelper::ReqBuyWorker(A(), 2, 3);
  BuildingHelper::ReqGetAwardBuild(A());
  BuildingHelper::ReqChangeHero(A(), 1, 1, "h9");
  // The hero change arrives as its own message type, so the wait asks for both: three building
  // requests and one slot request.
  ASSERT_TRUE(
      loop_.StepUntil([&] { return Sent().size() == 3 && !loop_.Server().ReceivedOf("BuildingSlotSetRequest").empty(); }));
  const auto sent = Sent();
  EXPECT_EQ(sent[0].reqType, pbproto::BuildingRequestType::BuildingRequestDraw);
  EXPECT_EQ(sent[0].ID, 2);
  EXPECT_EQ(sent[0].Num, 1);
  EXPECT_EQ(sent[1].reqType, pbproto::BuildingRequestType::BuildingRequestBuyWorker);
  EXPECT_EQ(sent[1].Num, 3);
  // The box belongs to no single building, so its request carries ID 0.
  EXPECT_EQ(sent[2].reqType, pbproto::BuildingRequestType::BuildingRequestDrawBox);
  EXPECT_EQ(sent[2].ID, 0);
  EXPECT_EQ(sent[2].Num, 1);
}

// The login reset empties the account's buildings and the product box alike.
TEST_F(BuildingHelperTest, TheLoginResetForgetsTheAccountsBuildingsAndBox) {
  // No push follows the reset, so the records, the seat map and the box have to be emptied
  // locally; otherwise the next account would start with this one's values.
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Data().buildings.empty());
  EXPECT_TRUE(Data().heroUid2Build.empty());
  EXPECT_EQ(Data().startTime, 0);
  EXPECT_EQ(Data().level, 0);
  EXPECT_EQ(Data().totalProduce, 0);
}

}  // namespace
}  // namespace home
