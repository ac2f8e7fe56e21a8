// The dish cell and the result dialogs on the activity test bed: a dish without a score, the
// settlement of the node's finished dish (nothing without one) and the result list, which leaves
// out every side dish the previous board held with the same level and score.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/board/cooking/CookingBoardModule.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMainDialog.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDishTable.h"
#include "config/ActivitySideDishIconTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace activity {
namespace cuisine_result_dialogs_test {

// Runs the dialogs on an activity test bed with one season, 21, whose tables hold a single dish
// and a single side dish icon. Finish delivers the notice that fills the node, Open waits for a
// dialog, and the tests then read the bound fields directly.
class CuisineResultDialogsTest : public ::testing::Test {
 protected:
  CuisineResultDialogsTest() : bed_({"testdata/server/activity.json", "testdata/server/boardstates.json"}) {}
  void SetUp() override {
    RegisterCookingBoardComponents();
    bed_.Home().UseDialogs(CookingBoardTypes());
    // Each dialog's template row is pointed at the cooking package, with a component of the
    // dialog's own name.
    for (const char* name : {"CuisineSettlementDialog", "CuisineResultDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kCuisinePackage};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1021_XiaoDangJiaStadium.json"));
    // Table text starts with the column names, their types, a second line of names and a blank
    // row; the data follows. Here it is season 21 of activity 1021, turn 1.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1021,1\n");
    // Dish 1 is the only row, so Soup() and the "Id": 1 that Finish sends both lead to it.
    bed_.Nested(21, &config::ActivitySeason::ActivityDishTable,
                "ID,UnlockNum,Name,Desc,Rate,QuaId,Icon,FinishAnimation\nint32,int32,string,string,double,int32,string,string\n"
                "a,b,c,d,e,f,g,h\n,,,,,,,\n1,0,Soup,Hot soup,0,1,ui://dish/1,show_soup\n");
    // Only side dish level 2 has an icon here, which is why the icon checks below use level 2.
    bed_.Nested(21, &config::ActivitySeason::ActivitySideDishIconTable,
                "DishLevel,Level,Icon\nint32,int32,string\na,b,c\n,,\n1,2,ui://side/2\n");
    bed_.Agent().Get<CuisineData>();
    ASSERT_TRUE(bed_.LogIn());
  }
  // Closes both dialogs by name whichever of them the test opened, then steps two frames so that
  // pending work can run before the bed goes.
  void TearDown() override {
    for (const char* name : {"CuisineSettlementDialog", "CuisineResultDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
  }
  // Builds the JSON array for a board: {{1, 10}} gives [{"pos": 0, "Level": 1, "Score": 10}], and
  // no dishes give [].
  static std::string List(const std::vector<std::pair<int, int>>& dishes) {
    std::string out;
    for (const auto& [level, score] : dishes) {
      out += (out.empty() ? "" : ", ") + std::string(R"({"pos": 0, "Level": )") + std::to_string(level) + R"(, "Score": )" +
             std::to_string(score) + "}";
    }
    return "[" + out + "]";
  }
  // Delivers a finish that always adds 30 points. With dish set it also carries dish 1 with a
  // score of 77; without it the node gets no finished dish. The closing brace is added at
  // delivery, after the optional part.
  void Finish(const std::vector<std::pair<int, int>>& old, const std::vector<std::pair<int, int>>& now, bool dish) {
    std::string fields = R"({"OldSideDishList": )" + List(old) + R"(, "SideDishList": )" + List(now) +
                         R"(, "Cost": 1, "StartTime": 0, "AddScore": 30)";
    if (dish) fields += R"(, "Dish": {"Uid": "d-1", "Id": 1, "Score": 77})";
    ASSERT_TRUE(bed_.Deliver("DishFinishNotify", fields + "}"));
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    // Opening is asynchronous, so the loop is stepped until the task is done. If that does not
    // happen the result is null, which the callers assert on.
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  const config::ActivityDish* Soup() { return bed_.Season(21).ActivityDishTable()->Get(1); }

  ActivityTestBed bed_;
};

TEST_F(CuisineResultDialogsTest, TheResultListsOnlySideDishesTheOldBoardDidNotHold) {
  // Same level and score: left out; another score or another level: listed, in board order.
  Finish({{1, 10}, {2, 20}, {3, 30}}, {{2, 20}, {1, 11}, {3, 10}, {1, 10}}, false);
  auto result = Open<CuisineResultDialog>("CuisineResultDialog");
  ASSERT_TRUE(result);
  result->Assign(21);
  // Of the four new side dishes (2, 20) and (1, 10) were held before, leaving (1, 11) and then (3,
  // 10).
  ASSERT_EQ(result->_showSideDishInfo.size(), 2u);
  EXPECT_EQ(result->_showSideDishInfo[0].Score, 11);
  EXPECT_EQ(result->_showSideDishInfo[1].Level, 3);
  EXPECT_EQ(result->_showSideDishInfo[1].Score, 10);
  EXPECT_EQ(result->_total->SelectedIndex(), 1);
  ASSERT_EQ(result->_resultList->NumItems(), 2);
  // Unchanged boards list nothing.
  Finish({{1, 10}, {2, 20}}, {{2, 20}, {1, 10}}, false);
  // Refresh alone is enough: the season is unchanged and the boards are read from the node again.
  result->Refresh();
  EXPECT_EQ(result->_resultList->NumItems(), 0);
}

// The season table loaded again while the result shows, with an icon table of the new load: the
// next render of the list draws the new load's icon.
TEST_F(CuisineResultDialogsTest, AResultRenderAfterAReloadOfTheSeasonTableDrawsTheNewLoadsIcon) {
  Finish({}, {{2, 5}}, false);
  auto result = Open<CuisineResultDialog>("CuisineResultDialog");
  ASSERT_TRUE(result);
  result->Assign(21);
  // The child is looked up on each use rather than kept, since a render of the list may put
  // another object in its place.
  auto cell = [&] { return dynamic_cast<CuisineResultItem*>(result->_resultList->GetChildAt(0)); };
  ASSERT_TRUE(cell() && cell()->_icon);
  // Pins the icon of the first load, so the check after the reload proves a change.
  ASSERT_EQ(cell()->_icon->Url(), "ui://side/2");
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1021,1\n");
  // The season table has been replaced, so its nested icon table is supplied again, this time with
  // a different icon for the same level.
  bed_.Nested(21, &config::ActivitySeason::ActivitySideDishIconTable,
              "DishLevel,Level,Icon\nint32,int32,string\na,b,c\n,,\n1,2,ui://side/2b\n");
  // Renders again without Assign or Refresh, so the new icon can come only from the season lookup
  // inside the item renderer.
  result->_resultList->RefreshVirtualList();
  ASSERT_TRUE(cell());
  EXPECT_EQ(cell()->_icon->Url(), "ui://side/2b");
}

TEST_F(CuisineResultDialogsTest, ADishCellWithoutAScoreHidesIt) {
  Finish({}, {{2, 20}}, false);
  auto result = Open<CuisineResultDialog>("CuisineResultDialog");
  ASSERT_TRUE(result);
  result->Assign(21);
  // The cell comes from the list already drawn as a side dish, so the cases below also show that
  // assigning a dish takes it back from _level page 1 to 0.
  auto* cell = dynamic_cast<CuisineResultItem*>(result->_resultList->GetItemAt(0));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->_level->SelectedIndex(), 1) << "a side dish";
  EXPECT_EQ(cell->_icon->Url(), "ui://side/2");
  struct Case {
    int score, page;
    const char* text;
  };
  // The cases sit on both sides of the limit: -1 hides the score by its page while the text is
  // still written, and 0 counts as a score.
  for (const Case& c : {Case{-1, 0, "-1"}, Case{0, 1, "0"}, Case{55, 1, "55"}}) {
    cell->Assign(Soup(), c.score);
    EXPECT_EQ(cell->_score->SelectedIndex(), c.page) << c.score;
    EXPECT_EQ(cell->_numTex->Text(), c.text);
    EXPECT_EQ(cell->_level->SelectedIndex(), 0);
    EXPECT_EQ(cell->_icon->Url(), "ui://dish/1");
  }
  cell->SetSelect(2);
  // Follows a selection of 2, so a negative value treated as a page or as a reset would show in
  // _state.
  cell->SetSelect(-1);
  EXPECT_EQ(cell->_state->SelectedIndex(), 2) << "a negative selection changes nothing";
  // The last case left 55 in the text; a 9 there would mean the cell was written before the null
  // test.
  cell->Assign(static_cast<const config::ActivityDish*>(nullptr), 9);
  EXPECT_EQ(cell->_numTex->Text(), "55") << "no row, no change";
}

TEST_F(CuisineResultDialogsTest, TheSettlementShowsTheNodesFinishedDishOnly) {
  auto settlement = Open<CuisineSettlementDialog>("CuisineSettlementDialog");
  ASSERT_TRUE(settlement);
  // The node has no finish yet, so nothing is drawn, but the dialog keeps the dish and score for
  // the Refresh further down.
  settlement->Assign(Soup(), 77, 21, 0);
  EXPECT_EQ(settlement->_name->Text(), "") << "the node holds no finished dish";
  Finish({{1, 10}}, {}, true);
  settlement->Refresh();
  EXPECT_EQ(settlement->_name->Text(), "Soup");
  EXPECT_EQ(settlement->_desc->Text(), "Hot soup");
  // The 30 comes from the delivered notice, while the 77 below is the score passed to Assign.
  EXPECT_EQ(settlement->_score->Text(), "30");
  EXPECT_EQ(settlement->_score2->Text(), "77");
  EXPECT_EQ(settlement->_total->Text(), "30");
  EXPECT_EQ(settlement->_icon->Url(), "ui://dish/1");
  ASSERT_TRUE(settlement->_close->FireClick());
  // The close may take some frames, so the loop is stepped until the dialog is no longer visible.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIHelper::IsDialogVisible("CuisineSettlementDialog"); }));
}

}  // namespace cuisine_result_dialogs_test
}  // namespace activity
