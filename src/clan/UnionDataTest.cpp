// The alliance's field pushes, its chests and stage awards, and its requests that go out only in
// alliance mode.
#include <gtest/gtest.h>

#include "clan/ClanHelper.h"
#include "clan/ClanPowerData.h"
#include "clan/ClanPowerHelper.h"
#include "clan/UnionChestData.h"
#include "clan/UnionData.h"
#include "clan/UnionHelper.h"
#include "config/rules/Clan.h"
#include "core/AgentModule.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/slgterritory.pb.h"
#include "net/messages/slgunion.pb.h"
#include "net/testing/SentRequests.h"
#include "player/testing/PlayerTestBed.h"

namespace clan {
namespace {

// Logs one player in against a local server. The tests push messages by name as JSON, then read
// the nodes they should have changed, or the requests that reached the server.
class UnionDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClanModule(module_);
    bed_.Agent().Get<UnionData>();
    bed_.Agent().Get<ClanPowerData>();
    bed_.Agent().Get<UnionChestData>();
    bed_.LogIn("t-ann");
  }
  // Both values are process-wide, so one left behind would reach the next test. TearDown also runs
  // after a failed ASSERT, which a reset at the end of a test body would not.
  void TearDown() override {
    UnionServices::Get().useUnion = nullptr;
    config::ParameterTable::SlgUnionSnakeBoxLimit = 0;
  }
  UnionData& Union() { return bed_.Agent().Get<UnionData>(); }
  // The requests of the message's type the local server received, in order.
  template <class M = pbproto::SlgUnionTerritoryRequest>
  std::vector<M> Sent() {
    // The list holds everything received since the test began, so counts add up over the phases of
    // a test: after two requests, the next one is awaited as size 3.
    return net::SentOf<M>(bed_.Loop().Server(), M::TypeName());
  }
  // Alliance mode through the slot the start-up fills with the season's rule.
  void AllianceMode(bool on) {
    // Captured by value because the stored function outlives this call.
    UnionServices::Get().useUnion = [on] { return on; };
  }
  core::AgentModule module_{"UnionDataTest"};
  player::PlayerTestBed bed_;
};

