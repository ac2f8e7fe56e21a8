// The rally screens over the local server's world-map login (Ann, 1001, in clan "clan-7"), the
// server clock of the time fields at 1000: rallies arrive as the server's list pushes.
#include "mapscreens/SlgAssembleDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "mapscreens/SlgCoachOperationDialog.h"
#include "mapscreens/UnitShareTip.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/chat.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgmobilize.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace rally_test {

// Drives the rally screens from both ends: a test pushes server messages as JSON, steps the loop
// so cells rebuild, then reads controller pages and texts or taps buttons and inspects the
// requests sent. The time fields run on a replaced clock, so countdowns and arrivals are exact.
// The clock and the season parameter are process-wide, so SetUp sets them and TearDown puts them
// back. Most list tests wait for the screen's own request before pushing the answer; the time
// dialog tests follow one rally from its target through the order sheet to the launch.
class RallyTest : public MapScreenTest {
 protected:
  void SetUp() override {
    // The fixed second that the times in Rally() are measured against: a start of 900 lies 100
    // seconds back, and a finish of 999 has just passed.
    widget::TimeFieldClock::Set([] { return std::int64_t{1000}; });
    // A clan season unless a test says otherwise.
    config::ParameterTable::SlgUnionSeason = 1000;
    // The first list gives each dialog its name, package and component, the second ties the same
    // name to its C++ class. A dialog added here needs an entry in both, spelled alike.
    Install({{"SlgAssembleTimeDialog", "SlgAssemble", "SlgAssembleTimeDialog"},
             {"SlgAssembleDialog", "SlgAssemble", "SlgAssembleDialog"},
             {"SlgAssembleTeamDetailDialog", "SlgAssemble", "SlgAssembleTeamDetailDialog"},
             {"SlgCoachOperationDialog", "SlgCoachOperation", "SlgCoachOperationDialog", true}},
            {ui::MakeDialogType<SlgAssembleTimeDialog>("SlgAssembleTimeDialog"),
             ui::MakeDialogType<SlgAssembleDialog>("SlgAssembleDialog"),
             ui::MakeDialogType<SlgAssembleTeamDetailDialog>("SlgAssembleTeamDetailDialog"),
             ui::MakeDialogType<SlgCoachOperationDialog>("SlgCoachOperationDialog")});
    // Coach 1 gets an empty pointer as its data before a test runs. The launch test later picks
    // row 0 of the coach list and expects CoachIndex 1.
    bed_.Slg().CoachStore.GetElement(1)->SetData(std::shared_ptr<pbproto::SlgCoachInfoNotify>());
  }
  void TearDown() override {
    // The base tears down first, so the replaced clock is still in place while that runs. A clock
    // installed by a test must therefore outlive the test body.
    MapScreenTest::TearDown();
    widget::TimeFieldClock::Set(nullptr);
    config::ParameterTable::SlgUnionSeason = unionSeason_;
  }
  // Opens a dialog by name and steps the loop until the opening task completes, then one frame
  // more. ASSERT macros need a void function, so a failure here is recorded by EXPECT and returned
  // as nullptr, which callers check before going on.
  template <class T>
  std::shared_ptr<T> OpenScreen(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // One rally: its leader, whether it is of the player's side, members, state and times.
  static std::string Rally(const char* id, const char* leader, bool ownSide, std::vector<const char*> members, int count,
                           int limit, const char* state = "Waiting", int finish = 1200) {
    // Joins the ids as quoted JSON strings: {"1002", "1001"} becomes "1002", "1001", and no
    // members leaves an empty array. Ids are inserted unescaped, so they must not contain quotes.
    std::string list;
    for (const char* m : members) list += std::string(list.empty() ? "" : ", ") + "\"" + m + "\"";
    // The leader is written as the attacker whichever side the rally is on; ownSide changes the
    // IsAttacker flag alone. The start is fixed at 900, so the default finish of 1200 gives a span
    // of 300 seconds.
    return std::string(R"({"Id": ")") + id + R"(", "IsAttacker": )" + (ownSide ? "true" : "false") + R"(, "Attacker": {"Id": ")" +
           leader + R"(", "Name": "L", "Decoration": "h", "ClanName": "Seven",
              "ClanDecoration": "f", "RegionId": 3, "TileIndex": 65538},
              "Defender": {"Type": "Castle", "Castle": {"Id": 11, "TileIndex": 655380, "ClanName": "", "ClanDecoration": "", "RegionId": 3}},
              "StartTime": 900, "FinishTime": )" +
           std::to_string(finish) + R"(, "MemberCount": )" + std::to_string(count) + R"(, "MemberLimit": )" +
           std::to_string(limit) + R"(, "DepartWhenFull": false, "State": ")" + state + R"(", "MemberList": [)" + list + "]}";
  }
  // Sends the rallies as one server push for the normal or the ignored list, then steps two frames
  // so that rows can be read straight afterwards.
  void PushList(bool ignore, const std::vector<std::string>& rallies) {
    std::string list;
    for (const std::string& r : rallies) list += (list.empty() ? "" : ",") + r;
    bed_.Push("SlgMobilizeListNotify",
              std::string(R"({"Ignore": )") + (ignore ? "true" : "false") + R"(, "List": [)" + list + "]}");
    bed_.Loop().StepFrames(2);
  }
  // Initialised when the fixture object is built, which GoogleTest does before SetUp, so it holds
  // the value from before SetUp writes 1000. A fresh fixture is built for each test.
  std::int32_t unionSeason_ = config::ParameterTable::SlgUnionSeason;
};

