/*
 * Drives the home building widgets against a fake rule set and small in-memory tables, and checks
 * what they draw and which requests they send. SetUp installs the fake, loads the tables and
 * describes bare components; a test then wraps one of them, changes the fake's plain values,
 * redraws through Assign, Show or Refresh, and reads texts and controller pages. Requests collect
 * in the fake's log and gift triggers in pops_, so a test that loops over cases must clear them
 * between rounds. Rules, tables and parameters are process-wide, which is why TearDown has to undo
 * what SetUp installed.
 */
#include "camp/base/HomeBuildingWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/base/HomeBuildingRules.h"
#include "camp/base/ItemSpeedDetailDialog.h"
#include "camp/testing/CampTestBed.h"
#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/BuildingWorkerTable.h"
#include "config/ItemTable.h"
#include "config/TalentTable.h"
#include "config/rules/Camp.h"
#include "config/rules/Home.h"
#include "hero/ui/HeroScreenServices.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/LongPressGesture.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace camp {
namespace home_widgets_test {

using platform::testkit::Node;

// The home base's rules as the home library answers them, held in plain values, with the
// requests they would send written down in order (the level-up action included).
class HomeRulesFixture : public HomeBuildingRules {
 public:
  std::int32_t Level(std::int32_t) override { return level; }
  // Takes 50 off so that the table's 500 becomes 450; a widget that showed or compared the raw
  // table cost would fail.
  std::int64_t UpgradeCost(std::int64_t total, std::int32_t) override { return total - 50; }
  // The text is written only when the condition is unmet; otherwise the caller's string is left as
  // it came.
  bool CanLevelUpSum(std::int32_t, std::string& text) override {
    if (!sumMet) text = "Needs Farm Lv.3";
    return sumMet;
  }
  bool CanLevelUp(std::int32_t) override { return prerequisitesMet; }
  void ShowLevelUpCondTip(std::int32_t id) override { log.push_back("cond tip " + std::to_string(id)); }
  void ReqUpgrade(std::int32_t id) override { log.push_back("upgrade " + std::to_string(id)); }
  std::int32_t WorkerNum(std::int32_t) override { return workers; }
  // Adds 5 so that the table's 40 becomes 45 and the raw price can be told from the rule's price.
  std::int32_t WorkerCost(std::int32_t total, std::int32_t) override { return total + 5; }
  void ReqBuyWorker(std::int32_t id, std::int32_t num) override {
    log.push_back("buy " + std::to_string(id) + " x" + std::to_string(num));
  }
  std::int32_t ResearchState() override { return researchState; }
  std::int32_t InResearchTalentId() override { return 5; }
  // Only talent 5 has an end time here; another id reads as -1.
  std::int64_t InResearchTalentTime(std::int32_t id) override { return id == 5 ? researchEnd : -1; }
  std::int64_t InResearchEndTime() override { return researchEnd; }
  std::int32_t TalentLevel(std::int32_t) override { return talentLevel; }
  std::int32_t TechHelpedTime() override { return helped; }
  bool HadHelped() override { return hadHelped; }
  void ReqTalentHelped(std::int32_t id) override { log.push_back("help " + std::to_string(id)); }
  // Slots open from 0 upward: with openSlots at 1, slot 0 is open and slots 1 and above are
  // locked.
  bool UnlockBySlot(std::int32_t, std::int32_t index) override { return index < openSlots; }
  double CalcHeroAddRate(const std::string& uid) override { return uid.empty() ? 0 : 0.1234; }
  // Since slots open in order, the number of open ones is also the index of the first locked one.
  // With all three of the Slots row open there is none, hence -1.
  std::int32_t FirstLockSlot(std::int32_t, std::int32_t) override { return openSlots < 3 ? openSlots : -1; }

