// The player's clan and alliance permissions and the alliance request, on a logged-in player
// (Ann, 1001) of the local server.
#include <gtest/gtest.h>

#include "clan/ClanData.h"
#include "clan/ClanFlag.h"
#include "clan/ClanHelper.h"
#include "clan/ClanMemberData.h"
#include "clan/UnionData.h"
#include "clan/UnionHelper.h"
#include "config/ClanPermissionTable.h"
#include "config/SlgUnionPermissionTable.h"
#include "config/SlgVersion.h"
#include "core/AgentModule.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/slgunion.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace clan {
namespace clan_permission_test {

using pbproto::ClanPermissionType;
using pbproto::UnionPermissionType;

// Each test gets a fresh bed with a logged-in player who has no clan and no alliance yet. The
// tests then build the state they need by pushing server messages as JSON and read it back through
// the helpers.
class ClanPermissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClanModule(module_);
    // The module is registered and the three data nodes are fetched before the log-in, so that
    // they are in place when the first pushes arrive.
    bed_.Agent().Get<ClanData>();
    bed_.Agent().Get<ClanMemberData>();
    bed_.Agent().Get<UnionData>();
    bed_.LogIn("t-ann");
    // Leaders (1) may share map marks (11) and change the decoration (5); members (0) may not.
    player::LoadCsvText(config::ClanPermissionTable::Instance(),
                        "Title,Permission\nClanTitleType,ClanPermissionType\na,b\n,\n1,11\n1,5\n0,3\n");
  }
  // The table is a shared instance that outlives the fixture, so its rows are dropped here to keep
  // them out of other tests.
  void TearDown() override { config::ClanPermissionTable::Instance().Unload(); }
  core::GameAgentBase& Agent() { return bed_.Agent(); }
  core::AgentModule module_{"ClanPermissionTest"};
  // Declared after module_, so it is destroyed first, while the registered module still exists.
  player::PlayerTestBed bed_;
};

TEST_F(ClanPermissionTest, ClanPermissionsFollowTheOwnTitleAndNeedAClan) {
  const auto mark = ClanPermissionType::ClanPermissionSetSlgMark;
  EXPECT_FALSE(ClanHelper::MeHadPermission(Agent(), mark)) << "no clan";
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "ClanUid": "c-9"}})");
  // The title is read from the player's own entry in the member list, so the clan uid pushed above
  // is not enough to test a title's rows.
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001", "titile": 0}]})");
  EXPECT_FALSE(ClanHelper::MeHadPermission(Agent(), mark)) << "a member";
  EXPECT_TRUE(ClanHelper::MeHadPermission(Agent(), static_cast<ClanPermissionType>(3)));
  // The same member arrives again with title 1. The answers for both permissions swap, because the
  // title is looked up at the time of the call.
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001", "titile": 1}]})");
  EXPECT_TRUE(ClanHelper::MeHadPermission(Agent(), mark)) << "the leader";
  EXPECT_FALSE(ClanHelper::MeHadPermission(Agent(), static_cast<ClanPermissionType>(3)));
}