TEST_F(RallyTest, StartingARallyTakesTheChosenTimeAndTheToggleIntoTheOrder) {
  auto camp = std::make_shared<pbproto::SlgCampDetailNotify>();
  camp->TileIndex = camp->CenterTitleIndex = worldmap::TilePosHelper::TileToIndex(2, 2);
  worldmap::SlgViewHelper::OpenAssembleDialog(view_.World(), camp);
  std::shared_ptr<SlgAssembleTimeDialog> d;
  // Waits for _world as well as for the dialog, since _world starts out null and a dialog that
  // merely exists may not have its target yet. The condition also stores the dialog in d.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (d = ui::UIHelper::GetDialog<SlgAssembleTimeDialog>()) && d->_world; }));
  ASSERT_EQ(d->_list->NumItems(), 4);
  EXPECT_EQ(Child<platform::GTextField>(d->_list, 0, "text")->Text(), "5 min");
  // The first choice and the toggle untouched: 300 s, no departure when full.
  EXPECT_EQ(d->BuildInfo().WaitSeconds, 300);
  EXPECT_FALSE(d->BuildInfo().FullAutoGo);
  EXPECT_EQ(d->BuildInfo().TargetType, pbproto::SlgMobilizeDefenderType::Camp);
  // Moves from the first choice, 5 minutes, to the second, which reaches the launch request below
  // as 600 seconds.
  d->_list->SetSelectedIndex(1);
  // A tap on the toggle turns it on.
  Tap(d->_btnChoose);
  EXPECT_TRUE(d->_btnChoose->Selected());
  Tap(d->_btnGo);
  // The order sheet asks the cost of attacking a camp at its tile.
  ASSERT_TRUE(bed_.WaitFor("SlgCoachBehaviorCostRequest", 1));
  const auto asked = bed_.Sent<pbproto::SlgCoachBehaviorCostRequest>("SlgCoachBehaviorCostRequest");
  EXPECT_EQ(asked[0].CombatTileIndex(), camp->DestinationTileIndex());
  auto sheet = ui::UIHelper::GetDialog<SlgCoachOperationDialog>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("SlgAssembleTimeDialog"));  // the time dialog stays
  // Plays the server's answer to the cost request above; a coach is picked and the order confirmed
  // after it has arrived.
  bed_.Push("SlgCoachBehaviorCostNotify", R"({"Behavior": 12, "Stamina": 1, "Item": []})");
  bed_.Loop().StepFrames(2);
  TapItem(sheet->_coachList, 0);
  // A rally on a camp breaks the own camp's protection: it asks first.
  bed_.Slg().BornInvincible = true;
  // The tap on confirm raises the question instead of launching. The launch request is expected
  // once the box's OK callback has run.
  EXPECT_EQ(NextQuestion([&] { Tap(sheet->_btnConfirm); }), "SlgBrokenInvincibleContent");
  camp::CampTestMsgBox::onOk();
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeLaunchRequest", 1));
  const auto launch = bed_.Sent<pbproto::SlgMobilizeLaunchRequest>("SlgMobilizeLaunchRequest");
  // The request carries the coach's own index, not the list row: row 0 was tapped and 1 is sent.
  EXPECT_EQ(launch[0].CoachIndex, 1);
  EXPECT_EQ(launch[0].TileIndex, camp->DestinationTileIndex());
  EXPECT_EQ(launch[0].WaitSecond, 600);
  EXPECT_TRUE(launch[0].DepartWhenFull);
}

