/*
 * Checks that HomeTabsWiring::Install makes the home tab screens open under their names and work
 * against a scripted local server. The first test goes through the real boot; the screen tests
 * call Install themselves, hand the registry's types to the bed, point a template row at a
 * package, log in, open the dialog by name and step the loop until it is there. Tables, parameters
 * and service slots are process-wide, so what a test changes in them lasts until it is put back.
 * The new-year page has its own fixture for the tables and the season it needs, and the last test
 * reads only the sample tables, without a login.
 */
#include "game/HomeTabsWiring.h"

#include <gtest/gtest.h>

#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDropsTable.h"
#include "config/DropTable.h"
#include "config/InfoFlowTable.h"
#include "config/ItemTable.h"
#include "config/SlgCombatGroupTable.h"
#include "config/SlgMonsterTable.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "config/SystemJumpTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Contest.h"
#include "config/rules/WorldMap2.h"
#include "core/GameTime.h"
#include "core/testing/LogCapture.h"
#include "data/params/Activity.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/ui/InfoFlowDialog.h"
#include "home/ui/WorldDialog.h"
#include "net/messages/drops.pb.h"
#include "net/messages/mining.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/MsgDialog.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "quest/dialogs/NianShouDialog.h"
#include "replay/ReplayModule.h"
#include "social/feed/InfoFlowData.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "config/SystemUnlockTable.h"
#include "config/testing/CsvPacked.h"

