/*
 * Drives the idle rewards screen and the main screen's chest against a scripted server, and checks
 * what is shown and what is sent. The fixture loads small config tables, registers the row classes
 * and a recording item cell, and logs in. A test then pushes server notices, opens the dialog
 * through the UI helper, taps its controls and reads texts, controller pages and sent requests.
 * Start times are given as the server's time minus some seconds, so elapsed times are known.
 * Parameters, tables and hooks are shared by the whole process, so each test must leave them as it
 * found them.
 */
#include "home/idle/TrainingDialog.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/BuildingBoxTable.h"
#include "config/BuildingTable.h"
#include "config/SectionTable.h"
#include "config/rules/Home.h"
#include "data/params/CampBuildings.h"
#include "data/params/HomeIdle.h"
#include "data/params/SubMessageKey_1.h"
#include "home/idle/TrainingData.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/RecordingSubMsg.h"
#include "item/ItemCells.h"
#include "modes/chapter/ChapterData.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/building.pb.h"
#include "net/messages/training.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/SubMsgSDKHelper.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/TimeFields.h"

namespace home {
namespace training_screen_test {

// Gives -1 for a missing controller, which is no page index, so a binding that failed shows up as
// a failed expectation and not as a crash.
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

using ui::testkit::Tap;

std::string Text(platform::GObject* field) {
  auto* text = dynamic_cast<platform::GTextField*>(field);
  return text ? text->Text() : "<none>";
}

std::string ChildText(platform::GObject* cell, const char* name) {
  auto* com = dynamic_cast<platform::GComponent*>(cell);
  return com ? Text(com->GetChild(name)) : "<none>";
}

// An item cell that writes down what it shows.
class RecordingCell : public item::IItemCell {
 public:
  item::ItemCellKind Kind() const override { return item::ItemCellKind::Item; }
  // Later calls overwrite earlier ones, so after several draws the cell holds what the last draw
  // put in.
  void SetInfo(const item::ItemWrapInfo& info) override { id = info.ID(), num = info.Num(); }
  void SetHasNum(bool) override {}
  void SetClickDefault(bool enabled) override { clickDefault = enabled; }
  std::int32_t id = 0;
  std::int64_t num = 0;
  bool clickDefault = false;
};

// Opened in place of the system tip under the name "SystemTipDialog", so that a tip's text can be
// read without a tip layout.
class TipRecorder : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::string BindClassName() const override { return "TipRecorder"; }
  // Static because the UI helper makes the dialog and the tests hold no pointer to it; SetUp
  // empties it, or a tip from an earlier test would satisfy a wait at once.
  static inline std::vector<std::string> texts;
};

// The idle screens on the training script (the login push starts an accumulation now with 100
// of item 2 and 3 of item 5; a claim answers with an empty list from now on). Section 101 gives
// 12 gold and 5 experience a minute, section 102 30 and 8; the idle cap is an hour, a claim
// waits 60 s.
class TrainingDialogTest : public ::testing::Test {
 protected:
  // The login comes last: its push is worked out against the caps and the section table as they
  // stand when it arrives, so both must be in place by then.
  void SetUp() override {
    TipRecorder::texts.clear();
    config::ParameterTable::TrainingMaxDrawTime = 3600;
    config::ParameterTable::TrainingMinDrawTime = 60;
    config::ParameterTable::BuildingBoxDrawMaxTime = 7200;
    config::ParameterTable::BuildTrainingMinDrawTime = 60;
    data::ClientParameterFields::SubMessageTmpIds_1 = {"tmpl-a"};
    // The first four lines are the column names, their types and two filler lines; the sections
    // start at the fifth.
    player::LoadCsvText(config::SectionTable::Instance(),
                        "ID,Chapter,TrainingGold,TrainingExp\nint32,int32,int32,int32\na,b,c,d\n,,,\n101,1,12,5\n102,1,30,8\n");
    // The value takes the place of {0}, so a rate of 30 reads "30/min". No text is loaded here for
    // the tips, and the tip tests compare with the bare keys.
    player::PlayerTestBed::LoadTexts(
        "TextPerMinute,{0}/min\nCardAdditionTip,{0} bonus\n"
        "BuildingGetTimeTip,{0} per box\n");
    bed_.UseDialogs({ui::MakeDialogType<TrainingDialog>("TrainingDialog"), ui::MakeDialogType<TipRecorder>("SystemTipDialog")});
    ui::UITemplateRow& row = bed_.Row("TrainingDialog");
    row.Package = {"Training"};
    row.Component = "TrainingDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Training.json"));
    // Must run before a dialog is built: the package's rows become these classes through their
    // URLs, and the tests cast the list's children to them.
    TrainingMoneyGrowItem::Register();
    TrainingAdditionItem::Register();
    // Gives one recorder for each component and the same one on later calls, so a test can find
    // through cells_ what a list drew. The lambda holds the fixture, so TearDown has to reset the
    // hook.
    item::ItemCells::Get().cellOf = [this](platform::GComponent* c) -> item::IItemCell* {
      auto& cell = cells_[c];
      if (!cell) cell = std::make_unique<RecordingCell>();
      return cell.get();
    };
    sdk::SubMsgSDKHelper::SetSDKIns(subMsg_);
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  void TearDown() override {
    config::ParameterTable::TrainingMaxDrawTime = saved_[0];
    config::ParameterTable::TrainingMinDrawTime = saved_[1];
    config::ParameterTable::BuildingBoxDrawMaxTime = saved_[2];
    config::ParameterTable::BuildTrainingMinDrawTime = saved_[3];
    data::ClientParameterFields::SubMessageTmpIds_1 = {};
    data::ClientParameterFields::BattleShowBuildingId = {};
    item::ItemCells::Reset();
    sdk::SubMsgSDKHelper::Reset();
    config::SectionTable::Instance().Unload();
    config::BuildingTable::Instance().Unload();
    config::BuildingBoxTable::Instance().Unload();
  }

