/*
 * Exercises the camp's building rules: level-up state, unlock and level-up conditions, builder and
 * wait queues, population and output, requests, and calls into the scene. Most tests push server
 * messages as JSON, read the answers of SlgBuildingHelper and compare them with the login data or
 * the pushed records. Where a mark lasts for a single frame, the message is delivered without
 * running the loop, and the frame is stepped by hand. Requests travel through a test server, so a
 * test waits for them before it looks at what was sent. Shared tables and parameters are changed
 * in places and put back after each test.
 */
#include "camp/buildings/SlgBuildingHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/testing/CampTestBed.h"
#include "config/Camp.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/testing/LogCapture.h"
#include "hero/testing/HeroTestBed.h"
#include "item/RedDotHelper.h"
#include "net/messages/camp.pb.h"
#include "net/messages/camptrainer.pb.h"
#include "net/messages/help.pb.h"
#include "net/messages/talent.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

// One camp record as JSON. With start and end left at 0 the camp is idle.
std::string CampRow(std::int32_t id, std::int32_t level, std::int32_t start = 0, std::int32_t end = 0) {
  return "{\"CampId\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) +
         ", \"StartTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
         ", \"Skin\": 0, \"OpenCampAttr\": 0}";
}

// Logs in before each test and turns short calls into server messages. Most helpers push a list
// marked as initial; Camps lets the test choose between a full list and an update.
class SlgBuildingHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // Item 1 is a currency: its balance comes from the money node.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n1,100\n");
    // These parameters are static and several tests overwrite them, so their values are kept here
    // for TearDown.
    savedLimits_ = config::ParameterTable::CampCitySeasonPeopleLimit;
    savedParams_ = config::ParameterTable::CampFactorySlotEfficientCalculateParams;
    savedOpenSeason_ = config::ParameterTable::SlgSystemOpenSeason;
  }
  // Puts back what SetUp saved. Without this, a season or limit set by one test would decide the
  // results of the next.
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    config::ParameterTable::CampCitySeasonPeopleLimit = savedLimits_;
    config::ParameterTable::CampFactorySlotEfficientCalculateParams = savedParams_;
    config::ParameterTable::SlgSystemOpenSeason = savedOpenSeason_;
  }
  core::GameAgent& A() { return bed_.Agent(); }
  // With init true the list replaces all camp records, so camps not named are gone; with false
  // only the named camps change and the others stay.
  void Camps(bool init, const std::string& list) {
    bed_.Push("CampNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infos\": [" + list + "]}");
  }
  // Sets the balance of item 1, the one item the level-up conditions here ask for.
  void Money(std::int64_t amount) {
    bed_.Push("MoneyNotify", "{\"isInit\": true, \"infoList\": [{\"MoneyID\": 1, \"Amount\": " + std::to_string(amount) + "}]}");
  }
  // The number of wait slots comes from a bonus and is a double, so a test can also send fractions
  // and absurd sizes.
  void WaitSlots(double value) {
    bed_.Push("AdditionNotify", "{\"isInit\": true, \"infoList\": [{\"additionType\": 428, \"additionID\": 0, \"value\": " +
                                    std::to_string(value) + "}]}");
  }
  // Sends the full city record with a new builder list; queues missing from the list no longer
  // exist afterwards. The other city values stay as they are in the login data.
  void Builders(const std::string& list) {
    bed_.Push("CampCityNotify",
              "{\"isInit\": true, \"info\": {\"CampId\": 10101, \"TempPeople\": 7, \"People\": 40, "
              "\"Efficient\": 1.0, \"OutputPerDay\": 1440, \"BuilderList\": [" +
                  list + "]}}");
  }
  void Houses(const std::string& list) { bed_.Push("CampCityHouseNotify", "{\"isInit\": true, \"HouseList\": [" + list + "]}"); }

  CampTestBed bed_;
  std::vector<std::int32_t> savedLimits_;
  std::vector<float> savedParams_;
  std::int32_t savedOpenSeason_ = 0;
};

