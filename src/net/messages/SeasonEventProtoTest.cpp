// Season preview, day sign-in, spring event, totem, treasure pot, turntable and
// wealth board messages on the wire: sign-in markers, the card board's optional
// values, parameters written as 0, and board places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/daysignin.pb.h"
#include "net/messages/seasonpreview.pb.h"
#include "net/messages/spring.pb.h"
#include "net/messages/testing/WireHex.h"
#include "net/messages/totem.pb.h"
#include "net/messages/treasurepot.pb.h"
#include "net/messages/turntable.pb.h"
#include "net/messages/wealth.pb.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

TEST(SeasonEventProtoTest, SignInDaysAndTheDailyGiftMarker) {
  // -1 (the daily gift claimed) takes ten bytes, each day its own entry.
  pbproto::ActivityDaySignInInfo tier;
  tier.DayID = {1, -1};
  tier.PayID = "0";
  const char* const tierHex = "08 01 08 FF FF FF FF FF FF FF FF FF 01 12 01 30";
  EXPECT_EQ(ToHex(pbproto::Encode(tier)), tierHex);
  pbproto::ActivityDaySignInInfo read;
  ASSERT_TRUE(pbproto::Decode(FromHex(tierHex), read));
  EXPECT_EQ(read.DayID, (std::vector<std::int32_t>{1, -1}));

  pbproto::ActivityDaySignInNotify push;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 05 10 01 20 00 2A 02 61 62"), push));
  EXPECT_TRUE(push.DayList.empty());
  EXPECT_EQ(push.Unlock, (std::vector<std::string>{"ab"}));

  pbproto::ActivitySeasonPreviewInfoNotify preview;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 05 10 01"), preview));
  EXPECT_TRUE(preview.ReceivedDayList.empty());
}

TEST(SeasonEventProtoTest, CardBoardUpdatesReadAbsentValuesAsZero) {
  // An update with newly flipped cards and no level.
  pbproto::ActivitySpringPainterInfoNotify update;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 05 10 01 1A 02 08 05 58 07"), update));
  EXPECT_EQ(update.Level(), 0);
  EXPECT_FALSE(update.ShouldSerializeLevel());
  EXPECT_EQ(update.Round(), 0);
  EXPECT_FALSE(update.isInit());
  EXPECT_FALSE(update.ShouldSerializeisInit());
  EXPECT_TRUE(update.ReceivedRowAwardList.empty());
  ASSERT_EQ(update.ReceivedList.size(), 1u);
  EXPECT_EQ(update.ReceivedList[0].Pos, 5);
  EXPECT_EQ(update.TplID, 7);

  // A row award names the row and says it is one; tag 4 stays unused.
  pbproto::ActivitySpringPainterDrawRequest row;
  row.DrawType = pbproto::ActivitySpringPainterDrawType::SpringPainterReceiveRowColumnAward;
  row.ActivityID = 5;
  row.Turn = 1;
  row.SetRowColumnIdx(2);
  row.SetIsRow(true);
  EXPECT_EQ(ToHex(pbproto::Encode(row)), "08 03 10 05 18 01 28 02 30 01");
  pbproto::ActivitySpringPainterDrawRequest column = row;
  column.SetIsRow(false);
  EXPECT_EQ(ToHex(pbproto::Encode(column)), "08 03 10 05 18 01 28 02 30 00");
}

TEST(SeasonEventProtoTest, DrawRequestsWriteTheirParametersAsZero) {
  // Claiming suit rewards writes both parameters as 0.
  pbproto::TotemRequest collect;
  collect.reqType = pbproto::TotemReqType::TotemReqCollection;
  collect.activityID = 5;
  collect.turn = 1;
  collect.Setparma1(0);
  collect.Setparma2(0);
  pbproto::TotemDrawAwardInfo& pick = collect.drawList.emplace_back();
  pick.ID = 3;
  pick.Index = 1;
  EXPECT_EQ(ToHex(pbproto::Encode(collect)), "08 02 10 05 18 01 20 00 28 00 32 04 08 03 10 01");

  // Settling the pot writes Index 0.
  pbproto::ActivityTreasurePotRequest settle;
  settle.TplID = 4;
  settle.ReqType = pbproto::TreasurePotReqType::TreasurePotReqSettle;
  settle.SetIndex(0);
  EXPECT_EQ(ToHex(pbproto::Encode(settle)), "08 04 10 00 18 02");

  // A spin names no prize.
  pbproto::TurntableRequest spin;
  spin.reqType = pbproto::TurntableReqType::TurntableReqTurn;
  spin.activityID = 5;
  spin.turn = 1;
  EXPECT_EQ(ToHex(pbproto::Encode(spin)), "08 02 10 05 18 01");

  // The end of a pot round is a frame without body.
  EXPECT_TRUE(pbproto::Encode(pbproto::ActivityTreasurePotEndNotify()).empty());
  pbproto::ActivityTreasurePotEndNotify end;
  EXPECT_TRUE(pbproto::Decode({}, end));
}