  // Returns null when the task did not end in time, so callers assert the pointer first. When it
  // does return a dialog the opening step is over, and a tab chosen with Assign then stays.
  std::shared_ptr<TrainingDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<TrainingDialog>("TrainingDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Pushes a complete accumulation: the start in Unix seconds, with 0 for none, and the drops as
  // ready JSON objects. A failed ASSERT here leaves only this helper, and the calling test runs
  // on.
  void Training(std::int64_t start, const std::string& drops) {
    ASSERT_TRUE(
        bed_.Push("TrainingNotify", "{\"startTime\": " + std::to_string(start) + ", \"dropList\": [" + drops +
                                        "], \"curAdQuickTimes\": 0, \"curFreeQuickTimes\": 0, \"curPaidQuickTimes\": 0}"));
  }
  // The agent's server time, the clock that the start times are measured against; the machine's
  // own time could differ from it.
  std::int64_t Now() { return net::ServerTimeHelper::GetUnixTime(&bed_.Agent()); }
  // Counts the claims sent since the fixture was made, not since the last call, so a later check
  // in one test compares with the running total.
  int Claims() { return static_cast<int>(bed_.Sent<pbproto::TrainingRequest>("TrainingRequest").size()); }

  // Filled when the fixture is constructed, before SetUp overwrites the parameters. TearDown
  // restores by index, so both must keep the same order.
  const std::int32_t saved_[4] = {config::ParameterTable::TrainingMaxDrawTime, config::ParameterTable::TrainingMinDrawTime,
                                  config::ParameterTable::BuildingBoxDrawMaxTime,
                                  config::ParameterTable::BuildTrainingMinDrawTime};
  std::shared_ptr<RecordingSubMsg> subMsg_ = std::make_shared<RecordingSubMsg>();
  // Keyed by the component's address. Looking up a component that was never drawn with operator[]
  // adds a null entry, so a test checks the pointer before reading it.
  std::map<platform::GComponent*, std::unique_ptr<RecordingCell>> cells_;
  HomeStateTestBed bed_{{"testdata/server/training.json"}};
};

// Pins both sides of each step: 1799 stays at stage 0 and 1800 gives 1, and 90000, far past the
// last entry, stays at 2. An empty list and a time below the first entry also give 0, so a result
// of 0 does not prove that an entry was reached.
TEST(TrainingStageTest, AnEntryEqualToTheElapsedTimeCountsAsReached) {
  const std::vector<std::int32_t> stages{0, 1800, 3600};
  const std::pair<std::int64_t, int> cases[] = {{0, 0}, {1799, 0}, {1800, 1}, {3599, 1}, {3600, 2}, {90000, 2}};
  for (auto [elapsed, stage] : cases) EXPECT_EQ(TrainingStage(stages, elapsed), stage) << elapsed;
  EXPECT_EQ(TrainingStage({}, 500), 0);
  EXPECT_EQ(TrainingStage({100, 200}, 50), 0);
}

// The clock and the stage read the same start time differently: with 5000 s elapsed the text stops
// at the 3600 s cap instead of showing 01:23:20, while the stage is taken from all 5000 s.
TEST_F(TrainingDialogTest, TheChestStopsItsClockAtTheCapWhileTheStageUsesTheWholeTime) {
  platform::GButton chest;
  // The chest is built by hand, so the controller and the text field need the names the button
  // binds by. The stage is used as the page index. The stage times come from TrainingStateTime,
  // which SetUp does not set.
  platform::Controller* state = &chest.AddController("state", {"0", "1", "2"});
  auto time = std::make_shared<platform::GTextField>();
  time->SetName("time");
  chest.AddChild(time);
  auto button = ui::UIObjectWrap<platform::GButton>::Create<TrainingButton>(&chest);
  // Makes the time field count on the same server clock that the pushed start times use; with
  // another clock the elapsed time would be off by their difference.
  widget::TimeFieldClock::Set([this] { return Now(); });

  Training(Now() - 1800, "");
  button->Refresh(true);
  EXPECT_EQ(Page(state), 1);
  // The last digit is left out, as a few seconds may pass between the push and the reading;
  // 00:30:00 to 00:30:09 are accepted.
  EXPECT_EQ(time->Text().substr(0, 7), "00:30:0");
  // Without a change and without force nothing is redrawn.
  Training(Now() - 5000, "");
  // A push marks the node as changed for its own frame only. Stepping on lets that mark lapse, so
  // the refresh without force finds nothing to do and page 1 stays, although 5000 s would give
  // page 2.
  bed_.Loop().StepFrames(2);
  button->Refresh(false);
  EXPECT_EQ(Page(state), 1);
  button->Refresh(true);
  EXPECT_EQ(Page(state), 2);
  EXPECT_EQ(time->Text(), "01:00:00");  // 5000 s elapsed, shown up to the hour's cap
  // No accumulation: no text, the stage stays.
  Training(0, "");
  button->Refresh(true);
  EXPECT_EQ(time->Text(), "");
  // The clock's lambda holds this fixture, so it must not outlive the test.
  widget::TimeFieldClock::Set(nullptr);
}

// A cap is the table's value plus the whole part of the bonus: 600.75 adds 600. A bonus that does
// not fit int64 by itself is dropped and the table's cap stays, while one that fits but makes the
// sum too large gives the int64 maximum.
TEST_F(TrainingDialogTest, TheCapsRefuseABonusNoInt64HoldsAndHoldTheirSum) {
  const std::int64_t idle = config::ParameterTable::TrainingMaxDrawTime;
  const std::int64_t box = config::ParameterTable::BuildingBoxDrawMaxTime;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // The largest double below 2 to the 63rd lies 1023 under the int64 maximum. Only a cap above
  // 1023 carries the sum past it; with a smaller cap the last case would no longer reach the
  // limit.
  ASSERT_GT(idle, 1023);
  ASSERT_GT(box, 1023);
  struct Case {
    const char* what;
    const char* value;
    std::int64_t idleCap, boxCap;
  } cases[] = {
      // (the fixture's caps, 3600 and 7200 s, are above 1023: the last sum passes int64)
      {"a plain bonus", "600.75", idle + 600, box + 600},
      {"a bonus past any int64", "1e30", idle, box},
      {"a negative bonus past any int64", "-1e30", idle, box},
      {"a bonus whose sum passes int64", "9223372036854774784", kMax, kMax},  // the largest double below 2^63
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each push replaces the two values of the one before, so every case starts from the table's
    // caps and the bonuses do not add up over the loop.
    ASSERT_TRUE(bed_.Push("AdditionNotify",
                          std::string(R"({"isInit": true, "infoList": [)") +
                              R"({"additionType": "AdditionTrainingTimesMax", "additionID": 0, "value": )" + c.value + "}, " +
                              R"({"additionType": "AdditionBuildingBoxMaxTime", "additionID": 0, "value": )" + c.value + "}]}"));
    EXPECT_EQ(TrainingIdleCap(), c.idleCap);
    EXPECT_EQ(TrainingBoxCap(), c.boxCap);
  }
}

// The state page and the claim follow different rules: drops alone give page 0, but a claim also
// needs the 60 s minimum. After 10 s the tap sends nothing, does not ask for the subscription and
// leaves the dialog open.
TEST_F(TrainingDialogTest, DropsBeforeTheMinimumTimeShowClaimableButTheClaimWaits) {
  bed_.Agent().Get<modes::ChapterData>().currentSectionId = 102;  // no section passed yet
  Training(Now() - 10, "{\"itemID\": 2, \"num\": 40}, {\"itemID\": 5, \"num\": 3}");
  auto d = Open();
  ASSERT_TRUE(d && d->_list && d->_moneyList);
  EXPECT_EQ(d->_showType, TrainingShowType::Battle);
  EXPECT_EQ(Page(d->_state), 0);  // drops shown, though the claim must still wait
  EXPECT_EQ(Text(d->_maxTime), "/01:00:00");
  ASSERT_EQ(d->_list->NumItems(), 2);
  // Index 1 is the second pushed drop, 3 of item 5, so this also checks that the list keeps the
  // order of the push.
  auto* cell = cells_[d->_list->GetItemAt(1)->AsCom()].get();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->id, 5);
  EXPECT_EQ(cell->num, 3);
  EXPECT_TRUE(cell->clickDefault);
  // The rates of the current section: 30 gold and 8 experience a minute.
  ASSERT_EQ(d->_moneyList->NumChildren(), 2);
  auto* gold = dynamic_cast<TrainingMoneyGrowItem*>(d->_moneyList->GetChildAt(0));
  auto* exp = dynamic_cast<TrainingMoneyGrowItem*>(d->_moneyList->GetChildAt(1));
  ASSERT_TRUE(gold && exp);
  EXPECT_EQ(Text(gold->num), "30/min");
  EXPECT_EQ(gold->itemId, 2);
  EXPECT_EQ(Text(exp->num), "8/min");
  EXPECT_EQ(exp->itemId, 4);

