/*
 * Checks the housekeeper's requests, settings, mission data classes, result texts and stamina sums
 * against a scripted server. Config rows and outputs are built by small free functions, and Make
 * sends a row through the real class lookup, so a text test covers the choice of class as well.
 * The fixture loads its own tip and card tables and logs in before each test. Tests that send
 * something go through the bed's agent and then step its loop until the requests can be read back.
 * The config tables and the season parameter are shared static state, which is why the fixture
 * puts them back after each test.
 */
#include "home/housekeeper/HouseKeeperHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/MonthCardTable.h"
#include "config/ServerTipTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/WorldMap.h"
#include "core/testing/LogCapture.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "item/ItemHelper.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "worldmap/model/SlgCoachModel.h"

namespace home {
namespace housekeeper_helper_test {

using pbproto::HousekeeperMissionType;

// The defaults leave a row whose success text is empty and whose fault text is "fault", so a test
// names only what it checks.
config::Housekeeper Row(HousekeeperMissionType type, std::string className, std::string success = "",
                        std::string fault = "fault") {
  config::Housekeeper row;
  row.ID = static_cast<std::int32_t>(type);
  row.Type = type;
  row.ClassName = std::move(className);
  row.ResultSuccess = std::move(success);
  row.ResultFault = std::move(fault);
  return row;
}

// The reason is set only when one is given, because an output without a reason takes another path:
// it shows the row's ResultFault instead of a server text.
pbproto::HousekeeperOutput Output(bool success, std::vector<std::int32_t> params = {}, std::string reason = "") {
  pbproto::HousekeeperOutput out;
  out.SetisSuccess(success);
  out.intParams = std::move(params);
  if (!reason.empty()) out.SetFailReason(std::move(reason));
  return out;
}

// Goes through GetIHousekeeperData rather than a constructor, so the object's class follows from
// the row's ClassName. The new object holds no input, which means not ticked.
std::shared_ptr<IHousekeeperData> Make(const config::Housekeeper& row) {
  std::shared_ptr<IHousekeeperData> data;
  HouseKeeperHelper::GetIHousekeeperData(data, row);
  return data;
}

// Holding an input is what makes a mission count as ticked. The mission type has to be set here,
// since the run test tells the sent inputs apart by it.
std::shared_ptr<IHousekeeperData> Ticked(const config::Housekeeper& row) {
  auto data = Make(row);
  pbproto::HousekeeperInput input;
  input.missionType = row.Type;
  data->SetSendReqData(input);
  return data;
}

// The housekeeper on the missions script: the login saves two settings, a run is answered
// with one output push.
class HouseKeeperHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedUnionSeason_ = config::ParameterTable::SlgUnionSeason;
    config::ParameterTable::SlgUnionSeason = 99;  // no alliance mode unless a test turns it on
    // Two keys used by the tests have no text here on purpose of the lookup: SignInAwardSeven is
    // absent from this table and Unknown from the server tips, and both are expected to show as
    // the bare key.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\n"
                        "NoClan,join a clan\nNoUnion,join an alliance\nMissionShopBuy,bought {0} for {1}\n"
                        "MissionShopNoPickItem,pick goods\nMissionShopNoRefreshTimes,no refreshes\n"
                        "MissionShopNoItem,nothing today\nHouseKeeperShopFailReason,{0} refreshes: {1}\n"
                        "SignInAwardFree,free\nHouseKeeperCampHospital,Lv{0} x{1}\n");
    player::LoadCsvText(config::ServerTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nSlgCoachNotIdle2,team {0} busy\nFullBag,bag full {0}\n"
                        "MissionShopFindNothing,found nothing\n");
    // The ids 11 and 12 are the ones the month card output carries in ResultTexts, where they turn
    // into these names.
    player::LoadCsvText(config::MonthCardTable::Instance(), "ID,Name\nint32,string\nn,c\n,\n11,Keeper\n12,Grand keeper\n");
    // The login has to come after the tables are filled and is also what brings the two stored
    // settings that the settings test starts from.
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  // The season parameter and the tables outlive the fixture, so a test that changes them, such as
  // the one that sets the season to 0, would otherwise alter the tests that run after it.
  void TearDown() override {
    config::ParameterTable::SlgUnionSeason = savedUnionSeason_;
    config::SystemTipTable::Instance().Unload();
    config::ServerTipTable::Instance().Unload();
    config::MonthCardTable::Instance().Unload();
  }
  // Steps the loop until at least count requests have gone out, then returns all of them, so
  // callers still check the exact size. It uses EXPECT because the ASSERT macros need a function
  // that returns void.
  std::vector<pbproto::HousekeeperRequest> Requests(std::size_t count) {
    EXPECT_TRUE(
        bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest").size() >= count; }));
    return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest");
  }
  // The push carries season 1, which counts as clan mode while the season parameter is 99 and as
  // alliance mode once a test lowers it to 0.
  void JoinClan() {
    ASSERT_TRUE(bed_.Push("PlayerInfoNotify",
                          R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 1, "ClanUid": "c7"}})"));
  }