  std::int32_t level = 2;
  bool sumMet = true;
  bool prerequisitesMet = true;
  std::int32_t workers = 2;
  std::int32_t researchState = 1;
  std::int64_t researchEnd = 2000;
  std::int32_t talentLevel = 1;
  std::int32_t helped = 0;
  bool hadHelped = false;
  std::int32_t openSlots = 1;
  std::vector<std::string> log;
};

// Building 12 at level 2 of 3 (level 3 costs 500 - 50 of item 9), worker 3 costs 40 + 5 of item 31;
// talent 5 has levels 1 to 3 (level 2 takes 30 minutes), research ending at 2000 with now 1000.
class HomeWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.SetNow(1000);
    rules_ = std::make_shared<HomeRulesFixture>();
    // The test keeps its own pointer to the installed object, so it can change the answers after a
    // widget is made and then ask for a redraw.
    HomeBuildingRules::Install(rules_);
    using player::LoadCsvText;
    LoadCsvText(config::ItemTable::Instance(),
                "ID,Type,Name,Icon\nint32,ItemType,string,string\na,b,c,d\n,,,\n"
                "9,1,Stone,ui://icons/stone\n22,1,Wood,ui://icons/wood\n31,1,Bell,ui://icons/bell\n");
    LoadBuildingLevels("9;500");
    // One row only, for worker 3: with 2 workers the next one has a price, with 3 there is no row
    // for the fourth.
    LoadCsvText(config::BuildingWorkerTable::Instance(), "ID,CostNum\nint32,int32\na,b\n,\n3,40\n");
    // The position in the list is the slot index: slots 0, 1 and 2 need levels 5, 10 and 15, and
    // slot 3 has no entry.
    LoadCsvText(config::BuildingTable::Instance(), "ID,Slots\nint32,list<int32>\na,b\n,\n12,5;10;15\n");
    LoadCsvText(config::TalentTable::Instance(),
                "ID,Level,CostTime,Icon\nint32,int32,int32,string\na,b,c,d\n,,,\n"
                "5,1,10,ui://icons/t5a\n5,2,30,ui://icons/t5b\n5,3,60,ui://icons/t5c\n");
    player::PlayerTestBed::LoadTexts();
    // Both parameters are static and outlive the test, so their values are saved before they are
    // overwritten below.
    savedWorkerItem_ = config::ParameterTable::BuildingWorkerDefineItemId;
    savedHelped_ = config::ParameterTable::TechHelpedTimes;
    config::ParameterTable::BuildingWorkerDefineItemId = 31;
    config::ParameterTable::TechHelpedTimes = 2;
    // Packs the two arguments into one number for easy comparison: type 8 with param 0 is stored
    // as 800. The lambda holds this fixture, so the services must be reset before the fixture is
    // destroyed.
    hero::HeroScreenServices::Get().triggerPop = [this](core::GameAgentBase&, std::int32_t type, std::int32_t param) {
      pops_.push_back(type * 100 + param);
    };
    // The tips are kept in a static list; leftovers from an earlier test would break the exact
    // comparisons.
    CampTestBed::Tips().clear();

    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc level;
    // Page order matters because pages are read by index: for enough, 0 means the player can pay
    // and 1 means the item is short.
    level.controllers = {{"state", {"ok", "cond"}}, {"enough", {"yes", "no"}}};
    // The node names are the field names without the leading underscore, such as num for _num. The
    // tests dereference these fields directly, and an unbound one would stay null.
    level.children = {Node("num", "text"), Node("tip", "text"), Node("getBtn", "button"), Node("icon", "loader"),
                      Node("costNum", "text")};
    pkg->AddComponentDesc("HomeLevel", level);
    platform::ObjectDesc work;
    work.controllers = {{"enough", {"yes", "no"}}};
    work.children = {Node("num1", "text"), Node("num2", "text"), Node("getBtn", "button"), Node("icon", "loader"),
                     Node("costNum", "text")};
    pkg->AddComponentDesc("HomeWork", work);
    platform::ObjectDesc working;
    working.controllers = {{"state", {"help", "speed"}}};
    working.children = {Node("time", "text"), Node("bar", "progress"), Node("click", "button")};
    pkg->AddComponentDesc("HomeWorking", working);
    platform::ObjectDesc role;
    role.controllers = {{"state", {"locked", "empty", "hero"}}, {"select", {"0", "1"}}, {"vipTip", {"0", "1"}}};
    role.children = {Node("num", "text"), Node("level", "text")};
    pkg->AddComponentDesc("HomeRole", role);
    // The hero slot is a component subclass, not a wrapper around one, so its URL is registered
    // before any slot is created and CreateObject can return the subclass.
    UnitBuildingRole::Register("ui://CampTest/HomeRole");
    platform::ObjectDesc buff;
    buff.controllers = {{"state", {"new", "learning", "top"}}};
    buff.children = {Node("icon", "loader")};
    pkg->AddComponentDesc("HomeBuff", buff);

