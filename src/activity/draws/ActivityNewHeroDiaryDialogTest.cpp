// The new-hero trial diary as a player opens it, on the activity test bed against the local game
// server: with no trial cleared only the first can be challenged; after the stage push clearing
// trials up to 3 the first three show cleared and the fourth challengeable; a locked trial's icon
// tells why, the challengeable one's opens the trial line-up.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/draws/ActivityHeroProbabilityDialog.h"
#include "activity/draws/ActivityNewHeroDiaryDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityHeroMapTable.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/IdNumItemLists.h"

namespace activity {
namespace new_hero_diary_dialog_test {

constexpr const char* kPackage = "ActivityNewHero";

class ActivityNewHeroDiaryDialogTest : public ::testing::Test {
 protected:
  ActivityNewHeroDiaryDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {}
  void SetUp() override {
    std::vector<ui::DialogType> types = NewHeroDiaryTypes();
    for (ui::DialogType& t : ActivityHeroProbabilityDialogTypes()) types.push_back(std::move(t));
    types.push_back(ui::MakeDialogType<DreamTreeTipBox>("SystemTipDialog"));
    bed_.Home().UseDialogs(std::move(types));
    for (const char* name : {"ActivityNewHeroDiaryDialog", "ActivityNewHeroDiaryDialog2", "ActivityHeroProbabilityDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kPackage};
      row.Component = name;
    }
    DreamTreeTipBox::texts.clear();
    RegisterNewHeroDiaryComponents();
    platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + kPackage + ".json");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n71,700,2\n72,720,1\n");
    bed_.Nested(71, &config::ActivitySeason::ActivityHeroMapTable,
                "ID,Name,Award\nint32,string,List<int32>\na,b,c\n,,\n"
                "1,First,\"2001,5\"\n2,Second,\"2001,5,2002,1\"\n3,Third,\n4,Fourth,\"2003,2\"\n5,Fifth,\"2003,3\"\n");
    ASSERT_TRUE(bed_.LogIn());
    ActivityTemplateData::ActivitySeasonId = 71;
    ActivityServices::Get().newHero.openHeroTestGroup = [this] { ++lineUps_; };
  }
  void TearDown() override {
    for (const char* name : {"ActivityNewHeroDiaryDialog", "ActivityNewHeroDiaryDialog2", "ActivityHeroProbabilityDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Loop().StepFrames(2);
    platform::UIPackage::RemovePackage(kPackage);
    ActivityServices::Reset();
  }
  std::shared_ptr<ActivityNewHeroDiaryDialog> Open(const char* name, std::int32_t season) {
    ui::UIHelper::OpenDialog<ActivityNewHeroDiaryDialog>(name, std::any(ActParam(season))).Forget();
    std::shared_ptr<ActivityNewHeroDiaryDialog> d;
    bed_.Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<ActivityNewHeroDiaryDialog>(ui::UIDialogManager::Instance().GetDialog(name));
      return d && d->state == ui::State::Visible;
    });
    return d && d->state == ui::State::Visible ? d : nullptr;
  }
  static std::vector<int> States(ActivityNewHeroDiaryDialog& d) {
    std::vector<int> out;
    for (int i = 0; i < d._tabList->NumChildren(); ++i) {
      auto* item = dynamic_cast<ActivityHeroLevelItem*>(d._tabList->GetChildAt(i));
      out.push_back(item && item->_state ? item->_state->SelectedIndex() : -1);
    }
    return out;
  }
  static void TapIcon(ActivityNewHeroDiaryDialog& d, int row) {
    auto* item = dynamic_cast<ActivityHeroLevelItem*>(d._tabList->GetChildAt(row));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->GetChild(ActivityHeroLevelItem::kIconChild)->FireClick());
  }

  ActivityTestBed bed_;
  int lineUps_ = 0;
};

// The state of a trial id against the highest cleared trial.
TEST_F(ActivityNewHeroDiaryDialogTest, StateOfATrial) {
  struct Case {
    std::int32_t id, cur;
    ActivityHeroLevelItem::State want;
  };
  for (const Case& c : {Case{1, 0, ActivityHeroLevelItem::Challengeable}, Case{2, 0, ActivityHeroLevelItem::Locked},
                        Case{3, 3, ActivityHeroLevelItem::Cleared}, Case{4, 3, ActivityHeroLevelItem::Challengeable},
                        Case{9, 3, ActivityHeroLevelItem::Locked}, Case{1, 5, ActivityHeroLevelItem::Cleared}}) {
    EXPECT_EQ(ActivityHeroLevelItem::StateOf(c.id, c.cur), c.want) << c.id << " at " << c.cur;
  }
}

TEST_F(ActivityNewHeroDiaryDialogTest, TrialsFollowTheStagePush) {
  auto d = Open("ActivityNewHeroDiaryDialog", 71);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->CurLevel, 0);
  EXPECT_EQ(States(*d), (std::vector<int>{0, 1, 1, 1, 1}));
  auto* second = dynamic_cast<ActivityHeroLevelItem*>(d->_tabList->GetChildAt(1));
  ASSERT_TRUE(second && second->_title && second->_list);
  EXPECT_EQ(second->_title->Text(), "Second");
  EXPECT_EQ(second->_list->Content()->NumItems(), 2);