  std::int32_t savedUnionSeason_ = 0;
  HomeStateTestBed bed_{{"testdata/server/housekeeper-missions.json"}};
};

TEST_F(HouseKeeperHelperTest, ARunSendsTheTickedInputsInOrderAndNothingTickedStillSends) {
  const auto relation = Row(HousekeeperMissionType::HousekeeperMissionRelation, "");
  const auto shop = Row(HousekeeperMissionType::HousekeeperMissionShop, "ShopHKData");
  const auto draw = Row(HousekeeperMissionType::HousekeeperMissionFreeDraw, "");
  // Holds an unticked mission and a null entry. Both have to be skipped, yet the request itself
  // still goes out with an empty input list.
  const std::vector<std::shared_ptr<IHousekeeperData>> none = {Make(relation), nullptr};
  // Two of the four entries hold an input. With the shop filtered out the free draw alone is sent;
  // without the filter the free draw and the shop go out in list order, around the unticked entry
  // between them.
  const std::vector<std::shared_ptr<IHousekeeperData>> ticked = {Ticked(draw), Make(relation), Ticked(shop), nullptr};

  HouseKeeperHelper::HousekeeperReqDo(bed_.Agent(), none, true);
  HouseKeeperHelper::HousekeeperReqDo(bed_.Agent(), ticked, true);   // the dialog's run
  HouseKeeperHelper::HousekeeperReqDo(bed_.Agent(), ticked, false);  // the result screen's pass
  const auto sent = Requests(3);
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& req : sent) EXPECT_EQ(req.reqType, pbproto::HousekeeperRequestType::HousekeeperReqDo);
  EXPECT_TRUE(sent[0].missionInput.empty());
  ASSERT_EQ(sent[1].missionInput.size(), 1u);
  EXPECT_EQ(sent[1].missionInput[0].missionType, HousekeeperMissionType::HousekeeperMissionFreeDraw);
  ASSERT_EQ(sent[2].missionInput.size(), 2u);
  EXPECT_EQ(sent[2].missionInput[1].missionType, HousekeeperMissionType::HousekeeperMissionShop);
  // The server answers the run with its output push.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Agent().Get<HouseKeeperData>().GetResult().empty(); }));
}

