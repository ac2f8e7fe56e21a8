#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "config/CampTable.h"
#include "config/HeroRecommendTable.h"
#include "config/HeroTable.h"
#include "config/SystemJumpTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroCollectionScreens.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/SysFuncButton.h"

namespace hero {
namespace {

// The break screen, reduced to being opened by name.
class BagTestBreakScreen : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HeroBreakDialog"; }
};

using HT = HeroTestBed;

class HeroBagScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedMax_ = config::ParameterTable::HeroCountMax;
    config::ParameterTable::HeroCountMax = 200;
    // Race, rarity, quality and season of each hero; 206 belongs to a later season.
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,IsRare,InitStar,MaxStar,SeaonId,Quality,Name\n"
                        "int32,int32,int32,int32,int32,int32,int32,string\ni,r,a,s,m,e,q,n\n,,,,,,,\n"
                        "201,1,1,5,14,1,4,W1\n202,1,0,5,14,1,4,W2\n203,2,0,4,14,1,3,F3\n204,4,0,3,14,1,2,L4\n"
                        "205,5,0,3,14,1,1,D5\n206,2,0,3,14,2,1,F6\n207,3,0,3,14,1,5,X7\n");
    player::PlayerTestBed::LoadTexts("HeroCount,{0}/{1}\nHeroCountOverflow,full {0}/{1}\nSingleHeroCount,race {0}/{1}\n");
    player::LoadCsvText(config::HeroRecommendTable::Instance(), "ID\nint32\ni\n\n");
    player::LoadCsvText(config::CampTable::Instance(), "ID,Name\nint32,string\ni,n\n,\n10901,Coach A\n");
    // The fast star-rise entry, locked until stage 9; its button is the feature button the
    // start-up registers for the package's button item.
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,PlatformTags,Desc,Dialog,Section\nstring,List<PlatformFlag>,string,string,int32\n"
                        "name,platformtags,desc,dialog,section\n,,,,\nStarHRiseFast,All,Clear stage 9,,9\n");
    widget::SysFuncButton::Register("ui://Common/Btn_Main_1");
    bed_.LogIn();
    std::string heroes = "{\"isInit\": true, \"infoList\": [";
    const char* uids[] = {"h1", "h2", "h3", "h4", "h5", "h6", "h7"};
    const int ids[] = {201, 202, 203, 204, 205, 201, 203};
    for (int i = 0; i < 7; ++i) heroes += HT::Hero(uids[i], ids[i], 5 + i, 0, 100 * i) + ", ";
    heroes += HT::Hero("low", 204, 3) + "]}";
    bed_.PushHeroes(heroes);
    bag_ = bed_.Open<HeroBagDialog1>();
    ASSERT_TRUE(bag_);
  }
  void TearDown() override {
    config::ParameterTable::HeroCountMax = savedMax_;
    config::CampTable::Instance().Unload();
    config::SystemUnlockTable::Instance().Unload();
  }
  platform::GObject* Tab(int i) { return bag_->_tabList->GetChildAt(i); }
  static int Ctrl(platform::GObject* o, const char* name) { return o->AsCom()->GetController(name)->SelectedIndex(); }
  static std::string Name(platform::GObject* o) {
    return static_cast<platform::GTextField*>(o->AsCom()->GetChild("name"))->Text();
  }

  std::int32_t savedMax_ = 0;
  HeroCollectionScreenBed bed_;
  std::shared_ptr<HeroBagDialog1> bag_;
};

TEST_F(HeroBagScreenTest, BagFillsTwentyCellsAndCountsAgainstTheLimit) {
  ASSERT_EQ(bag_->_list->NumItems(), 20);
  EXPECT_EQ(bag_->_wrapInfos.size(), 7u);        // the fake-star hero is left out
  EXPECT_EQ(bag_->_heroCount->Text(), "8/200");  // all owned heroes are counted
  int empty = 0;
  for (int i = 0; i < bag_->_list->NumChildren(); ++i) {
    platform::GObject* cell = bag_->_list->GetChildAt(i);
    if (Ctrl(cell, "getd") != 3) continue;
    ++empty;
    EXPECT_TRUE(cell->OnClick().IsEmpty());
    EXPECT_EQ(Ctrl(cell, "redDot"), 0);
  }
  EXPECT_EQ(empty, 13);
  // Highest star first (the roster order), names hidden.
  EXPECT_EQ(bag_->_wrapInfos.front().UID(), "h7");
  EXPECT_FALSE(bag_->_list->GetChildAt(0)->AsCom()->GetChild("name")->Visible());

  config::ParameterTable::HeroCountMax = 6;
  bag_->Refresh();
  EXPECT_EQ(bag_->_heroCount->Text(), "full 8/6");

  bed_.Tap(Tab(1));  // water: 201 twice and 202
  EXPECT_EQ(bag_->_wrapInfos.size(), 3u);
  EXPECT_EQ(bag_->_heroCount->Text(), "race 3/6");
  EXPECT_EQ(bag_->_list->NumItems(), 20);
}