TEST_F(SlgBuildingHelperTest, LevelUpStateFollowsTheClockAroundTheEndSecond) {
  // Camp 10201 levels up from 100 to 200 (the login snapshot).
  struct Case {
    std::int64_t now;
    bool inState;
    bool finished;
  };
  // Second 200 is the edge: the level-up still counts as running and already counts as finished.
  // Before it only the first holds, after it only the second.
  for (const Case& c : {Case{150, true, false}, Case{200, true, true}, Case{201, false, true}}) {
    bed_.SetNow(c.now);
    EXPECT_EQ(H::InLevelUpState(A(), 10201), c.inState) << c.now;
    EXPECT_EQ(H::InLevelUpFinish(A(), 10201), c.finished) << c.now;
    // An idle camp is neither levelling up nor finished at any of the three times, so an end time
    // of 0 does not read as one long past.
    EXPECT_FALSE(H::InLevelUpState(A(), 10101)) << c.now;  // idle
    EXPECT_FALSE(H::InLevelUpFinish(A(), 10101)) << c.now;
  }
  EXPECT_EQ(H::GetLevelUpStartTime(A(), 10201), 100);
  EXPECT_EQ(H::GetLevelUpEndTime(A(), 10201), 200);
  // A camp without a record gives 0 and not an error.
  EXPECT_EQ(H::GetLevelUpEndTime(A(), 999), 0);
}

TEST_F(SlgBuildingHelperTest, BuildingFactsReadTheRecordOrGiveTheNeutralAnswer) {
  EXPECT_TRUE(H::IsUnlock(A(), 10101));
  EXPECT_FALSE(H::IsUnlock(A(), 10301));
  EXPECT_EQ(H::GetCampLevel(A(), 10101), 2);
  EXPECT_EQ(H::GetCampLevel(A(), 10301), 0);
  EXPECT_EQ(H::GetCampName(10301), "Farm");
  EXPECT_EQ(H::GetCampName(1), "");
  EXPECT_FALSE(H::IsBuildingMaxLevel(10101));
  EXPECT_FALSE(H::IsBuildingMaxLevel(10301));  // not built
  // Deliver leaves the frame where it is, which the dirty check further down depends on.
  bed_.Deliver("CampNotify", "{\"isInit\": false, \"infos\": [" + CampRow(10202, 2) + "]}");
  EXPECT_TRUE(H::IsBuildingMaxLevel(10202));
  // A level at the int's ends has no next row (and no overflow looking for one).
  for (std::int32_t level : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
    SCOPED_TRACE(level);
    bed_.Deliver("CampNotify", "{\"isInit\": false, \"infos\": [" + CampRow(10202, level) + "]}");
    EXPECT_TRUE(H::IsBuildingMaxLevel(10202));
  }
  // Puts the camp back to an ordinary level and marks it as touched in the current frame.
  bed_.Deliver("CampNotify", "{\"isInit\": false, \"infos\": [" + CampRow(10202, 2) + "]}");
  // Starts with a stray 99 to show that the call replaces the contents of the list and does not
  // append.
  std::vector<std::int32_t> houses{99};
  H::GetCampsByID(A(), pbproto::CampType::CampHouse, &houses);
  EXPECT_EQ(houses, (std::vector<std::int32_t>{10201, 10202}));
  H::GetCampsByID(A(), pbproto::CampType::CampCoach, &houses);
  // No coach is built, so the houses found by the call before must be cleared as well.
  EXPECT_TRUE(houses.empty());
  // A null list is accepted and simply gets nothing.
  H::GetCampsByID(A(), pbproto::CampType::CampHouse, nullptr);
  EXPECT_EQ(H::GetBuildId(), 10501);
  // The trainer is not unlocked, yet its table row is found below, because the row does not depend
  // on the camp's record.
  EXPECT_FALSE(H::TrainerUnlock());
  ASSERT_NE(H::GetCampCfg(), nullptr);
  EXPECT_EQ(H::GetCampCfg()->Name, "Trainer");
  EXPECT_TRUE(H::IsCampDirty(A(), 10202));  // in the frame of the push that touched it
  // One frame later the mark of the push has run out.
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(H::IsCampDirtyAndTimeOut(A(), 10202));
  // The town gate counts as dirty while its finished level-up waits.
  EXPECT_FALSE(H::IsTowerCampDirty(A()));
  // The gate levels up from 100 to 200. Stepping a frame afterwards clears the mark of the push
  // itself, so the answers that follow depend on the clock alone.
  Camps(false, CampRow(10801, 1, 100, 200));
  bed_.Loop().StepFrames(1);
  bed_.SetNow(150);
  // At 150 the level-up is still running, which does not count as dirty.
  EXPECT_FALSE(H::IsTowerCampDirty(A()));
  bed_.SetNow(250);
  EXPECT_TRUE(H::IsTowerCampDirty(A()));
}

