// The season target screen: the liveness page it opens on, the page buttons and their red dots,
// the bar of a page beyond the player's value, a box's claim and unfolding, the tabs' titles and
// the chosen tab's quests, the radar, the season pass state and the season number. The season
// framework's quest lists and claims come through the season services.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commerce/BattlePassData.h"
#include "commerce/SeasonData.h"
#include "commerce/SeasonRewardCamp.h"
#include "commerce/SeasonTargetDialog.h"
#include "commerce/SeasonTargetItem.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/QuestTable.h"
#include "core/GameAgent.h"
#include "data/params/Commerce.h"
#include "data/params/Commerce2.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapListItem.h"
#include "widget/ButtonWithRedDot.h"

namespace commerce {
namespace season_target_dialog_test {

using pbproto::QuestStateType;
constexpr std::int32_t kSeason = 31;
// Liveness quests 1 to 25 (thresholds 400, 800, ...), target quests 101 (sub type 7), 102 and
// 103 (sub type 8).
constexpr int kLiveness = 25;

// A tap on the shown item `index` of a list, as a finger reaches it (the item's click, which the
// list turns into its item click).
void TapItem(platform::GList* list, int index) { ASSERT_TRUE(ui::testkit::TapListItem(list, index)) << "item " << index; }

// Builds a button with the two-page redDot controller that the Dot helper reads: page 0 is no dot,
// page 1 a dot.
platform::ObjectDesc Button(const char* name) {
  platform::ObjectDesc b = UiChild(name, "button");
  b.controllers = {{"redDot", {"0", "1"}}};
  return b;
}

// Describes by hand the components the screen is built from. The child and controller names have
// to match what the dialog, tab, task and reward track classes bind, because the tests read the
// results back through those bound fields.
void AddTargetComponents() {
  // The package is looked up first and added only when absent, so a Common package that is already
  // registered gains these components instead of being added a second time.
  auto common = platform::UIPackage::GetByName("Common");
  if (!common) common = platform::UIPackage::AddPackage("Common");
  platform::ObjectDesc box;
  // The three state pages stand for a box that is normal, completed or received; showAward folds
  // and unfolds its item list.
  box.controllers = {{"state", {"0", "1", "2"}}, {"showAward", {"0", "1"}}};
  box.children = {UiChild("num", "text"), UiChild("list", "list", "ui://Common/Unit_Item")};
  common->AddComponentDesc("Btn_CommonRewardBox", box);
  common->AddComponentDesc("Btn_CommonRewardBox3", box);
  common->AddComponentDesc("Unit_Item", platform::ObjectDesc{});
  // Registered so that cells with this url are created as UnitItem. Without it the casts to an
  // item cell fail, and no reward is filled in.
  item::UnitItem::Register("ui://Common/Unit_Item");
  SeasonCommonRewardCamp::Register();

  // Unlike Common, this package is not created here, so it must exist before this function runs;
  // SetUp therefore calls it after the log-in and the fixture tables.
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc tab;
  tab.type = "button";
  tab.controllers = {{"redDot", {"0", "1"}}};
  tab.children = {UiChild("title", "text")};
  tab.transitions = {{"down", 0.5}};
  pkg->AddComponentDesc("TargetTab", tab);
  platform::ObjectDesc task;
  // Three pages for go, claim and claimed. SetBtnState ignores an index past the page count, so
  // with fewer pages the later states would not show.
  task.controllers = {{"state", {"0", "1", "2"}}};
  task.children = {UiChild("title", "text"), UiChild("text", "text"), UiChild("times", "text"), UiChild("btnGet", "button"),
                   UiChild("btnGo", "button")};
  // Each reward child names the registered item url as its source, which makes it a real UnitItem
  // inside the task row.
  for (const char* reward : {"item1", "item2"}) {
    platform::ObjectDesc cell = UiChild(reward, "component");
    cell.src = "ui://Common/Unit_Item";
    task.children.push_back(cell);
  }
  pkg->AddComponentDesc("TargetTask", task);

  platform::ObjectDesc dialog;
  dialog.controllers = {{"state", {"0", "1"}}, {"Season4", {"0", "1"}}, {"zhanLingState", {"0", "1"}}};
  platform::ObjectDesc camp = UiChild("rewardCamp", "component");
  platform::ObjectDesc boxes = UiChild("list", "list");
  boxes.width = 700;
  camp.children = {boxes, UiChild("num", "text"), UiChild("bar", "progress")};
  dialog.children = {UiChild("icon", "loader"),
                     Button("btnZhanLing"),
                     Button("btnLeft"),
                     Button("btnRight"),
                     UiChild("chooseList", "list", "ui://ItemTest/TargetTab"),
                     UiChild("chooseListS4", "list", "ui://ItemTest/TargetTab"),
                     UiChild("taskList", "list", "ui://ItemTest/TargetTask"),
                     camp,
                     UiChild("percentSprite", "graph"),
                     UiChild("percentSpriteS4", "graph"),
                     UiChild("title1", "text"),
                     UiChild("btnHelp", "button"),
                     UiChild("backBtn", "button")};
  pkg->AddComponentDesc("SeasonTarget", dialog);
}

class SeasonTargetDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<BattlePassData>();
    bed_.LogIn();
    ASSERT_TRUE(Agent().Get<player::PlayerData>().HasProfile());
    Agent().Get<player::PlayerData>().info.seasonID = 3;
    // These parameters are statics shared by the whole process, so their values are kept here and
    // put back in TearDown for the tests that follow.
    saved_ = {config::ClientParameterTable::SlgSeasonTargetShow, config::ClientParameterTable::BeautySeasonTargetShow};
    savedPages_ = config::ClientParameterTable::SeasonRewardMaxPage;
    // With these two thresholds, season 3 has the five-tab layout, season 4 starts the six tabs
    // and season 8 starts the companion tab. The cases below pick their season numbers from this.
    config::ClientParameterTable::SlgSeasonTargetShow = 4;
    config::ClientParameterTable::BeautySeasonTargetShow = 8;
    item::LoadFixtureTables();
    player::LoadCsvText(config::QuestTable::Instance(), "ID\nint32\nid\n\n1\n");  // the screen loads it
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,3\n");
    std::string rows =
        "ID,ShowType,SubType,Group,@Name,@Desc,CheckTarget,Award\n"
        "int32,int32,QuestSubType,int32,string,string,int64,list<int32>\n"
        "id,showtype,subtype,group,name,desc,checktarget,award\n,,,,,,,\n";
    // Quest i needs i * 400 liveness, so quest 1 needs 400 and quest 25 needs 10000. A page of
    // five boxes therefore spans 2000.
    for (int i = 1; i <= kLiveness; ++i) rows += std::to_string(i) + ",2,7,0,L,L," + std::to_string(i * 400) + ",\"2001,1\"\n";
    // An award is a flat list of id and count pairs: 2001 five times, then 2002 seven times. Two
    // pairs are given so that both reward cells of a row get filled.
    rows +=
        "101,1,7,1,Rise,Rise once,1,\"2001,5,2002,7\"\n102,1,8,2,Wish,Wish once,1,\"2001,5,2002,7\"\n"
        "103,1,8,3,Wish more,Wish twice,2,\"2001,5,2002,7\"\n";
    // The quest table belongs to the season row, so the season table has to be loaded before this
    // line can reach it.
    player::LoadCsvText(*Season().ActivityQuestTable(), rows);
    AddTargetComponents();
    bed_.Items().AddRow(SeasonTargetDialog::kName, "SeasonTarget");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<SeasonTargetDialog>(SeasonTargetDialog::kName)});

    SeasonServices& s = SeasonServices::Get();
    // The pointer form of any_cast gives null for an argument of another type, which turns into
    // season 0 instead of an exception.
    s.parseSeasonId = [](const std::any& a) {
      const auto* id = std::any_cast<std::int32_t>(&a);
      return id ? *id : 0;
    };
    // The service lambdas read the fixture's members at the time of the call. A test can therefore
    // change the quests after opening and have the next refresh pick them up.
    s.questListByType = [this](std::int32_t type, std::int32_t seasonId, bool, std::int32_t) {
      return type == 2 && seasonId == kSeason ? liveness_ : std::vector<pbproto::QuestInfo>{};
    };
    // Indexing the map with a sub type that has no entry creates an empty list, which is how a tab
    // without quests arises.
    s.questList = [this](std::int32_t type, std::int32_t, std::int32_t sub, bool) {
      return type == 2 ? liveness_ : targets_[sub];
    };
    // Also checks, on every call, that the screen asks for the sorted and shortened list.
    s.questListByGroup = [this](std::int32_t type, std::int32_t, bool needSort, std::int32_t, std::int32_t sub, bool,
                                bool showLess) {
      EXPECT_TRUE(needSort && showLess);
      return type == 1 ? targets_[sub] : std::vector<pbproto::QuestInfo>{};
    };
    // Claims are only recorded, one entry per call. No quest changes state, so a test that needs
    // the outcome sets the new state itself.
    s.claimQuestList = [this](const std::vector<std::int32_t>& ids) { claims_.push_back(ids); };
    s.questsChanged = [this] { return questsChanged_; };
  }
  void TearDown() override {
    // Comes first because the service lambdas capture this fixture and must not remain installed
    // once it is destroyed.
    SeasonServices::Reset();
    config::ActivitySeasonTable::Instance().Unload();
    config::QuestTable::Instance().Unload();
    item::UnloadFixtureTables();
    config::ClientParameterTable::SlgSeasonTargetShow = saved_.first;
    config::ClientParameterTable::BeautySeasonTargetShow = saved_.second;
    config::ClientParameterTable::SeasonRewardMaxPage = savedPages_;
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  // The table hands out const rows; the cast is there so that SetUp can load quests into the
  // season's own table.
  config::ActivitySeason& Season() {
    return const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(kSeason));
  }
  static pbproto::QuestInfo Quest(int id, QuestStateType state) {
    pbproto::QuestInfo q;
    q.QuestID = id;
    q.State = state;
    return q;
  }
  // The liveness quests, the first `done` complete (the first `rewarded` of them claimed).
  void Liveness(int done, int rewarded = 0) {
    liveness_.clear();
    for (int i = 1; i <= kLiveness; ++i) {
      // The claimed range is tested first and so wins over the completed one. Liveness(12, 3)
      // gives quests 1 to 3 claimed, 4 to 12 complete and 13 to 25 in process.
      const QuestStateType state = i <= rewarded ? QuestStateType::QuestStateAward
                                   : i <= done   ? QuestStateType::QuestStateComplete
                                                 : QuestStateType::QuestStateInProcess;
      liveness_.push_back(Quest(i, state));
    }
  }
  void SetLiveness(std::int64_t value) { Agent().Get<player::PlayerData>().info.SetSeasonLiveness(value); }
  // Opening is asynchronous, so the loop is stepped until it completes. If it does not, the result
  // is null, which is why callers assert the dialog before using it.
  std::shared_ptr<SeasonTargetDialog> Open() {
    auto opening = ui::UIHelper::OpenDialog<SeasonTargetDialog>(SeasonTargetDialog::kName, std::any(kSeason));
    EXPECT_TRUE(bed_.Items().Loop().StepUntil([&] { return opening.IsCompleted(); }));
    return opening.IsCompleted() ? opening.Result() : nullptr;
  }
  static bool Shown(const std::shared_ptr<widget::ButtonWithRedDot>& b) { return b && b->Content() && b->Content()->Visible(); }
  // Expects a bound button, as it does not check for null the way Shown does.
  static int Dot(const std::shared_ptr<widget::ButtonWithRedDot>& b) { return b->redDot->SelectedIndex(); }

  CommerceTestBed bed_;
  std::vector<pbproto::QuestInfo> liveness_;
  std::map<int, std::vector<pbproto::QuestInfo>> targets_;
  std::vector<std::vector<std::int32_t>> claims_;
  bool questsChanged_ = false;
  // First the world-map threshold, second the companion one, in the order SetUp stores them.
  std::pair<std::int32_t, std::int32_t> saved_;
  std::int32_t savedPages_ = 0;
};