// The first two pushes come before any details and must be dropped, not saved up; the later ones
// edit the held copy field by field.
TEST_F(UnionDataTest, FieldPushesOverwriteTheKeptDetailsAndChangeNothingBeforeThem) {
  bed_.Push("SlgUnionNameNotify", R"({"Name": "Early"})");
  bed_.Push("SlgUnionNoticeNotify", R"({"Notice": "early"})");
  EXPECT_FALSE(Union().UnionDetailInfo.has_value()) << "no details yet: nothing to change";

  // Count is set here and by none of the field pushes, so it shows at the end that an edit leaves
  // the other fields alone.
  bed_.Push("SlgUnionDetailNotify", R"({"DetailInfo": {"UnionName": "Allies", "Notice": "hi", "Count": 4}})");
  bed_.Push("SlgUnionNameNotify", R"({"Name": "Allies II"})");
  bed_.Push("SlgUnionNoticeNotify", R"({"Notice": "meet at dawn"})");
  bed_.Push("SlgUnionDecorationNotify", R"({"Decoration": "ui://Flags/b"})");
  bed_.Push("SlgUnionQQWechatNotify", R"({"Wechat": "wx-1", "QQID": 12345})");
  bed_.Push("SlgUnionImpeachNotify", R"({"ImpeachTime": 1800000000, "ImpeachUid": "1002"})");
  // Larger than 32 bits can hold, so a narrowing anywhere on the way would change the number
  // checked below.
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
  // This uid is not in the member list, so the grade of 1001 must stay 4 and the list must not
  // grow.
  bed_.Push("SlgUnionMemberGradeNotify", R"({"PlayerUid": "9999", "Grade": 2})");
  EXPECT_EQ(UnionHelper::GetGrade(bed_.Agent(), "1001"), 4);
  EXPECT_EQ(Union().Members.size(), 1u) << "an unlisted uid adds nobody";
}

// The details carry the player's own brief (Mine): it is taken as a brief push, alliance, title,
// chests, stage awards, castles and day box alike; details without it leave the brief as it was.
TEST_F(UnionDataTest, TheDetailsOwnBriefIsTakenAsABrief) {
  std::size_t castles = 0;
  // The push sends 7, so a remaining -1 would mean that the callback never ran.
  std::int32_t dayBox = -1;
  UnionServices::Get().initCastleList = [&](const std::vector<pbproto::SlgUnionCastleUnitDetailInfo>& list) {
    castles = list.size();
  };
  UnionServices::Get().initDayBox = [&](std::int32_t id, std::int32_t) { dayBox = id; };
  // Mine appears on two levels: the outer one is the player's brief inside the details, the inner
  // one the player's member record inside that brief, which supplies the title.
  bed_.Push("SlgUnionDetailNotify", R"({"DetailInfo": {"UnionName": "Allies", "Mine": {"UnionId": "u-2",
      "Mine": {"PlayerUid": "1001", "Title": "UnionTitleCommander"}, "DayBoxId": 7,
      "SnakeBoxList": [{"Uid": "b1", "BoxID": 3}, {"Uid": "b2", "BoxID": 4}], "StageList": [{"ID": 2, "Grade": 1}],
      "CastleList": [{"CastleId": 5}, {"CastleId": 6}, {"CastleId": 8}]}}})");
  // These callbacks refer to locals of this test, and TearDown clears only useUnion. They are
  // emptied before the first ASSERT, because a failing ASSERT returns at once and would leave them
  // pointing at dead variables.
  UnionServices::Get().initCastleList = nullptr;
  UnionServices::Get().initDayBox = nullptr;
  ASSERT_TRUE(Union().HaveUnion());
  EXPECT_EQ(*Union().UnionID, "u-2");
  EXPECT_EQ(Union().MyTitle, pbproto::UnionTitleType::UnionTitleCommander);
  EXPECT_EQ(bed_.Agent().Get<UnionChestData>().Chests.size(), 2u);
  EXPECT_EQ(bed_.Agent().Get<ClanPowerData>().StageList.size(), 1u);
  EXPECT_EQ(castles, 3u);
  EXPECT_EQ(dayBox, 7);
  ASSERT_TRUE(Union().UnionDetailInfo.has_value());
  EXPECT_EQ(Union().UnionDetailInfo->UnionName(), "Allies");

  bed_.Push("SlgUnionDetailNotify", R"({"DetailInfo": {"UnionName": "Allies II"}})");
  // The push before had no Mine, so ApplyBrief was skipped: alliance, title and both chests stay
  // although the details themselves were replaced.
  EXPECT_EQ(*Union().UnionID, "u-2");
  EXPECT_EQ(Union().MyTitle, pbproto::UnionTitleType::UnionTitleCommander);
  EXPECT_EQ(bed_.Agent().Get<UnionChestData>().Chests.size(), 2u);
  // An empty alliance id in the details' brief is no alliance, as in a brief push.
  bed_.Push("SlgUnionDetailNotify", R"({"DetailInfo": {"Mine": {"UnionId": ""}}})");
  // The alliance goes because the id is empty; the chests go because this brief lists none.
  EXPECT_FALSE(Union().HaveUnion());
  EXPECT_TRUE(bed_.Agent().Get<UnionChestData>().Chests.empty());
}

// The empty object is a brief push without BriefInfo, which the alliance, chest and stage award
// nodes must each ignore. The last push does have the record, with an empty id, and so it counts.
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