namespace game {
namespace {

// Through the real start-up: the home tab screens open by their row names and the world tab's
// feature buttons are made for their package item.
TEST(HomeTabsWiringTest, TheScreensAndTheirItemsAreRegistered) {
  // The capture is made before the bed, so that it already listens when the boot writes the "Boot
  // End!" line the wait looks for.
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("WorldDialog"));
  EXPECT_TRUE(DialogRegistry::Has("InfoFlowDialog"));
  EXPECT_TRUE(DialogRegistry::Has("XFSDialog"));
  EXPECT_TRUE(DialogRegistry::Has("CombatRecordDialog"));
  EXPECT_TRUE(DialogRegistry::Has("NianShouDialog"));
  const quest::NianShouServices& nian = quest::NianShouServices::Get();
  // Each slot is only tested for being filled; none is called here, so their behaviour is left to
  // the NianShouWiringTest cases below.
  EXPECT_TRUE(nian.parseArgs && nian.isInSlgState && nian.springMonsterChanged && nian.dropsChanged && nian.dropsReq &&
              nian.dropsNum && nian.endTime);
  EXPECT_TRUE(home::WorldTabServices::Get().callMiningInfo);
  EXPECT_TRUE(social::InfoFlowHelper::refreshFeed);
  // The package has to be loaded before CreateObject can build from it. The cast then tells the
  // registered class from a plain component, which would give null.
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/World.json"));
  EXPECT_TRUE(std::dynamic_pointer_cast<home::WorldDialog::BtnItem>(platform::UIPackage::CreateObject("World", "FuncBtn")));
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/CombatRecord.json"));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<quest::CombatRecordItemView>(platform::UIPackage::CreateObject("CombatRecord", "Unit_Record")));
}

// The world tab as registered asks the local server for the mining contest's state once, at the
// play hour of the contest's first day.
TEST(HomeTabsWiringTest, TheWorldTabAsksForTheMiningContestAtThePlayHour) {
  home::HomeStateTestBed bed({"testdata/server/home.json"});
  HomeTabsWiring::Install();
  // The bed gets the types the registry holds at this moment, so Install must come first; a dialog
  // added later would not be among them.
  bed.UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Row("WorldDialog");
  row.Package = {"World"};
  row.Component = "WorldDialog";
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/World.json"));
  ASSERT_TRUE(bed.LogIn("t-ann"));
  // 1798509600 is a whole number of days plus 7200 seconds, so 02:00 UTC; the 28800 seconds of the
  // zone set below make it 10:00.
  constexpr std::int64_t now = 1798509600;  // 10:00 in the server's zone (UTC+8)
  core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(28800));
  bed.SetNow(now);
  // The clock takes nanoseconds. The product is about 1.8e18, which still fits a signed 64-bit
  // integer.
  core::GameTime::CorrectionByUnixTimeNs(now * 1000000000LL);
  // The play hour equals the hour of the clock set above, so the request is already due when the
  // tab opens.
  config::ParameterTable::MiningPlayTime = {10};
  // The contest runs from an hour before to an hour after the current time. The lambdas need no
  // capture because now is constexpr; with an ordinary local they would not compile.
  home::HomeServices::Get().lode.startTime = [] { return now - 3600; };
  home::HomeServices::Get().lode.endTime = [] { return now + 3600; };
  auto task = ui::UIHelper::OpenDialog<home::WorldDialog>("WorldDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted() && task.Result(); }));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !bed.Sent<pbproto::MiningRequest>("MiningRequest").empty(); }));
  // The first request has already been seen. These extra frames give a repeated one the time to
  // appear, so that the count of one below means "once" and not merely "so far".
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
  player::LoadCsvText(config::InfoFlowTable::Instance(), "ID,Icon,Order\nint32,string,int32\nid,icon,order\n,,\n0,c,2\n1,s,1\n");
  ASSERT_TRUE(bed.LogIn("t-ann"));
  auto task = ui::UIHelper::OpenDialog<home::InfoFlowDialog>("InfoFlowDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted() && task.Result(); }));
  auto feed = task.Result();
  ASSERT_TRUE(feed->_list);
  // One unread scout message arrives after the opening; a single frame later the list must hold
  // exactly that entry.
  ASSERT_TRUE(bed.Push("MessageReadNotify", R"({"IsInit": false, "infoList": [
      {"MessageType": "MessageScout", "ID": 31, "State": "MessageStateUnRead"}]})"));
  bed.Loop().StepFrames(1);
  ASSERT_EQ(feed->_list->_infos.size(), 1u);
  // The capture starts only now, so the redraws of the opening and of the push are not counted. No
  // frame is stepped after ChatOp either: the redraw has to happen inside the call.
  core::LogCapture log;
  social::InfoFlowHelper::ChatOp(bed.Agent());
  EXPECT_GT(log.Count("[InfoFlow] Refresh"), 0u);
  config::InfoFlowTable::Instance().Unload();
  // The slot is static and would keep what Install put there after this bed is gone.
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
  // The class is registered before the screen opens, since an object keeps the class it was
  // created with.
  social::UnitHead::Register();
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/CombatRecord.json"));
  ASSERT_TRUE(bed.LogIn("t-ann"));
  auto task = ui::UIHelper::OpenDialog<quest::CombatRecordDialog>("CombatRecordDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return task.IsCompleted() && task.Result(); }));
  auto dialog = task.Result();
  dialog->Assign(pbproto::CombatType::Mining, nullptr, nullptr, nullptr);
  // The records arrive some time after Assign. Until then _listData holds no value, so the rows
  // may be counted only after this wait.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return dialog->_listData.has_value(); }));
  ASSERT_EQ(dialog->_list->NumItems(), 3);
  EXPECT_TRUE(dynamic_cast<quest::CombatRecordItemView*>(dialog->_list->GetItemAt(0)));
}

// ---- The new-year monster page, its season facts filled as at start-up ----

// A target of the page's jumps: counts its openings by name.
class JumpTarget : public ui::UIDialog {
 public:
  void OnOpen() override { ++opened[dialogName]; }
  // Static, so that the counts outlive the dialogs that are closed between taps, and so that both
  // target names share one map. Reading a name that was never opened gives 0.
  static inline std::map<std::string, int> opened;
};

// Season 41 of activity 7, turn 3 (the activity script's drops: item 1001, 4 today); its drop
// row gives item 601 (10 a day), whose drop group 77 holds items 701 (2 to 3) and 702 (5). The
// world-map version (its monster 99900 of tag 10004, two a day) is set once the page has loaded
// the map's tables, which this bed does not hold.
class NianShouWiringTest : public ::testing::Test {
 protected:
  // Install runs before the registry's types are copied, and the tables are filled before the
  // login. The map version is only loaded here; a test hands it to SlgTableHelper itself after
  // Open.
  void SetUp() override {
    JumpTarget::opened.clear();
    // Monster tag, then its daily maximum: with 10004;2 the page shows "/2". A tag that is not
    // listed has no maximum.
    config::ParameterTable::SlgMonsterOneTeamDailyChallengeTimes = "10004;2";
    // The countdown formats are client parameters; the day format here is "d\d".
    config::ClientParameterTable::FormatTimeDayHourMinute = "d\\d";
    HomeTabsWiring::Install();
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,GroupType,@Name,Icon,Value1\nint32,int32,int32,string,string,int32\na,b,c,d,e,f\n,,,,,\n"
                        "601,1,0,Lantern,icon/lantern,77\n");
    // The page shows the least amount of a drop, so 2 to 3 of item 701 becomes {701, 2}. The row
    // of group 78 is there to be left out: item 703 must not turn up among the awards.
    player::LoadCsvText(config::DropTable::Instance(),
                        "ID,Group,ItemID,MinNum,MaxNum\nint32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                        "77,1,701,2,3\n77,2,702,5,5\n78,3,703,1,1\n");
    // Two jump rows with different targets let a test see which way the page went: the drops in
    // season 3, the map in season 4.
    player::LoadCsvText(config::SystemJumpTable::Instance(),
                        "ID,Name,JumpDialog\nint32,string,List<string>\na,b,c\n,,\n4,Drops,DropsTarget\n94,Map,MapTarget\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,7,3\n");
    // The row belongs to season 41 only. Its daily limit of 10 is the "/10" beside the count.
    bed_.Nested(41, &config::ActivitySeason::ActivityDropsTable,
                "ID,Drops,DropLimitPerDay\nint32,List<int32>,int32\na,b,c\n,,\n1,601,10\n");
    // The rewards are a flat list of item and amount: "11,1,12,2" reads as {11, 1} and {12, 2}.
    // The quotes keep its commas inside one cell.
    player::LoadCsvText(
        *version_.SlgUnitMonsterTable(),
        "ID,Tag,Level,ShowFinishRewards\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n99900,10004,5,\"11,1,12,2\"\n");
    // This is a copy of the registry's list, so the test dialogs added to it do not stay in the
    // registry for other tests.
    std::vector<ui::DialogType> types = DialogRegistry::Types();
    types.push_back(ui::MakeDialogType<JumpTarget>("DropsTarget"));
    types.push_back(ui::MakeDialogType<JumpTarget>("MapTarget"));
    types.push_back(ui::MakeDialogType<quest::MsgDialog>("MsgDialog"));
    bed_.Home().UseDialogs(types);
    ui::UITemplateRow& row = bed_.Home().Row("NianShouDialog");
    row.Package = {"NianShou"};
    row.Component = "NianShouDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/NianShou.json"));
    ASSERT_TRUE(bed_.LogIn());
    // The seasons pushed below start at 1000 and end after 2000, so the activity is running at
    // this time.
    bed_.SetNow(2000);
  }
  void TearDown() override {
    quest::NianShouServices::Reset();
    // The helper may still point at version_, a member of this fixture that is destroyed after
    // TearDown.
    worldmap::SlgTableHelper::Reset();
    config::ItemTable::Instance().Unload();
    config::DropTable::Instance().Unload();
    config::SystemJumpTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
    config::ParameterTable::SlgMonsterOneTeamDailyChallengeTimes = "";
    // Put back for the test that moves the tag to 10005.
    config::ClientParameterTable::NewYearNianMonsterTag = 10004;
    config::ClientParameterTable::FormatTimeDayHourMinute = "d\\天hh\\时mm\\分";
  }
  // Two different seasons meet here. profileSeason is the player's own and picks the page's phase,
  // 3 for the drops and 4 for the world map; the activity's season stays 41, and its end drives
  // the countdown. Call it before Open.
  void Season(std::int32_t profileSeason, std::uint32_t end) {
    ASSERT_TRUE(bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": )" +
                                                  std::to_string(profileSeason) + "}}"));
    ASSERT_TRUE(bed_.PushSeasons(
        {{.ID = 41, .ActivityID = 7, .Turn = 3, .StartTime = 1000, .EndTime = end, .ClosedTime = end + 100}}, true));
  }
  // The function returns a value, so the fatal ASSERT macros cannot be used in it. It can
  // therefore return null after a failed expectation, and the callers assert the result before
  // using it.
  std::shared_ptr<quest::NianShouDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<quest::NianShouDialog>("NianShouDialog", std::any(std::int32_t{41}));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    EXPECT_TRUE(dialog && dialog->_state && dialog->_enter && dialog->newYearItem);
    return dialog;
  }
  // Gives "?" both for a missing child and for one that is no text field, so a wrong name shows up
  // as a failed comparison and not as a crash.
  static std::string Child(platform::GComponent* com, const char* name) {
    auto* field = dynamic_cast<platform::GTextField*>(com->GetChild(name));
    return field ? field->Text() : "?";
  }
  int RedDot(quest::NianShouDialog& d) { return d._enter->GetController("redDot")->SelectedIndex(); }
  // The frames let the jump's dialog or the message box open before the test looks for it.
  bool Tap(quest::NianShouDialog& d) {
    d._enter->FireClick();
    bed_.Loop().StepFrames(4);
    return true;
  }

  config::SlgVersion version_;
  activity::ActivityTestBed bed_;
};