TEST_F(SeasonTargetDialogTest, ItOpensOnThePageOfTheDoneQuests) {
  struct Case {
    int season;  // 3: five pages; 4 on: the world-map layout of six pages
    int done;
    int page;
    int perPage;
  };
  // The page size is 25 quests over the page count, rounded down: 25 / 5 = 5 and 25 / 6 = 4. With
  // 12 done, quests 11 to 15 on page 2 hold the first unfinished one; with 25 done the last page
  // is shown, 4 of five or 5 of six.
  const Case cases[] = {{3, 12, 2, 5}, {3, 25, 4, 5}, {3, 0, 0, 5}, {4, 25, 5, 4}, {4, 9, 2, 4}};
  for (const Case& c : cases) {
    // Set before opening, since the layout and the page size follow from the player's season.
    Agent().Get<player::PlayerData>().info.seasonID = c.season;
    Liveness(c.done);
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->livenessIndex, c.page) << c.season << "/" << c.done;
    EXPECT_EQ(dialog->nPageTabCount, c.perPage);
    EXPECT_EQ(dialog->_Season4->SelectedIndex(), c.season >= 4 ? 1 : 0);
    // One entry more than the boxes, because the track begins with an empty start at index 0.
    EXPECT_EQ(dialog->_rewardCamp->dataList.size(), static_cast<std::size_t>(c.perPage) + 1);
    dialog->Close();
    bed_.Step();
  }
}