  Tap(d->_getBtn);
  // Lets the loop run on before counting; a check straight after the tap would pass even if the
  // request went out some frames later.
  bed_.Loop().Settle();
  EXPECT_EQ(Claims(), 0);
  EXPECT_TRUE(subMsg_->asked.empty());
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("TrainingDialog"));

  // A section passed: its rates replace the current section's on the chapter node's change.
  auto& chapters = bed_.Agent().Get<modes::ChapterData>();
  // Writing the field does not tell the screen of a change, so the node is marked as well. The
  // refresh follows in the same frame, while the mark still counts, and needs no force.
  chapters.lastSectionId = 101;
  chapters.SetDirty();
  d->Refresh(false);
  EXPECT_EQ(Text(gold->num), "12/min");
}

TEST_F(TrainingDialogTest, AClaimAsksTheSubscriptionStoresTheDayMarkSendsAndCloses) {
  // 120 s is past the 60 s minimum, so this claim goes through.
  Training(Now() - 120, "{\"itemID\": 2, \"num\": 40}");
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(Page(d->_state), 0);
  Tap(d->_getBtn);
  // The claim does not go out within the tap itself, so the loop is stepped until the request is
  // seen. The subscription and the stored mark can be checked at once afterwards, as they come
  // before the sending.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Claims() == 1; }));
  EXPECT_EQ(bed_.Sent<pbproto::TrainingRequest>("TrainingRequest")[0].reqType, pbproto::TrainingRequestType::TrainingRequestDraw);
  ASSERT_EQ(subMsg_->asked.size(), 1u);
  EXPECT_EQ(subMsg_->asked[0], std::vector<std::string>{"tmpl-a"});
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::SubMessageKey_1, 0), 1);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::IsDialogVisible("TrainingDialog"); }));
  // Without an accumulation the claim does nothing.
  Training(0, "");
  auto again = Open();
  ASSERT_TRUE(again);
  EXPECT_EQ(Page(again->_state), 1);
  // With a start of 0 the page is 1 and the tap sends nothing, so the total stays at the one claim
  // from before.
  Tap(again->_getBtn);
  bed_.Loop().Settle();
  EXPECT_EQ(Claims(), 1);
}

