/*
 * Drives the housekeeper data objects through a scripted server, hand-fed pushes and direct local
 * edits, then reads back what a screen would see. The objects are fetched from the agent at each
 * read, so a check sees their current state and no stale copy. Frames are stepped by hand because
 * run results and the dirty flags depend on the frame in which they are read. The tests cover run
 * results and reports, saved settings, planned coach costs, skins and the login reset.
 */
#include <gtest/gtest.h>

#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/housekeeper.pb.h"

namespace home {
namespace {

using pbproto::HousekeeperMissionType;

// The housekeeper script: at login the world-map missions run, two settings are saved and
// skins 3 (star 2, selected) and 4 are owned; a run answers with two output pushes in one
// frame and a report.
class HouseKeeperDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(bed_.LogIn("t-ann")); }

  // Reduces the outputs to their mission types in result order, so one vector comparison checks
  // both content and order.
  std::vector<HousekeeperMissionType> Shown() {
    std::vector<HousekeeperMissionType> out;
    for (const auto& output : Keeper().GetResult()) out.push_back(output.missionType);
    return out;
  }
  HouseKeeperData& Keeper() { return bed_.Agent().Get<HouseKeeperData>(); }
  HouseKeeperReportData& Report() { return bed_.Agent().Get<HouseKeeperReportData>(); }
  HouseKeeperSkinData& Skins() { return bed_.Agent().Get<HouseKeeperSkinData>(); }
  HomeStateTestBed bed_{{"testdata/server/housekeeper.json"}};
};

TEST_F(HouseKeeperDataTest, TwoOutputPushesInAFrameShowTogetherThenTheSecondAlone) {
  EXPECT_TRUE(Shown().empty());
  // Keeps the first non-empty dirty frame. The empty() test stops a later frame, which may show
  // fewer outputs, from overwriting it.
  std::vector<HousekeeperMissionType> inFrame;
  bed_.WatchFrames([&] {
    if (Keeper().IsDirty() && inFrame.empty()) inFrame = Shown();
  });
  bed_.Loop().StepFrames(1);
  pbproto::HousekeeperRequest run;
  run.reqType = pbproto::HousekeeperRequestType::HousekeeperReqDo;
  net::NetProtoBridge::Send(bed_.Agent().Get<net::NetClientNode>().mainConn, run);
  // Read in the frame of the pushes, as a screen would.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Report().GetRecords().has_value() && !inFrame.empty(); }));
  // One frame later the first push's Shop output is gone and the second push's two outputs remain,
  // so the list shrinks from three to two.
  bed_.Loop().StepFrames(1);
  // Both pushes arrive in one answer, so in one frame.
  EXPECT_EQ(inFrame, (std::vector<HousekeeperMissionType>{HousekeeperMissionType::HousekeeperMissionShop,
                                                          HousekeeperMissionType::HousekeeperMissionClanSignIn,
                                                          HousekeeperMissionType::HousekeeperMissionFreeDraw}));
  EXPECT_EQ(Shown(), (std::vector<HousekeeperMissionType>{HousekeeperMissionType::HousekeeperMissionClanSignIn,
                                                          HousekeeperMissionType::HousekeeperMissionFreeDraw}));
  // Index 0 is now the clan sign-in, because the shop output before it has dropped out.
  EXPECT_EQ(Keeper().GetResult()[0].FailReason(), "no clan");
  Keeper().ClearResult();
  EXPECT_TRUE(Shown().empty());
  ASSERT_EQ(Report().GetRecords()->size(), 1u);
  EXPECT_EQ((*Report().GetRecords())[0].successCount(), 2u);
  Report().ClearReport();
  EXPECT_FALSE(Report().GetRecords());
}