TEST_F(NianShouWiringTest, SeasonThreeShowsTheDropsAndJumpsToTheMonsterBoxes) {
  Season(3, 2000 + 86400 + 60);  // over a day: the day format
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  // The count of 4 comes with the server's answer, after the dialog is open, so it is waited for;
  // the checks below rely on it.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Child(dialog->newYearItem, "count") == "4"; }));
  EXPECT_FALSE(dialog->slgPhase);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(Child(dialog->newYearItem, "text"), "/10");
  EXPECT_EQ(Child(dialog->newYearItem, "title"), "Lantern");
  EXPECT_EQ(dialog->_awards, (std::vector<config::ItemEntity>{{701, 2}, {702, 5}}));
  EXPECT_EQ(dialog->_rewardLst->NumItems(), 2);
  EXPECT_EQ(RedDot(*dialog), 0);
  EXPECT_EQ(dialog->endTime, 2000 + 86400 + 60);
  // The countdown text is read after one more frame. 86460 seconds are left, which is one whole
  // day, and the format set in SetUp turns that into "1d".
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_time->Content()->Text(), "1d");
  // The opening, the answer and the redraws together may send just one request.
  EXPECT_EQ(bed_.Sent<pbproto::ActivityDropsRequest>("ActivityDropsRequest").size(), 1u);
  Tap(*dialog);
  EXPECT_EQ(JumpTarget::opened["DropsTarget"], 1);
  EXPECT_EQ(JumpTarget::opened["MapTarget"], 0);
}