TEST_F(SlgBuildingHelperTest, ConditionsTreatAnUnbuiltCampAsLevelZeroOnlyForBuilding) {
  // 10301 needs the city at level 0 to be built and to level up; the farm is not built yet.
  EXPECT_TRUE(H::CanUnlock(A(), 10301));
  // A full list with only the farm in it removes the city's record.
  Camps(true, CampRow(10301, 1));
  EXPECT_FALSE(H::CanLevelUp(A(), 10301));  // the city has no record now: fails whatever the level
  // The city is back at level 1, which is above the level 0 that the farm asks for.
  Camps(false, CampRow(10101, 1));
  EXPECT_TRUE(H::CanLevelUp(A(), 10301));
  // A condition of a single number is ignored.
  Camps(false, CampRow(10301, 2));
  EXPECT_TRUE(H::CanLevelUp(A(), 10301));
  // A level at the int's end has no level above it.
  Camps(false, CampRow(10301, std::numeric_limits<std::int32_t>::max()));
  EXPECT_FALSE(H::CanLevelUp(A(), 10301));
  // Takes the farm away from the extreme level again before the other camps are checked.
  Camps(false, CampRow(10301, 2));
  // A camp without a row cannot be built; one whose condition fails neither.
  EXPECT_FALSE(H::CanUnlock(A(), 1));
  // The city is still at 1, one below what 10601 asks for; raising it to 2 is the only change
  // before the same call passes.
  EXPECT_FALSE(H::CanUnlock(A(), 10601));  // needs the city at 2
  Camps(false, CampRow(10101, 2));
  EXPECT_TRUE(H::CanUnlock(A(), 10601));
}

TEST_F(SlgBuildingHelperTest, InsertLevelCondTestsEveryPairAndIgnoresALoneLastNumber) {
  // Conditions are flat (camp, level) pairs. Some cases end in a lone number, and camp 999 has no
  // record, so it counts as level 0: it meets a demand of 0 and fails a demand of 1.
  struct Case {
    std::vector<std::int32_t> cond;
    bool expected;
  };
  // The city is at 2, the house 10201 at 1 (login snapshot).
  for (const Case& c : {Case{{}, true}, Case{{10101, 2}, true}, Case{{10101, 3}, false}, Case{{10101, 2, 10201, 1}, true},
                        Case{{10101, 3, 10201, 1}, false}, Case{{10101, 2, 10201}, true}, Case{{10101}, true},
                        Case{{999, 0}, true}, Case{{999, 1}, false}}) {
    // One pair that fails is enough for false, even when a later pair passes, as in {10101, 3,
    // 10201, 1}.
    EXPECT_EQ(H::InsertLevelCond(c.cond), c.expected) << testing::PrintToString(c.cond);
  }
  // The same comparison for a single pair: the city at 2 meets 2 and not 3.
  EXPECT_TRUE(H::CheckPreLevel(10101, 2));
  EXPECT_FALSE(H::CheckPreLevel(10101, 3));
}

TEST_F(SlgBuildingHelperTest, LevelUpNeedsTheNextRowConditionsItemsAndPopulation) {
  bed_.SetNow(1000);  // the house's level-up is over
  // The city (level 2) needs 100 of item 1 and 30 people in the houses for level 3.
  Money(100);
  // The money is enough, so the false answer comes from the population alone: 25 of 30.
  EXPECT_FALSE(H::CanLevelUp(A(), 10101));  // 25 people
  // 25 + 5 = 30 reaches the demand exactly, and the people of all houses count together.
  Houses("{\"CampId\": 10201, \"People\": 25}, {\"CampId\": 10202, \"People\": 5}");
  EXPECT_TRUE(H::CanLevelUp(A(), 10101));
  // One short of the price: the item condition is checked as well as the population.
  Money(99);
  EXPECT_FALSE(H::CanLevelUp(A(), 10101));
  // The price can be paid again, so the next false answer is due to the missing row.
  Money(100);
  // A city whose next CampCityLevel row is missing cannot level up (level 3 -> 4 has no row).
  Camps(false, CampRow(10101, 3));
  EXPECT_FALSE(H::CanLevelUp(A(), 10101));
  // A house needs the population of its next row; without a row none.
  Camps(false, CampRow(10201, 1) + "," + CampRow(10202, 1));
  EXPECT_FALSE(H::CanLevelUp(A(), 10201));  // needs 40 people for level 2
  // 40 people meet the demand of the next row exactly.
  Houses("{\"CampId\": 10201, \"People\": 40}");
  EXPECT_TRUE(H::CanLevelUp(A(), 10201));
  // With nobody in house 10201, house 10202 can still level up: its next level asks for no people.
  Houses("{\"CampId\": 10201, \"People\": 0}");
  EXPECT_TRUE(H::CanLevelUp(A(), 10202));
  // Levelling up, or at the top: false.
  Camps(false, CampRow(10202, 1, 900, 2000));
  // The clock stands near 1000, between start 900 and end 2000, so the level-up is still running.
  EXPECT_FALSE(H::CanLevelUp(A(), 10202));
  Camps(false, CampRow(10202, 2));
  EXPECT_FALSE(H::CanLevelUp(A(), 10202));
  EXPECT_FALSE(H::CanLevelUp(A(), 10301));  // not built
}