    bed_.AddDialogRow("ItemSourceDialog", "Tip");
    bed_.AddDialogRow("ItemSpeedDetailDialog", "Tip");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"),
                                                       ui::MakeDialogType<ItemSpeedDetailDialog>("ItemSpeedDetailDialog")});
  }
  void TearDown() override {
    // Dialogs a test left open are closed while the fake rules and the tables still stand, and two
    // frames run before those are taken away.
    for (const char* name : {"ItemSourceDialog", "ItemSpeedDetailDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    HomeBuildingRules::Install(nullptr);
    hero::HeroScreenServices::Reset();
    config::ParameterTable::BuildingWorkerDefineItemId = savedWorkerItem_;
    config::ParameterTable::TechHelpedTimes = savedHelped_;
    config::ItemTable::Instance().Unload();
    config::BuildingLevelTable::Instance().Unload();
    config::BuildingWorkerTable::Instance().Unload();
    config::BuildingTable::Instance().Unload();
    config::TalentTable::Instance().Unload();
  }

  // Reloads the whole table with only level 3's cost varying. A cost is an item and an amount, so
  // "9;500" means 500 of item 9. The last column is the worker maximum of that level: 3 at level
  // 2.
  static void LoadBuildingLevels(const std::string& nextCost) {
    player::LoadCsvText(
        config::BuildingLevelTable::Instance(),
        "ID,Level,Cost,Worker\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n12,1,,2\n12,2,9;100,3\n12,3," + nextCost + ",4\n");
  }
  // The uid is built from the item id, so two entries of one id in the same bag would share a uid.
  static std::string Item(std::int32_t id, std::int64_t num) {
    return "{\"ItemUid\": \"i" + std::to_string(id) + "\", \"ItemID\": " + std::to_string(id) +
           ", \"Num\": " + std::to_string(num) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
  }
  void Bag(const std::string& items) { bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + items + "]}"); }

  template <class W>
  std::shared_ptr<W> Make(const char* component) {
    auto content = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("CampTest", component));
    // The wrapper is created from a raw pointer, so the fixture keeps the component alive until
    // the test is over.
    contents_.push_back(content);
    return ui::UIObjectWrap<platform::GComponent>::Create<W>(content.get());
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }
  // The item id the item source box opened for; 0 when it did not open.
  std::int32_t SourceItem() {
    std::shared_ptr<item::ItemSourceDialog> box;
    // The dialog opens over later frames and can exist before its item is set, so the wait asks
    // for both. It ends early once an item is there; a result of 0 therefore comes only after the
    // full wait.
    bed_.Loop().StepUntil(
        [&] {
          box = std::dynamic_pointer_cast<item::ItemSourceDialog>(ui::UIDialogManager::Instance().GetDialog("ItemSourceDialog"));
          return box && box->_info.ID() != 0;
        },
        std::chrono::milliseconds(500));
    const std::int32_t id = box ? box->_info.ID() : 0;
    // Closed again so that the next call can't mistake this dialog for a newly opened one.
    ui::UIHelper::CloseDialog("ItemSourceDialog", true);
    bed_.Loop().StepFrames(2);
    return id;
  }
  // A controller that was not bound gives -1, which matches no page, so the check fails instead of
  // dereferencing null.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  // Declared first and so destroyed last, after the components and the rules below it.
  CampTestBed bed_;
  std::shared_ptr<HomeRulesFixture> rules_;
  std::vector<std::shared_ptr<platform::GComponent>> contents_;
  std::vector<std::int32_t> pops_;
  std::int32_t savedWorkerItem_ = 0;
  std::int32_t savedHelped_ = 0;
};

