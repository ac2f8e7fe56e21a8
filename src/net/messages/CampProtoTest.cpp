// Camp messages on the wire, and the values the camp records compute.
#include <gtest/gtest.h>

#include "net/messages/Codec.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/campfactory.pb.h"
#include "net/messages/camphospital.pb.h"
#include "net/messages/camprampart.pb.h"
#include "net/messages/campskin.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

struct CampCoachCase {
  std::int64_t stamina;
  std::int64_t staminaLimit;
  std::int64_t soldierLimit;
  bool isMaxPower;
  std::int64_t averageSoldierLimit;
};

TEST(CampProtoTest, MarchTeamPowerAndSeatLimit) {
  const CampCoachCase cases[] = {
      {100, 100, 12, true, 2},  // stamina at its limit is full
      {99, 100, 0, false, 0},  {101, 100, 4, true, 0}, {0, 0, 15, true, 3}, {5, 10, -12, false, -2},  // truncated toward zero
      {5, 10, 14, false, 2},
  };
  for (const CampCoachCase& c : cases) {
    pbproto::CampCoachInfo coach;
    coach.Stamina = c.stamina;
    coach.StaminaLimit = c.staminaLimit;
    coach.SoldierLimit = c.soldierLimit;
    EXPECT_EQ(coach.IsMaxPower(), c.isMaxPower) << c.stamina << "/" << c.staminaLimit;
    EXPECT_EQ(coach.AverageSoldierLimit(), c.averageSoldierLimit) << c.soldierLimit;
  }
}

TEST(CampProtoTest, ExpiryMarkOfACampBuildingNeverTravels) {
  pbproto::CampInfo info;
  EXPECT_EQ(info.EndTimeFlag, 0);
  info.CampId = 3;
  info.StartTime = 100;
  info.EndTime = 200;
  const auto bytes = pbproto::Encode(info);
  info.EndTimeFlag = -1;
  EXPECT_EQ(pbproto::Encode(info), bytes);
  pbproto::CampInfo read;
  ASSERT_TRUE(pbproto::Decode(bytes, read));
  EXPECT_EQ(read.EndTimeFlag, 0);
  EXPECT_FALSE(read.AutoComplete());
}

TEST(CampProtoTest, RequestsWriteWhatTheirSelectorNames) {
  // The first slot is slot 0, written, not left out.
  pbproto::CampFactoryRequest dispatch;
  dispatch.CampId = 3;
  dispatch.SetHeroUid("h");
  dispatch.SetSlotNo(0);
  EXPECT_EQ(ToHex(pbproto::Encode(dispatch)), "08 01 10 03 1A 01 68 20 00");

  // The collection id travels in CampSkinId; CampId stays absent.
  pbproto::CampSkinRequest collect;
  collect.reqType = pbproto::CampSkinRequestType::SelectCampSkinCollect;
  collect.SetCampSkinId(5);
  EXPECT_EQ(ToHex(pbproto::Encode(collect)), "08 03 10 05");

  // A free finish is a speed-up with no items.
  pbproto::CampRequest freeFinish;
  freeFinish.reqType = pbproto::CampRequestType::CampReqSpeedUp;
  freeFinish.CampId = 8;
  EXPECT_EQ(ToHex(pbproto::Encode(freeFinish)), "08 03 10 08");

  // Setting soldiers by hand sends the team's slots with the chosen counts.
  pbproto::CampCoachRequest manual;
  manual.reqType = pbproto::CampCoachRequestType::CampCoachReqManualSetSoldier;
  manual.CampId = 2;
  pbproto::CampCoachSlot& slot = manual.Slots.emplace_back();
  slot.Idx = 1;
  slot.HeroUid = "h";
  slot.Soldiers.push_back({});
  slot.Soldiers[0].Lv = 3;
  slot.Soldiers[0].Count = 0;
  EXPECT_EQ(ToHex(pbproto::Encode(manual)), "08 03 10 02 1A 0B 08 01 12 01 68 1A 04 08 03 10 00");
}

TEST(CampProtoTest, PushesWithAbsentFieldsReadZero) {
  // A gate without BurnEndTime is not burning.
  pbproto::CampRampartNotify gate;
  ASSERT_TRUE(pbproto::Decode(FromHex("10 E8 07 18 0A"), gate));
  EXPECT_EQ(gate.Hp(), 1000);
  EXPECT_EQ(gate.LastRecoverTime(), 10u);
  EXPECT_EQ(gate.BurnEndTime(), 0u);
  EXPECT_FALSE(gate.ShouldSerializeBurnEndTime());
  EXPECT_EQ(gate.BurnCD(), 0u);
  EXPECT_EQ(ToHex(pbproto::Encode(gate)), "10 E8 07 18 0A");

  // A hospital level with Count 0 arrives as such (the node then drops it).
  pbproto::CampHospitalNotify hospital;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 00 12 04 08 02 10 00 20 00 28 00 30 00 38 00"), hospital));
  ASSERT_EQ(hospital.Soldier.size(), 1u);
  EXPECT_EQ(hospital.Soldier[0].Lv, 2);
  EXPECT_EQ(hospital.Soldier[0].Count, 0);
  EXPECT_TRUE(hospital.HealingSoldier.empty());

  // A sub-factory without addition values has none.
  pbproto::CampFactoryNotify factories;
  ASSERT_TRUE(pbproto::Decode(FromHex("12 0F 08 05 10 3C 19 00 00 00 00 00 00 F0 3F 28 00 18 01"), factories));
  ASSERT_EQ(factories.ChildList.size(), 1u);
  EXPECT_EQ(factories.ChildList[0].OutputPerMinute, 60);
  EXPECT_EQ(factories.ChildList[0].Efficient, 1.0);
  EXPECT_TRUE(factories.ChildList[0].AdditionValList.empty());
  EXPECT_TRUE(factories.isInit);
}

}  // namespace
