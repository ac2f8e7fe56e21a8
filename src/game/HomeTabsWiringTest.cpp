#include "game/HomeTabsWiring.h"

#include <gtest/gtest.h>

#include "config/ParameterTable.h"
#include "core/GameTime.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/ui/InfoFlowDialog.h"
#include "home/ui/WorldDialog.h"
#include "net/messages/mining.pb.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "replay/ReplayModule.h"
#include "social/profile/UnitHead.h"
#include "platform/uitk/UIPackage.h"
#include "config/InfoFlowTable.h"
#include "player/testing/PlayerTestBed.h"
#include "social/feed/InfoFlowData.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up: the home tab screens open by their row names and the world tab's
// feature buttons are made for their package item.
TEST(HomeTabsWiringTest, TheScreensAndTheirItemsAreRegistered) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("WorldDialog"));
  EXPECT_TRUE(DialogRegistry::Has("InfoFlowDialog"));
  EXPECT_TRUE(DialogRegistry::Has("XFSDialog"));
  EXPECT_TRUE(DialogRegistry::Has("CombatRecordDialog"));
  EXPECT_TRUE(home::WorldTabServices::Get().callMiningInfo);
  EXPECT_TRUE(social::InfoFlowHelper::refreshFeed);
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/World.json"));
  EXPECT_TRUE(std::dynamic_pointer_cast<home::WorldDialog::BtnItem>(platform::UIPackage::CreateObject("World", "FuncBtn")));
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/CombatRecord.json"));
  EXPECT_TRUE(std::dynamic_pointer_cast<quest::CombatRecordItemView>(
      platform::UIPackage::CreateObject("CombatRecord", "Unit_Record")));
}

// The world tab as registered asks the local server for the mining contest's state once, at the
// play hour of the contest's first day.
TEST(HomeTabsWiringTest, TheWorldTabAsksForTheMiningContestAtThePlayHour) {
  home::HomeStateTestBed bed({"testdata/server/home.json"});
  HomeTabsWiring::Install();
  bed.UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Row("WorldDialog");
  row.Package = {"World"};
  row.Component = "WorldDialog";
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/World.json"));
  ASSERT_TRUE(bed.LogIn("t-ann"));
  constexpr std::int64_t now = 1798509600;  // 10:00 in the server's zone (UTC+8)
  core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(28800));
  bed.SetNow(now);
  core::GameTime::CorrectionByUnixTimeNs(now * 1000000000LL);
  config::ParameterTable::MiningPlayTime = {10};
  home::HomeServices::Get().lode.startTime = [] { return now - 3600; };
  home::HomeServices::Get().lode.endTime = [] { return now + 3600; };
  auto task = ui::UIHelper::OpenDialog<home::WorldDialog>("WorldDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted() && task.Result(); }));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !bed.Sent<pbproto::MiningRequest>("MiningRequest").empty(); }));
  bed.Loop().StepFrames(5);
  const auto sent = bed.Sent<pbproto::MiningRequest>("MiningRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::MiningReqType::MininReqRequest);
  home::HomeServices::Reset();
  config::ParameterTable::MiningPlayTime = {};
  core::GameTime::SetTimeZone(core::TimeSpan());
}

// The feed as registered follows the local server's unread messages and redraws at once when the
// chat entry is counted again (InfoFlowHelper.ChatOp).
TEST(HomeTabsWiringTest, TheFeedFollowsTheServersMessagesAndTheChatCountRedrawsIt) {
  home::HomeStateTestBed bed({"testdata/server/feed.json"});
  HomeTabsWiring::Install();
  bed.UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Row("InfoFlowDialog");
  row.Package = {"InfoFlow"};
  row.Component = "InfoFlowDialog";
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/InfoFlow.json"));
  player::LoadCsvText(config::InfoFlowTable::Instance(),
                      "ID,Icon,Order\nint32,string,int32\nid,icon,order\n,,\n0,c,2\n1,s,1\n");
  ASSERT_TRUE(bed.LogIn("t-ann"));
  auto task = ui::UIHelper::OpenDialog<home::InfoFlowDialog>("InfoFlowDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted() && task.Result(); }));
  auto feed = task.Result();
  ASSERT_TRUE(feed->_list);
  ASSERT_TRUE(bed.Push("MessageReadNotify", R"({"IsInit": false, "infoList": [
      {"MessageType": "MessageScout", "ID": 31, "State": "MessageStateUnRead"}]})"));
  bed.Loop().StepFrames(1);
  ASSERT_EQ(feed->_list->_infos.size(), 1u);
  const int before = feed->_list->refreshes;
  social::InfoFlowHelper::ChatOp(bed.Agent());
  EXPECT_GT(feed->_list->refreshes, before);
  config::InfoFlowTable::Instance().Unload();
  social::InfoFlowHelper::refreshFeed = nullptr;
}

// The record list as registered fills its rows from the local server's records.
TEST(HomeTabsWiringTest, TheCombatRecordsComeFromTheServer) {
  home::HomeStateTestBed bed({"testdata/server/combat-records.json"});
  replay::RegisterReplayModule(bed.Module());
  HomeTabsWiring::Install();
  bed.UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Row("CombatRecordDialog");
  row.Package = {"CombatRecord"};
  row.Component = "CombatRecordDialog";
  social::UnitHead::Register();
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/CombatRecord.json"));
  ASSERT_TRUE(bed.LogIn("t-ann"));
  auto task = ui::UIHelper::OpenDialog<quest::CombatRecordDialog>("CombatRecordDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted() && task.Result(); }));
  auto dialog = task.Result();
  dialog->Assign(pbproto::CombatType::Mining, nullptr, nullptr, nullptr);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return dialog->_listData.has_value(); }));
  ASSERT_EQ(dialog->_list->NumItems(), 3);
  EXPECT_TRUE(dynamic_cast<quest::CombatRecordItemView*>(dialog->_list->GetItemAt(0)));
}

}  // namespace
}  // namespace game