TEST_F(HomeWidgetsTest, TheLevelShowsTheNextLevelsReducedCostAndItsConditionState) {
  Bag(Item(9, 100));
  std::vector<std::string> order;
  auto level = Make<UIBuildingLevel>("HomeLevel");
  level->Assign(12, nullptr);
  EXPECT_EQ(level->_num->Text(), "2");
  EXPECT_EQ(level->_icon->Url(), "ui://icons/stone");
  // 500 less the fake's 50 is 450. The expected text comes from the same formatter, so the check
  // is about the amount and not about how numbers are written.
  EXPECT_EQ(level->_costNum->Text(), player::UITextHelper::GetItemNum(*config::ItemTable::Instance().Get(9), 450));
  EXPECT_EQ(Page(level->_state), 0);
  EXPECT_EQ(Page(level->_enough), 1);  // 100 of 450

  rules_->sumMet = false;
  // A changed rule shows only after a redraw, so each change in this test is followed by Show.
  level->Show();
  EXPECT_EQ(Page(level->_state), 1);
  EXPECT_EQ(level->_tip->Text(), "Needs Farm Lv.3");

  // Unmet prerequisites leave the enough page as it was.
  rules_->prerequisitesMet = false;
  Bag(Item(9, 1000));
  level->Show();
  // 1000 stones would cover 450, yet the page still says short: it was not worked out again. The
  // same bag gives page 0 once the prerequisites are met.
  EXPECT_EQ(Page(level->_enough), 1);
  rules_->prerequisitesMet = true;
  level->Show();
  EXPECT_EQ(Page(level->_enough), 0);
}

TEST_F(HomeWidgetsTest, TheLastLevelIsDrawnButItsCostAndButtonAreInert) {
  rules_->level = 3;
  auto level = Make<UIBuildingLevel>("HomeLevel");
  // The text and page 1 are marks set before the first draw; they survive only if Assign leaves
  // the cost alone when the table has no row for level 4.
  level->_costNum->SetText("kept");
  level->_enough->SetSelectedIndex(1);
  level->Assign(12, [&] { rules_->log.push_back("action"); });
  EXPECT_EQ(level->_num->Text(), "3");
  EXPECT_EQ(Page(level->_state), 0);
  EXPECT_EQ(level->_costNum->Text(), "kept");
  EXPECT_EQ(Page(level->_enough), 1);
  Tap(level->_getBtn);
  // An empty log shows that the action was not run either, as it would have written its own entry.
  EXPECT_TRUE(rules_->log.empty());
  EXPECT_EQ(SourceItem(), 0);

  // A cost list shorter than item and amount is no cost either.
  rules_->level = 2;
  LoadBuildingLevels("9");
  Tap(level->_getBtn);
  EXPECT_TRUE(rules_->log.empty());
}

TEST_F(HomeWidgetsTest, ALevelUpTapShowsTheConditionOpensTheSourceOrRunsTheActionThenSends) {
  struct Case {
    const char* name;
    bool prerequisites;
    std::int32_t costItem;
    std::int64_t owned;
    std::vector<std::string> log;
    std::vector<std::int32_t> pops;
    std::int32_t source;
  };
  // 449 against 450 is one short and 450 is just enough, which fixes the comparison as "at least".
  // The condition case owns 1000 and still gets only the tip, so prerequisites come before the
  // cost. Items 9 and 22 fire the gift trigger before their source opens; item 31 opens its source
  // without one.
  const Case cases[] = {
      {"condition", false, 9, 1000, {"cond tip 12"}, {}, 0},
      {"short stone", true, 9, 449, {}, {800}, 9},
      {"short wood", true, 22, 0, {}, {900}, 22},
      {"short bell", true, 31, 0, {}, {}, 31},
      {"enough", true, 9, 450, {"action", "upgrade 12"}, {}, 0},
  };
  for (const Case& c : cases) {
    // Both records are shared by all rounds, so each case starts them empty.
    rules_->log.clear();
    pops_.clear();
    rules_->prerequisitesMet = c.prerequisites;
    LoadBuildingLevels(std::to_string(c.costItem) + ";500");
    Bag(Item(c.costItem, c.owned));
    auto level = Make<UIBuildingLevel>("HomeLevel");
    level->Assign(12, [&] { rules_->log.push_back("action"); });
    Tap(level->_getBtn);
    // Comparing the whole vector also fixes the order: the action has to come before the request.
    EXPECT_EQ(rules_->log, c.log) << c.name;
    EXPECT_EQ(pops_, c.pops) << c.name;
    EXPECT_EQ(SourceItem(), c.source) << c.name;
  }
}