// The test pushes no building, so the tap on the camp tab ends in a tip. Both the field and the
// controller's page must stay on battle; if only one changed, the screen and the claim button
// would disagree on the tab.
TEST_F(TrainingDialogTest, ALockedCampTabTipsAndStaysOnTheBattleTab) {
  auto d = Open();
  ASSERT_TRUE(d);
  Tap(d->_tab2);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !TipRecorder::texts.empty(); }));
  EXPECT_EQ(TipRecorder::texts.back(), "TechNoUnlock");
  EXPECT_EQ(d->_showType, TrainingShowType::Battle);
  EXPECT_EQ(Page(d->_showState), 0);
}

// With the research building held, the camp tab opens on its tap, and its info button shows the
// camp bonus pop-up for the first box row's item (once: a shown pop-up stays as it is).
TEST_F(TrainingDialogTest, AHeldResearchBuildingOpensTheCampTabWhoseInfoButtonShowsTheBoxBonus) {
  player::LoadCsvText(config::BuildingTable::Instance(),
                      "ID,Name,Type\nint32,string,BuildingType\na,b,c\n,,\n1,Hall,1\n4,Research,3\n");
  // Names the building that must be held for the camp tab to open; the push below holds number 4
  // at level 1.
  config::BuildingTable::Instance().TechBuildingId = 4;
  player::LoadCsvText(config::BuildingBoxTable::Instance(),
                      "Level,BaseLevel,ProduceItemID,ProduceItemNum\nint32,int32,int32,int32\na,b,c,d\n,,,\n1,1,7,10\n");
  bed_.Push(
      "BuildingNotify",
      R"({"isInit": true, "infoList": [{"ID": 1, "Level": 3, "Worker": 0, "StartTime": 0}, {"ID": 4, "Level": 1, "Worker": 0, "StartTime": 0}]})");
  auto d = Open();
  ASSERT_TRUE(d && d->_tab2 && d->_campInfoBtn && d->_campItem && d->_campItem->Content());
  d->_campInfoBtn->FireClick();  // the battle tab has read no box rows yet
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(d->_campItem->visible());
  d->_tab2->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(TipRecorder::texts.empty());
  EXPECT_EQ(d->_showType, TrainingShowType::Building);
  EXPECT_EQ(Page(d->_showState), 1);
  d->_campInfoBtn->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(d->_campItem->visible());
  // 7 is the ProduceItemID of the level 1 row, the first in the table.
  EXPECT_EQ(d->_campItem->_itemId, 7);
}