TEST_F(SlgBuildingHelperTest, RequestsCarryTheirTypesCampsAndItems) {
  pbproto::AccelerateItem item;
  item.ItemId = 5;
  item.Num = 2;
  const std::vector<pbproto::AccelerateItem> none;
  const std::vector<pbproto::AccelerateItem> two{item, item};
  H::ReqLevelUp(10101);
  H::ReqLevelUpComplete(10101);
  // An empty list is still sent as a speed-up request, with no items in it.
  H::ReqLevelUpSpeeedUpList(10101, &none);
  H::ReqLevelUpSpeeedUpList(10101, &two);
  H::ReqLevelUpSpeeedUpSingle(10101, &item);
  // A null item does not stop the request either; it goes out with an empty list and is the sixth
  // of the ten.
  H::ReqLevelUpSpeeedUpSingle(10101, nullptr);
  H::ReqActive(10101);
  H::ReqInWait(10301);
  H::ReqWaitCancel(10301);
  H::ReqCheckWait();
  // The ten calls above send one request each. Waiting for all of them comes first, as the checks
  // read the messages by position.
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 10));
  const auto bodies = bed_.SentBodies("CampRequest");
  // The first and the last body are also compared byte by byte, which fixes the encoding itself
  // and not just the values read back from it.
  EXPECT_EQ(bodies[0], (std::vector<std::uint8_t>{0x08, 0x01, 0x10, 0xf5, 0x4e}));
  EXPECT_EQ(bodies[9], (std::vector<std::uint8_t>{0x08, 0x07, 0x10, 0x00}));
  const auto sent = bed_.Sent<pbproto::CampRequest>("CampRequest");
  using T = pbproto::CampRequestType;
  // Request type and number of items for each call, in the order of the calls: an empty list, two
  // items, one item and a null item give 0, 2, 1 and 0.
  const std::vector<std::pair<T, std::size_t>> expected{
      {T::CampReqStartUpgrade, 0},     {T::CampReqCompleteUpgrade, 0},  {T::CampReqSpeedUp, 0},
      {T::CampReqSpeedUp, 2},          {T::CampReqSpeedUp, 1},          {T::CampReqSpeedUp, 0},
      {T::CampReqOpenCampAttr, 0},     {T::CampReqBuilderQueueJoin, 0}, {T::CampReqBuilderQueueCancel, 0},
      {T::CampReqBuilderQueueCheck, 0}};
  ASSERT_EQ(sent.size(), expected.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].reqType, expected[i].first) << i;
    EXPECT_EQ(sent[i].speedUpItemList.size(), expected[i].second) << i;
    // No queue is named in any of these requests; the field is left unset and not sent as 0.
    EXPECT_FALSE(sent[i].ShouldSerializeQueueId()) << i;
  }
  EXPECT_EQ(sent[7].CampId, 10301);
  // The check of the wait queue belongs to no building, so its camp id is 0.
  EXPECT_EQ(sent[9].CampId, 0);

  // Training and upgrading share one message and differ in TrainType, which is why both kinds are
  // checked below.
  H::RequestTrain(3, 10);
  H::RequestlevelUp(3, 4);
  H::RequestReceive();
  H::RequestSpeedUp(&none);
  H::RequestSpeedUpSingle(&item);
  ASSERT_TRUE(bed_.WaitFor("CampTrainerRequest", 5));
  const auto trainer = bed_.Sent<pbproto::CampTrainerRequest>("CampTrainerRequest");
  EXPECT_EQ(trainer[0].TrainType, pbproto::CampTrainerRequestTrainType::CampTrainerRequestTrainTypeTrain);
  EXPECT_EQ(trainer[0].Count, 10);
  EXPECT_EQ(trainer[1].TrainType, pbproto::CampTrainerRequestTrainType::CampTrainerRequestTrainTypeUpgrade);
  EXPECT_EQ(trainer[2].reqType, pbproto::CampTrainerRequestType::CampTrainerReqReceive);
  EXPECT_EQ(trainer[3].reqType, pbproto::CampTrainerRequestType::CampTrainerReqSpeedUp);
  // As with buildings, an empty item list does not hold the request back.
  EXPECT_TRUE(trainer[3].speedUpItemList.empty());
  EXPECT_EQ(trainer[4].speedUpItemList.size(), 1u);

  // Asking for help with training takes no arguments: the id is 1 and the type is the one for
  // training.
  H::RequestAskHelp();
  ASSERT_TRUE(bed_.WaitFor("HelpRequest", 1));
  const auto help = bed_.Sent<pbproto::HelpRequest>("HelpRequest");
  EXPECT_EQ(help[0].reqType, pbproto::HelpRequestType::HelpRequestHelped);
  EXPECT_EQ(help[0].ID, 1);
  EXPECT_EQ(help[0].Type, pbproto::HelpType::HelpTrain);
}