// A grade of 0 has three causes here: no list yet, an entry without a grade, and a uid that is not
// listed. It therefore cannot be used to tell whether someone is a member.
TEST_F(ClanPermissionTest, GradeAndClanRecordComeFromTheMemberListAndTheClanPush) {
  EXPECT_EQ(ClanHelper::GetGrade(Agent(), "1001"), 0) << "no member list";
  EXPECT_EQ(ClanHelper::GetMyClan(Agent()), nullptr);
  bed_.Push("ClanMemberNotify", R"({"isInit": true, "infoList": [{"PlayerUid": "1001", "Grade": 3}, {"PlayerUid": "1002"}]})");
  // No clan uid is pushed in this test: the grade and the clan record come from their own pushes,
  // whatever the profile says.
  bed_.Push("ClanInfoNotify", R"({"clanInfo": {"Uid": "c-9", "Name": "Nine", "Decoration": "ui://Flags/f1"}})");
  EXPECT_EQ(ClanHelper::GetGrade(Agent(), "1001"), 3);
  EXPECT_EQ(ClanHelper::GetGrade(Agent(), "1002"), 0);
  EXPECT_EQ(ClanHelper::GetGrade(Agent(), "9999"), 0) << "not listed";
  ASSERT_NE(ClanHelper::GetMyClan(Agent()), nullptr);
  EXPECT_EQ(ClanHelper::GetMyClan(Agent())->Name, "Nine");
  EXPECT_EQ(ClanHelper::GetMyClan(Agent())->Decoration, "ui://Flags/f1");
}

TEST_F(ClanPermissionTest, AllianceGradeTitleAndDetailsComeFromTheMemberAndDetailPushes) {
  EXPECT_EQ(UnionHelper::GetGrade(Agent(), "1001"), 0);
  EXPECT_FALSE(Agent().Get<UnionData>().UnionDetailInfo.has_value());
  bed_.Push("SlgUnionMemberNotify", R"({"IsInit": true, "MemberList": [{"PlayerUid": "1001", "Grade": 2, "Title": 1},
      {"PlayerUid": "1002", "Grade": 1}]})");
  // With IsInit false the push is merged by uid. Member 1002 goes from grade 1 to 3, while 1001,
  // which this push leaves out, keeps grade 2 and title 1, so the count stays at two.
  bed_.Push("SlgUnionMemberNotify", R"({"IsInit": false, "MemberList": [{"PlayerUid": "1002", "Grade": 3}]})");
  bed_.Push("SlgUnionDetailNotify", R"({"DetailInfo": {"UnionName": "Allies", "Decoration": "ui://Flags/a"}})");
  EXPECT_EQ(UnionHelper::GetGrade(Agent(), "1001"), 2);
  EXPECT_EQ(UnionHelper::GetTitle(Agent(), "1001"), static_cast<pbproto::UnionTitleType>(1));
  EXPECT_EQ(UnionHelper::GetGrade(Agent(), "1002"), 3) << "an update replaces the member's entry";
  EXPECT_EQ(Agent().Get<UnionData>().Members.size(), 2u);
  EXPECT_EQ(UnionHelper::GetGrade(Agent(), "9999"), 0);
  EXPECT_EQ(UnionHelper::GetTitle(Agent(), "9999"), pbproto::UnionTitleType{});
  ASSERT_TRUE(Agent().Get<UnionData>().UnionDetailInfo.has_value());
  EXPECT_EQ(Agent().Get<UnionData>().UnionDetailInfo->UnionName(), "Allies");
}

TEST_F(ClanPermissionTest, AlliancePermissionsReadTheVersionsRowsOfTheTitleInTheBrief) {
  config::SlgVersion version;
  // The rows go into the table reached through this version object, which is why each check below
  // has to be handed the version.
  player::LoadCsvText(*version.SlgUnionPermissionTable(), "Title,Permission\nUnionTitleType,UnionPermissionType\na,b\n,\n1,7\n");
  const auto mark = UnionPermissionType::UnionPermissionSetSlgMark;
  EXPECT_FALSE(UnionHelper::MeHadPermission(Agent(), mark, &version)) << "no alliance";
  // The title comes from the brief's Mine record; no member list is pushed in this test.
  bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": "u-1", "Mine": {"PlayerUid": "1001", "Title": 1}}})");
  EXPECT_TRUE(UnionHelper::MeHadPermission(Agent(), mark, &version));
  // The title still grants the permission here, so the missing version alone turns the answer to
  // false.
  EXPECT_FALSE(UnionHelper::MeHadPermission(Agent(), mark, nullptr)) << "no version";
  bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": "u-1", "Mine": {"PlayerUid": "1001", "Title": 0}}})");
  EXPECT_FALSE(UnionHelper::MeHadPermission(Agent(), mark, &version)) << "a member";
  bed_.Push("SlgUnionPlayerBriefNotify", R"({"BriefInfo": {"UnionId": ""}})");
  EXPECT_FALSE(Agent().Get<UnionData>().HaveUnion());
}

TEST_F(ClanPermissionTest, FullAllianceRequestAsksForTheStateThenTheMembers) {
  UnionHelper::RequestFullUnion(Agent());
  // The requests need a few frames to get from the client to the local server before they can be
  // read there.
  bed_.Loop().StepFrames(5);
  std::vector<pbproto::SlgUnionOperationType> sent;
  for (const auto& req : net::SentOf<pbproto::SlgUnionTerritoryRequest>(bed_.Loop().Server(), "SlgUnionTerritoryRequest"))
    sent.push_back(req.OperationType());
  // Comparing whole vectors checks the order and the number of requests: a swapped, missing or
  // additional one fails.
  EXPECT_EQ(sent,
            (std::vector<pbproto::SlgUnionOperationType>{pbproto::SlgUnionOperationType::SlgUnionOperationType_UnionInfo,
                                                         pbproto::SlgUnionOperationType::SlgUnionOperationType_MemberList}));
}