TEST_F(SeasonTargetDialogTest, PageButtonsShowTheClaimableBoxesOfOtherPages) {
  Liveness(12, 3);  // quests 4 to 12 claimable: pages 0 (4, 5), 1 and 2 (11, 12)
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->livenessIndex, 2);
  EXPECT_TRUE(Shown(dialog->_btnLeft) && Shown(dialog->_btnRight));
  EXPECT_EQ(Dot(dialog->_btnLeft), 1);
  // No dot to the right: pages 3 and 4 hold quests 16 to 25, all still in process.
  EXPECT_EQ(Dot(dialog->_btnRight), 0);
  dialog->_btnLeft->Content()->FireClick();
  dialog->_btnLeft->Content()->FireClick();
  EXPECT_EQ(dialog->livenessIndex, 0);
  EXPECT_FALSE(Shown(dialog->_btnLeft));
  // Seen from page 0, the claimable quests 6 to 12 lie on pages 1 and 2, so the dot has moved to
  // the right button.
  EXPECT_EQ(Dot(dialog->_btnRight), 1);
  // A later refresh keeps the page shown.
  dialog->Assign();
  EXPECT_EQ(dialog->livenessIndex, 0);
  // Four clicks lead from page 0 to page 4, the last one, where the right button goes away.
  for (int i = 0; i < 4; ++i) dialog->_btnRight->Content()->FireClick();
  EXPECT_EQ(dialog->livenessIndex, 4);
  EXPECT_FALSE(Shown(dialog->_btnRight));
  EXPECT_EQ(Dot(dialog->_btnLeft), 1);
}