  // A locked trial tells why; the challengeable one opens the line-up.
  TapIcon(*d, 2);
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(DreamTreeTipBox::texts, (std::vector<std::string>{"HeroTestDesc"}));
  TapIcon(*d, 0);
  EXPECT_EQ(lineUps_, 1);

  // Trials 1 to 3 cleared: the diary shows it when opened again.
  ASSERT_TRUE(bed_.Deliver("ActivityHeroStageNotify", R"({"isInit": false, "infoList": [
      {"ActivityID": 700, "Turn": 2, "ID": 1}, {"ActivityID": 700, "Turn": 2, "ID": 2}, {"ActivityID": 700, "Turn": 2, "ID": 3}]})"));
  ui::UIHelper::CloseDialog("ActivityNewHeroDiaryDialog", true);
  bed_.Loop().StepFrames(2);
  d = Open("ActivityNewHeroDiaryDialog", 71);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->CurLevel, 3);
  EXPECT_EQ(States(*d), (std::vector<int>{2, 2, 2, 0, 1}));
  // A cleared trial's icon does nothing.
  TapIcon(*d, 1);
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(lineUps_, 1);
  EXPECT_EQ(DreamTreeTipBox::texts.size(), 1u);
  TapIcon(*d, 3);
  EXPECT_EQ(lineUps_, 2);
}

// The trial table loaded again while the diary shows: the rows drawn again show the new load's
// names, and a trial the reload took away leaves its row as it was.
TEST_F(ActivityNewHeroDiaryDialogTest, ARedrawAfterAReloadOfTheTrialsReadsTheNewRows) {
  auto d = Open("ActivityNewHeroDiaryDialog", 71);
  ASSERT_TRUE(d && d->_tabList->NumItems() == 5);
  bed_.Nested(71, &config::ActivitySeason::ActivityHeroMapTable,
              "ID,Name,Award\nint32,string,List<int32>\na,b,c\n,,\n"
              "1,New first,\"2001,5\"\n2,New second,\"2001,5\"\n3,Third,\n4,Fourth,\"2003,2\"\n");
  d->_tabList->RefreshVirtualList();
  std::vector<std::string> titles;
  for (int i = 0; i < d->_tabList->NumChildren(); ++i) {
    auto* item = dynamic_cast<ActivityHeroLevelItem*>(d->_tabList->GetChildAt(i));
    titles.push_back(item && item->_title ? item->_title->Text() : "<none>");
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"New first", "New second", "Third", "Fourth", "Fifth"}));
  auto* second = dynamic_cast<ActivityHeroLevelItem*>(d->_tabList->GetChildAt(1));
  ASSERT_TRUE(second && second->_list);
  EXPECT_EQ(second->_list->Content()->NumItems(), 1);
}

// A season without trials, and the second layout: no rows, and the same rows under the second.
TEST_F(ActivityNewHeroDiaryDialogTest, SeasonWithoutTrialsAndTheSecondLayout) {
  auto empty = Open("ActivityNewHeroDiaryDialog", 72);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->_tabList->NumItems(), 0);
  auto second = Open("ActivityNewHeroDiaryDialog2", 71);
  ASSERT_TRUE(second);
  EXPECT_EQ(States(*second), (std::vector<int>{0, 1, 1, 1, 1}));
}

// The chance list shows each chance text as it comes followed by "%"; a row beyond the chances is
// not filled, and an id that is no number leaves its cell hidden.
TEST_F(ActivityNewHeroDiaryDialogTest, ChanceTextsShownAsTheyCome) {
  ui::UIHelper::OpenDialog<ActivityHeroProbabilityDialog>("ActivityHeroProbabilityDialog").Forget();
  std::shared_ptr<ActivityHeroProbabilityDialog> d;
  bed_.Loop().StepUntil([&] {
    d = std::dynamic_pointer_cast<ActivityHeroProbabilityDialog>(
        ui::UIDialogManager::Instance().GetDialog("ActivityHeroProbabilityDialog"));
    return d && d->state == ui::State::Visible;
  });
  ASSERT_TRUE(d && d->state == ui::State::Visible && d->_list);
  d->Assgin({"2001", "x7", "2003"}, {"12.5", "3"});
  ASSERT_EQ(d->_list->NumItems(), 3);
  auto title = [&](int i) {
    auto* t = dynamic_cast<platform::GTextField*>(
        d->_list->GetChildAt(i)->AsCom()->GetChild(ActivityHeroProbabilityDialog::kTitleChild));
    return t ? t->Text() : std::string("<none>");
  };
  EXPECT_EQ(title(0), "12.5%");
  EXPECT_EQ(title(1), "3%");
  EXPECT_EQ(title(2), "");
  auto* first =
      dynamic_cast<item::UnitItem*>(d->_list->GetChildAt(0)->AsCom()->GetChild(ActivityHeroProbabilityDialog::kItemChild));
  auto* second =
      dynamic_cast<item::UnitItem*>(d->_list->GetChildAt(1)->AsCom()->GetChild(ActivityHeroProbabilityDialog::kItemChild));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->Visible());
  EXPECT_FALSE(second->Visible());
}

}  // namespace new_hero_diary_dialog_test
}  // namespace activity