// The box table loaded again between the camp tab's drawing and a tap on its info button: the tap
// shows the new load's box item, and with the first level's row gone it shows nothing.
TEST_F(TrainingDialogTest, TheCampInfoTapAfterAReloadReadsTheNewBoxRow) {
  player::LoadCsvText(config::BuildingTable::Instance(),
                      "ID,Name,Type\nint32,string,BuildingType\na,b,c\n,,\n1,Hall,1\n4,Research,3\n");
  config::BuildingTable::Instance().TechBuildingId = 4;
  const std::string head = "Level,BaseLevel,ProduceItemID,ProduceItemNum\nint32,int32,int32,int32\na,b,c,d\n,,,\n";
  player::LoadCsvText(config::BuildingBoxTable::Instance(), head + "1,1,7,10\n");
  bed_.Push(
      "BuildingNotify",
      R"({"isInit": true, "infoList": [{"ID": 1, "Level": 3, "Worker": 0, "StartTime": 0}, {"ID": 4, "Level": 1, "Worker": 0, "StartTime": 0}]})");
  auto d = Open();
  ASSERT_TRUE(d && d->_tab2 && d->_campInfoBtn && d->_campItem);
  d->_tab2->FireClick();
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(d->_showType, TrainingShowType::Building);
  // The new load has no level 1, but the dialog still lists that level from its last drawing. The
  // tap looks the row up by level, finds none and leaves the pop-up hidden.
  player::LoadCsvText(config::BuildingBoxTable::Instance(), head + "2,1,8,10\n");
  d->_campInfoBtn->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(d->_campItem->visible()) << "level 1 has no row any more";
  // Level 1 exists again, now with item 9. The test does not refresh the dialog, so showing 9 and
  // not 7 proves that the row is read at the tap and not kept from the drawing.
  player::LoadCsvText(config::BuildingBoxTable::Instance(), head + "1,1,9,10\n");
  d->_campInfoBtn->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(d->_campItem->visible());
  EXPECT_EQ(d->_campItem->_itemId, 9);
}