TEST_F(SeasonTargetDialogTest, APageBeyondThePlayersValueShowsAnEmptyBar) {
  Liveness(12);
  SetLiveness(3999);  // OnePageLivenessValue 2000: pages 0 and 1 reached
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->livenessIndex, 2);
  // A followed value of 0 holds the bar at its start, while the number beside it still shows the
  // player's real value.
  EXPECT_EQ(dialog->_rewardCamp->followed, 0);
  EXPECT_EQ(dialog->_rewardCamp->_num->Text(), "3999");
  EXPECT_DOUBLE_EQ(dialog->_rewardCamp->_bar->Value(), 0);
  dialog->_btnLeft->Content()->FireClick();  // page 1: thresholds 2400 to 4000, the bar follows the value
  // With -1 the bar is no longer held and follows the player's liveness.
  EXPECT_EQ(dialog->_rewardCamp->followed, -1);
  // Page 1 holds quests 6 to 10, so track index 4 is quest 9 at 3600 and index 5 is quest 10 at
  // 4000. The value 3999 lies 399 / 400 of the way between them, and the bar stands at 4.9975.
  EXPECT_DOUBLE_EQ(dialog->_rewardCamp->_bar->Value(), 4 + (3999.0 - 3600) / 400);
}

TEST_F(SeasonTargetDialogTest, ABoxClaimsItsQuestAndOnceClaimedUnfolds) {
  Liveness(12, 10);
  SetLiveness(4800);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->livenessIndex, 2);  // quests 11 to 15
  SeasonCommonRewardCamp& camp = *dialog->_rewardCamp;
  // Track index 1 on page 2 is entry 1 + 2 * 5 - 1 = 10 counted from zero, quest 11, which is
  // complete. Index 3 is entry 12, quest 13, still in process.
  EXPECT_EQ(camp.BoxState(1), widget::RewardBoxState::Completed);
  EXPECT_EQ(camp.BoxState(3), widget::RewardBoxState::Normal);
  TapItem(camp._list, 1);
  ASSERT_EQ(claims_.size(), 1u);
  EXPECT_EQ(claims_[0], std::vector<std::int32_t>{11});
  // The claim's quest push: the box shows claimed, a tap unfolds it, another folds it.
  liveness_[10].State = QuestStateType::QuestStateAward;
  // Raised for a single step, so the screen sees one quest change and refreshes from the edited
  // list.
  questsChanged_ = true;
  bed_.Step();
  questsChanged_ = false;
  EXPECT_EQ(camp.BoxState(1), widget::RewardBoxState::Received);
  TapItem(camp._list, 1);
  // The count stays at one: tapping a received box toggles its award list and sends no second
  // claim.
  EXPECT_EQ(claims_.size(), 1u);
  EXPECT_EQ(camp.showAwardIndex, 1);
  TapItem(camp._list, 1);
  EXPECT_EQ(camp.showAwardIndex, -1);
  // Track indexes past the list name no quest.
  EXPECT_FALSE(dialog->IsRewardCampReceived(nullptr, 99));
  dialog->OnOnReceiveRewardCamp(nullptr, 99);
  // Index 0 is the track's empty start. The index formula gives entry 9, quest 10, which is
  // already claimed, and no claim is added.
  dialog->OnOnReceiveRewardCamp(nullptr, 0);
  EXPECT_EQ(claims_.size(), 1u);
}