TEST_F(NianShouWiringTest, SeasonFourCountsTheChallengesLeftAndAsksBeforeTheLastJump) {
  // 86399 seconds is 23:59:59, one second short of a day, so the countdown leaves the day format.
  Season(4, 2000 + 86399);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  worldmap::SlgTableHelper::SetVersion(&version_);
  // The page was opened without the map version, so it has to be drawn again to pick up the
  // version's rows.
  dialog->Refresh();
  EXPECT_TRUE(dialog->slgPhase);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_awards, (std::vector<config::ItemEntity>{{11, 1}, {12, 2}}));
  // Two of two left: green, with the dot; the jump goes at once.
  EXPECT_EQ(dialog->left, 2);
  EXPECT_TRUE(dialog->_playTime->Visible());
  EXPECT_EQ(dialog->_playTime->Text(), "[color=#2CB43C]2[/color]/2");
  EXPECT_EQ(RedDot(*dialog), 1);
  Tap(*dialog);
  EXPECT_EQ(JumpTarget::opened["MapTarget"], 1);

  // None left: red, no dot, a confirmation first.
  bed_.Agent().Get<worldmap::SlgData>().PlayerInfo.SlgOneTeamDailyMonsterDefeatInfo.Set(10004, 2);
  // Two defeats out of two a day leave 2 - 2 = 0. They were written straight into the model, so
  // the test asks for the redraw itself.
  dialog->Refresh();
  EXPECT_EQ(dialog->left, 0);
  EXPECT_EQ(dialog->_playTime->Text(), "[color=#d04b3d]0[/color]/2");
  EXPECT_EQ(RedDot(*dialog), 0);
  // The target is closed so that the next jump opens it anew and is counted.
  ui::UIHelper::CloseDialog("MapTarget", true);
  bed_.Loop().StepFrames(2);
  Tap(*dialog);
  auto box = ui::UIHelper::GetDialog<quest::MsgDialog>();
  ASSERT_TRUE(box);
  // Still 1: the tap has only brought up the box. The jump waits for its ok button and then makes
  // the count 2.
  EXPECT_EQ(JumpTarget::opened["MapTarget"], 1);
  box->ClickOk();
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(JumpTarget::opened["MapTarget"], 2);

  // At most 23:59:59 left: the hour format.
  EXPECT_TRUE(dialog->_time->Content()->Text().starts_with("23:59:")) << dialog->_time->Content()->Text();

  // A tag without a daily maximum hides the count and jumps without asking.
  ui::UIHelper::CloseDialog("MapTarget", true);
  bed_.Loop().StepFrames(2);
  config::ClientParameterTable::NewYearNianMonsterTag = 10005;
  dialog->Refresh();
  // -1 stands for "no maximum" and must stay apart from 0, "none left": 0 asks before the jump, -1
  // does not.
  EXPECT_EQ(dialog->left, -1);
  EXPECT_FALSE(dialog->_playTime->Visible());
  EXPECT_EQ(RedDot(*dialog), 0);
  Tap(*dialog);
  EXPECT_EQ(JumpTarget::opened["MapTarget"], 3);
}