TEST_F(TrainingDialogTest, TheCampTabShowsTheFirstLowestBuildingAndTheLaterBoxRowOfTheCampLevel) {
  player::LoadCsvText(config::BuildingTable::Instance(),
                      "ID,Name,Type\nint32,string,BuildingType\na,b,c\n,,\n1,Hall,1\n2,Farm,2\n3,Lab,3\n");
  config::BuildingTable::Instance().TechBuildingId = 1;
  player::LoadCsvText(config::BuildingBoxTable::Instance(),
                      "Level,BaseLevel,ProduceItemID,ProduceItemNum\nint32,int32,int32,int32\na,b,c,d\n,,,\n"
                      "1,1,7,10\n2,3,7,20\n");
  // The order decides a tie. Hall is at level 4, Farm and Lab are both at 2, and Lab (3) is listed
  // before Farm (2), so Lab is shown; choosing by the lower ID would give Farm.
  data::ClientParameterFields::BattleShowBuildingId = {3, 2, 1};
  bed_.Push(
      "BuildingNotify",
      R"({"isInit": true, "infoList": [{"ID": 1, "Level": 4, "Worker": 0, "StartTime": 0}, {"ID": 2, "Level": 2, "Worker": 0, "StartTime": 0}, {"ID": 3, "Level": 2, "Worker": 0, "StartTime": 0}]})");
  // 30 s is below the 60 s that BuildTrainingMinDrawTime asks for, so the box cannot be claimed
  // yet although it already shows an output of 1234.
  bed_.Push("BuildingBoxNotify", "{\"StartTime\": " + std::to_string(Now() - 30) + ", \"Level\": 2, \"TotalProduce\": 1234}");
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(TrainingShowType::Building);
  EXPECT_EQ(Page(d->_showState), 1);
  EXPECT_EQ(Text(d->_buildingName), "Lab");  // Lab and Farm both at level 2: the first listed
  EXPECT_EQ(Text(d->_buildingLevel), "Lv.2");
  EXPECT_EQ(Text(d->_campLevel), "Lv.2");
  EXPECT_EQ(Text(d->_outputNum), "1234");
  // On the camp tab the same field shows the box's cap of 7200 s in place of the idle hour.
  EXPECT_EQ(Text(d->_maxTime), "/02:00:00");
  EXPECT_EQ(Page(d->_state), 1);  // the box was started 30 s ago: not yet
  EXPECT_EQ(d->_boxSelectIndex, 1);
  // Six times the selected row's ProduceItemNum: 20 x 6 = 120. The level list shows the same
  // number for that row, next to its BaseLevel of 3.
  EXPECT_EQ(Text(d->_campNum), "120 per box");
  ASSERT_EQ(d->_campLevelDescList->NumItems(), 2);
  platform::GObject* selected = d->_campLevelDescList->GetItemAt(1);
  EXPECT_EQ(Page(selected->AsCom()->GetController("choose")), 1);
  EXPECT_EQ(ChildText(selected, "buildLevel"), "Lv.3");
  EXPECT_EQ(ChildText(selected, "buildNum"), "120");
  Tap(d->_getBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !TipRecorder::texts.empty(); }));
  EXPECT_EQ(TipRecorder::texts.back(), "NoBuildingGetTip");
  EXPECT_TRUE(bed_.Sent<pbproto::BuildingRequest>("BuildingRequest").empty());
  // The opening step shows the battle tab again.
  d->Close();
  // Waits until the dialog is gone and not just closing, so that the second Open runs a new
  // opening step.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::ContainsDialog("TrainingDialog"); }));
  auto again = Open();
  EXPECT_EQ(again->_showType, TrainingShowType::Battle);
}