// Chests are matched by Uid and stage awards by ID, and a match is replaced at its old position,
// which is why the checks can use fixed indexes.
TEST_F(UnionDataTest, ChestsAndStageAwardsMergeByTheirKeys) {
  const UnionChestData& chests = bed_.Agent().Get<UnionChestData>();
  bed_.Push("SlgUnionSnakeBoxNotify", R"({"isInit": true, "infoList": [{"Uid": "b1", "BoxID": 1}, {"Uid": "b2", "BoxID": 2}]})");
  bed_.Push("SlgUnionSnakeBoxNotify",
            R"({"infoList": [{"Uid": "b2", "BoxID": 5}, {"Uid": "b3", "BoxID": 3}], "delList": ["b1"]})");
  // Without isInit the push merges: b2 is replaced at index 1, b3 is appended and b1 stays, which
  // makes three.
  ASSERT_EQ(chests.Chests.size(), 3u) << "delList is not read";
  EXPECT_EQ(chests.Chests[1].BoxID(), 5);
  bed_.Push("SlgUnionSnakeBoxNotify", R"({"isInit": true, "infoList": [{"Uid": "b9", "BoxID": 9}]})");
  ASSERT_EQ(chests.Chests.size(), 1u);
  EXPECT_EQ(chests.Chests[0].Uid(), "b9");

  const ClanPowerData& power = bed_.Agent().Get<ClanPowerData>();
  bed_.Push("SlgUnionStageAwardInfoNotify", R"({"InfoList": [{"ID": 1, "Grade": 1}, {"ID": 2, "Grade": 1}]})");
  bed_.Push("SlgUnionStageAwardInfoNotify", R"({"InfoList": [{"ID": 2, "Grade": 3, "Fetch": true}]})");
  // ID 2 was overwritten where it stood and ID 1 was not mentioned, so the size stays 2.
  ASSERT_EQ(power.StageList.size(), 2u);
  EXPECT_EQ(power.StageList[1].ID, 2);
  EXPECT_EQ(power.StageList[1].Grade, 3);
  EXPECT_TRUE(power.StageList[1].Fetch);
}

// Covers three states of the useUnion callback in turn: unset, answering false and answering true.
// Only the last may send anything.
TEST_F(UnionDataTest, AllianceRequestsGoOutOnlyInAllianceMode) {
  UnionHelper::SetMainCity(bed_.Agent(), 77);
  UnionHelper::UnionTickReq(bed_.Agent());
  // Silence cannot be awaited, so a few frames are run to give an unwanted request the time to
  // show up.
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(Sent().empty()) << "no alliance mode: nothing at all";

  bool alliance = false;
  // Captured by reference, so that setting the local to true below switches the mode without
  // installing another callback.
  UnionServices::Get().useUnion = [&alliance] { return alliance; };
  UnionHelper::ChangeNoticeReg(bed_.Agent(), "x");
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(Sent().empty());

  alliance = true;
  UnionHelper::SetMainCity(bed_.Agent(), 77);
  UnionHelper::ReqWXQQSetting(bed_.Agent(), 12345, "wx-1");
  UnionHelper::UnionAgreeTickReq(bed_.Agent());
  // Exactly three: the requests made while the mode was off were dropped, not queued. The ASSERT
  // also guards the indexing that follows.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 3; }));
  const auto sent = Sent();
  EXPECT_EQ(sent[0].OperationType(), pbproto::SlgUnionOperationType::SlgUnionOperationType_SetMainCastle);
  EXPECT_EQ(sent[0].IntParamList, std::vector<std::int32_t>{77});
  EXPECT_TRUE(sent[0].StringParamList.empty());
  EXPECT_EQ(sent[1].OperationType(), pbproto::SlgUnionOperationType::SlgUnionOperationType_PermissionSetQQAndWechat);
  // One request carries both settings: the number among the integers, the WeChat id among the
  // strings.
  EXPECT_EQ(sent[1].IntParamList, std::vector<std::int32_t>{12345});
  EXPECT_EQ(sent[1].StringParamList, std::vector<std::string>{"wx-1"});
  EXPECT_EQ(sent[2].OperationType(), pbproto::SlgUnionOperationType::SlgUnionOperationType_AgreeImpeach);
  EXPECT_TRUE(sent[2].IntParamList.empty());
}

using Op = pbproto::SLGTerritorialOperationType;
using UnionOp = pbproto::SlgUnionOperationType;