TEST_F(HomeWidgetsTest, HoldingTheLevelUpRepeatsEveryTenthOfASecondAndEachRepeatActsAgain) {
  LoadBuildingLevels("22;500");
  // 10 of the 450 needed, so each repeat of the hold takes the short-cost path.
  Bag(Item(22, 10));
  auto level = Make<UIBuildingLevel>("HomeLevel");
  level->Assign(12, nullptr);
  ASSERT_NE(level->_holder, nullptr);
  EXPECT_FLOAT_EQ(level->_holder->interval, 0.1f);
  // Set by hand so that the frame counts below do not depend on the gesture's own delay.
  level->_holder->trigger = 0.5f;
  level->_holder->Host()->TouchBegin(0);
  bed_.Loop().Player().StepFrames(20, 0.05);  // the first action at 0.5 s, then the repeats
  level->_holder->Host()->TouchEnd(0);
  bed_.Loop().Player().StepFrames(5, 0.1);
  // Twenty frames of 0.05 s make a hold of 1 s. The first 0.5 s goes to the trigger, which leaves
  // room for about five repeats at 0.1 s; asking for three allows for frame rounding.
  EXPECT_GE(pops_.size(), 3u);
  EXPECT_EQ(pops_, std::vector<std::int32_t>(pops_.size(), 900));  // the wood gift, every repeat
  EXPECT_EQ(SourceItem(), 22);

  // With the wood at hand every repeat sends (the server decides).
  Bag(Item(22, 5000));
  // The fake neither raises the level nor spends the bag, so each repeat meets the same state and
  // sends the same request.
  level->_holder->Host()->TouchBegin(0);
  bed_.Loop().Player().StepFrames(20, 0.05);
  level->_holder->Host()->TouchEnd(0);
  EXPECT_GE(rules_->log.size(), 3u);
  // The number of repeats is not fixed, so the log is compared with a vector of its own length;
  // this proves that each entry is the same.
  EXPECT_EQ(rules_->log, std::vector<std::string>(rules_->log.size(), "upgrade 12"));
}

TEST_F(HomeWidgetsTest, TheWorkersShowTheMaximumAndTheNextWorkersPriceAndBuyOrOpenTheSource) {
  // One bell short of the price of 45; the later bag of 45 is exactly enough.
  Bag(Item(31, 44));
  auto work = Make<UIBuildingWork>("HomeWork");
  work->Assign(12);
  EXPECT_EQ(work->_num1->Text(), "2");
  // The maximum comes from the row of the building's present level: level 2 allows 3 workers,
  // while the next level's row would give 4.
  EXPECT_EQ(work->_num2->Text(), "/3");
  EXPECT_EQ(work->_icon->Url(), "ui://icons/bell");
  EXPECT_EQ(work->_costNum->Text(), player::UITextHelper::GetItemNum(*config::ItemTable::Instance().Get(31), 45));
  EXPECT_EQ(Page(work->_enough), 1);
  Tap(work->_getBtn);
  EXPECT_TRUE(rules_->log.empty());
  EXPECT_EQ(SourceItem(), 31);

  Bag(Item(31, 45));
  work->Show();
  EXPECT_EQ(Page(work->_enough), 0);
  Tap(work->_getBtn);
  EXPECT_EQ(rules_->log, std::vector<std::string>{"buy 12 x1"});
  ASSERT_NE(work->_holder, nullptr);
  EXPECT_FLOAT_EQ(work->_holder->interval, 0.1f);

  // Without a row for the next worker nothing is drawn or sent.
  rules_->log.clear();
  rules_->workers = 3;
  work->_costNum->SetText("kept");
  work->Show();
  // The count still follows the rules; it is the price that stays when worker 4 has no row.
  EXPECT_EQ(work->_num1->Text(), "3");
  EXPECT_EQ(work->_costNum->Text(), "kept");
  Tap(work->_getBtn);
  EXPECT_TRUE(rules_->log.empty());
  EXPECT_EQ(SourceItem(), 0);
}