TEST_F(RallyTest, ARallyOnAMonsterNeverAsksAboutTheCampsProtection) {
  auto monster = std::make_shared<pbproto::SlgMonsterDetailNotify>();
  monster->TileIndex = worldmap::TilePosHelper::TileToIndex(2, 2);
  worldmap::SlgViewHelper::OpenAssembleDialog(view_.World(), monster);
  std::shared_ptr<SlgAssembleTimeDialog> d;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (d = ui::UIHelper::GetDialog<SlgAssembleTimeDialog>()) && d->_world; }));
  Tap(d->_btnGo);
  std::shared_ptr<SlgCoachOperationDialog> sheet;
  // Waits until the sheet has its coach model too, because the coach list is tapped next.
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return (sheet = ui::UIHelper::GetDialog<SlgCoachOperationDialog>()) && sheet->CoachModel(); }));
  bed_.Push("SlgCoachBehaviorCostNotify", R"({"Behavior": 2, "Stamina": 1, "Item": []})");
  bed_.Loop().StepFrames(2);
  TapItem(sheet->_coachList, 0);
  bed_.Slg().BornInvincible = true;
  Tap(sheet->_btnConfirm);
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeLaunchRequest", 1));
  // Checked after the launch request has been seen, so the whole confirm step has run and a
  // question would already be recorded.
  EXPECT_TRUE(camp::CampTestMsgBox::contents.empty());
  // No time was picked in this test, so the preselected 5 minutes go out as 300 seconds.
  EXPECT_EQ(bed_.Sent<pbproto::SlgMobilizeLaunchRequest>("SlgMobilizeLaunchRequest")[0].WaitSecond, 300);
}