TEST_F(HeroBagScreenTest, ATapOpensTheDetailOnTheShownList) {
  bed_.Tap(Tab(2));  // fire: h3 and h7
  ASSERT_EQ(bag_->_wrapInfos.size(), 2u);
  bed_.Tap(bag_->_list->GetChildAt(1));
  HeroData& heroes = bed_.Agent().Get<HeroData>();
  ASSERT_TRUE(heroes.ShowDeatilList);
  EXPECT_EQ(heroes.ShowDeatilList->size(), 2u);
  EXPECT_EQ(heroes.GetSelectWrapInfo()->UID(), "h3");
}

TEST_F(HeroBagScreenTest, HandbookGroupsClaimsEveryRaceAndRedrawsFromThePush) {
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [
      {"Type": "PlayerValueHeroHandbook", "SubType": 201, "Value": 1},
      {"Type": "PlayerValueHeroHandbook", "SubType": 202, "Value": 2},
      {"Type": "PlayerValueHeroHandbook", "SubType": 203, "Value": 1},
      {"Type": "PlayerValueHeroHandbook", "SubType": 206, "Value": 1}]})");
  bag_->Assgin(1);
  EXPECT_EQ(bag_->_page->SelectedIndex(), 1);
  // Groups: rare quality 4, quality 4, 3, 2, 1; the later season and the quality-5 hero nowhere.
  EXPECT_EQ(bag_->_handbooklist->list(0)->NumItems(), 1);
  EXPECT_EQ(bag_->_handbooklist->list(1)->NumItems(), 1);
  EXPECT_EQ(bag_->_handbooklist->list(2)->NumItems(), 1);
  EXPECT_EQ(bag_->_handbooklist->list(3)->NumItems(), 1);
  EXPECT_EQ(bag_->_handbooklist->list(4)->NumItems(), 1);
  EXPECT_EQ(bag_->_oneRewardHeroList, (std::vector<std::int32_t>{201, 203}));
  platform::GObject* never = bag_->_handbooklist->list(3)->GetChildAt(0);  // 204 was never owned
  EXPECT_EQ(Ctrl(never, "state"), 1);
  EXPECT_EQ(Ctrl(bag_->_handbooklist->list(0)->GetChildAt(0), "redDot"), 1);

  // On the fire tab only fire heroes are shown, but the claim still carries every race.
  bed_.Tap(Tab(2));
  EXPECT_EQ(bag_->_allwrapInfos.size(), 1u);
  EXPECT_FALSE(bag_->_getBtn->Grayed());
  EXPECT_EQ(Ctrl(Tab(2), "redDot"), 0);  // the selected tab never shows its dot
  EXPECT_EQ(Ctrl(Tab(1), "redDot"), 1);
  bed_.Tap(bag_->_getBtn);
  ASSERT_TRUE(bed_.WaitRequests("HeroHandbookAwardRequest", 1));
  auto sent = bed_.Hero().Requests<pbproto::HeroHandbookAwardRequest>("HeroHandbookAwardRequest");
  EXPECT_EQ(sent.back().heroIDList, (std::vector<std::int32_t>{201, 203}));
  ASSERT_TRUE(bed_.StepUntil([&] { return bag_->_getBtn->Grayed(); }));  // the server's answer
  EXPECT_TRUE(bag_->_oneRewardHeroList.empty());
  bed_.Tap(bag_->_getBtn);
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("HeroHandbookAwardRequest"), 1u);

  // Showing the dialog again returns to the bag page and race tab 0.
  bag_->OnShow();
  EXPECT_EQ(bag_->_page->SelectedIndex(), 0);
  EXPECT_EQ(bag_->selectedRaceTab, 0);
}

// Each handbook list takes the height of its cells: one cell high with its one hero, none on a
// race tab that leaves it empty.
TEST_F(HeroBagScreenTest, TheHandbookListsTakeTheHeightOfTheirCells) {
  bag_->Assgin(1);
  for (int g = 0; g < 5; ++g) {
    platform::GList* list = bag_->_handbooklist->list(g);
    ASSERT_EQ(list->NumItems(), 1) << g;
    ASSERT_NE(list->GetChildAt(0), nullptr);
    EXPECT_EQ(list->Height(), list->GetChildAt(0)->Height()) << g;
  }
  bed_.Tap(Tab(2));  // fire: only 203 (quality 3, list 2)
  EXPECT_EQ(bag_->_handbooklist->list(0)->Height(), 0);
  EXPECT_EQ(bag_->_handbooklist->list(2)->Height(), bag_->_handbooklist->list(2)->GetChildAt(0)->Height());
}

