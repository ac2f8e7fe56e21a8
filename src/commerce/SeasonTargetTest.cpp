// The season target widgets: the reward track (box states, claims and folding, the boxes spread
// over the list, the bar against the player's value or a page's fixed value), the target quest
// row and the tab.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "commerce/SeasonRewardCamp.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/SeasonRewardCampData.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "widget/CommonRewardBox.h"

namespace commerce {
namespace season_reward_camp_test {

// Fixture for the reward track. It describes the box and cell components by hand, builds a camp
// over a list, a number text and a bar, and lets a test set thresholds with Boxes, then the value
// with Assign. Box indexes count from the bar's start: 0 is the start and box k stands for the
// k-th threshold, so claimed_ and claims_ hold 1 for the first threshold.
class SeasonRewardCampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The package is looked up by name first, so one that already exists is reused. addedPackage_
    // then stays false and TearDown leaves that package in place.
    auto pkg = platform::UIPackage::GetByName("Common");
    if (!pkg) {
      pkg = platform::UIPackage::AddPackage("Common");
      addedPackage_ = true;
    }
    platform::ObjectDesc box;
    // Page order matters, since the tests compare selected indexes: state 0 is a threshold not
    // reached, 1 claimable, 2 claimed; showAward 1 is the unfolded box.
    box.controllers = {{"state", {"0", "1", "2"}}, {"showAward", {"0", "1"}}};
    box.children = {UiChild("num", "text"), UiChild("list", "list", "ui://Common/Unit_Item")};
    pkg->AddComponentDesc("Btn_CommonRewardBox", box);
    pkg->AddComponentDesc("Btn_CommonRewardBox3", box);
    platform::ObjectDesc cell;
    // The cell's height of 80 is what the sized reward list is later measured against.
    cell.width = cell.height = 80;
    pkg->AddComponentDesc("Unit_Item", cell);
    item::UnitItem::Register("ui://Common/Unit_Item");
    SeasonCommonRewardCamp::Register();

    root_ = std::make_shared<platform::GComponent>("camp");
    auto list = std::make_shared<platform::GList>("list");
    // The width of 700 is the input of the column gap worked out in the first test.
    list->SetSize(700, 100);
    root_->AddChild(list);
    root_->AddChild(std::make_shared<platform::GTextField>("num"));
    root_->AddChild(std::make_shared<platform::GProgressBar>("bar"));
    // The camp is created from a raw pointer, while root_ holds the shared owner for the length of
    // the test.
    camp_ = ui::UIObjectWrap<platform::GComponent>::Create<SeasonCommonRewardCamp>(root_.get());
  }
  void TearDown() override {
    if (addedPackage_) platform::UIPackage::RemovePackage("Common");
  }
  // Boxes of these thresholds, each rewarding 10 of item 2001.
  void Boxes(std::vector<int> thresholds) {
    // Destroys the rows whose raw pointers an earlier Assign handed to the camp, so every test
    // calls Assign straight after Boxes.
    data_.clear();
    for (int t : thresholds)
      data_.push_back(std::make_unique<config::SeasonRewardCampData>(t, std::vector<config::ItemEntity>{{2001, 10}}));
  }
  // Claims are only recorded here: the claim callback does not add to claimed_, so a test that
  // wants a box claimed fills claimed_ itself and assigns again. The default changeValue of -1
  // lets the bar follow value, while 0 fixes it at 0.
  void Assign(int value, int changeValue = -1) {
    std::vector<const config::IRewardCampData*> list;
    for (const auto& d : data_) list.push_back(d.get());
    camp_->Assign(
        list, value, [this](const config::IRewardCampData*, int index) { return claimed_.count(index) > 0; },
        [this](const config::IRewardCampData*, int index) { claims_.push_back(index); }, changeValue);
  }
  platform::GComponent* Box(int index) { return dynamic_cast<platform::GComponent*>(camp_->_list->GetItemAt(index)); }
  // A tap on box `index` as the finger gives it (false when the box does not take it); an index
  // past the boxes reaches the list's item event as one past its items would.
  bool TapBox(int index) {
    // The result tells whether the box took the tap, which a hidden one does not. The event path
    // below returns true whatever the list does with it, so there only the camp's state is worth
    // checking.
    if (platform::GComponent* box = Box(index)) return box->FireClick();
    platform::EventContext ctx;
    ctx.data = index;
    camp_->_list->OnClickItem().Call(ctx);
    return true;
  }