TEST_F(RallyTest, TheRallyCellsOfferWhatTheViewerMayDoAndADepartedRallyGoes) {
  auto d = OpenScreen<SlgAssembleDialog>("SlgAssembleDialog");
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeListRequest", 1));
  // Six rallies, one for each case, seen by player 1001 at second 1000. "gone" and "late" both
  // finish at 999 and differ in state, which decides that the first is dropped. "gone" stands
  // behind the four rows checked below, so its removal does not shift their indexes.
  PushList(false, {Rally("bob", "1002", true, {"1002"}, 1, 3), Rally("own", "1001", true, {"1001"}, 3, 3),
                   Rally("in", "1002", true, {"1002", "1001"}, 2, 3), Rally("foe", "2001", false, {"2001"}, 1, 3),
                   Rally("gone", "1002", true, {"1002"}, 3, 3, "Departed", 999),
                   Rally("late", "1002", true, {"1002"}, 1, 3, "Waiting", 999)});
  // The departed rally past its finish is taken out by its cell; the waiting one stays.
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(d->ShownCount(), 5);
  auto* list = d->_listTeams;
  EXPECT_EQ(Page(list, 0, "c3"), 1);  // another's rally of the own side: join
  EXPECT_EQ(Page(list, 1, "c3"), 0);  // the own rally
  EXPECT_EQ(Page(list, 2, "c3"), 3);  // a member
  EXPECT_EQ(Page(list, 3, "c3"), 5);  // against the own side
  EXPECT_EQ(Page(list, 3, "c4"), 1);
  // The count equals the limit, 3 of 3, which is also what lets this row depart without a question
  // further down.
  EXPECT_EQ(Page(list, 1, "c2"), 1);  // full
  EXPECT_EQ(Child<platform::GTextField>(list, 0, "txtMember")->Text(), "1/3");
  EXPECT_EQ(Child<platform::GTextField>(list, 0, "txtIgnore")->Text(), "CancelIgnore");
  // At second 1000 a rally from 900 to 1200 has used 100 of its 300 seconds, hence a third of the
  // bar.
  EXPECT_DOUBLE_EQ(Child<platform::GProgressBar>(list, 0, "pbCd")->Value(), 100.0 / 3.0);
  EXPECT_TRUE(d->_block->Visible());
  // A full rally departs at once; one short asks first.
  Tap(Child(list, 1, "btnGo"));
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeDepartRequest", 1));
  EXPECT_TRUE(camp::CampTestMsgBox::contents.empty());
  // Row 0 has 1 of 3 members. The question is left unanswered, so after settling the count of
  // depart requests is still the one from the full rally.
  EXPECT_EQ(NextQuestion([&] { Tap(Child(list, 0, "btnGo")); }), "SlgAssembleGo");
  bed_.Loop().Settle();
  EXPECT_EQ(Received("SlgMobilizeDepartRequest"), 1u);
  // Closing clears the rally data.
  Tap(d->_backBtn);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Agent().Get<worldmap::SlgAssembleData>().TeamList().empty());
}

TEST_F(RallyTest, TheLeadersSideShowsItsClanFlagFromTheClansDecoration) {
  auto d = OpenScreen<SlgAssembleDialog>("SlgAssembleDialog");
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeListRequest", 1));
  std::string flagged = Rally("bob", "1002", true, {"1002"}, 1, 3);
  const std::string plain = R"("ClanDecoration": "f")";
  // The searched text must match the spelling in Rally() exactly, spaces included; otherwise find
  // returns npos and replace throws. The defender's decoration is empty, so the attacker's is the
  // one found.
  flagged.replace(flagged.find(plain), plain.size(), R"("ClanDecoration": "ui://Clan/flag_7")");
  PushList(false, {flagged, Rally("foe", "2001", false, {"2001"}, 1, 3)});
  ASSERT_EQ(d->ShownCount(), 2);
  // Walks from the row's left side to the flag and its icon loader. The "(no flag)" result keeps a
  // missing component apart from a flag whose picture is empty, since the second row expects an
  // empty url.
  const auto flagUrl = [&](int row) {
    auto* side = Child<platform::GComponent>(d->_listTeams, row, "playerL");
    auto* flag = side ? dynamic_cast<platform::GComponent*>(side->GetChild("tribeFlag")) : nullptr;
    auto* icon = flag ? dynamic_cast<platform::GLoader*>(flag->GetChild("icon")) : nullptr;
    return icon ? icon->Url() : std::string("(no flag)");
  };
  EXPECT_EQ(flagUrl(0), "ui://Clan/flag_7");
  EXPECT_EQ(flagUrl(1), "");  // a decoration that names no picture shows none
}

TEST_F(RallyTest, WithoutAClanTheListIsEmptyAndNothingIsAsked) {
  // The rally arrives while the player still has a clan and the clan is removed afterwards, so the
  // empty list below cannot come from having had no data.
  PushList(false, {Rally("bob", "1002", true, {"1002"}, 1, 3)});
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "ClanUid": ""}})");
  auto d = OpenScreen<SlgAssembleDialog>("SlgAssembleDialog");
  ASSERT_NE(d, nullptr);
  bed_.Loop().Settle();
  // Counted after the loop has settled, so a request sent late by the opening would still be
  // noticed.
  EXPECT_EQ(Received("SlgMobilizeListRequest"), 0u);
  EXPECT_EQ(d->ShownCount(), 0);
  EXPECT_EQ(d->_c1->SelectedIndex(), 1);
}

