#include <gtest/gtest.h>

#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "camp/college/SlgWarCollegeSlectBottomComp.h"
#include "camp/college/WarCollegeWidgets.h"
#include "camp/college/testing/CollegeBed.h"
#include "config/CampAcademySkillTable.h"
#include "core/GameAgent.h"
#include "hero/ui/HeroScreenServices.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/MoneyResWidget.h"

namespace camp {
namespace {

using Tree = SlgBuildingWarCollegeLearningDialog;

class SlgBuildingWarCollegeLearningDialogTest : public ::testing::Test {
 protected:
  // The tree's row with the mask of the sample's row, which passes a tap beside the tree to it.
  SlgBuildingWarCollegeLearningDialogTest() {
    auto& row = bed_.Camp().AddDialogRow("SlgBuildingWarCollegeLearningDialog", "SlgBuildingWarCollegeLearningDialog");
    row.Package = {"Slb_MilitaryInstitute"};
    row.MaskType = 1;
  }
  ~SlgBuildingWarCollegeLearningDialogTest() override { hero::HeroScreenServices::Reset(); }
  std::shared_ptr<Tree> Open() { return bed_.Open<Tree>("SlgBuildingWarCollegeLearningDialog"); }
  static WarCollegeSelectItem* Floor(Tree& tree, int i) { return dynamic_cast<WarCollegeSelectItem*>(tree.list->GetChildAt(i)); }
  static WarCollegeBuffLine* Skill(Tree& tree, int floor, int i) {
    WarCollegeSelectItem* f = Floor(tree, floor);
    return f ? dynamic_cast<WarCollegeBuffLine*>(f->list->GetChildAt(i)) : nullptr;
  }
  // The pages of each connector's two halves on a floor, "01 11 ...".
  static std::string Connectors(Tree& tree, int floor) {
    std::string out;
    WarCollegeSelectItem* f = Floor(tree, floor);
    if (!f) return "<none>";
    for (int i = 0; i < f->lineList->NumItems(); ++i) {
      auto* c = dynamic_cast<WarCollegeLineItem*>(f->lineList->GetChildAt(i));
      if (!c) return "<bad>";
      if (!out.empty()) out += " ";
      out += std::to_string(c->line0->state->SelectedIndex()) + std::to_string(c->line1->state->SelectedIndex());
    }
    return out;
  }
  CollegeBed bed_;
};

TEST_F(SlgBuildingWarCollegeLearningDialogTest, ConnectorsFollowTheLearnedSkillsOfEachFloorSize) {
  // Label 3: floors of 1, 3, 4, 4 and 1 skills.
  std::string rows = "ID,Level,Name,Label,Line\nint32,int32,string,AcademySkillLabelType,int32\na,b,c,d,e\n,,,,\n301,1,A,3,1\n";
  for (int id : {311, 312, 313}) rows += std::to_string(id) + ",1,B,3,2\n";
  for (int id : {321, 322, 323, 324}) rows += std::to_string(id) + ",1,C,3,3\n";
  for (int id : {331, 332, 333, 334}) rows += std::to_string(id) + ",1,D,3,4\n";
  rows += "341,1,E,3,5\n";
  player::LoadCsvText(config::CampAcademySkillTable::Instance(), rows);
  bed_.Talents(R"({"Id": 313, "Level": 1}, {"Id": 322, "Level": 1}, {"Id": 341, "Level": 1})");
  auto tree = Open();
  ASSERT_TRUE(tree);
  tree->Assign(3, 301);
  ASSERT_EQ(tree->list->NumItems(), 5);
  EXPECT_EQ(Connectors(*tree, 0), "");          // floor 1 never has any
  EXPECT_EQ(Connectors(*tree, 1), "00 11");     // 3 skills: the first, then the third
  EXPECT_EQ(Connectors(*tree, 2), "00 10 00");  // 4 skills: first; first|second, third|fourth; fourth
  EXPECT_EQ(Connectors(*tree, 3), "");          // as many skills as the floor above
  EXPECT_EQ(Connectors(*tree, 4), "11 11 11");  // 1 skill: both halves follow it
  // The first floor's line shows its top stub; the last floor its bottom one.
  EXPECT_EQ(Skill(*tree, 0, 0)->lineTop->SelectedIndex(), 1);
  EXPECT_EQ(Skill(*tree, 4, 0)->lineBottom->SelectedIndex(), 1);
  EXPECT_EQ(Skill(*tree, 1, 2)->line1->state->SelectedIndex(), 1);  // 313 learned
  EXPECT_EQ(Skill(*tree, 1, 0)->line1->state->SelectedIndex(), 0);
}

TEST_F(SlgBuildingWarCollegeLearningDialogTest, TheDefaultSkillAndTheSelectionRedrawOnlyOnChange) {
  bed_.Talents(R"({"Id": 101, "Level": 3}, {"Id": 102, "Level": 2}, {"Id": 103, "Level": 1})");
  auto tree = Open();
  ASSERT_TRUE(tree);
  tree->Assign(1);  // every skill at its maximum: the label's first skill in the table
  EXPECT_EQ(tree->_cacheSelect, 101);
  EXPECT_EQ(tree->buffCamp->_selectTalentId, 101);
  ASSERT_EQ(tree->list->NumItems(), 2);
  EXPECT_EQ(Connectors(*tree, 1), "11");  // 2 skills under 1: each half follows its own skill
  EXPECT_EQ(Skill(*tree, 0, 0)->buff->select->SelectedIndex(), 1);

  // A second tap on the selected skill draws nothing again.
  tree->buffCamp->name->SetText("untouched");
  CollegeBed::Tap(Skill(*tree, 0, 0));
  EXPECT_EQ(tree->buffCamp->name->Text(), "untouched");
  CollegeBed::Tap(Skill(*tree, 1, 1));
  EXPECT_EQ(tree->_cacheSelect, 103);
  EXPECT_EQ(tree->buffCamp->name->Text(), "Guard");
  EXPECT_EQ(Skill(*tree, 1, 1)->buff->select->SelectedIndex(), 1);
  EXPECT_EQ(Skill(*tree, 0, 0)->buff->select->SelectedIndex(), 0);
}

TEST_F(SlgBuildingWarCollegeLearningDialogTest, BackOffersTheSpeedUpGiftWhenItemsFallShortATapOutsideDoesNot) {
  std::vector<std::pair<std::int32_t, std::int32_t>> pops;
  hero::HeroScreenServices::Get().triggerPop = [&](core::GameAgentBase&, std::int32_t type, std::int32_t param) {
    pops.emplace_back(type, param);
  };
  bed_.Bag({{601, 1}});  // 5 minutes against 10
  bed_.Research(101, bed_.Now() + 600);
  bed_.SetNow(bed_.Now());
  auto tree = Open();
  ASSERT_TRUE(tree);
  tree->Assign(1, 101);
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Camp().Loop().StepFrames(3);
  EXPECT_TRUE(pops.empty());

  tree = Open();
  ASSERT_TRUE(tree);
  tree->Assign(1, 101);
  CollegeBed::Tap(tree->backBtn);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0], (std::pair<std::int32_t, std::int32_t>{10, 0}));