// The clan's marks of mining-contest mine slots: read with a clan only, two at most, the change
// flag only when a push changes what is marked, the request with its three fields.
TEST_F(ClanPermissionTest, MiningMarksNeedAClanAndRaiseTheirFlagOnlyOnAChange) {
  ClanData& clan = Agent().Get<ClanData>();
  std::vector<bool> flagged;
  // Records one entry for each watched frame in which the node is dirty, telling whether the
  // mining-mark flag was among the reasons. Frames without a change add nothing.
  bed_.WatchFrames([&] {
    if (clan.IsDirty()) flagged.push_back(clan.IsDirty(ClanEnumFlag::MiningMark));
  });
  bed_.Push("ClanMiningMarkNotify", R"({"isInit": true, "infoList": [{"MiningID": 3, "Slot": 1, "Mark": true}]})");
  EXPECT_EQ(flagged, std::vector<bool>{true});
  // The mark is already held, but reading it depends on the clan: the same key gives 1 once the
  // profile names one.
  EXPECT_EQ(ClanHelper::MiningMark(Agent(), "3_1"), 0) << "no clan";
  EXPECT_FALSE(ClanHelper::MiningCanMark(Agent()));
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "ClanUid": "c-9"}})");
  EXPECT_EQ(ClanHelper::MiningMark(Agent(), "3_1"), 1);
  EXPECT_EQ(ClanHelper::MiningMark(Agent(), "3_2"), 0);
  // One mark is set, which is below the limit of two.
  EXPECT_TRUE(ClanHelper::MiningCanMark(Agent()));

  // Emptied so that the entries checked next come from the following pushes only.
  flagged.clear();
  // Slot 3_1 is already marked and 5_2 was never marked, so neither entry changes what is held.
  bed_.Push("ClanMiningMarkNotify", R"({"isInit": false, "infoList": [{"MiningID": 3, "Slot": 1, "Mark": true},
                                                                      {"MiningID": 5, "Slot": 2, "Mark": false}]})");
  // Both outcomes are accepted: the node stays untouched, or it turns dirty without the
  // mining-mark flag.
  EXPECT_TRUE(flagged.empty() || !flagged.back()) << "nothing marked changed";
  // Slot 5_2 now goes from unmarked to marked, which raises the flag and brings the count from one
  // to two.
  bed_.Push("ClanMiningMarkNotify", R"({"isInit": false, "infoList": [{"MiningID": 5, "Slot": 2, "Mark": true}]})");
  EXPECT_EQ(flagged.back(), true);
  EXPECT_FALSE(ClanHelper::MiningCanMark(Agent())) << "two marks set";
  // An initial push replaces the held marks, so an empty one removes both, and that counts as a
  // change.
  bed_.Push("ClanMiningMarkNotify", R"({"isInit": true, "infoList": []})");
  EXPECT_EQ(flagged.back(), true);
  EXPECT_EQ(ClanHelper::MiningMark(Agent(), "5_2"), 0);
  // The callback refers to locals of this test, while the bed lives on until the fixture is
  // destroyed, so watching has to end before they go out of scope.
  bed_.StopWatching();

  ClanHelper::CallSerMiningMark(Agent(), 3, 1, true);
  // Sending completes only as frames are stepped. The assertion stops the test if nothing arrives,
  // since the next line takes the first frame.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Loop().Server().ReceivedOf("ClanMiningSetRequest").empty(); }));
  const devserver::ReceivedFrame* frame = bed_.Loop().Server().ReceivedOf("ClanMiningSetRequest").at(0);
  pbproto::ClanMiningSetRequest req;
  ASSERT_TRUE(net::DecodeSent(*frame, req));
  EXPECT_EQ(req.miningID, 3);
  EXPECT_EQ(req.slot, 1);
  EXPECT_TRUE(req.mark);
}

TEST(ClanFlagTest, ShowsAnAddressAndClearsAnythingElse) {
  platform::GComponent flag;
  auto icon = std::make_shared<platform::GLoader>();
  icon->SetName("icon");
  flag.AddChild(icon);
  // The wrap works on a raw pointer to flag. As flag is declared earlier, it is destroyed after
  // the wrap.
  auto wrap = ui::UIObjectWrap<platform::GComponent>::Create<ClanFlag>(&flag);
  wrap->Assign("ui://Clan/flag_3");
  EXPECT_EQ(icon->Url(), "ui://Clan/flag_3");
  wrap->Assign("3;7");
  EXPECT_EQ(icon->Url(), "");
  EXPECT_EQ(wrap->Decoration(), "3;7");
}

}  // namespace clan_permission_test
}  // namespace clan