  bool addedPackage_ = false;
  std::shared_ptr<platform::GComponent> root_;
  std::shared_ptr<SeasonCommonRewardCamp> camp_;
  // Owns the rows; the camp is given plain pointers into them.
  std::vector<std::unique_ptr<config::SeasonRewardCampData>> data_;
  std::set<int> claimed_;
  std::vector<int> claims_;
};

TEST_F(SeasonRewardCampTest, BoxesShowTheirStateAndSpreadOverTheList) {
  Boxes({100, 200, 300});
  claimed_ = {1};
  Assign(250);
  EXPECT_EQ(camp_->_num->Text(), "250");
  // Three thresholds make four boxes, because the bar's start takes index 0.
  ASSERT_EQ(camp_->_list->NumItems(), 4);
  EXPECT_EQ(camp_->columnGap, 100);  // (700 - 100) / 3 - 100
  // The gap places the boxes: the first at the list's start, the last touching its end.
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(camp_->_list->GetItemAt(k)->X(), 200.0f * k) << "box " << k;
  EXPECT_FALSE(Box(0)->Visible());  // the bar's start
  struct Case {
    int index;
    int state;
  };
  // With 250 reached and box 1 claimed: box 1 (100) is claimed, state 2; box 2 (200) is reached
  // but unclaimed, state 1; box 3 (300) lies above the value, state 0.
  for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{3, 0}}) {
    ASSERT_NE(Box(c.index), nullptr) << c.index;
    EXPECT_EQ(Box(c.index)->GetController("state")->SelectedIndex(), c.state) << c.index;
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(Box(c.index)->GetChild("num"))->Text(), std::to_string(c.index * 100));
  }
  // The last box is made from a resource of its own, the ones before it from the common one.
  EXPECT_EQ(Box(3)->ResourceURL(), SeasonCommonRewardCamp::kLastBoxUrl);
  EXPECT_EQ(Box(2)->ResourceURL(), SeasonCommonRewardCamp::kBoxUrl);
}

TEST_F(SeasonRewardCampTest, BoxesAreTheCommonBoxWithTheMoneyFormatTheirRewardsTipAndASizedList) {
  Boxes({12345, 20000});
  Assign(100);
  auto* box = dynamic_cast<widget::CommonRewardBox*>(Box(1));
  ASSERT_TRUE(box);
  // The expected text comes from the same formatter, so this checks that the box uses it, not how
  // it writes a number.
  EXPECT_EQ(box->_num->Text(), player::UITextHelper::GetMoney(std::int64_t{12345}));
  ASSERT_TRUE(box->_list);
  // Each threshold of the fixture rewards a single item, hence one cell and a list one cell high.
  ASSERT_EQ(box->_list->NumItems(), 1);
  platform::GObject* cell = box->_list->GetChildAt(0);
  EXPECT_FLOAT_EQ(box->_list->Height(), 80) << "the list is sized to its rewards";
  auto* unit = dynamic_cast<item::UnitItem*>(cell);
  ASSERT_TRUE(unit);
  EXPECT_TRUE(unit->_customClickAction) << "a reward's tap shows its tip";
  EXPECT_TRUE(dynamic_cast<widget::CommonRewardBox*>(Box(2))) << "the last box too";
}

