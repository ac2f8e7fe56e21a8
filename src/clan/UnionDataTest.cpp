// The alliance's field pushes, its chests and stage awards, and its requests that go out only in
// alliance mode.
#include <gtest/gtest.h>

#include "clan/ClanHelper.h"
#include "clan/ClanPowerData.h"
#include "clan/UnionChestData.h"
#include "clan/UnionData.h"
#include "clan/UnionHelper.h"
#include "core/AgentModule.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/slgunion.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace clan {
namespace {

class UnionDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClanModule(module_);
    bed_.Agent().Get<UnionData>();
    bed_.Agent().Get<ClanPowerData>();
    bed_.Agent().Get<UnionChestData>();
    bed_.LogIn("t-ann");
  }
  void TearDown() override { UnionServices::Get().useUnion = nullptr; }
  UnionData& Union() { return bed_.Agent().Get<UnionData>(); }
  std::vector<pbproto::SlgUnionTerritoryRequest> Sent() {
    std::vector<pbproto::SlgUnionTerritoryRequest> out;
    for (const devserver::ReceivedFrame* frame : bed_.Loop().Server().ReceivedOf("SlgUnionTerritoryRequest")) {
      const net::Packet packet =
          net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame->bytes.begin(), frame->bytes.end()));
      pbproto::SlgUnionTerritoryRequest req;
      EXPECT_TRUE(packet.IsValid() && static_cast<bool>(pbproto::Decode(packet.Body(), req)));
      out.push_back(std::move(req));
    }
    return out;
  }
  core::AgentModule module_{"UnionDataTest"};
  player::PlayerTestBed bed_;
};

TEST_F(UnionDataTest, FieldPushesOverwriteTheKeptDetailsAndChangeNothingBeforeThem) {
  bed_.Push("SlgUnionNameNotify", R"({"Name": "Early"})");
  bed_.Push("SlgUnionNoticeNotify", R"({"Notice": "early"})");
  EXPECT_FALSE(Union().UnionDetailInfo.has_value()) << "no details yet: nothing to change";

  bed_.Push("SlgUnionDetailNotify", R"({"DetailInfo": {"UnionName": "Allies", "Notice": "hi", "Count": 4}})");
  bed_.Push("SlgUnionNameNotify", R"({"Name": "Allies II"})");
  bed_.Push("SlgUnionNoticeNotify", R"({"Notice": "meet at dawn"})");
  bed_.Push("SlgUnionDecorationNotify", R"({"Decoration": "ui://Flags/b"})");
  bed_.Push("SlgUnionQQWechatNotify", R"({"Wechat": "wx-1", "QQID": 12345})");
  bed_.Push("SlgUnionImpeachNotify", R"({"ImpeachTime": 1800000000, "ImpeachUid": "1002"})");
  bed_.Push("SlgUnionMaxFactionNotify", R"({"MaxFaction": 9000000000})");
  ASSERT_TRUE(Union().UnionDetailInfo.has_value());
  const pbproto::SlgUnionDetailInfo& d = *Union().UnionDetailInfo;
  EXPECT_EQ(d.UnionName(), "Allies II");
  EXPECT_EQ(d.Notice(), "meet at dawn");
  EXPECT_EQ(d.Decoration(), "ui://Flags/b");
  EXPECT_EQ(d.WechatID(), "wx-1");
  EXPECT_EQ(d.QQID(), 12345);
  EXPECT_EQ(d.ImpeachTime(), 1800000000u);
  EXPECT_EQ(d.ImpeachUid(), "1002");
  EXPECT_EQ(d.MaxFaction(), 9000000000);
  EXPECT_EQ(d.Count(), 4) << "fields no push names stay";

  bed_.Push("SlgUnionMemberNotify", R"({"IsInit": true, "MemberList": [{"PlayerUid": "1001", "Grade": 1}]})");
  bed_.Push("SlgUnionMemberGradeNotify", R"({"PlayerUid": "1001", "Grade": 4})");
  bed_.Push("SlgUnionMemberGradeNotify", R"({"PlayerUid": "9999", "Grade": 2})");
  EXPECT_EQ(UnionHelper::GetGrade(bed_.Agent(), "1001"), 4);
  EXPECT_EQ(Union().Members.size(), 1u) << "an unlisted uid adds nobody";
}

TEST_F(UnionDataTest, ABriefWithoutItsRecordKeepsTheAllianceAndItsChests) {
  bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": "u-1",
      "SnakeBoxList": [{"Uid": "b1", "BoxID": 3}], "StageList": [{"ID": 2, "Grade": 1}]}})");
  ASSERT_TRUE(Union().HaveUnion());
  bed_.Push("SlgUnionPlayerBriefNotify", R"({})");
  EXPECT_TRUE(Union().HaveUnion());
  EXPECT_EQ(*Union().UnionID, "u-1");
  EXPECT_EQ(bed_.Agent().Get<UnionChestData>().Chests.size(), 1u);
  EXPECT_EQ(bed_.Agent().Get<ClanPowerData>().StageList.size(), 1u);
  bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": ""}})");
  EXPECT_FALSE(Union().HaveUnion()) << "an empty id is no alliance";
}