TEST_F(SlgBuildingHelperTest, CompletingALevelUpBringsTheServersRecordAndTheTip) {
  H::ReqLevelUpComplete(10201);
  // The level does not change when the request is made but when the server's answer arrives, so
  // the loop is stepped until then. The tip is awaited separately, as it may open later than the
  // record changes.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return H::GetCampLevel(A(), 10201) == 2; }));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !CampTestUpgradeTip::opened.empty(); }));
  EXPECT_EQ(CampTestUpgradeTip::opened, (std::vector<std::int32_t>{10201}));
  // Queue 1 was working on 10201 and is free again once the level-up is completed.
  EXPECT_EQ(H::GetCampBuilderInfoByQueueId(1)->BuildingCampId, 0);
}

TEST_F(SlgBuildingHelperTest, QueuesOpenByRecordPurchaseAndResearch) {
  // Queue 1 open and busy (10201), 2 open and idle, 3 locked (login snapshot).
  EXPECT_FALSE(H::IsUnlockQueueFull());
  // The queue is found by the camp it works on. A camp that no queue works on gives null.
  EXPECT_EQ(H::GetCampBuilderInfo(10201)->BuilderId, 1);
  EXPECT_EQ(H::GetCampBuilderInfo(10301), nullptr);
  // An update that names queue 2 only: this queue and the city become dirty, while queue 1 keeps
  // its clean state.
  bed_.Deliver("CampCityNotify", R"({"isInit": false, "info": {"CampId": 10101, "TempPeople": 7, "People": 40,
      "Efficient": 1.0, "OutputPerDay": 1440, "BuilderList": [{"BuilderId": 2, "Unlock": 1, "BuildingCampId": 0}]}})");
  EXPECT_TRUE(H::IsCampBuilderInfoDirtyByQueueId(A(), 2));
  EXPECT_FALSE(H::IsCampBuilderInfoDirtyByQueueId(A(), 1));
  EXPECT_TRUE(H::IsCityDataDirty());
  // The marks hold for the frame of the message and are gone one frame later.
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(H::IsCityDataDirty());
  EXPECT_FALSE(H::IsCampBuilderInfoDirty(A(), 10201));
  // Both open queues have a camp to work on, so no builder is free.
  Builders(R"({"BuilderId": 1, "Unlock": 1, "BuildingCampId": 10201}, {"BuilderId": 2, "Unlock": 1, "BuildingCampId": 10202})");
  EXPECT_TRUE(H::IsUnlockQueueFull());
  // With no open queue the answer is also "full", since there is none that could take a job.
  Builders(R"({"BuilderId": 3, "Unlock": 0, "BuildingCampId": 0})");
  EXPECT_TRUE(H::IsUnlockQueueFull());  // none open

  // Queue 3: season 3 and goods 88; queue 4: goods 88 and talent 7 at level 5.
  EXPECT_TRUE(H::IsBuildingQueueUnlock(A(), 1));
  EXPECT_FALSE(H::IsBuildingQueueUnlock(A(), 3));
  EXPECT_EQ(H::BuildingQueueUnlockContent(A(), 3), "Opens in season 3");
  EXPECT_FALSE(H::IsBuildingQueueUnlock(A(), 4));
  // The goods are asked about before the research: as long as they are not bought, the text names
  // the price.
  EXPECT_EQ(H::BuildingQueueUnlockContent(A(), 4), "Buy for 30");
  std::optional<std::int32_t> bought;
  // The lambda holds bought by reference, so setting the variable later changes the answer without
  // installing the slot again. Until then the purchase is unknown.
  item::RedDotSources::Get().payInfos = [&](std::string_view goods) -> std::optional<std::int32_t> {
    return goods == "88" ? bought : std::nullopt;
  };
  bought = 1;
  // The purchase alone is not enough for queue 4; it only moves the text on from the price to the
  // research.
  EXPECT_FALSE(H::IsBuildingQueueUnlock(A(), 4));
  EXPECT_EQ(H::BuildingQueueUnlockContent(A(), 4), "Needs research");
  bed_.Push("CampAcademySkillNotify", R"({"isInit": true, "infoList": [{"Id": 7, "Level": 5}]})");
  // Both conditions are met now, talent 7 exactly at the level asked for.
  EXPECT_TRUE(H::IsBuildingQueueUnlock(A(), 4));
  EXPECT_EQ(H::BuildingQueueUnlockContent(A(), 4), "Needs research");  // shown also when reached
  // Queue 3 needs the same goods, but its season is still missing, so the season text stays after
  // the purchase.
  EXPECT_EQ(H::BuildingQueueUnlockContent(A(), 3), "Opens in season 3");
  EXPECT_EQ(H::BuildingQueueUnlockContent(A(), 1), "");
  // Queue 1, which is open, and queue 9, which is unknown, both give an empty text. Only
  // IsBuildingQueueUnlock tells them apart.
  EXPECT_EQ(H::BuildingQueueUnlockContent(A(), 9), "");
  EXPECT_FALSE(H::IsBuildingQueueUnlock(A(), 9));
  EXPECT_EQ(H::GetQueuePayStoreId(A(), 4), 88);
  // A queue that is not tied to any goods gives 0.
  EXPECT_EQ(H::GetQueuePayStoreId(A(), 1), 0);
  ASSERT_NE(H::GetQueueAcademy(A(), 4), nullptr);
  // Queue 3 has no research condition, so there is no talent to return.
  EXPECT_EQ(H::GetQueueAcademy(A(), 3), nullptr);
  EXPECT_EQ(H::GetTalentLevel(A(), 7), 5);
}