// The fast star-rise button is the feature entry of StarHRiseFast: bound to the entry's handler,
// and a tap while the entry is locked shows the entry's lock text.
TEST_F(HeroBagScreenTest, TheStarRiseButtonIsTheFastStarRiseEntry) {
  ASSERT_NE(bag_->_starHRiseBtn, nullptr) << "the package's starHRiseBtn";
  EXPECT_EQ(bag_->_starHRiseBtn->SysID, config::SystemUnlockID::StarHRiseFast);
  ASSERT_NE(bag_->_starHRiseBtn->Impl(), nullptr);
  EXPECT_FALSE(bag_->_starHRiseBtn->Impl()->IsUnlock());
  bed_.AddGrowthScreens();  // the tips the entry's lock text goes to
  bed_.Tap(bag_->_starHRiseBtn);
  EXPECT_TRUE(
      bed_.StepUntil([&] { return std::find(bed_.Tips().begin(), bed_.Tips().end(), "Clear stage 9") != bed_.Tips().end(); }));
}

TEST_F(HeroBagScreenTest, MarchTeamsShowTheFirstPlanOfTheMenu) {
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 15, "HeroUidList": ["h7"]},
                                                           {"PlanID": 16, "HeroUidList": ["h7", "h6"]}]})");
  bag_->Close();
  bed_.StepFrames(3);
  bag_ = bed_.Open<HeroBagDialog1>();
  ASSERT_TRUE(bag_);
  EXPECT_EQ(bag_->idHeroInfos.at("h7"), 15);
  EXPECT_EQ(bag_->idHeroInfos.at("h6"), 16);
  bed_.Tap(bag_->_showCoachState);
  platform::GObject* first = bag_->_list->GetChildAt(0);  // h7
  EXPECT_EQ(Ctrl(first, "beastcar"), 1);
  EXPECT_EQ(static_cast<platform::GTextField*>(first->AsCom()->GetChild("coachName"))->Text(), "Coach A");
  bed_.Tap(bag_->_showCoachState);
  EXPECT_EQ(Ctrl(first, "beastcar"), 0);
}

TEST_F(HeroBagScreenTest, TheServersBagFullReportOpensTheNoticeAndItsButtonsClose) {
  InstallHeroCollectionServices();
  bed_.Push("ItemHeroMaxNotify", R"({"isMax": true})");
  std::shared_ptr<HeroBagMaxtipDialog> tip;
  ASSERT_TRUE(bed_.StepUntil([&] { return (tip = ui::UIHelper::GetDialog<HeroBagMaxtipDialog>()) && tip->_enterBtn; }));
  bed_.Tap(tip->_enterBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !ui::UIHelper::GetDialog<HeroBagMaxtipDialog>(); }));
}

TEST_F(HeroBagScreenTest, TheBagMaxNoticeClosesAndJumpsToBreakOrStarUp) {
  auto notice = bed_.Open<HeroBagMaxDialog>();
  ASSERT_TRUE(notice);
  platform::GObject* breakBtn = notice->_break->GetChild("btn");
  ASSERT_NE(breakBtn, nullptr);
  bed_.Tap(breakBtn);  // closes; the jump row 113 (absent here) is the jump helper's to report
  ASSERT_TRUE(bed_.StepUntil([&] { return !ui::UIHelper::GetDialog<HeroBagMaxDialog>(); }));
  notice = bed_.Open<HeroBagMaxDialog>();
  ASSERT_TRUE(notice);
  EXPECT_TRUE(ui::testkit::TapMask());
  ASSERT_TRUE(bed_.StepUntil([&] { return !ui::UIHelper::GetDialog<HeroBagMaxDialog>(); }));
}

// The break button's jump row of the sample tables opens the break screen.
TEST_F(HeroBagScreenTest, TheBagMaxNoticesBreakButtonOpensTheBreakScreenThroughTheSampleJumpRow) {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/testdata/tables/SystemJump.csv", std::ios::binary);
  ASSERT_TRUE(in);
  player::LoadCsvText(config::SystemJumpTable::Instance(),
                      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<BagTestBreakScreen>("HeroBreakDialog")});
  bed_.AddRow("HeroBreakDialog", "Empty");
  auto notice = bed_.Open<HeroBagMaxDialog>();
  ASSERT_TRUE(notice);
  bed_.Tap(notice->_break->GetChild("btn"));
  EXPECT_TRUE(bed_.StepUntil([&] { return ui::UIDialogManager::Instance().GetDialog("HeroBreakDialog") != nullptr; }));
  EXPECT_FALSE(ui::UIHelper::GetDialog<HeroBagMaxDialog>());
}

}  // namespace
}  // namespace hero