TEST_F(UnionDataTest, ChestsAndStageAwardsMergeByTheirKeys) {
  const UnionChestData& chests = bed_.Agent().Get<UnionChestData>();
  bed_.Push("SlgUnionSnakeBoxNotify", R"({"isInit": true, "infoList": [{"Uid": "b1", "BoxID": 1}, {"Uid": "b2", "BoxID": 2}]})");
  bed_.Push("SlgUnionSnakeBoxNotify", R"({"infoList": [{"Uid": "b2", "BoxID": 5}, {"Uid": "b3", "BoxID": 3}], "delList": ["b1"]})");
  ASSERT_EQ(chests.Chests.size(), 3u) << "delList is not read";
  EXPECT_EQ(chests.Chests[1].BoxID(), 5);
  bed_.Push("SlgUnionSnakeBoxNotify", R"({"isInit": true, "infoList": [{"Uid": "b9", "BoxID": 9}]})");
  ASSERT_EQ(chests.Chests.size(), 1u);
  EXPECT_EQ(chests.Chests[0].Uid(), "b9");

  const ClanPowerData& power = bed_.Agent().Get<ClanPowerData>();
  bed_.Push("SlgUnionStageAwardInfoNotify", R"({"InfoList": [{"ID": 1, "Grade": 1}, {"ID": 2, "Grade": 1}]})");
  bed_.Push("SlgUnionStageAwardInfoNotify", R"({"InfoList": [{"ID": 2, "Grade": 3, "Fetch": true}]})");
  ASSERT_EQ(power.StageList.size(), 2u);
  EXPECT_EQ(power.StageList[1].ID, 2);
  EXPECT_EQ(power.StageList[1].Grade, 3);
  EXPECT_TRUE(power.StageList[1].Fetch);
}

TEST_F(UnionDataTest, AllianceRequestsGoOutOnlyInAllianceMode) {
  UnionHelper::SetMainCity(bed_.Agent(), 77);
  UnionHelper::UnionTickReq(bed_.Agent());
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(Sent().empty()) << "no alliance mode: nothing at all";

  bool alliance = false;
  UnionServices::Get().useUnion = [&alliance] { return alliance; };
  UnionHelper::ChangeNoticeReg(bed_.Agent(), "x");
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(Sent().empty());

  alliance = true;
  UnionHelper::SetMainCity(bed_.Agent(), 77);
  UnionHelper::ReqWXQQSetting(bed_.Agent(), 12345, "wx-1");
  UnionHelper::UnionAgreeTickReq(bed_.Agent());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 3; }));
  const auto sent = Sent();
  EXPECT_EQ(sent[0].OperationType(), pbproto::SlgUnionOperationType::SlgUnionOperationType_SetMainCastle);
  EXPECT_EQ(sent[0].IntParamList, std::vector<std::int32_t>{77});
  EXPECT_TRUE(sent[0].StringParamList.empty());
  EXPECT_EQ(sent[1].OperationType(), pbproto::SlgUnionOperationType::SlgUnionOperationType_PermissionSetQQAndWechat);
  EXPECT_EQ(sent[1].IntParamList, std::vector<std::int32_t>{12345});
  EXPECT_EQ(sent[1].StringParamList, std::vector<std::string>{"wx-1"});
  EXPECT_EQ(sent[2].OperationType(), pbproto::SlgUnionOperationType::SlgUnionOperationType_AgreeImpeach);
  EXPECT_TRUE(sent[2].IntParamList.empty());
}

}  // namespace
}  // namespace clan
