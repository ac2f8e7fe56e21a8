/*
 * Checks the factory rules against small tables loaded from CSV text and server messages pushed as
 * JSON. The fixture logs a player in, loads the rows and announces the camps; tests then push the
 * workers, slots, heroes, money or bonuses they need and ask the helper. The expected numbers
 * follow from the fixture's rows, so a changed row means changed expectations. Tables and the
 * parameter list are shared by the whole process, which is why teardown unloads and restores them.
 * The last test goes the other way and reads back the requests the helper sent.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampFactoryChildLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFactoryLevelTable.h"
#include "config/CampWorkerTable.h"
#include "config/ItemTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgent.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/campfactory.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

class FactoryRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    using player::LoadCsvText;
    // Three price steps in ascending order, as GetWorkerCost needs: 10 from 1 worker, 50 from 5
    // and 100 from 10.
    LoadCsvText(config::CampWorkerTable::Instance(),
                "Worker,HireCost\nint32,list<int32>\na,b\n,\n1,\"1,10\"\n5,\"1,50\"\n10,\"1,100\"\n");
    // Room for 3 workers at level 1; the red dot test fills the factory up to that.
    LoadCsvText(config::CampFactoryLevelTable::Instance(),
                "ID,Level,OutputLimit,ProtectOutput,MaxWorker\nint32,int32,int64,int64,int32\na,b,c,d,e\n,,,,\n"
                "10301,1,0,0,3\n");
    // Main camp 301 is the id under which the storage test pushes its bonus.
    LoadCsvText(config::CampFactoryChildTable::Instance(),
                "CampId,MainCampId,OutputItemID\nint32,int32,int32\na,b,c\n,,\n10311,301,2\n");
    // 60 minutes of storage at level 1, the base of the storage numbers below.
    LoadCsvText(config::CampFactoryChildLevelTable::Instance(),
                "ID,Level,MaxOutput,Output,MaxOutputMinute,Efficient\nint32,int32,int32,int32,int32,float\n"
                "a,b,c,d,e,f\n,,,,,\n10311,1,0,0,60,1\n");
    LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n1,100\n");
    // Kept because the one-key test overwrites this shared list.
    saved_ = config::ParameterTable::CampOneKeyReceiveFactoryOutput;
    bed_.Push("CampNotify", R"({"isInit": false, "infos": [
        {"CampId": 10301, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0},
        {"CampId": 10311, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  }
  // Rows left loaded would reach the tests that follow. The hero tables are unloaded here for
  // every test, though only the slot test loads them.
  void TearDown() override {
    config::CampWorkerTable::Instance().Unload();
    config::CampFactoryLevelTable::Instance().Unload();
    config::CampFactoryChildTable::Instance().Unload();
    config::CampFactoryChildLevelTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    hero::HeroTestBed::UnloadTables();
    config::ParameterTable::CampOneKeyReceiveFactoryOutput = saved_;
  }
  core::GameAgent& A() { return bed_.Agent(); }
  // Pushes factory 10301 with the given worker count. The slots are JSON objects joined by commas,
  // and an empty string gives an empty HeroList.
  void Factory(std::int64_t workers, const std::string& slots) {
    bed_.Push("CampFactoryNotify", "{\"isInit\": true, \"mainList\": [{\"CampId\": 10301, \"Worker\": " +
                                       std::to_string(workers) + ", \"HeroList\": [" + slots + "]}]}");
  }

  CampTestBed bed_;
  std::vector<std::int32_t> saved_;
};

TEST_F(FactoryRulesTest, WorkerCostIsTheLastRowAtOrBelowTheCount) {
  struct Case {
    std::int32_t n;
    std::optional<std::int32_t> price;
  };
  // The counts lie below the first row, on a row, between two rows, on the last row and beyond it.
  for (const Case& c : {Case{0, std::nullopt}, Case{1, 10}, Case{7, 50}, Case{10, 100}, Case{99, 100}}) {
    const std::vector<std::int32_t>* cost = H::GetWorkerCost(c.n);
    EXPECT_EQ(cost ? std::optional<std::int32_t>((*cost)[1]) : std::nullopt, c.price) << c.n;
  }
  // Rows out of order: the walk stops at the first row above the count.
  player::LoadCsvText(config::CampWorkerTable::Instance(),
                      "Worker,HireCost\nint32,list<int32>\na,b\n,\n1,\"1,10\"\n9,\"1,90\"\n5,\"1,50\"\n");
  // Row 5 would fit a count of 7 but stands behind row 9, where the walk ends, so the price of row
  // 1 remains.
  EXPECT_EQ((*H::GetWorkerCost(7))[1], 10);
}

TEST_F(FactoryRulesTest, TheRedDotNeedsRoomForAWorkerAndItsPrice) {
  Factory(2, "");
  EXPECT_FALSE(H::ResourceRedDot(10301));  // 0 of item 1, the third worker costs 10
  // Exactly the price, which shows that the comparison includes equality.
  bed_.Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": 10}]})");
  EXPECT_TRUE(H::ResourceRedDot(10301));
  Factory(3, "");  // at MaxWorker, whatever the player owns
  EXPECT_FALSE(H::ResourceRedDot(10301));
  EXPECT_FALSE(H::ResourceRedDot(10302));  // no factory
}

TEST_F(FactoryRulesTest, SlotsAndOfferedHeroes) {
  hero::HeroTestBed::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
  // The last argument decides the order expected below: b has 90, d 70, a 50 and c 10.
  bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("a", 101, 1, 0, 50) + "," +
                              hero::HeroTestBed::Hero("b", 101, 1, 0, 90) + "," + hero::HeroTestBed::Hero("c", 101, 1, 0, 10) +
                              "," + hero::HeroTestBed::Hero("d", 101, 1, 0, 70) + "]}");
  // The first factory has one taken, one open and one locked slot; the only slot of the second is
  // taken.
  bed_.Push("CampFactoryNotify", R"({"isInit": true, "mainList": [
      {"CampId": 10301, "Worker": 1, "HeroList": [{"HeroUid": "a", "SlotNo": 1, "Unlock": true},
                                                  {"HeroUid": "", "SlotNo": 2, "Unlock": true},
                                                  {"HeroUid": "", "SlotNo": 3, "Unlock": false}]},
      {"CampId": 10302, "Worker": 1, "HeroList": [{"HeroUid": "b", "SlotNo": 4, "Unlock": true}]}]})");
  // Hero a leads in spite of its 50 because it is the hero named in the call, and b, at work in
  // 10302, is left out. The rest follow from high to low.
  EXPECT_EQ(H::GetAllHeroUid(A(), false, "a"), (std::vector<std::string>{"a", "d", "c"}));
  // With isAll set and no hero named, all four appear, purely from high to low.
  EXPECT_EQ(H::GetAllHeroUid(A(), true, ""), (std::vector<std::string>{"b", "d", "a", "c"}));
  EXPECT_TRUE(H::ResourceSlotUnlock(10301, 2));
  EXPECT_FALSE(H::ResourceSlotUnlock(10301, 3));
  EXPECT_FALSE(H::ResourceSlotUnlock(10399, 1));
  EXPECT_EQ(H::GetSlotHeroUid(10301, 1), "a");
  EXPECT_EQ(H::GetSlotHeroUid(10301, 9), "");
  EXPECT_TRUE(H::HasEmptySlot(10301));
  // Its one slot is unlocked but holds b.
  EXPECT_FALSE(H::HasEmptySlot(10302));
  EXPECT_EQ(H::GetBuildIdByHeroUid(A(), "b"), 10302);
  EXPECT_EQ(H::GetIndexByHeroUid(A(), "b"), 4);
  // Hero c is in no factory, so the search already ends at the map.
  EXPECT_EQ(H::GetIndexByHeroUid(A(), "c"), -1);
}

TEST_F(FactoryRulesTest, SubFactoryOutputShowsFromTheSixtyFirstSecondUpToItsStorage) {
  // One hour for main camp 301, to which the fixture ties sub-factory 10311.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 643, "additionID": 301, "value": 1}]})");
  EXPECT_EQ(H::GetSubResOutputMaxTimeMinture(A(), 10311), 120);  // 60 minutes and one more hour
  // This camp has no rows in either sub-factory table.
  EXPECT_EQ(H::GetSubResOutputMaxTimeMinture(A(), 10312), 0);
  bed_.Push("CampFactoryNotify", R"({"isInit": true, "ChildList": [
      {"CampId": 10311, "OutputPerMinute": 3, "Efficient": 1.0, "LastReceiveTime": 10000}]})");
  struct Case {
    std::int64_t now;
    std::int64_t output;
    std::int64_t time;
  };
  // Collection was at 10000. Exactly 60 seconds still show nothing; 61 give one whole minute, 3
  // units, but all 61 seconds as time. Three hours are 180 minutes, held to 120: 360 units and
  // 7200 seconds.
  for (const Case& c : {Case{10059, 0, 0}, Case{10060, 0, 0}, Case{10061, 3, 61}, Case{10000 + 3 * 3600, 360, 7200}}) {
    bed_.SetNow(c.now);
    EXPECT_EQ(H::GetSubResOutput(A(), 10311), c.output) << c.now;
    EXPECT_EQ(H::GetSubResOutputTime(A(), 10311), c.time) << c.now;
  }
  EXPECT_EQ(H::GetSubResOutput(A(), 10399), 0);
  // The server's extremes: an hour bonus no integer holds adds nothing; an output per minute as
  // large as its field holds gives a held amount.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 643, "additionID": 301, "value": 1e300}]})");
  EXPECT_EQ(H::GetSubResOutputMaxTimeMinture(A(), 10311), 60);
  bed_.Push("CampFactoryNotify", R"({"isInit": true, "ChildList": [
      {"CampId": 10311, "OutputPerMinute": 9223372036854775807, "Efficient": 1.0, "LastReceiveTime": 10000}]})");
  // Sixty minutes pass and sixty can be stored, so the largest 64-bit value is multiplied by 60
  // and has to stop at the limit instead of wrapping.
  bed_.SetNow(10000 + 3600);
  EXPECT_EQ(H::GetSubResOutput(A(), 10311), std::numeric_limits<std::int64_t>::max());
}

TEST_F(FactoryRulesTest, OneKeyCollectionNeedsEveryListedLevel) {
  // Two pairs: camp 10301 at level 1, which the fixture meets, and camp 10101 at level 3.
  config::ParameterTable::CampOneKeyReceiveFactoryOutput = {10301, 1, 10101, 3};
  EXPECT_FALSE(H::AllGetUnlock());  // the city is at 2
  // Raises only 10101. The expectation below also shows that 10301 keeps its level through a
  // message that does not name it.
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [
      {"CampId": 10101, "Level": 3, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  EXPECT_TRUE(H::AllGetUnlock());
  // Half a pair names no requirement, and the helper answers false instead of passing an empty
  // check.
  config::ParameterTable::CampOneKeyReceiveFactoryOutput = {10301};
  EXPECT_FALSE(H::AllGetUnlock());
  config::ParameterTable::CampOneKeyReceiveFactoryOutput = {10301, 1, 5};
  EXPECT_TRUE(H::AllGetUnlock());  // a trailing odd value is ignored
}

TEST_F(FactoryRulesTest, FactoryRequestsWriteOnlyTheirFields) {
  // The empty hero uid is deliberate: the field must be written all the same, as checked below.
  H::ReqChangeHero(A(), 10301, 2, "");
  H::RequestWorker(A(), 10301, 5);
  H::ReqGetSubRes(A(), 0);
  // Waits for all three requests and ends the test if they do not come, since the lines below
  // index up to the third. They are expected in the order of the calls.
  ASSERT_TRUE(bed_.WaitFor("CampFactoryRequest", 3));
  const auto sent = bed_.Sent<pbproto::CampFactoryRequest>("CampFactoryRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::CampFactoryRequestType::CampFactoryReqDispatch);
  EXPECT_TRUE(sent[0].ShouldSerializeHeroUid());
  EXPECT_EQ(sent[0].SlotNo(), 2);
  EXPECT_FALSE(sent[0].ShouldSerializeHireCount());
  EXPECT_EQ(sent[1].HireCount(), 5);
  EXPECT_FALSE(sent[1].ShouldSerializeSlotNo());
  EXPECT_EQ(sent[2].reqType, pbproto::CampFactoryRequestType::CampFactoryReqReceiveOutput);
  EXPECT_EQ(sent[2].CampId, 0);
  EXPECT_FALSE(sent[2].ShouldSerializeHeroUid());
}

}  // namespace
}  // namespace camp