// Makes the same seven calls twice, first outside and then inside alliance mode, and compares what
// arrives with one expected list per mode.
TEST_F(UnionDataTest, TerritoryRequestsGoOutInTheirAllianceFormInAllianceMode) {
  auto& agent = bed_.Agent();
  // The order of these calls is the order of both expected lists; a call added or moved here needs
  // the same change there and in the awaited counts.
  auto send = [&] {
    ClanPowerHelper::RequestSlgTerritoryRequest(agent, Op::SLGTerritorialOperationType_Info);
    ClanPowerHelper::GiveUp(agent, 301);
    ClanPowerHelper::SetMainCity(agent, 302);
    ClanPowerHelper::RewardGetReq(agent);
    ClanPowerHelper::RequestSlgTerritoryRequest(agent, Op::SLGTerritorialOperationType_StageBox, {7, 2});  // the award button
    ClanPowerHelper::ProduceGetReq(agent);
    ClanPowerHelper::RequestSlgTerritoryRequest(agent, Op::SLGTerritorialOperationType_ProsperityReq, {55});
  };
  send();
  // All seven must have arrived before the loop below indexes the list.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent<pbproto::SlgTerritoryRequest>().size() == 7; }));
  const auto clan = Sent<pbproto::SlgTerritoryRequest>();
  const std::vector<std::pair<Op, std::vector<std::int32_t>>> clanWant = {{Op::SLGTerritorialOperationType_Info, {}},
                                                                          {Op::SLGTerritorialOperationType_GiveUp, {301}},
                                                                          {Op::SLGTerritorialOperationType_SetMainCastle, {302}},
                                                                          {Op::SLGTerritorialOperationType_DayBox, {}},
                                                                          {Op::SLGTerritorialOperationType_StageBox, {7, 2}},
                                                                          {Op::SLGTerritorialOperationType_DrawProduce, {}},
                                                                          {Op::SLGTerritorialOperationType_ProsperityReq, {55}}};
  for (std::size_t i = 0; i < clanWant.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(clan[i].OperationType, clanWant[i].first);
    EXPECT_EQ(clan[i].IntParamList, clanWant[i].second);
    EXPECT_TRUE(clan[i].StringParamList.empty());
  }
  EXPECT_TRUE(Sent().empty()) << "no alliance request outside alliance mode";

  AllianceMode(true);
  send();
  // Six of the seven calls turn into alliance requests. The seventh stays a territory request and
  // adds to the seven of the first round, which makes eight.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 6 && Sent<pbproto::SlgTerritoryRequest>().size() == 8; }));
  const auto alliance = Sent();
  const std::vector<std::pair<UnionOp, std::vector<std::int32_t>>> allianceWant = {
      {UnionOp::SlgUnionOperationType_UnionInfo, {}},        {UnionOp::SlgUnionOperationType_GiveUp, {301}},
      {UnionOp::SlgUnionOperationType_SetMainCastle, {302}}, {UnionOp::SlgUnionOperationType_DayBox, {}},
      {UnionOp::SlgUnionOperationType_StageAward, {7, 2}},   {UnionOp::SlgUnionOperationType_DrawProduce, {}}};
  for (std::size_t i = 0; i < allianceWant.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(alliance[i].OperationType(), allianceWant[i].first);
    EXPECT_EQ(alliance[i].IntParamList, allianceWant[i].second);
    EXPECT_TRUE(alliance[i].StringParamList.empty());
  }
  // The newest territory request is the eighth, the only one from the second round.
  EXPECT_EQ(Sent<pbproto::SlgTerritoryRequest>().back().OperationType, Op::SLGTerritorialOperationType_ProsperityReq)
      << "the prosperity quest query has no alliance form";
}