TEST(SeasonEventProtoTest, WheelAndPayPushesReadAbsentCountsAsZero) {
  pbproto::TurntableNotify wheel;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 02 10 00 1A 04 08 07 10 01 28 05 30 01 38 00"), wheel));
  EXPECT_EQ(wheel.times(), 0);
  EXPECT_FALSE(wheel.ShouldSerializetimes());
  ASSERT_EQ(wheel.openInfo.size(), 1u);
  EXPECT_EQ(wheel.openInfo[0].ID, 7);
  EXPECT_TRUE(wheel.selectEnd.empty());

  pbproto::TurntablePayNotify pay;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 64 10 02 18 0A 20 03 28 01 30 05 38 01"), pay));
  EXPECT_EQ(pay.ReSignTimes(), 0);
  EXPECT_EQ(pay.TotalPay, 100);

  pbproto::TotemAwardNotify drawn;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 03 08 03 08 09"), drawn));
  EXPECT_EQ(drawn.infoList, (std::vector<std::int32_t>{3, 3, 9}));

  // Settled rounds keep their extra items.
  pbproto::ActivityTreasurePotNotify pots;
  pbproto::TreasurePotHistoryInfo& round = pots.History.emplace_back();
  round.HistoryTS = 1700000000;
  round.Multiplier = 3;
  round.ExtraAward.emplace_back().ItemID = 9;
  pots.InfoList.emplace_back().Index = 1;
  pbproto::ActivityTreasurePotNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(pots), read));
  EXPECT_TRUE(pbproto::Equals(pots, read));
  ASSERT_EQ(read.History.size(), 1u);
  EXPECT_EQ(read.History[0].ExtraAward.at(0).ItemID, 9);
}

struct WealthRequestCase {
  pbproto::WealthReqType reqType;
  std::int32_t param1;
  std::int32_t toPos;
  std::int32_t costPos;
  const char* hex;
};

TEST(SeasonEventProtoTest, WealthBoardPlacesAndRequests) {
  // Row 2, column 3 is 20003; the three parameters always travel.
  using T = pbproto::WealthReqType;
  const WealthRequestCase cases[] = {
      {T::WealthReqBuy, 1, 20003, 0, "08 01 10 05 18 01 20 01 28 A3 9C 01 30 00"},
      {T::WealthReqLevelUp, 12, 20003, 10001, "08 02 10 05 18 01 20 0C 28 A3 9C 01 30 91 4E"},
      {T::WealthReqRefresh, 3001, 0, 0, "08 04 10 05 18 01 20 B9 17 28 00 30 00"},
      {T::WealthReqRound, 0, 0, 0, "08 08 10 05 18 01 20 00 28 00 30 00"},
  };
  for (const WealthRequestCase& c : cases) {
    pbproto::WealthRequest request;
    request.ReqType = c.reqType;
    request.ActivityID = 5;
    request.Turn = 1;
    request.SetParam1(c.param1);
    request.SetToPos(c.toPos);
    request.SetCostPos(c.costPos);
    EXPECT_EQ(ToHex(pbproto::Encode(request)), c.hex) << static_cast<int>(c.reqType);
  }

  // Without EndTime the countdown ends at 0.
  pbproto::WealthNotify state;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 01 10 05 18 01 20 00 30 01"), state));
  EXPECT_EQ(state.EndTime(), 0u);
  EXPECT_EQ(state.StartTime(), 0u);
  EXPECT_TRUE(state.DrawList.empty());

  // Emptied places go one entry each.
  pbproto::WealthBuildingNotify buildings;
  buildings.delList = {20003, 1};
  EXPECT_EQ(ToHex(pbproto::Encode(buildings)), "10 A3 9C 01 10 01 18 00");
}

}  // namespace