TEST_F(RallyTest, TheIgnoredTabPairsItsLabelAndAsksForTheIgnoredList) {
  auto d = OpenScreen<SlgAssembleDialog>("SlgAssembleDialog");
  ASSERT_NE(d, nullptr);
  d->ShowTab(1);
  // Opening the dialog already asked once for the normal list; switching the tab makes the second
  // request, which is why index 1 is examined.
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeListRequest", 2));
  EXPECT_TRUE(bed_.Sent<pbproto::SlgMobilizeListRequest>("SlgMobilizeListRequest")[1].ignore);
  PushList(true, {Rally("bob", "1002", true, {"1002"}, 1, 3), Rally("foe", "2001", false, {"2001"}, 1, 3)});
  ASSERT_EQ(d->ShownCount(), 2);
  // The same two kinds of rally show pages 1 and 5 on the normal tab; on the ignored tab each is
  // one page higher, 2 and 6.
  EXPECT_EQ(Page(d->_listTeams, 0, "c3"), 2);
  EXPECT_EQ(Page(d->_listTeams, 1, "c3"), 6);
  EXPECT_EQ(Child<platform::GTextField>(d->_listTeams, 0, "txtIgnore")->Text(), "Ignore");
  EXPECT_FALSE(d->_block->Visible());
  Tap(Child(d->_listTeams, 0, "btnIgnore"));
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeIgnoreRequest", 1));
  const auto ignore = bed_.Sent<pbproto::SlgMobilizeIgnoreRequest>("SlgMobilizeIgnoreRequest");
  EXPECT_EQ(ignore[0].Id, "bob");
  // On the ignored tab the button takes the rally back out of the ignored ones, so the request
  // carries Cancel.
  EXPECT_TRUE(ignore[0].Cancel);
  // The block toggle asks to block rally messages; a side's position link closes the list.
  d->_selectBtn->SetSelected(true);
  Tap(d->_selectBtn);
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeBlockRequest", 1));
  EXPECT_FALSE(bed_.Sent<pbproto::SlgMobilizeBlockRequest>("SlgMobilizeBlockRequest")[0].Cancel);
  auto* side = dynamic_cast<platform::GComponent*>(Child(d->_listTeams, 0, "playerR"));
  ASSERT_NE(side, nullptr);
  auto* link = dynamic_cast<platform::GRichTextField*>(side->GetChild("txtPos"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Links(), std::vector<std::string>{"assemble"});
  EXPECT_TRUE(link->ClickLink("assemble"));
  // Closing is waited for rather than checked at once, as the dialog may need some frames to
  // disappear.
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::IsDialogVisible("SlgAssembleDialog"); }));
}

TEST_F(RallyTest, InTheDetailTheLeadersOwnCellHasNoButtonAndOthersCanBeKickedOut) {
  pbproto::SlgMobilizeInfo rally;
  rally.Id = "own";
  pbproto::SlgMobilizePlayerInfo leader;
  leader.Id = "1001";
  rally.Attacker = leader;
  rally.MemberList = {"1001", "1002"};
  worldmap::SlgViewHelper::OpenAssembleTeamDetail(&rally, false);
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeMemberDetailsRequest", 1));
  auto d = ui::UIHelper::GetDialog<SlgAssembleTeamDetailDialog>();
  ASSERT_NE(d, nullptr);
  for (const char* who : {"1001", "1002"}) {
    // Rows come from these pushes, one per member, and MobilizationId names the rally that was
    // opened. An ArriveTime of 1 lies long before second 1000, so both members count as arrived.
    bed_.Push("SlgMobilizeMemberDetailNotify",
              std::string(R"({"MobilizationId": "own", "PlayerId": ")") + who +
                  R"(", "Name": "N", "Decoration": "h", "ArriveTime": 1, "Order": 0, "Heroes": []})");
  }
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(d->_listCoach->NumItems(), 2);
  // The viewer, 1001, leads this rally: the own cell is on page 0 and the other member's on page
  // 1, where the button kicks out.
  EXPECT_EQ(Page(d->_listCoach, 0, "c1"), 0);
  EXPECT_EQ(Page(d->_listCoach, 1, "c1"), 1);
  EXPECT_EQ(Page(d->_listCoach, 1, "c2"), 1);  // arrived
  EXPECT_EQ(NextQuestion([&] { Tap(Child(d->_listCoach, 1, "btn")); }), "SlgKickOutTip");
  camp::CampTestMsgBox::onOk();
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeKickOutRequest", 1));
  const auto kick = bed_.Sent<pbproto::SlgMobilizeKickOutRequest>("SlgMobilizeKickOutRequest");
  EXPECT_EQ(kick[0].Id, "own");
  EXPECT_EQ(kick[0].PlayerId, "1002");
}