// The world-map phase's team of monster group 900 (monsters 5 and 6); the monster table loaded
// again while the page is open: the team list's next drawing reads the new load's monsters, and a
// monster the reload took away leaves its cell as it is.
TEST_F(NianShouWiringTest, TheTeamListReadsAReloadedMonsterTableAfresh) {
  // This load replaces the rows of SetUp and adds the combat group. The path to the team is
  // monster 99900, group 900, then monsters 5 and 6.
  player::LoadCsvText(*version_.SlgUnitMonsterTable(),
                      "ID,Tag,Level,CombatGroupId,ShowFinishRewards\n"
                      "int32,int32,int32,List<int32>,List<int32>\na,b,c,d,e\n,,,,\n"
                      "99900,10004,5,900,\"11,1\"\n");
  player::LoadCsvText(*version_.SlgCombatGroupTable(), "ID,Force,Team\nint32,int64,List<int32>\na,b,c\n,,\n900,10,\"5,6\"\n");
  const std::string monsters = "ID,Icon,Quality,HeroLevel\nint32,string,int32,int32\na,b,c,d\n,,,\n";
  player::LoadCsvText(*version_.SlgMonsterTable(), monsters + "5,icon/wolf,1,3\n6,icon/bear,2,4\n");
  Season(4, 2000 + 86399);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  worldmap::SlgTableHelper::SetVersion(&version_);
  dialog->Refresh();
  ASSERT_EQ(dialog->_teamLst->NumItems(), 2);
  // Fetches the cell anew at each call, so no cell pointer is kept over a redraw of the list.
  auto level = [&](int i) {
    auto* cell = dynamic_cast<widget::SlgMonsterItem*>(dialog->_teamLst->GetChildAt(i));
    return cell && cell->_lv ? cell->_lv->Text() : std::string("?");
  };
  ASSERT_EQ(level(0), "lv.3");
  // Monster 5 goes from level 3 to 9 and monster 6 is gone. The list must look its monsters up
  // again by ID, as rows of the earlier load are no longer in the table.
  player::LoadCsvText(*version_.SlgMonsterTable(), monsters + "5,icon/wolf,1,9\n");
  // Loading a table does not redraw the open page, so the redraw is asked for here.
  dialog->_teamLst->RefreshVirtualList();
  EXPECT_EQ(level(0), "lv.9");
  EXPECT_EQ(level(1), "lv.4") << "no row any more: the cell is left as it is";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The path is relative to the working directory. A file that cannot be opened gives an empty
// string and no error, so it is the callers' checks that notice it.
std::string SampleTableText(const std::string& file) {
  std::ifstream in("testdata/tables/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample data's home tabs that open the screen their row names: each row names a screen
// with a dialog row in the sample, so the tab's tap opens something.
TEST(HomeTabsWiringTest, EverySampleTabThatOpensItsRowsScreenNamesOneWithADialogRow) {
  const auto rows = config::CsvPacked<config::SystemUnlockTable>(SampleTableText("SystemUnlock.csv"));
  ASSERT_TRUE(rows->IsLoaded());
  std::set<std::string> dialogs;
  std::istringstream templates(SampleTableText("UITemplate.csv"));
  // Keeps the text before the first comma, the dialog's name; a line without a comma goes in
  // whole. Heading lines land in the set as well.
  for (std::string line; std::getline(templates, line);) dialogs.insert(line.substr(0, line.find(',')));
  using config::SystemUnlockID;
  for (SystemUnlockID id : {SystemUnlockID::Hero, SystemUnlockID::AssistNav, SystemUnlockID::Building, SystemUnlockID::World,
                            SystemUnlockID::SlgWorld}) {
    const config::SystemUnlock* row = rows->Get(id);
    ASSERT_NE(row, nullptr) << static_cast<int>(id);
    // Checked apart from the lookup below: a template line that begins with a comma puts an empty
    // name into the set, and an empty Dialog would then be found there.
    EXPECT_FALSE(row->Dialog.empty()) << row->Name;
    EXPECT_TRUE(dialogs.count(row->Dialog)) << row->Name << " opens " << row->Dialog;
  }
}

}  // namespace
}  // namespace game