TEST_F(SlgBuildingHelperTest, WaitSlotsExtendTheWorkListAndDriveTheCheck) {
  // No wait slots: the list holds the open queues only, and no check goes out.
  EXPECT_EQ(H::GetQueueLockList(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_FALSE(H::UnlockWaitQueue());
  // The entry with camp 0 is an empty place, and the other one holds the farm.
  bed_.Push("CampNotify", R"({"isInit": false, "BuildQueueList": [{"Id": 1, "CampId": 0, "StartTime": 0},
                                                                  {"Id": 2, "CampId": 10301, "StartTime": 5}]})");
  // Without wait slots neither call may send anything, not even the forced one. The exact count of
  // 2 further down would show a request that slipped out here.
  H::CheckWait(true);
  H::CheckWait(false);
  EXPECT_TRUE(H::IsInWaitQueue(10301));
  EXPECT_FALSE(H::IsInWaitQueue(10101));

  // One and a half slots are listed as two entries, 10 and 11, behind the open queues.
  WaitSlots(1.5);
  EXPECT_TRUE(H::UnlockWaitQueue());
  EXPECT_EQ(H::GetQueueLockList(), (std::vector<std::int32_t>{1, 2, 10, 11}));
  // A slot count no camp has (here 10^12) is refused instead of listing that many entries.
  WaitSlots(1e12);
  EXPECT_EQ(H::GetQueueLockList(), (std::vector<std::int32_t>{1, 2}));
  // Brings the usable slots back, as a refused count leaves none and CheckWait would stay silent.
  WaitSlots(1.5);
  H::CheckWait(true);  // forced, and entry 1 waits: two checks
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 2));
  // Waiting for two requests does not rule out a third, so the loop is left to settle before the
  // exact count is taken.
  bed_.Loop().Settle();
  EXPECT_EQ(bed_.Sent<pbproto::CampRequest>("CampRequest").size(), 2u);
  // The full list holds only the empty entry, so the farm no longer waits.
  bed_.Push("CampNotify", R"({"isInit": true, "BuildQueueList": [{"Id": 1, "CampId": 0, "StartTime": 0}]})");
  H::CheckWait(false);  // nothing waits
  H::CheckWait(true);
  // The total is 3 after two calls: only the forced check was sent this time.
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 3));
  bed_.Loop().Settle();
  EXPECT_EQ(bed_.Sent<pbproto::CampRequest>("CampRequest").size(), 3u);
}