TEST_F(TrainingDialogTest, TheTapThatOpensABonusPopUpKeepsItAndTheNextTapHidesIt) {
  bed_.Agent().Get<modes::ChapterData>().lastSectionId = 101;
  auto d = Open();
  ASSERT_TRUE(d && d->_moneyList && d->_moneyList->NumChildren() == 2);
  auto* gold = dynamic_cast<TrainingMoneyGrowItem*>(d->_moneyList->GetChildAt(0));
  ASSERT_TRUE(gold && gold->additionItem && gold->infoBtn);
  // Hidden by hand first, so that the visible state checked below can only come from the tap.
  gold->additionItem->SetVisible(false);
  Tap(gold->infoBtn);
  // Fired with no frame in between: the pop-up's recorded frame is still the current one, so the
  // stage handler leaves it open. Without that comparison the opening tap would close it again.
  EXPECT_TRUE(platform::Stage::Inst().Root().FireClick());  // the same tap reaches the stage
  EXPECT_TRUE(gold->additionItem->Visible());
  EXPECT_EQ(gold->additionItem->_itemId, 2);
  ASSERT_EQ(gold->additionItem->_additions.size(), 1u);
  // Without an active card the pop-up still gets its one row, with 0, and does not stay empty.
  EXPECT_EQ(gold->additionItem->_additions[0].num, 0.0);  // no active battle card
  ASSERT_EQ(gold->additionItem->list->NumItems(), 1);
  EXPECT_EQ(ChildText(gold->additionItem->list->GetChildAt(0), "num"), "0%");
  // One frame is enough for the recorded frame to count as earlier, so the next stage tap hides
  // the pop-up.
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(platform::Stage::Inst().Root().FireClick());
  EXPECT_FALSE(gold->additionItem->Visible());
}

}  // namespace training_screen_test
}  // namespace home