TEST_F(UnionDataTest, TheClaimAllOpensTheFirstOpenChestsUpToTodaysAllowance) {
  AllianceMode(true);
  const std::string later = "4000000000", latest = "4100000000";  // far ahead of any server clock
  // Open to Ann (1001): b2 (earliest), then b4 and b3 (same time, by box id); b1 is drawn, b5 expired.
  bed_.Push("SlgUnionSnakeBoxNotify", R"({"isInit": true, "infoList": [
      {"Uid": "b1", "BoxID": 1, "ExpireTime": )" +
                                          later + R"(, "DrawList": ["1001"]},
      {"Uid": "b3", "BoxID": 9, "ExpireTime": )" +
                                          latest + R"(, "DrawList": ["1002"]},
      {"Uid": "b4", "BoxID": 2, "ExpireTime": )" +
                                          latest + R"(},
      {"Uid": "b2", "BoxID": 5, "ExpireTime": )" +
                                          later + R"(},
      {"Uid": "b5", "BoxID": 1, "ExpireTime": 0}]})");
  // The value 1 stands for one chest already drawn, which the claim subtracts from the limit: 3 -
  // 1 leaves two.
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 171, "SubType": 0, "Value": 1}]})");
  config::ParameterTable::SlgUnionSnakeBoxLimit = 3;  // two left today
  UnionHelper::OneClickClaim(bed_.Agent());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 1; }));
  EXPECT_EQ(Sent()[0].OperationType(), UnionOp::SlgUnionOperationType_SnakeBox);
  EXPECT_TRUE(Sent()[0].IntParamList.empty());
  // The open chests are in the order b2, b4, b3, and an allowance of two takes the first two.
  EXPECT_EQ(Sent()[0].StringParamList, (std::vector<std::string>{"b2", "b4"}));

  config::ParameterTable::SlgUnionSnakeBoxLimit = 10;  // more left than open: every open chest
  UnionHelper::OneClickClaim(bed_.Agent());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 2; }));
  // The limit of 10 less the one drawn leaves nine, more than the three open chests, so the list
  // ends where the chests do.
  EXPECT_EQ(Sent()[1].StringParamList, (std::vector<std::string>{"b2", "b4", "b3"}));

  // 1 - 1 leaves no allowance, so not even an empty request may go out.
  config::ParameterTable::SlgUnionSnakeBoxLimit = 1;  // none left: nothing goes out
  UnionHelper::OneClickClaim(bed_.Agent());
  AllianceMode(false);
  // Now there is allowance again but no alliance mode, so that only the mode can be what holds the
  // request back.
  config::ParameterTable::SlgUnionSnakeBoxLimit = 10;
  UnionHelper::OneClickClaim(bed_.Agent());
  bed_.Loop().StepFrames(5);
  // Still the two from before: one wait covers both silent claims.
  EXPECT_EQ(Sent().size(), 2u);

  // A count out of range from the server counts as none drawn (a negative one would give more
  // than the limit, the lowest one overflowed the subtraction).
  AllianceMode(true);
  config::ParameterTable::SlgUnionSnakeBoxLimit = 1;
  // Sent as 2^64 - 5 and 2^63, which turn negative when read as signed 64-bit numbers.
  for (const char* value : {"18446744073709551611", "9223372036854775808"}) {  // -5 and the lowest as signed
    SCOPED_TRACE(value);
    // Earlier requests stay in the list, so each turn waits for one more than it started with.
    const std::size_t before = Sent().size();
    bed_.Push("PlayerValueNotify",
              std::string(R"({"isInit": true, "infoList": [{"Type": 171, "SubType": 0, "Value": )") + value + "}]}");
    UnionHelper::OneClickClaim(bed_.Agent());
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == before + 1; }));
    // Taken at face value, a count of -5 would leave 1 - (-5) = 6 and open all three chests. Read
    // as none drawn, it leaves one, which goes to b2.
    EXPECT_EQ(Sent().back().StringParamList, (std::vector<std::string>{"b2"}));
  }
  config::ParameterTable::SlgUnionSnakeBoxLimit = 10;
}