TEST_F(HouseKeeperHelperTest, OneSettingSendsTheWholeStoredSetAndTheStopSendsNothingElse) {
  // These two values come from the login: one mission is stored as off, the other has no entry at
  // all, which is a different answer from "0".
  EXPECT_EQ(HouseKeeperHelper::GetSetting(bed_.Agent(), "HousekeeperMissionRelation"), "0");
  EXPECT_EQ(HouseKeeperHelper::GetSetting(bed_.Agent(), "HousekeeperMissionFreeDraw"), std::nullopt);
  HouseKeeperHelper::Setting(bed_.Agent(), HouseKeeperHelper::KeyOf(HousekeeperMissionType::HousekeeperMissionFreeDraw), "1");
  HouseKeeperHelper::Setting(bed_.Agent(), "HousekeeperMissionRelation", "1");
  HouseKeeperHelper::RequestStopTask(bed_.Agent());
  const auto sent = Requests(3);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].reqType, pbproto::HousekeeperRequestType::HousekeeperReqSaveSetting);
  // The settings are gathered into a map so that the check does not depend on the order in which
  // they are sent.
  std::map<std::string, std::string> first;
  for (const auto& s : sent[0].settings) first[s.key] = s.value;
  EXPECT_EQ(first,
            (std::map<std::string, std::string>{
                {"HousekeeperMissionFreeDraw", "1"}, {"HousekeeperMissionRelation", "0"}, {"HousekeeperMissionShop", "1"}}));
  // Changing a stored key replaces its value, so the set stays at three entries after the second
  // save instead of growing to four.
  ASSERT_EQ(sent[1].settings.size(), 3u);
  EXPECT_EQ(HouseKeeperHelper::GetSetting(bed_.Agent(), "HousekeeperMissionRelation"), "1");
  EXPECT_EQ(sent[2].reqType, pbproto::HousekeeperRequestType::HousekeeperReqStop);
  EXPECT_TRUE(sent[2].missionInput.empty());
  EXPECT_TRUE(sent[2].settings.empty());
}

TEST_F(HouseKeeperHelperTest, TheClassNamePicksTheMissionDataClass) {
  const auto type = HousekeeperMissionType::HousekeeperMissionShop;
  EXPECT_NE(dynamic_cast<ShopHKData*>(Make(Row(type, "ShopHKData")).get()), nullptr);
  EXPECT_NE(dynamic_cast<SlgHKData*>(Make(Row(type, "SlgHKData")).get()), nullptr);
  EXPECT_NE(dynamic_cast<MonthSignInHKData*>(Make(Row(type, "MonthSignInHKData")).get()), nullptr);
  // An empty name, an unknown name and a name that already has the prefix all fall back to the
  // base class. The lookup adds the prefix itself, so a row must carry the short name only.
  for (const char* plain : {"", "NoSuchHKData", "Game.Home.UI.ShopHKData"}) {
    auto data = Make(Row(type, plain));
    ASSERT_TRUE(data) << plain;
    // typeid compares the exact class. A dynamic_cast to the base would also succeed for every
    // derived class and prove nothing here.
    EXPECT_EQ(typeid(*data), typeid(baseHKData)) << plain;
    EXPECT_FALSE(data->GetSendReqData());
  }
  EXPECT_EQ(HouseKeeperHelper::KeyOf(static_cast<HousekeeperMissionType>(77)), "77");
}

TEST_F(HouseKeeperHelperTest, ResultTexts) {
  using T = HousekeeperMissionType;
  struct Case {
    config::Housekeeper row;
    pbproto::HousekeeperOutput output;
    std::string text;
  };
  // This row has a second fault text for alliance mode. With the season at 99 the first one is
  // used, and as the output has no values its {0} becomes 0, giving "lost 0".
  config::Housekeeper snake = Row(T::HousekeeperMissionAttackSnake, "SlgHKData", "{0}:{1}", "lost {0}");
  snake.ResultFault2 = "alliance lost {0}";
  // The march team cases read the values in pairs: 3, 10, 7, 2 gives "3:10,7:2", a last value
  // without a partner is dropped, and a single value gives an empty text. A busy-team reason is
  // filled with the first value, while other reasons keep their {0} as written. In the sign-in
  // case a value without a name shows as its number.
  const Case cases[] = {
      {Row(T::HousekeeperMissionRelation, "", "done"), Output(true, {1}), "done"},
      {Row(T::HousekeeperMissionRelation, "", "done"), Output(false), "fault"},
      {Row(T::HousekeeperMissionRelation, "", "done"), Output(false, {}, "FullBag"), "bag full {0}"},
      {Row(T::HousekeeperMissionRelation, "", "done"), Output(false, {}, "Unknown"), "Unknown"},
      {Row(T::HousekeeperMissionRelation, "intParamsHKData", "{0} and {1}"), Output(true, {4, 5}), "4 and 5"},
      {Row(T::HousekeeperMissionSweepRhinoceros, "SlgHKData", "{0}:{1}"), Output(true, {3, 10, 7}), "3:10"},
      {Row(T::HousekeeperMissionSweepRhinoceros, "SlgHKData", "{0}:{1}"), Output(true, {3, 10, 7, 2}), "3:10,7:2"},
      {Row(T::HousekeeperMissionSweepRhinoceros, "SlgHKData", "{0}:{1}"), Output(true, {3}), ""},
      {snake, Output(false, {2}, "SlgCoachNotIdle2"), "team 2 busy"},
      {snake, Output(false, {2}, "FullBag"), "bag full {0}"},
      {snake, Output(false), "lost 0"},
      {Row(T::HousekeeperMissionMonthCard, "MonthCardHKData", "cards: {0}"), Output(true), "cards: "},
      {Row(T::HousekeeperMissionMonthCard, "MonthCardHKData", "cards: {0}"), Output(true, {11, 12}),
       "cards: Keeper、Grand keeper"},
      {Row(T::HousekeeperMissionMonthSignIn, "MonthSignInHKData", "got {0}"), Output(true, {2, 1, 9}),
       "got free、SignInAwardSeven、9"},
  };
  // Each case gets a fresh data object, so no state can pass from one text to the next.
  for (const Case& c : cases) {
    auto data = Make(c.row);
    EXPECT_EQ(data->GeResultDesc(c.output), c.text) << c.row.ClassName << " " << c.row.ResultSuccess;
  }
}