TEST_F(SlgBuildingHelperTest, CityAndHousesGivePopulationLimitsAndOutput) {
  EXPECT_EQ(H::GetMainCityCampID(), 10101);
  EXPECT_EQ(H::GetMainCityLevel(A()), 2);
  EXPECT_EQ(H::GetCampCityTemoPeople(), 7);
  EXPECT_EQ(H::GetMainProducePerDay(), 1440);
  EXPECT_EQ(H::GetMainCityMaxLevel(1), 2);
  EXPECT_EQ(H::GetMainCityMaxLevel(9), 3);
  EXPECT_EQ(H::GetTotalScore(), 100);
  // House 10202 is at a level without a row: its people count, its room does not.
  Camps(false, CampRow(10202, 5));
  bed_.Deliver("CampCityHouseNotify",
               R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": 25}, {"CampId": 10202, "People": 5}]})");
  EXPECT_EQ(H::GetAllHousePeople(), 30);
  // 50 is the room of house 10201 alone.
  EXPECT_EQ(H::GetAllHouseMaxPeople(A()), 50);
  // Counts at the ends of the range: the total is held there.
  for (const char* people : {"9223372036854775807}, {\"CampId\": 10202, \"People\": 1000000214",
                             "-9223372036854775807}, {\"CampId\": 10202, \"People\": -9"}) {
    // Each text closes the first house and opens the second one, so both counts come from a single
    // piece. The two sums go past the upper and the lower end of an int64.
    bed_.Deliver("CampCityHouseNotify",
                 std::string(R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": )") + people + "}]}");
    // The minus sign at the front tells which end the total has to be held at.
    EXPECT_EQ(H::GetAllHousePeople(),
              people[0] == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max())
        << people;
  }
  // Back to ordinary counts, and a new message in the current frame for the dirty checks that
  // follow.
  bed_.Deliver("CampCityHouseNotify",
               R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": 25}, {"CampId": 10202, "People": 5}]})");
  EXPECT_TRUE(H::IsCampCampCityHouseDirtById(10202));
  EXPECT_TRUE(H::IsCampCampCityHouseDirty());
  // The mark for the houses lasts one frame, like those of the camps and the city.
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(H::IsCampCampCityHouseDirty());
  // A house without a record gives null, so callers have to test the result.
  EXPECT_EQ(H::GetCityHouseInfo(10203), nullptr);

  // Pairs of season and limit. Season 7 is beyond the last pair and gets the last limit, 800.
  config::ParameterTable::CampCitySeasonPeopleLimit = {1, 500, 2, 800};
  for (auto [season, limit] : std::vector<std::pair<int, int>>{{1, 500}, {2, 800}, {7, 800}}) {
    EXPECT_EQ(H::GetSeasonPeopleLimit(season), limit) << season;
  }
  // Without any pairs the limit is 0 for each season asked. Both calls together may log one error
  // at most, so the report is not repeated.
  config::ParameterTable::CampCitySeasonPeopleLimit = {};
  core::LogCapture log;
  EXPECT_EQ(H::GetSeasonPeopleLimit(1), 0);
  EXPECT_EQ(H::GetSeasonPeopleLimit(2), 0);
  EXPECT_LE(log.ErrorCount(), 1u);

  bed_.Push("CampFactoryNotify", R"({"isInit": true, "ChildList": [{"CampId": 10311, "OutputPerMinute": 6,
                                     "Efficient": 1.0, "LastReceiveTime": 5}]})");
  EXPECT_EQ(H::GetProducePerMinute(10311), 6);
  // A factory without a record produces 0.
  EXPECT_EQ(H::GetProducePerMinute(10312), 0);
}

TEST_F(SlgBuildingHelperTest, HeroOutputBonusFollowsTheCurveAndTheStarRow) {
  config::ParameterTable::CampFactorySlotEfficientCalculateParams = {1, 1, 2, 1, 0.5f};
  EXPECT_NEAR(H::CalcHeroAddRate(10), 0.25, 1e-12);
  // Star 2 with sub-star 0 has two rows on purpose. The later one must win, and its camp output of
  // 0.2 is used, not the rare output of 0.4.
  player::LoadCsvText(config::HeroStarTable::Instance(),
                      "Star,SubStar,CampOutputAddition,RareOutputAddition\nint32,int32,double,double\na,b,c,d\n,,,\n"
                      "2,0,0.1,0.3\n2,0,0.2,0.4\n2,1,0.5,0.6\n");
  hero::HeroTestBed::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
  // The two heroes differ in the star alone: h1 has star 2, h2 has star 3, for which the table
  // above has no row.
  bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 2, 0, 10) + "," +
                              hero::HeroTestBed::Hero("h2", 101, 3, 0, 10) + "]}");
  // 0.25 is the level part that the level-only call gave for level 10; with the star's 0.2 the
  // rate is 0.45.
  EXPECT_NEAR(H::CalcHeroAddRate(A(), "h1"), 0.25 + 0.2, 1e-12);  // the last row of the sub-star
  // A missing star row makes the whole rate 0; the 0.25 for the level is not paid out on its own.
  EXPECT_EQ(H::CalcHeroAddRate(A(), "h2"), 0);                    // no row for its star
  EXPECT_EQ(H::CalcHeroAddRate(A(), ""), 0);
  EXPECT_EQ(H::CalcHeroAddRate(A(), "nobody"), 0);
  // TearDown unloads only the item table, so the two tables loaded here have to be cleared by the
  // test.
  config::HeroStarTable::Instance().Unload();
  config::HeroTable::Instance().Unload();
}