TEST_F(SeasonRewardCampTest, AClaimableBoxClaimsAndAClaimedOneUnfoldsAndFolds) {
  Boxes({100, 200});
  // 150 lies between the thresholds: box 1 (100) can be claimed and box 2 (200) cannot.
  Assign(150);
  ASSERT_TRUE(TapBox(1));
  EXPECT_EQ(claims_, std::vector<int>{1});
  // The tap that claims does not unfold the box as well; -1 means that no box is unfolded.
  EXPECT_EQ(camp_->showAwardIndex, -1);
  // Stands in for the server's answer to the claim. The box changes its behaviour through the new
  // Assign, which asks for the claimed state again.
  claimed_ = {1};
  Assign(150);
  ASSERT_TRUE(TapBox(1));
  // Still one claim: tapping a claimed box shows its rewards instead of claiming twice.
  EXPECT_EQ(claims_.size(), 1u);
  EXPECT_EQ(camp_->showAwardIndex, 1);
  EXPECT_EQ(Box(1)->GetController("showAward")->SelectedIndex(), 1);
  EXPECT_EQ(dynamic_cast<platform::GList*>(Box(1)->GetChild("list"))->NumItems(), 1);
  // A second tap on the unfolded box folds it and returns the index to -1.
  ASSERT_TRUE(TapBox(1));
  EXPECT_EQ(camp_->showAwardIndex, -1);
  ASSERT_TRUE(TapBox(2));  // below its threshold: unfolds only
  EXPECT_EQ(claims_.size(), 1u);
  EXPECT_EQ(camp_->showAwardIndex, 2);
  EXPECT_FALSE(TapBox(0));  // the bar's start (hidden) and boxes past the list do nothing
  TapBox(9);
  EXPECT_EQ(camp_->showAwardIndex, 2);
}

// The bar counts in boxes, not in points: its maximum is the number of thresholds, and a value
// between two of them adds the fraction covered. For 150 among 100, 200 and 300 that is 1 + (150 -
// 100) / (200 - 100) = 1.5.
TEST_F(SeasonRewardCampTest, TheBarFollowsTheValueOrThePagesFixedValue) {
  struct Case {
    std::vector<int> thresholds;
    int value;
    int changeValue;
    double bar;
    double max;
  };
  // A value beyond the last threshold stops at the maximum (500 gives 2 of 2), and without
  // thresholds the maximum is 1 rather than 0. In the 3999 case, following the value would give
  // 3999 / 4400, about 0.91; the fixed value 0 makes it empty.
  const Case cases[] = {
      {{100, 200, 300}, 150, -1, 1.5, 3},                       // halfway between the first two boxes
      {{100, 200, 300}, 50, -1, 0.5, 3},                        // from the empty start
      {{100, 200, 300}, 300, -1, 3, 3},                         // the last box reached
      {{4400, 4800, 5200}, 3999, 0, 0, 3},                      // a page beyond the value: empty
      {{100, 200}, 500, -1, 2, 2},         {{}, 10, -1, 0, 1},  // no box: only the start
      {{0, 0, 100}, -5, -1, 0, 3},                              // equal thresholds above the value: no step, box 1 not reached
  };
  // One camp serves all cases, so they also show that nothing carries over: the fixed 0 of the
  // fourth case must not hold the bar of the fifth.
  for (const Case& c : cases) {
    Boxes(c.thresholds);
    Assign(c.value, c.changeValue);
    EXPECT_DOUBLE_EQ(camp_->_bar->Value(), c.bar) << c.value;
    EXPECT_DOUBLE_EQ(camp_->_bar->Max(), c.max) << c.value;
  }
}

}  // namespace season_reward_camp_test
}  // namespace commerce

#include "commerce/SeasonData.h"
#include "commerce/SeasonTargetItem.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Transition.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace commerce {
namespace season_target_item_test {

// The target screen as the go button finds it by its row name.
// It notes when its close was asked for (the close itself completes a frame later).
class TargetScreen : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return SeasonTargetItem::kTargetDialog; }
  void Close() override {
    // Set before the base class acts, so the flag can be read while the dialog is still registered
    // with the manager.
    closeAsked = true;
    UIDialog::Close();
  }
  bool closeAsked = false;
};