TEST_F(HouseKeeperHelperTest, AnAllParameterFormatWithTooFewValuesIsLoggedAndShownAsWritten) {
  // The capture has to exist before the text is built, because the error is logged during that
  // call.
  core::LogCapture log;
  auto data = Make(Row(HousekeeperMissionType::HousekeeperMissionClanRedPacket, "ClanParamsHKData", "{0} of {2}"));
  // {2} needs three values and the output has two, so the whole format comes back unfilled,
  // including the {0} that could have been filled.
  EXPECT_EQ(data->GeResultDesc(Output(true, {4, 5})), "{0} of {2}");
  EXPECT_EQ(log.Count(core::LogLevel::Error, "Config.ResultSuccess配置不足服务端下发长度2"), 1u);
}

TEST_F(HouseKeeperHelperTest, ClanAndAllianceFailures) {
  auto clanParams = Make(Row(HousekeeperMissionType::HousekeeperMissionClanSignIn, "ClanParamsHKData", "{0}"));
  auto clanItems = Make(Row(HousekeeperMissionType::HousekeeperMissionClanBox, "ClanItemsShowHKData", "{0}"));
  // The failure has a known reason, which shows that missing membership comes first: the reason
  // appears only after the player has joined.
  const auto failed = Output(false, {}, "FullBag");
  EXPECT_EQ(clanParams->GeResultDesc(failed), "join a clan");
  EXPECT_EQ(clanItems->GeResultDesc(failed), "join a clan");
  // The same two objects are asked again after the join, so membership must be looked up on each
  // call and not kept from when the object was made.
  JoinClan();
  EXPECT_EQ(clanParams->GeResultDesc(failed), "bag full {0}");
  EXPECT_EQ(clanItems->GeResultDesc(failed), "bag full {0}");
  config::ParameterTable::SlgUnionSeason = 0;  // alliance mode: the clan does not count
  EXPECT_EQ(clanItems->GeResultDesc(failed), "join an alliance");
}