TEST_F(SeasonTargetDialogTest, APageReachingPastTheListDrawsAndClaimsNothingPastIt) {
  // Three pages of eight: the last page (4) starts past the 25 quests, page 3 holds one.
  config::ClientParameterTable::SeasonRewardMaxPage = 3;
  // Eight boxes a page comes from 25 / 3 rounded down. With all quests done the screen opens on
  // page 4, whose first entry would be 1 + 4 * 8 - 1 = 32, beyond the last entry, 24.
  Liveness(25);
  SetLiveness(20000);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->livenessIndex, 4);
  EXPECT_EQ(dialog->nPageTabCount, 8);
  EXPECT_TRUE(dialog->livenessList.empty());
  EXPECT_EQ(dialog->_rewardCamp->dataList.size(), 1u);  // only the bar's start
  EXPECT_EQ(dialog->BoxQuest(1), nullptr);
  dialog->OnOnReceiveRewardCamp(nullptr, 1);
  EXPECT_TRUE(claims_.empty());
  dialog->_btnLeft->Content()->FireClick();
  ASSERT_EQ(dialog->livenessList.size(), 1u);
  EXPECT_EQ(dialog->livenessList[0]->ID, 25);
  // On page 3, index 1 is entry 1 + 3 * 8 - 1 = 24, quest 25, and is claimed. Index 2 is entry 25,
  // one past the end, so the recorded claims hold quest 25 alone.
  dialog->OnOnReceiveRewardCamp(nullptr, 1);
  dialog->OnOnReceiveRewardCamp(nullptr, 2);  // past the list
  EXPECT_EQ(claims_, (std::vector<std::vector<std::int32_t>>{{25}}));
}