TEST_F(HomeWidgetsTest, TheResearchBarCountsTheSecondsDoneAndStopsAtTheEnd) {
  auto working = Make<UIBuildingWorkingItem>("HomeWorking");
  rules_->researchState = 0;
  working->Refresh();
  // -1 is the field's initial value, so this shows that Refresh returned without storing an end
  // time.
  EXPECT_EQ(working->_researchUnixTime, -1);  // nothing runs: nothing changes

  rules_->researchState = 1;
  working->Refresh();
  EXPECT_EQ(working->_talentId, 5);
  EXPECT_EQ(working->_researchUnixTime, 2000);
  EXPECT_EQ(working->_durationTime, 1800);  // level 2 takes 30 minutes
  EXPECT_EQ(working->_bar->Max(), 1800);
  // Each pass glides the bar to the seconds done over 0.1 s: part of the way after three frames
  // of 1/60 s, there after the glide's six.
  working->Update();
  bed_.Loop().StepFrames(3);
  EXPECT_GT(working->_bar->Value(), 0);
  EXPECT_LT(working->_bar->Value(), 800);
  bed_.Loop().StepFrames(4);
  // The research ends at 2000 and the clock says 1000, so 1000 of its 1800 seconds remain and 800
  // are done.
  EXPECT_EQ(working->_bar->Value(), 800);
  EXPECT_FALSE(working->_timeField->Text().empty());

  // One second past the end at 2000, so the next pass treats the research as over.
  bed_.SetNow(2001);
  working->Update();
  EXPECT_EQ(working->_researchUnixTime, -1);
  working->Update();
  EXPECT_EQ(working->_bar->Value(), 800);  // the bar stopped
  Tap(working->_click);
  bed_.Loop().StepFrames(2);
  // The fake still reports a research in progress, yet the tap after the end asks for no help and
  // shows no tip.
  EXPECT_TRUE(rules_->log.empty());
  EXPECT_TRUE(CampTestBed::Tips().empty());
}

TEST_F(HomeWidgetsTest, TheResearchTapAsksForHelpUntilHelpedEnoughThenOpensTheSpeedUp) {
  struct Case {
    std::int32_t helped;
    double bonus;
    bool hadHelped;
    int state;
  };
  // Two helps allowed, plus the bonus of addition 106.
  for (const Case& c : {Case{1, 0, false, 0}, Case{2, 0, false, 1}, Case{2, 1, false, 0}, Case{0, 0, true, 1}}) {
    // With a limit of 2, two helps use it up and give state 1; a bonus of 1 raises the limit to 3,
    // so the same two helps give state 0 again. In the last case helps are left, but hadHelped
    // alone is enough for state 1.
    bed_.Push("AdditionNotify", "{\"isInit\": true, \"infoList\": [{\"additionType\": 106, \"additionID\": 0, \"value\": " +
                                    std::to_string(c.bonus) + "}]}");
    rules_->helped = c.helped;
    rules_->hadHelped = c.hadHelped;
    auto working = Make<UIBuildingWorkingItem>("HomeWorking");
    working->Refresh();
    EXPECT_EQ(working->_stateIndex, c.state) << c.helped << " " << c.bonus << " " << c.hadHelped;
    EXPECT_EQ(Page(working->_state), c.state);
  }

  rules_->log.clear();
  // The last case above left hadHelped true, so both values are set back to get a widget that can
  // ask for help.
  rules_->helped = 0;
  rules_->hadHelped = false;
  auto working = Make<UIBuildingWorkingItem>("HomeWorking");
  working->Refresh();
  Tap(working->_click);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(rules_->log, std::vector<std::string>{"help 5"});
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>{"HelpSpeedTip"});

  rules_->hadHelped = true;
  // Refresh works out the state again; the tap that follows then takes the speed-up path.
  working->Refresh();
  Tap(working->_click);
  EXPECT_TRUE(
      bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("ItemSpeedDetailDialog") != nullptr; }));
  auto speed =
      std::dynamic_pointer_cast<ItemSpeedDetailDialog>(ui::UIDialogManager::Instance().GetDialog("ItemSpeedDetailDialog"));
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->_selectTalentId, 5);
  // Still only the first tap's help request: opening the speed-up screen sends nothing.
  EXPECT_EQ(rules_->log.size(), 1u);
}