// Alliance mode is on from the start, and the first round still sends clan requests; it is
// IsInUnionView that moves the changes over to the alliance.
TEST_F(UnionDataTest, TheManagementChangesGoToTheAllianceWhileTheScreensShowIt) {
  auto& agent = bed_.Agent();
  AllianceMode(true);
  // Both rounds run these four calls, so any difference in the requests comes from the view flag
  // alone.
  auto change = [&] {
    ClanHelper::ChangeGradeReq(agent, "1002", 3);
    ClanHelper::ChangeTitleReq(agent, "1002", 4);
    ClanHelper::ClanChangeNameReq(agent, "Allies");
    ClanHelper::SettingChangeReq(agent, 11, 12);
  };
  change();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent<pbproto::ClanRequest>().size() == 4; }));
  const auto clan = Sent<pbproto::ClanRequest>();
  EXPECT_EQ(clan[0].reqType, pbproto::ClanReqType::ClanReqChangeGrade);
  EXPECT_EQ(clan[0].playerID(), "1002");
  EXPECT_EQ(clan[0].param1(), 3);
  // A parameter that the change does not use goes out as -1, as do param1 of the renaming and
  // param3 of the decoration.
  EXPECT_EQ(clan[0].param2(), -1);
  EXPECT_EQ(clan[1].reqType, pbproto::ClanReqType::ClanReqSetTitle);
  EXPECT_EQ(clan[1].param1(), 4);
  EXPECT_EQ(clan[2].reqType, pbproto::ClanReqType::ClanReqClanChangeName);
  EXPECT_EQ(clan[2].stringParam(), "Allies");
  EXPECT_EQ(clan[2].param1(), -1);
  EXPECT_EQ(clan[3].reqType, pbproto::ClanReqType::ClanReqEditDecoration);
  EXPECT_EQ(clan[3].param1(), 11);
  EXPECT_EQ(clan[3].param2(), 12);
  EXPECT_EQ(clan[3].param3(), -1);
  EXPECT_TRUE(clan[3].ShouldSerializeclanUid()) << "every field travels";
  EXPECT_TRUE(Sent().empty());

  // Set directly on the node, without a push, and read when the next change is requested.
  Union().IsInUnionView = true;
  change();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 4; }));
  const auto alliance = Sent();
  // The alliance form splits the clan request's fields by type: the grade goes into the integers
  // and the member's uid into the strings.
  EXPECT_EQ(alliance[0].OperationType(), UnionOp::SlgUnionOperationType_PermissionGradeChange);
  EXPECT_EQ(alliance[0].IntParamList, std::vector<std::int32_t>{3});
  EXPECT_EQ(alliance[0].StringParamList, std::vector<std::string>{"1002"});
  EXPECT_EQ(alliance[1].OperationType(), UnionOp::SlgUnionOperationType_PermissionTitleChange);
  EXPECT_EQ(alliance[1].IntParamList, std::vector<std::int32_t>{4});
  EXPECT_EQ(alliance[2].OperationType(), UnionOp::SlgUnionOperationType_PermissionNameChange);
  EXPECT_TRUE(alliance[2].IntParamList.empty());
  EXPECT_EQ(alliance[2].StringParamList, std::vector<std::string>{"Allies"});
  EXPECT_EQ(alliance[3].OperationType(), UnionOp::SlgUnionOperationType_PermissionDecoration);
  // The two decoration values are followed by a 0 here, where the clan form has -1 in its third
  // parameter.
  EXPECT_EQ(alliance[3].IntParamList, (std::vector<std::int32_t>{11, 12, 0}));
  // The four of the first round, with none added by the second.
  EXPECT_EQ(Sent<pbproto::ClanRequest>().size(), 4u) << "no clan request while the alliance shows";
}

// The award push merges by ID, but the territory state carries the full list: awards 1 and 2
// vanish when it names only 5.
TEST_F(UnionDataTest, TheTerritoryStateReplacesTheStageAwards) {
  const ClanPowerData& power = bed_.Agent().Get<ClanPowerData>();
  bed_.Push("SlgUnionStageAwardInfoNotify", R"({"InfoList": [{"ID": 1, "Grade": 1}, {"ID": 2, "Grade": 1}]})");
  bed_.Push("SlgPlayerTerritoryNotify", R"({"StageList": [{"ID": 5, "Grade": 2, "Fetch": true}], "ClanMaxFaction": 8000000000})");
  ASSERT_EQ(power.StageList.size(), 1u);
  EXPECT_EQ(power.StageList[0].ID, 5);
  EXPECT_TRUE(power.StageList[0].Fetch);
  // Beyond the 32-bit range, so the value must be kept in 64 bits.
  EXPECT_EQ(power.ClanMaxFaction, 8000000000);
  bed_.Push("SlgPlayerTerritoryNotify", R"({})");
  // A territory state without a list counts as an empty one and clears the awards, unlike a brief
  // without its record, which changes nothing.
  EXPECT_TRUE(power.StageList.empty());
  EXPECT_EQ(power.ClanMaxFaction, 0) << "an absent scalar reads as 0";
}

}  // namespace
}  // namespace clan