// A target quest row of season 31: quest 701 of sub type 8, group 3, rewarding 5 of item 2001
// and 7 of item 2002; the season framework's answers recorded through the season services.
class SeasonTargetItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    item::LoadFixtureTables();
    // The text starts with four header lines (column names, types, field names and an empty one);
    // the rows follow them.
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,5\n");
    // Quests are kept in a table of the season's own row, so row 31 must be loaded before its
    // quests can be.
    auto& season = const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(31));
    player::LoadCsvText(*season.ActivityQuestTable(),
                        "ID,SubType,Group,@Name,@Desc,CheckTarget,Award\n"
                        "int32,QuestSubType,int32,string,string,int64,list<int32>\n"
                        "id,subtype,group,name,desc,checktarget,award\n,,,,,,\n"
                        "701,8,3,Wish twice,Make two wishes,2,\"2001,5,2002,7\"\n");
    component_ = std::make_shared<platform::GComponent>("target");
    // The page order is the contract with the quest states: 0 offers the go button, 1 the claim, 2
    // is already claimed.
    component_->AddController("state", {"go", "claim", "claimed"});
    for (const char* text : {"title", "text", "times"}) component_->AddChild(std::make_shared<platform::GTextField>(text));
    for (const char* button : {"btnGet", "btnGo"}) component_->AddChild(std::make_shared<platform::GButton>(button));
    item_ = ui::UIObjectWrap<platform::GComponent>::Create<SeasonTargetItem>(component_.get());
    SeasonServices& services = SeasonServices::Get();
    // Wrapping the id in brackets makes the text show which id the row asked for.
    services.barNumRichText = [](std::int32_t id) { return "(" + std::to_string(id) + ")"; };
    services.claimGroupQuest = [this](std::int32_t showType, std::int32_t subType, std::int32_t group) {
      claims_.push_back({showType, subType, group});
    };
    services.jumpTo = [this](std::int32_t id) {
      jumps_.push_back(id);
      auto screen =
          std::dynamic_pointer_cast<TargetScreen>(ui::UIDialogManager::Instance().GetDialog(SeasonTargetItem::kTargetDialog));
      // Samples the screen at the moment of the jump, which is how the order of close and jump can
      // be checked later. Without an open screen it is false.
      closeAskedAtJump_ = screen && screen->closeAsked;
    };
  }
  void TearDown() override {
    // The services are shared by the whole process and their callbacks capture this fixture, so
    // they must be reset before it is destroyed.
    SeasonServices::Reset();
    config::ActivitySeasonTable::Instance().Unload();
    item::UnloadFixtureTables();
  }
  static pbproto::QuestInfo Quest(pbproto::QuestStateType state) {
    pbproto::QuestInfo quest;
    quest.QuestID = 701;
    quest.State = state;
    quest.Progress = 1;
    return quest;
  }
  // Also fails the test when the button does not take the tap.
  void Tap(const char* button) { EXPECT_TRUE(component_->GetChild(button)->FireClick()); }

  CommerceTestBed bed_;
  std::shared_ptr<platform::GComponent> component_;
  std::shared_ptr<SeasonTargetItem> item_;
  std::vector<std::vector<std::int32_t>> claims_;
  std::vector<std::int32_t> jumps_;
  bool closeAskedAtJump_ = false;
};