// The team's stamina is the server's and the plan its costs: what is left and the planned sum are
// held at the ends of the range.
TEST_F(HouseKeeperHelperTest, TheStaminaLeftAfterThePlanIsHeldAtTheEnds) {
  // The fourth case plans twice the maximum: the sum is held at kMax and 0 minus that is -kMax,
  // which still fits. In the last case the sum is held at kMin, and 0 minus kMin would be one
  // above the maximum, so the result is held at kMax.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t stamina, first, second, planned, left;
  };
  const Case cases[] = {
      {10, 3, 4, 7, 3}, {kMin, 1, 0, 1, kMin}, {kMax, -1, 0, -1, kMax}, {0, kMax, kMax, kMax, -kMax}, {0, kMin, -1, kMin, kMax},
  };
  auto& plan = bed_.Agent().Get<HouseKeeperData>().CoachPrecost;
  for (const Case& c : cases) {
    // The plan lives in the agent's data and is shared by all cases, so without clearing it the
    // entries of the previous case could be counted again.
    plan.Clear();
    // The first argument is the team's index and has to match the team built below; the second is
    // the task row. Both rows add up to the planned value, 3 and 4 to 7 in the first case.
    plan.SetValue(1, 0, c.first);
    plan.SetValue(1, 1, c.second);
    worldmap::SlgCoachModel team(1);
    pbproto::CampCoachInfo info;
    info.Index = 1;
    info.Stamina = c.stamina;
    team.SetData(info);
    EXPECT_EQ(plan.GetValue(1), c.planned) << c.stamina << " " << c.first << " " << c.second;
    EXPECT_EQ(HouseKeeperHelper::GetCoachPrecostValue(bed_.Agent(), team), c.left) << c.stamina << " " << c.first;
  }
}

TEST_F(HouseKeeperHelperTest, ShopPassTexts) {
  // Builds the shop object directly instead of through Make, because the pass counters are set
  // through members that the interface does not have.
  auto make = [](std::int32_t cur, std::int32_t refresh, std::int32_t maxRefresh, bool canBuy) {
    auto shop = std::make_shared<ShopHKData>(
        Row(HousekeeperMissionType::HousekeeperMissionShop, "ShopHKData", "{0} refreshes, {1} for {2}"));
    shop->SetCurTimes(cur);
    shop->SetRefreshTimes(refresh);
    shop->SetMaxRefreshTimes(maxRefresh);
    shop->SetCanBuy(canBuy);
    return shop;
  };
  // The two values are amounts spent and are added up in the text: 30 and 20 show as 50.
  auto bought = Output(true, {30, 20});
  bought.itemShowList.resize(1);
  bought.itemShowList[0].ItemID = 2;
  bought.itemShowList[0].Num = 4;
  // The expected pieces come from the same text helpers that format items and amounts, so the test
  // checks how they are put together and not their markup.
  const std::string items = item::ItemHelper::HouseKeeperCalCostItemRictText(bed_.Agent(), bought.itemShowList);
  const std::string spent = player::UITextHelper::GetItemNum(1, 50);
  // The number of refreshes is one less than the current pass, so pass 3 shows 2. On pass 1 there
  // is nothing to count and the shorter bought text is used instead of the row's format.
  EXPECT_EQ(make(3, 6, 5, true)->GeResultDesc(bought), "2 refreshes, " + items + " for " + spent);
  EXPECT_EQ(make(1, 6, 5, true)->GeResultDesc(bought), "bought " + items + " for " + spent);
  // Without permission to buy, the hint to pick goods wins even though this output lists bought
  // items.
  EXPECT_EQ(make(1, 6, 5, false)->GeResultDesc(bought), "pick goods");
  // For a first pass without goods the refresh count decides the text: 1 with a maximum of 0 means
  // no refreshes, 2 with the same maximum means nothing today.
  EXPECT_EQ(make(1, 1, 0, true)->GeResultDesc(Output(true)), "no refreshes");
  EXPECT_EQ(make(1, 2, 0, true)->GeResultDesc(Output(true)), "nothing today");
  EXPECT_EQ(make(3, 6, 5, true)->GeResultDesc(Output(true)), "2 refreshes: found nothing");

  // needRefresh is written only into a held input.
  auto shop = make(1, 6, 5, true);
  shop->SetNeedRefresh(true);
  EXPECT_FALSE(shop->GetSendReqData());
  // A default input has no shop part, so its presence below shows that the setter creates the part
  // even when the flag is false.
  shop->SetSendReqData(pbproto::HousekeeperInput());
  shop->SetNeedRefresh(false);
  ASSERT_TRUE(shop->GetSendReqData()->shopInput);
  EXPECT_FALSE(shop->GetSendReqData()->shopInput->needRefresh);
}

}  // namespace housekeeper_helper_test
}  // namespace home