// A member on the way counts down and shows as arrived once its time has passed; the player's own
// cell in another's rally offers quit. A name that looks like a variable of the pattern stays the
// player's text.
TEST_F(RallyTest, AMemberOnTheWayArrivesAndTheOwnCellInAnothersRallyQuits) {
  // The clock reads this variable by reference, so changing it moves the time for the open dialog
  // without installing a new clock.
  std::int64_t now = 1000;
  widget::TimeFieldClock::Set([&now] { return now; });
  pbproto::SlgMobilizeInfo rally;
  rally.Id = "bob";
  pbproto::SlgMobilizePlayerInfo leader;
  leader.Id = "1002";
  rally.Attacker = leader;
  rally.MemberList = {"1002", "1001"};
  worldmap::SlgViewHelper::OpenAssembleTeamDetail(&rally, false);
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeMemberDetailsRequest", 1));
  auto d = ui::UIHelper::GetDialog<SlgAssembleTeamDetailDialog>();
  ASSERT_NE(d, nullptr);
  bed_.Push("SlgMobilizeMemberDetailNotify", R"({"MobilizationId": "bob", "PlayerId": "1002", "Name": "{soldier}",
      "Decoration": "h", "ArriveTime": 1, "Order": 0, "Heroes": []})");
  // Arrival at 1100 is still 100 seconds away. The single hero brings 7 soldiers of level 1, shown
  // as a fight value of 7, while the leader's empty hero list gives 0.
  bed_.Push("SlgMobilizeMemberDetailNotify", R"({"MobilizationId": "bob", "PlayerId": "1001", "Name": "Ann",
      "Decoration": "h", "ArriveTime": 1100, "Order": 1, "Heroes": [{"HeroID": 11, "Soldiers": [{"Level": 1, "Num": 7}]}]})");
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(d->_listCoach->NumItems(), 2);
  EXPECT_EQ(Page(d->_listCoach, 0, "c1"), 0);  // the leader's cell, seen by a member
  EXPECT_EQ(Page(d->_listCoach, 1, "c1"), 2);  // the own cell: quit
  EXPECT_EQ(Page(d->_listCoach, 1, "c2"), 0);
  EXPECT_EQ(Child<platform::GTextField>(d->_listCoach, 1, "txtInfo")->Text(),
            "Ann (" + player::UITextHelper::GetFight(std::int64_t{7}) + ")");
  EXPECT_EQ(Child<platform::GTextField>(d->_listCoach, 0, "txtInfo")->Text(),
            "{soldier} (" + player::UITextHelper::GetFight(std::int64_t{0}) + ")");
  // One second past the arrival time. No new push follows, so the cell has to switch to arrived
  // from the clock alone.
  now = 1101;
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Page(d->_listCoach, 1, "c2"), 1);
  EXPECT_EQ(NextQuestion([&] { Tap(Child(d->_listCoach, 1, "btn")); }), "SlgQuitTip");
  camp::CampTestMsgBox::onOk();
  ASSERT_TRUE(bed_.WaitFor("SlgMobilizeQuitRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::SlgMobilizeQuitRequest>("SlgMobilizeQuitRequest")[0].Id, "bob");
  // Replaces the clock that refers to the local variable, which is gone by the time TearDown runs
  // the base teardown with the clock still installed.
  widget::TimeFieldClock::Set([] { return std::int64_t{1000}; });
}

TEST_F(RallyTest, SharingGoesToTheLobbyOrTheClanAndNeedsAClanForTheClan) {
  // Must come before the object is created from its url, so that the package builds a UnitShareTip
  // and the cast below succeeds.
  UnitShareTip::Register();
  auto made = platform::UIPackage::CreateObjectFromURL(UnitShareTip::Url);
  auto* tip = dynamic_cast<UnitShareTip*>(made.get());
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->_btnClan->Title(), "ShareClan");
  EXPECT_EQ(tip->_btnWorld->Title(), "ShareWorld");
  tip->Assign({worldmap::TilePosHelper::TileToIndex(4, 5), "look"});
  EXPECT_EQ(NextTip([&] { Tap(tip->_btnWorld); }), "SlgShareSuccess");
  // A share closes the tip; the player opens it again for the next one.
  EXPECT_FALSE(tip->Visible());
  tip->SetVisible(true);
  Tap(tip->_btnClan);
  // Both shares are waited for together; requests are kept in sending order, so index 0 is the
  // world button's and index 1 the clan button's.
  ASSERT_TRUE(bed_.WaitFor("SlgShareRequest", 2));
  const auto shared = bed_.Sent<pbproto::SlgShareRequest>("SlgShareRequest");
  EXPECT_EQ(shared[0].channel, pbproto::ChatChannelType::ChatChannelLobby);
  EXPECT_EQ(shared[0].data, "look");
  // The shared tile travels as decimal text in the extra message, apart from the visible words in
  // data.
  EXPECT_EQ(shared[0].extraMessage(), std::to_string(worldmap::TilePosHelper::TileToIndex(4, 5)));
  EXPECT_EQ(shared[1].channel, pbproto::ChatChannelType::ChatChannelClan);
  // Without a clan the clan share is refused.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "ClanUid": ""}})");
  tip->SetVisible(true);
  EXPECT_EQ(NextTip([&] { Tap(tip->_btnClan); }), "SlgCannotShareWithoutClan");
  bed_.Loop().Settle();
  // Still the two earlier shares, so the refusal sent nothing.
  EXPECT_EQ(Received("SlgShareRequest"), 2u);
  // In an alliance season the season world and the alliance, clan or not.
  config::ParameterTable::SlgUnionSeason = 0;
  // A new tip is created after the season changes, and its titles are compared with the alliance
  // wording. The player is still without a clan here, which is what makes the clan button's
  // success below meaningful.
  auto remade = platform::UIPackage::CreateObjectFromURL(UnitShareTip::Url);
  auto* allianceTip = dynamic_cast<UnitShareTip*>(remade.get());
  ASSERT_NE(allianceTip, nullptr);
  EXPECT_EQ(allianceTip->_btnClan->Title(), "ShareUnion");
  EXPECT_EQ(allianceTip->_btnWorld->Title(), "ShareSlgWorld");
  Tap(allianceTip->_btnWorld);
  allianceTip->SetVisible(true);
  Tap(allianceTip->_btnClan);
  // The count includes the two shares from the clan season, so the alliance ones are at index 2
  // and 3.
  ASSERT_TRUE(bed_.WaitFor("SlgShareRequest", 4));
  const auto alliance = bed_.Sent<pbproto::SlgShareRequest>("SlgShareRequest");
  EXPECT_EQ(alliance[2].channel, pbproto::ChatChannelType::ChatChannelSlgWorld);
  EXPECT_EQ(alliance[3].channel, pbproto::ChatChannelType::ChatChannelSlgUnion);
}

}  // namespace rally_test
}  // namespace mapscreens