TEST_F(SeasonTargetItemTest, TheQuestsRowAndStateFillTheItem) {
  struct Case {
    pbproto::QuestStateType state;
    int page;
  };
  for (const Case& c :
       {Case{pbproto::QuestStateType::QuestStateInProcess, 0}, Case{pbproto::QuestStateType::QuestStateComplete, 1},
        Case{pbproto::QuestStateType::QuestStateAward, 2}}) {
    // The same item is assigned again and again, so each state must replace the page of the
    // previous one.
    item_->Assign(Quest(c.state), 31);
    EXPECT_EQ(item_->_state->SelectedIndex(), c.page) << c.page;
  }
  EXPECT_EQ(item_->_title->Text(), "Wish twice");
  EXPECT_EQ(item_->_text->Text(), "Make two wishes");
  EXPECT_EQ(item_->_times->Text(), "(701)");
  EXPECT_EQ(item_->subGroup, 8);
  EXPECT_EQ(item_->groupId, 3);
  // The loop left page 2 selected; indexes outside 0 to 2 must leave it there.
  item_->SetBtnState(3);  // past the pages: kept
  item_->SetBtnState(-1);
  EXPECT_EQ(item_->_state->SelectedIndex(), 2);
}

TEST_F(SeasonTargetItemTest, ClaimSendsTheGroupAndGoClosesTheScreenBeforeTheJump) {
  item_->Assign(Quest(pbproto::QuestStateType::QuestStateComplete), 31);
  Tap("btnGet");
  ASSERT_EQ(claims_.size(), 1u);
  // The claim names show type 1, sub type 8 and group 3: it is made for the quest's group and does
  // not carry the quest id 701.
  EXPECT_EQ(claims_[0], (std::vector<std::int32_t>{1, 8, 3}));

  // The target screen, open and shown, by its row name.
  bed_.Items().AddRow(SeasonTargetItem::kTargetDialog, "Box");
  // The dialog is opened by name, so its row and its type have to be registered before OpenDialog.
  bed_.Items().AddDialogTypes({ui::MakeDialogType<TargetScreen>(SeasonTargetItem::kTargetDialog)});
  auto opening = ui::UIHelper::OpenDialog<TargetScreen>(SeasonTargetItem::kTargetDialog);
  // Opening takes several steps of the loop; the result is read only once the task has completed.
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return opening.IsCompleted(); }));
  ASSERT_TRUE(opening.Result());
  ASSERT_EQ(opening.Result()->state, ui::State::Visible);
  Tap("btnGo");
  EXPECT_EQ(jumps_, std::vector<std::int32_t>{701});
  EXPECT_TRUE(closeAskedAtJump_);
  // One step lets the requested close complete, after which the manager no longer finds the
  // screen.
  bed_.Step();
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog(SeasonTargetItem::kTargetDialog));
}

TEST_F(SeasonTargetItemTest, AQuestUnknownToTheSeasonShowsNoTexts) {
  pbproto::QuestInfo quest = Quest(pbproto::QuestStateType::QuestStateComplete);
  // No row has this id, so texts and group numbers stay empty or 0. The state page still comes out
  // as 1, because it is taken from the quest message and not from the row.
  quest.QuestID = 999;
  item_->Assign(quest, 31);
  EXPECT_EQ(item_->_title->Text(), "");
  EXPECT_EQ(item_->subGroup, 0);
  EXPECT_EQ(item_->_state->SelectedIndex(), 1);
}

TEST_F(SeasonTargetItemTest, ATabShowsItsTitleAndRedDotAndStopsItsAnimation) {
  platform::GButton tab("tab");
  tab.AddController("redDot", {"off", "on"});
  tab.AddChild(std::make_shared<platform::GTextField>("title"));
  // The animation lasts 1.0 and no frame is stepped after Play, so it can only have ended through
  // StopAni.
  platform::Transition& down = tab.AddTransition("down", 1.0);
  auto item = ui::UIObjectWrap<platform::GButton>::Create<SeasonTabItem>(&tab);
  item->Assign("Wish(50%)", 1);
  EXPECT_EQ(item->_title->Text(), "Wish(50%)");
  EXPECT_EQ(item->_redDot->SelectedIndex(), 1);
  item->SetRedDot(2);  // no such page: kept
  EXPECT_EQ(item->_redDot->SelectedIndex(), 1);
  down.Play();
  item->StopAni();
  EXPECT_FALSE(down.Playing());
}

}  // namespace season_target_item_test
}  // namespace commerce