TEST_F(HomeWidgetsTest, AHeroSlotShowsItsLockTheLevelItNeedsAndTheHerosBonus) {
  // Make can't be used here because the slot is the component itself. The cast gives null if the
  // URL was not registered, which the assertion below catches before the slot is used.
  auto make = [&] {
    auto obj = platform::UIPackage::CreateObject("CampTest", "HomeRole");
    contents_.push_back(std::dynamic_pointer_cast<platform::GComponent>(obj));
    return std::dynamic_pointer_cast<UnitBuildingRole>(obj);
  };
  auto slot = make();
  ASSERT_NE(slot, nullptr);
  struct Case {
    std::int32_t index;
    std::string uid;
    int state;
    const char* level;
    int vip;
  };
  // One slot open: slot 0 holds or lacks a hero, slot 1 is the first locked one, slot 3 has no row.
  for (const Case& c :
       {Case{0, "", 1, "Lv.5", 0}, Case{0, "h1", 2, "Lv.5", 0}, Case{1, "", 0, "Lv.10", 1}, Case{3, "", 0, "", 0}}) {
    // The same slot serves all cases, so the mark is renewed each time; otherwise the bonus of the
    // hero case would still stand in the later ones.
    slot->_num->SetText("kept");
    slot->Assign(c.index, 12, c.uid);
    EXPECT_EQ(Page(slot->_state), c.state) << c.index << c.uid;
    EXPECT_EQ(slot->_level->Text(), c.level) << c.index << c.uid;
    // The hint belongs to the first locked slot only: slot 1 gets it, while slot 3 is locked too
    // but does not.
    EXPECT_EQ(Page(slot->_vipTip), c.vip) << c.index << c.uid;
    EXPECT_EQ(slot->_num->Text(), c.uid.empty() ? "kept" : "12.34%") << c.index << c.uid;
  }

  // A slot bonus above the requirement shows level 0; an extra-slot bonus leaves the hint alone.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 107, "additionID": 12, "value": 7},
                                 {"additionType": 109, "additionID": 0, "value": 1}]})");
  slot->_vipTip->SetSelectedIndex(0);
  // Slot 1 needs level 10 and the bonus for building 12 is 7, which leaves 3. Slot 0 needs 5, and
  // 5 - 7 = -2 is held at 0.
  slot->Assign(1, 12, "");
  EXPECT_EQ(slot->_level->Text(), "Lv.3");
  slot->Assign(0, 12, "");
  EXPECT_EQ(slot->_level->Text(), "Lv.0");
  // With no slot open, slot 0 is now the first locked one and would get the hint as slot 1 did
  // above; the addition of type 109 keeps the page at 0.
  rules_->openSlots = 0;
  slot->Assign(0, 12, "");
  EXPECT_EQ(Page(slot->_vipTip), 0);

  slot->IsSelect(true);
  EXPECT_EQ(Page(slot->_select), 1);
  slot->IsSelect(false);
  EXPECT_EQ(Page(slot->_select), 0);
}

TEST_F(HomeWidgetsTest, TheResearchIconShowsTheLearntLevelsIconAndItsState) {
  struct Case {
    std::int32_t level;
    bool showState;
    int state;
    const char* icon;
  };
  // Talent 5 has three rows, so level 3 is its maximum and level 2 is not. No row exists for level
  // 0, which is why both of its cases expect level 1's icon.
  for (const Case& c : {Case{0, false, 0, "ui://icons/t5a"}, Case{0, true, 1, "ui://icons/t5a"},
                        Case{2, false, 1, "ui://icons/t5b"}, Case{3, false, 2, "ui://icons/t5c"}}) {
    rules_->talentLevel = c.level;
    auto buff = Make<BuffSimpleItem>("HomeBuff");
    buff->Assign(5, c.showState);
    EXPECT_EQ(Page(buff->_state), c.state) << c.level << c.showState;
    EXPECT_EQ(buff->_icon->Url(), c.icon) << c.level << c.showState;
  }
}

}  // namespace home_widgets_test
}  // namespace camp
