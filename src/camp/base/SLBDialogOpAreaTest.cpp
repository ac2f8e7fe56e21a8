/*
 * Runs the work column and the chapter panel against UI packages described in code and the test
 * bed's login snapshot, without real assets. A test first sets the clock, parameters and server
 * pushes, then calls Area(), which creates the component, binds the area to it and shows it. The
 * expectations then read the area's public fields and the rows its lists have created. Tables,
 * installed rules, registered components and the season offset are shared by the whole process, so
 * the fixture puts them back after each test.
 */
#include "camp/base/SLBDialogOpArea.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "camp/base/HomeBuildingRules.h"
#include "camp/base/SlgOpWorkItems.h"
#include "camp/testing/CampTestBed.h"
#include "config/SlgChapterTable.h"
#include "data/params/CampBase.h"
#include "modes/ModeServices.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/MoreExtList.h"
#include "widget/SysFuncButton.h"

namespace camp {
namespace op_area_test {

platform::ObjectDesc OaNode(std::string name, std::string type = "component") {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// Gives the same level for every building id, so a single number locks or unlocks the city for the
// area: the default 1 shows the builder list, 0 hides it.
class OaHomeRules : public HomeBuildingRules {
 public:
  std::int32_t Level(std::int32_t) override { return homeLevel; }
  std::int32_t homeLevel = 1;
};

// The login snapshot: builders 1 (busy) and 2 (idle) open, two wait places, the city at level 2.
class OpAreaTest : public ::testing::Test {
 protected:
  // Describes and registers each component before a test creates one. The rows and bars must come
  // out as their C++ classes, or the dynamic casts in the tests give null.
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.SetNow(10000);
    // One test moves this process-wide offset to 100; the saved value goes back in TearDown, even
    // after a failed assertion.
    savedOffset_ = data::ClientParameterFields::SeasonSeatWallOffset;
    rules_ = std::make_shared<OaHomeRules>();
    HomeBuildingRules::Install(rules_);
    auto common = platform::UIPackage::AddPackage("Slb_Common");
    platform::ObjectDesc row;
    // One description serves all three row kinds, so it carries the controllers and children that
    // any of them binds.
    row.controllers = {{"state", {"0", "1", "2"}}, {"select", {"0", "1"}}};
    row.children = {OaNode("time", "text"), OaNode("bar", "progress")};
    for (const char* c : {"bar_Slg_Work", "bar_Slg_WaitWork", "bar_Slg_Traing"}) common->AddComponentDesc(c, row);
    platform::ObjectDesc tech;
    tech.type = "progress";
    tech.controllers = {{"state", {"0", "1", "2"}}, {"tab", {"0", "1"}}};
    tech.children = {OaNode("img", "loader"), OaNode("time", "text")};
    common->AddComponentDesc("UnitSlgBarTechItem", tech);
    platform::ObjectDesc ext;
    platform::ObjectDesc list = OaNode("list", "list");
    common->AddComponentDesc("Unit_MoreBtn", OaNode("Unit_MoreBtn", "button"));
    widget::MoreBtn::Register("ui://Slb_Common/Unit_MoreBtn");
    platform::ObjectDesc more = OaNode("btnMore");
    more.src = "ui://Slb_Common/Unit_MoreBtn";
    ext.children = {list, more};
    common->AddComponentDesc("Unit_MoreExt_List", ext);
    SlgOpWorkItem::Register();
    SlgOpWaitWorkItem::Register();
    SlgOpTraingItem::Register();
    UnitSlgBarTechItem::Register();
    widget::MoreExtList::Register();
    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc area;
    for (const char* name : {"opList1", "opList2", "opList3", "opList4"}) {
      // The four lists share one list component through src; only their names tell them apart.
      platform::ObjectDesc l = OaNode(name);
      l.src = "ui://Slb_Common/Unit_MoreExt_List";
      area.children.push_back(l);
    }
    area.children.push_back(OaNode("opGroup", "object"));
    pkg->AddComponentDesc("OpArea", area);
    platform::ObjectDesc chapter;
    chapter.controllers = {{"redDot", {"0", "1"}}};
    chapter.children = {OaNode("bar", "progress"), OaNode("text", "text"), OaNode("num", "text"), OaNode("icon", "loader"),
                        OaNode("vfx", "loader3d")};
    pkg->AddComponentDesc("Chapter", chapter);
    SlgChapterPanel::Register("ui://CampTest/Chapter");
  }
  void TearDown() override {
    data::ClientParameterFields::SeasonSeatWallOffset = savedOffset_;
    HomeBuildingRules::Install(nullptr);
    // The chapter test's callback refers to a map local to its body, which is gone by now, so it
    // must not outlive the test.
    modes::ModeServices::Get().questState = {};
    config::SlgChapterTable::Instance().Unload();
    platform::UIObjectFactory::Clear();
  }
  // The value of addition 428 is the number of wait places: 2 adds two rows after the builders.
  void WaitPlaces(int n) {
    bed_.Push("AdditionNotify", "{\"isInit\": true, \"infoList\": [{\"additionType\": 428, \"additionID\": 0, \"value\": " +
                                    std::to_string(n) + "}]}");
  }
  // A tap on the list's more button, as a finger's reaches it.
  static void Unfold(widget::MoreExtList& list) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_NE(list.btnMore, nullptr);
    EXPECT_TRUE(list.btnMore->FireClick());
  }
  // Call it after the pushes and settings the first show should see. com_ owns the controls that
  // the area's raw pointers lead to, so it is kept as long as the area.
  SLBDialogOpArea& Area() {
    com_ = platform::UIPackage::CreateObject("CampTest", "OpArea");
    area_ = std::make_unique<SLBDialogOpArea>();
    area_->InitComponent(com_->AsCom());
    area_->OnShow();
    return *area_;
  }

