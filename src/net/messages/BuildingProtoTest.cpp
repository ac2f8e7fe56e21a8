// Home-base building and research messages on the wire, and the base scene's
// view of home and camp buildings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/ISLBInfo.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "net/messages/talent.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

struct BuildingViewCase {
  const char* what;
  const pbproto::ISLBInfo& view;
  std::int32_t id;
  std::int32_t skin;
};

TEST(BuildingProtoTest, BaseSceneSeesHomeAndCampBuildingsAlike) {
  pbproto::BuildingInfo plain;
  plain.ID = 4;
  pbproto::BuildingInfo skinned;
  skinned.ID = 5;
  skinned.SetSkin(7);
  pbproto::BuildingInfo received;  // a record without Skin on the wire
  ASSERT_TRUE(pbproto::Decode(FromHex("08 06 10 01 18 00 20 00 30 00 38 00 40 00 48 00"), received));
  pbproto::CampInfo camp;
  camp.CampId = 12;
  camp.Skin = 3;
  const BuildingViewCase cases[] = {
      {"home building without skin", plain, 4, 0},
      {"home building with skin", skinned, 5, 7},
      {"received without skin", received, 6, 0},
      {"camp building", camp, 12, 3},
  };
  for (const BuildingViewCase& c : cases) {
    EXPECT_EQ(c.view.GetID(), c.id) << c.what;
    EXPECT_EQ(c.view.GetSkin(), c.skin) << c.what;
  }
}

TEST(BuildingProtoTest, EmptySlotsKeepTheirPlace) {
  // One hero uid per slot index; an empty slot is an empty string on the wire.
  pbproto::BuildingNotify push;
  pbproto::BuildingInfo& info = push.infoList.emplace_back();
  info.ID = 2;
  info.slots = {"h1", "", "h3"};
  pbproto::BuildingNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(push), read));
  ASSERT_EQ(read.infoList.size(), 1u);
  EXPECT_EQ(read.infoList[0].slots, (std::vector<std::string>{"h1", "", "h3"}));
  EXPECT_FALSE(read.infoList[0].ShouldSerializeSkin());

  pbproto::BuildingSlotSetRequest clear;  // an empty uid clears the slot
  clear.ID = 2;
  clear.index = 0;
  EXPECT_EQ(ToHex(pbproto::Encode(clear)), "08 02 10 00 1A 00");
}

TEST(BuildingProtoTest, ResearchRequestsCarryTheirItemsAndLevelsInOrder) {
  pbproto::TalentRequest quick;
  quick.reqType = pbproto::TalentRequestType::TalentRequestQuickLearn;
  quick.ID = 9;
  quick.itemList.push_back({});
  quick.itemList[0].ItemId = 301;
  quick.itemList[0].Num = 2;
  for (const auto& [id, level] : {std::pair{9, 2}, std::pair{9, 3}, std::pair{11, 1}}) {
    pbproto::TalentInfo& t = quick.QuickLearnList.emplace_back();
    t.ID = id;
    t.Level = level;
  }
  EXPECT_EQ(ToHex(pbproto::Encode(quick)),
            "08 06 10 09 1A 05 08 AD 02 10 02 2A 04 08 09 10 02 2A 04 08 09 10 03 2A 04 08 0B 10 01");

  // Help names one player, or leaves the uid out to answer every open request.
  pbproto::TalentRequest helpOne;
  helpOne.reqType = pbproto::TalentRequestType::TalentRequestHelp;
  helpOne.SetplayerUid("p9");
  EXPECT_EQ(ToHex(pbproto::Encode(helpOne)), "08 05 10 00 22 02 70 39");
  pbproto::TalentRequest helpAll;
  helpAll.reqType = pbproto::TalentRequestType::TalentRequestHelp;
  EXPECT_EQ(ToHex(pbproto::Encode(helpAll)), "08 05 10 00");
}

TEST(BuildingProtoTest, HelpPushCarriesMergeAndRemovalTogether) {
  // The same player in infoList and removeList: both travel, for the node to
  // merge first and remove after.
  pbproto::TechHelpNotify push;
  pbproto::TechHelpInfo& info = push.infoList.emplace_back();
  info.playerUId = "p1";
  info.HelpType = pbproto::TechHelpType::TechHelpClan;
  push.removeList = {"p1"};
  pbproto::TechHelpNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(push), read));
  EXPECT_TRUE(pbproto::Equals(push, read));
  EXPECT_EQ(read.infoList.at(0).HelpType, pbproto::TechHelpType::TechHelpClan);
  EXPECT_EQ(read.removeList, (std::vector<std::string>{"p1"}));

  pbproto::TechHelpDateNotify counts;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 03 10 04"), counts));
  EXPECT_EQ(counts.HelpeTimes, 3);
  EXPECT_EQ(counts.HelpedTimes, 4);
  EXPECT_TRUE(counts.SendPlayerUID.empty());
}

}  // namespace