TEST_F(SeasonTargetDialogTest, TabsShowTheirCompletionAndTheChosenTabsQuests) {
  Liveness(0);
  targets_[7] = {Quest(101, QuestStateType::QuestStateComplete)};
  targets_[8] = {Quest(102, QuestStateType::QuestStateAward), Quest(103, QuestStateType::QuestStateInProcess)};
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->_chooseList->NumItems(), 5);
  auto tabTitle = [&](int i) {
    return dynamic_cast<platform::GTextField*>(dialog->_chooseList->GetChildAt(i)->AsCom()->GetChild("title"))->Text();
  };
  // Complete and claimed quests both count as done: one of one gives 100%, and one claimed out of
  // two gives 50%.
  EXPECT_EQ(tabTitle(0), "养成(100%)");
  EXPECT_EQ(tabTitle(1), "许愿(50%)");
  EXPECT_EQ(tabTitle(2), "冒险(0%)");  // a tab without quests
  // The dot marks something to claim. Tab 0 has a complete quest; tab 1 has only a claimed one and
  // one in process, so it shows none.
  EXPECT_EQ(dialog->_chooseList->GetChildAt(0)->AsCom()->GetController("redDot")->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_chooseList->GetChildAt(1)->AsCom()->GetController("redDot")->SelectedIndex(), 0);
  // The first tab's quests, then the second's.
  ASSERT_EQ(dialog->taskList.size(), 1u);
  EXPECT_EQ(dialog->_taskList->NumItems(), 1);
  auto* row = dialog->_taskList->GetChildAt(0)->AsCom();
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(row->GetChild("title"))->Text(), "Rise");
  EXPECT_EQ(row->GetController("state")->SelectedIndex(), 1);
  // Both rewards show with the default tap, the item's tip.
  for (const char* reward : {"item1", "item2"}) {
    auto* unit = dynamic_cast<item::UnitItem*>(row->GetChild(reward));
    ASSERT_TRUE(unit) << reward;
    EXPECT_TRUE(unit->_customClickAction) << reward;
  }
  TapItem(dialog->_chooseList, 1);
  EXPECT_EQ(dialog->chooseIndex, 1);
  ASSERT_EQ(dialog->_taskList->NumItems(), 2);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(dialog->_taskList->GetChildAt(1)->AsCom()->GetChild("title"))->Text(),
            "Wish more");
  // An index past the tabs, which no item taps, reaching the tab list's item event: kept.
  platform::EventContext pastTabs;
  // The five tabs have indexes 0 to 4, so 7 names none of them and the chosen tab must stay at 1.
  pastTabs.data = 7;
  dialog->_chooseList->OnClickItem().Call(pastTabs);
  EXPECT_EQ(dialog->chooseIndex, 1);
  // The five-axis radar in the order 10, 9, 8, 7, 11; the season number; no season pass runs.
  EXPECT_TRUE(dialog->_percentSprite->IsPolygon());
  EXPECT_FALSE(dialog->_percentSpriteS4->IsPolygon());
  EXPECT_EQ(dialog->_percentSprite->Sides(), 5);
  EXPECT_FLOAT_EQ(dialog->_percentSprite->Rotation(), -17.5f);
  // Each distance is a tab's completion from 0 to 1: sub type 8 is half done, 7 is fully done, and
  // the other three have no quests.
  EXPECT_EQ(dialog->_percentSprite->Distances(), (std::vector<float>{0, 0, 0.5f, 1, 0}));
  EXPECT_EQ(dialog->_percentSprite->FillColor(), (platform::UIColor{0.4f, 0.14f, 0.98f, 0.2f}));
  EXPECT_EQ(dialog->_title1->Text(), "s3");
  EXPECT_EQ(dialog->_zhanLingState->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);  // no medal table
}

TEST_F(SeasonTargetDialogTest, TheLaterSeasonsNameAndOrderTheirSixTabs) {
  struct Case {
    int season;
    const char* fourthTab;
    std::vector<float> radar;  // 8, 7, 11, 10 or 15, 9, 14
  };
  // Sub types 8 and 15 are fully done in both cases. Season 4 uses sub type 10 on the fourth axis
  // and shows 0 there; season 8 uses 15 and shows 1.
  targets_[8] = {Quest(102, QuestStateType::QuestStateAward)};
  targets_[15] = {Quest(103, QuestStateType::QuestStateAward)};
  const Case cases[] = {{4, "寻宝(0%)", {1, 0, 0, 0, 0, 0}}, {8, "知己(100%)", {1, 0, 0, 1, 0, 0}}};
  for (const Case& c : cases) {
    Agent().Get<player::PlayerData>().info.seasonID = c.season;
    Liveness(0);
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->_chooseListS4->NumItems(), 6);
    // The two layouts have separate lists, and the one not in use stays empty.
    EXPECT_EQ(dialog->_chooseList->NumItems(), 0);
    auto* fourth = dialog->_chooseListS4->GetChildAt(3)->AsCom();
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(fourth->GetChild("title"))->Text(), c.fourthTab);
    EXPECT_EQ(dynamic_cast<platform::GTextField*>(dialog->_chooseListS4->GetChildAt(0)->AsCom()->GetChild("title"))->Text(),
              "发展(0%)");
    EXPECT_EQ(dialog->_percentSpriteS4->Sides(), 6);
    EXPECT_FLOAT_EQ(dialog->_percentSpriteS4->Rotation(), -207.5f);
    EXPECT_EQ(dialog->_percentSpriteS4->Distances(), c.radar);
    // Closed and stepped once, so that the next season's case opens the screen anew.
    dialog->Close();
    bed_.Step();
  }
}

}  // namespace season_target_dialog_test
}  // namespace commerce