TEST_F(HouseKeeperDataTest, ASettingsPushReplacesTheMap) {
  ASSERT_NE(Keeper().GetSetting("page"), nullptr);
  EXPECT_EQ(Keeper().GetSetting("page")->value, "2");
  pbproto::HousekeeperSetting local;
  local.key = "page";
  local.value = "5";
  // Setting works by key: "page" is overwritten and "new" is added, so the two saved settings
  // become three.
  Keeper().Setting(local);
  local.key = "new";
  Keeper().Setting(local);
  const auto all = Keeper().GetSettings();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(Keeper().GetSetting("page")->value, "5");
  // Unlike a local Setting, a push drops the keys it does not name. Here three settings become
  // one.
  ASSERT_TRUE(bed_.Push("HousekeeperSettingNotify", R"({"settings": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"}]})"));
  ASSERT_EQ(Keeper().GetSettings().size(), 1u);
  EXPECT_EQ(Keeper().GetSetting("a")->value, "2");  // a later duplicate wins
  EXPECT_EQ(Keeper().GetSetting("page"), nullptr);
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(bed_.Deliver("HousekeeperSettingNotify", R"({"settings": []})"));
  EXPECT_TRUE(Keeper().GetSettings().empty());
  // An empty push still counts as a change, so a screen that polls IsDirty redraws with no
  // settings.
  EXPECT_TRUE(Keeper().IsDirty());
}

TEST_F(HouseKeeperDataTest, ThePlanCountsAsChangedForItsFrameAndTheNext) {
  auto& plan = Keeper().CoachPrecost;
  // Lets changes made during login age out, so the dirty checks below see just this test's edits.
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(plan.IsDirty());
  // The arguments are coach, task and cost. GetValue adds up a coach's tasks, so coach 1 gives 5 +
  // 30 = 35.
  plan.SetValue(1, 0, 5);
  plan.SetValue(1, 2, 30);
  plan.SetValue(2, 2, 7);
  EXPECT_EQ(plan.GetValue(1), 35);
  EXPECT_EQ(plan.GetValue(2), 7);
  EXPECT_TRUE(plan.IsDirty());
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(plan.IsDirty());
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(plan.IsDirty());
  // Clearing is a change too, so the plan turns dirty again.
  plan.Clear();
  EXPECT_EQ(plan.GetValue(1), 0);
  EXPECT_TRUE(plan.IsDirty());
}

TEST_F(HouseKeeperDataTest, SkinsOwnedOnceStayOwnedWithTheirLastStar) {
  EXPECT_EQ(Report().TaskState, pbproto::HouseKeeperTaskState::Doing);
  EXPECT_EQ(Skins().GetSelectedSkinId(), 3);
  EXPECT_EQ(Skins().GetSkinStar(3), 2);
  EXPECT_TRUE(Skins().IsSkinActive(4));
  EXPECT_FALSE(Skins().IsSkinActive(5));
  EXPECT_EQ(Skins().GetSkinStar(5), 0);
  // The push names skin 4 alone. The info list is replaced, so skin 3 has no info any more, but
  // its ownership and star 2 are kept apart from that list and survive.
  ASSERT_TRUE(
      bed_.Push("HousekeeperSkinNotify", R"({"isInit": true, "selectSkinId": 4, "infoList": [{"skinId": 4, "star": 1}]})"));
  EXPECT_TRUE(Skins().IsSkinActive(3));
  EXPECT_EQ(Skins().GetSkinStar(3), 2);
  EXPECT_EQ(Skins().GetSkinInfo(3), nullptr);
  ASSERT_NE(Skins().GetSkinInfo(4), nullptr);
  EXPECT_EQ(Skins().HouseKeeperSkins.size(), 1u);
  EXPECT_EQ(Skins().GetSelectedSkinId(), 4);
}

// A second account after the login reset sees none of the first one's housekeeper.
TEST_F(HouseKeeperDataTest, TheLoginResetForgetsResultsSkinsAndSettings) {
  // Puts in a result by hand, since no run was made and the reset would otherwise have none to
  // remove.
  Keeper().Results.emplace_back();
  bed_.ResetForLogin();
  EXPECT_TRUE(Keeper().GetResult().empty());
  EXPECT_TRUE(Keeper().GetSettings().empty());
  EXPECT_TRUE(Keeper().CoachPrecost.IsDirty());  // the plan was cleared
  EXPECT_FALSE(Skins().IsSkinActive(3));
  EXPECT_EQ(Skins().GetSelectedSkinId(), 0);
  EXPECT_EQ(Report().TaskState, pbproto::HouseKeeperTaskState::None);
  EXPECT_FALSE(Report().GetRecords());
}

}  // namespace
}  // namespace home