  // Members are destroyed in reverse order: the area goes before its component, and the test bed
  // goes last.
  CampTestBed bed_;
  std::int32_t savedOffset_ = 0;
  std::shared_ptr<OaHomeRules> rules_;
  std::shared_ptr<platform::GObject> com_;
  std::unique_ptr<SLBDialogOpArea> area_;
};

TEST_F(OpAreaTest, TwoBuildersAndTwoWaitPlacesFromAnOffsetOfAHundredGiveFourRows) {
  // Wait places are numbered from this offset, which keeps them apart from builder slots: builders
  // give 1 and 2, places give 100 + 0 and 100 + 1.
  data::ClientParameterFields::SeasonSeatWallOffset = 100;
  WaitPlaces(2);
  SLBDialogOpArea& area = Area();
  EXPECT_EQ(area._workList, (std::vector<std::int32_t>{1, 2, 100, 101}));
  ASSERT_TRUE(area._opList1->Visible());
  Unfold(*area._opList1);  // every row
  platform::GList* list = area._opList1->list;
  ASSERT_EQ(list->NumItems(), 4);
  // The row class follows the entry's number: 1 and 2 become builder rows, 100 and 101 wait rows.
  auto* first = dynamic_cast<SlgOpWorkItem*>(list->GetItemAt(0));
  auto* second = dynamic_cast<SlgOpWorkItem*>(list->GetItemAt(1));
  auto* wait0 = dynamic_cast<SlgOpWaitWorkItem*>(list->GetItemAt(2));
  auto* wait1 = dynamic_cast<SlgOpWaitWorkItem*>(list->GetItemAt(3));
  ASSERT_TRUE(first && second && wait0 && wait1);
  EXPECT_EQ(first->_slotIndex, 1);
  EXPECT_EQ(second->_slotIndex, 2);
  ASSERT_TRUE(wait0->_info && wait1->_info);
  EXPECT_EQ(wait0->_info->Id, 1);
  EXPECT_EQ(wait1->_info->Id, 2);
}

// The base screen's frames move the area's rows: the running builder's bar fills against its
// table time, and when its countdown ends the row re-reads its slot a second later.
TEST_F(OpAreaTest, TheAreasFramesStepItsShownRows) {
  // Builder 1's job ends at 200. The fixture's clock of 10000 is far past that, so it is set back
  // before the area is built.
  bed_.SetNow(195);
  SLBDialogOpArea& area = Area();
  ASSERT_TRUE(area._opList1->Visible());
  auto* builder = dynamic_cast<SlgOpWorkItem*>(area._opList1->list->GetItemAt(0));
  ASSERT_TRUE(builder);
  ASSERT_EQ(builder->_state->SelectedIndex(), 1);
  area.Update();
  // (10 - 5) / 10 = 0.5.
  EXPECT_DOUBLE_EQ(builder->_bar->Value(), 0.5);  // 5 s left of the next level's 10 s
  bed_.SetNow(201);
  area.Update();  // the countdown ends in this step
  // The frames must span the one-second delay. The loop alone brings the re-read; the area is not
  // updated again.
  bed_.Loop().StepFrames(70);
  EXPECT_EQ(builder->_state->SelectedIndex(), 2);
  EXPECT_FALSE(builder->_timeField->Visible());
}

TEST_F(OpAreaTest, ALockedCityHidesTheBuildersAndAnUnbuiltCollegeTheResearch) {
  SLBDialogOpArea& area = Area();
  EXPECT_EQ(area._workList, (std::vector<std::int32_t>{1, 2}));  // no wait places
  EXPECT_TRUE(area._opList1->Visible());
  EXPECT_FALSE(area._opList2->Visible());  // no college, though the home research building stands

  // The record of camp 11001 at level 1 is what lets the research list appear.
  bed_.Push("CampNotify", R"({"isInit": true, "infos": [
      {"CampId": 10201, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0},
      {"CampId": 11001, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  // The rules' level changes without any push, so the area is shown again to read it.
  rules_->homeLevel = 0;
  area.OnShow();
  EXPECT_FALSE(area._opList1->Visible());
  ASSERT_TRUE(area._opList2->Visible());
  // The college's bar alone: one row, nothing to unfold, so the more button takes no tap.
  ASSERT_NE(area._opList2->btnMore, nullptr);
  EXPECT_FALSE(area._opList2->btnMore->FireClick());
  EXPECT_EQ(area._opList2->list->NumItems(), 1);
}

TEST_F(OpAreaTest, AnEndedResearchShowsAFullBarOnItsFinishedPage) {
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [
      {"CampId": 11001, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  // The research completed at 9900, 100 seconds before the test's clock. The bar then reads 1 of 1
  // on page 2 instead of a span of times.
  bed_.Push("CampAcademyNotify", R"({"isInit": true, "info": {"LearningSkillId": 8, "CompleteTime": 9900}})");
  bed_.SetNow(10000);
  SLBDialogOpArea& area = Area();
  ASSERT_TRUE(area._opList2->Visible());
  auto* bar = dynamic_cast<UnitSlgBarTechItem*>(area._opList2->list->GetItemAt(0));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->_state->SelectedIndex(), 2);
  EXPECT_DOUBLE_EQ(bar->Value(), 1);
  EXPECT_DOUBLE_EQ(bar->Max(), 1);
  EXPECT_EQ(bar->_tab->SelectedIndex(), 0);
}

TEST_F(OpAreaTest, TheChapterPanelShowsItsShareOfTasksAndTheRedDotOnlyForAClaim) {
  // Four heading lines come before the data: names, types, labels and an empty line. The quotes
  // keep the commas of the task list inside one field.
  player::LoadCsvText(config::SlgChapterTable::Instance(),
                      "ID,Name,QuestList\nint32,string,list<int32>\na,b,c\n,,\n"
                      "1,Frontier,\"1,2,3,4,5,6,7,8\"\n2,Empty,\n");
  // State 4 is a task already claimed, 3 one ready to claim; both count as finished. Tasks 1 to 3
  // of 8 give 3 / 8 = 0.375, shown as 37.50%.
  std::map<std::int32_t, std::int32_t> states = {{1, 4}, {2, 4}, {3, 3}};
  // Captures the map by reference, so a later change to states shows at the next Assign. Tasks not
  // in the map report 0.
  modes::ModeServices::Get().questState = [&](std::int32_t id) {
    auto it = states.find(id);
    return it == states.end() ? 0 : it->second;
  };
  auto panel = std::dynamic_pointer_cast<SlgChapterPanel>(platform::UIPackage::CreateObject("CampTest", "Chapter"));
  ASSERT_TRUE(panel);
  panel->Assign(1);
  EXPECT_EQ(panel->_text->Text(), "Frontier");
  EXPECT_EQ(panel->_num->Text(), "37.50%");
  EXPECT_FALSE(panel->_vfx->Visible());
  EXPECT_EQ(panel->_redDot->SelectedIndex(), 1);  // task 3 can be claimed
  EXPECT_DOUBLE_EQ(panel->_bar->Value(), 0.375);
  // Claiming task 3 leaves the share at 3 of 8 but leaves nothing to claim, so the red dot goes
  // out.
  states[3] = 4;
  panel->Assign(1);
  EXPECT_EQ(panel->_redDot->SelectedIndex(), 0);

  panel->Assign(2);  // no tasks: 0 %, no division
  EXPECT_EQ(panel->_num->Text(), "0%");
  EXPECT_DOUBLE_EQ(panel->_bar->Value(), 0);
  panel->Assign(9);  // no row: nothing changes
  EXPECT_EQ(panel->_text->Text(), "Empty");
}

}  // namespace op_area_test
}  // namespace camp