  bed_.Bag({{602, 1}});  // 30 minutes cover it
  pops.clear();
  tree = Open();
  ASSERT_TRUE(tree);
  tree->Assign(1, 101);
  CollegeBed::Tap(tree->backBtn);
  EXPECT_TRUE(pops.empty());
}

// The currency bar's cells are the shared money cells: a tap on one opens its currency's sources.
TEST_F(SlgBuildingWarCollegeLearningDialogTest, ATapOnACurrencyOpensItsSources) {
  auto tree = Open();
  ASSERT_TRUE(tree && tree->money && tree->money->Content());
  tree->Assign(1, 101);
  auto* cells = dynamic_cast<platform::GList*>(tree->money->Content()->GetChild("list"));
  ASSERT_TRUE(cells && cells->NumChildren() > 0);
  EXPECT_TRUE(cells->GetChildAt(0)->FireClick());
  EXPECT_TRUE(bed_.Shown<ui::UIDialog>("ItemSourceDialog"));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
}

TEST_F(SlgBuildingWarCollegeLearningDialogTest, ClosingBringsTheOverviewBackOnce) {
  bed_.Research(104, bed_.Now() + 600);
  auto tree = Open();
  ASSERT_TRUE(tree);
  tree->Assign(2, 104);
  EXPECT_TRUE(ui::testkit::TapMask());
  auto overview = bed_.Shown<SlgBuildingWarCollegeResearchDialog>("SlgBuildingWarCollegeResearchDialog");
  ASSERT_TRUE(overview);
  EXPECT_EQ(overview->labelList,
            (std::vector<pbproto::AcademySkillLabelType>{pbproto::AcademySkillLabelType::AcademySkillLabelBasicEconomy,
                                                         pbproto::AcademySkillLabelType::AcademySkillLabelBasicMilitary}));

  // The overview stays the only one when the tree closes again over it.
  tree = Open();
  ASSERT_TRUE(tree);
  tree->Assign(2, 104);
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Camp().Loop().StepFrames(3);
  EXPECT_EQ(bed_.Shown<SlgBuildingWarCollegeResearchDialog>("SlgBuildingWarCollegeResearchDialog"), overview);
}

}  // namespace
}  // namespace camp