TEST_F(SlgBuildingHelperTest, TheStrategyLayerOpensFromItsSeasonAndTimeUntilClosed) {
  // The login gave season 4 and an opening at 1000.
  struct Case {
    std::int32_t openSeason;
    std::int64_t now;
    bool open;
  };
  // The season has to be reached and the opening second as well: 999 is still closed, 1000 is
  // open. An open season below the current 4 is fine.
  for (const Case& c : {Case{5, 5000, false}, Case{4, 999, false}, Case{4, 1000, true}, Case{3, 2000, true}}) {
    config::ParameterTable::SlgSystemOpenSeason = c.openSeason;
    bed_.SetNow(c.now);
    EXPECT_EQ(H::IsSlgOpend(), c.open) << c.openSeason << " " << c.now;
    // With true the time is given only while the layer is open, and 0 otherwise; with false it is
    // the stored time in either case.
    EXPECT_EQ(H::GetSlgOpenTime(true), c.open ? 1000 : 0);
    EXPECT_EQ(H::GetSlgOpenTime(false), 1000);
  }
  // Back to a season and a time at which the layer is open, so that the changes below come from
  // the close flags alone.
  config::ParameterTable::SlgSystemOpenSeason = 4;
  bed_.SetNow(1000);
  bed_.Push("SlgUnlockNotify", R"({"IsAllClose": false, "IsWorldClose": true})");
  EXPECT_TRUE(H::IsSlgOpend());
  // Closing the world leaves the layer itself open.
  EXPECT_FALSE(H::IsSlgWorldOpened());
  bed_.Push("SlgUnlockNotify", R"({"IsAllClose": false, "IsWorldClose": false})");
  EXPECT_TRUE(H::IsSlgWorldOpened());
  bed_.Push("SlgUnlockNotify", R"({"IsAllClose": true, "IsWorldClose": false})");
  // Closing everything also closes the world, although its own flag says otherwise.
  EXPECT_FALSE(H::IsSlgOpend());
  EXPECT_FALSE(H::IsSlgWorldOpened());
}

TEST_F(SlgBuildingHelperTest, ActionsGoToTheCampScreenAndTheSceneEffects) {
  core::LogCapture log;
  // The slot for the camp screen is not filled yet, so the jump ends in a logged error and not in
  // a crash.
  H::JumpToBuilding(10101);
  EXPECT_TRUE(log.Contains("Failed to get UI dialog"));
  std::vector<std::int32_t> focused;
  // Once the slot is filled, the jump passes it the camp id; the error path is not needed any
  // more.
  CampServices::Get().pointToBuilding = [&](std::int32_t id) {
    focused.push_back(id);
    return true;
  };
  H::JumpToBuilding(10301);
  EXPECT_EQ(focused, (std::vector<std::int32_t>{10301}));

  std::vector<std::string> effects;
  float duration = 0;
  // The two effect slots write into one list, so that the order of stopping and playing can be
  // compared.
  CampServices::Get().playOneShot = [&](const std::string& name, float, float, float, float d, bool loop, float) {
    effects.push_back("play " + name);
    duration = d;
    EXPECT_FALSE(loop);
  };
  CampServices::Get().stopOneShot = [&](const std::string& name) { effects.push_back("stop " + name); };
  // Without a rampart record the scene is left alone: the fire is neither started nor stopped.
  H::CheckGateBoiling();  // no rampart record
  EXPECT_TRUE(effects.empty());
  // An end time of 1 is long past, so the check below stops the fire.
  bed_.Push("CampRampartNotify", R"({"Hp": 5, "BurnEndTime": 1})");
  H::CheckGateBoiling();
  // A minute ahead of the clock, so this time the fire has to be played.
  const std::int64_t burnEnd = core::GameTime::UnixTimeSeconds() + 60;
  bed_.Push("CampRampartNotify", "{\"Hp\": 5, \"BurnEndTime\": " + std::to_string(burnEnd) + "}");
  H::CheckGateBoiling();
  // Three checks give two actions: none without a record, a stop for the past end time and a start
  // for the future one.
  EXPECT_EQ(effects, (std::vector<std::string>{"stop M:vfx_ui_camp_burn_b", "play M:vfx_ui_camp_burn_b"}));
  // The fire burns for what is left at the check: the push's settle runs frames for a stretch of
  // real time, and the clock with them.
  EXPECT_NEAR(duration, static_cast<float>(burnEnd - core::GameTime::UnixTimeSeconds()), 1);
}

}  // namespace
}  // namespace camp
