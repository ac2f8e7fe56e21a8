// The chicken farm's page on the activity test bed against the local game server: the cells of
// the occupied slots, the empty cells and the count, the maturity that comes only with the push,
// the arrival effect of a new chick, and the walk.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/board/chicken/ChickenDetailDialog.h"
#include "activity/board/chicken/ChickenFarmModule.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/board/chicken/ChickenPlayDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityParameterTable.h"
#include "platform/engine/Random.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/EffectProbe.h"

namespace activity {
namespace chicken_play_dialog_test {

constexpr std::int64_t kNow = 1750003200;

// Each test gets a logged-in player in season 61, which is open at kNow, with three slots and one
// kind that grows for 30 minutes. Both the farm's page and the detail screen are registered,
// because a tap leads from one to the other.
class ChickenPlayDialogTest : public ::testing::Test {
 protected:
  ChickenPlayDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/chicken.json"}) {}
  void SetUp() override {
    // The component classes must be registered before a page is built; otherwise the cells would
    // not be ChickenPlayItem objects and the page would find none.
    RegisterChickenComponents();
    RegisterChickenDetailComponents();
    std::vector<ui::DialogType> types = ChickenFarmTypes();
    for (ui::DialogType& type : ChickenDetailTypes()) types.push_back(std::move(type));
    bed_.Home().UseDialogs(types);
    ui::UITemplateRow& row = bed_.Home().Row("ChickenPlayDialog");
    row.Package = {"Activity1006_Chicken"};
    row.Component = "ChickenPlayDialog";
    // The detail a cell's tap opens.
    ui::UITemplateRow& detail = bed_.Home().Row("ChickenDetailDialog");
    detail.Package = {"Activity1006_ChickenDetail"};
    detail.Component = "ChickenDetailDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1006_Chicken.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1006_ChickenDetail.json"));
    player::PlayerTestBed::LoadTexts("ChickenNumTip,{0}/{1}\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,1006,1\n");
    // Three slots match the cells item0 to item2, and MoveSpeed 100 makes a step of 0.05 s at most
    // 5 units long.
    bed_.Nested(61, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nMaxChickenCount,3\nMoveSpeed,100\n");
    bed_.Nested(61, &config::ActivitySeason::ActivityChickenTable,
                "ID,Name,GrowTime,Scale,ShowModel\nint32,string,int32,List<float>,string\na,b,c,d,e\n,,,,\n1,Hen,30,\"0.5,1.5\","
                "Spine/Hen\n");
    // The node is created before the login so that its push handler is already there when the
    // first messages arrive.
    bed_.Agent().Get<ChickenPlayData>();
    ASSERT_TRUE(bed_.LogIn());
    ActivityTemplateData::ActivitySeasonId = 61;
    bed_.SetNow(kNow);
    // The season must be running: the page counts down its remaining time and closes the season's
    // dialogs at the end. A day is left, far more than the 10 seconds by which a test moves the
    // clock.
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 61,
                                   .ActivityID = 1006,
                                   .StartTime = static_cast<std::uint32_t>(kNow - 60),
                                   .EndTime = static_cast<std::uint32_t>(kNow + 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kNow + 2 * 86400)}},
                                 true));
  }
  void TearDown() override {
    ActivityTemplateData::ActivitySeasonId = -1;
    player::PlayerTestBed::LoadTexts();
  }
  // The default start is 10 minutes ago. That is well past the 5 seconds in which an arrival
  // effect may play, and a growing chicken still has 20 of its 30 minutes left.
  static std::string Chicken(int index, int state, long long start = kNow - 600) {
    return R"({"Index": )" + std::to_string(index) + R"(, "ID": 1, "StartTime": )" + std::to_string(start) + R"(, "state": )" +
           (state ? "\"ChickenStateMature\"" : "\"ChickenStateGrow\"") + "}";
  }
  // With `init` false the list is merged by slot, which is how a single chicken changes its state
  // while the page is open.
  void Farm(const std::string& list, bool init = true) {
    ASSERT_TRUE(bed_.Deliver("ChickenNotify",
                             R"({"IsInit": )" + std::string(init ? "true" : "false") + R"(, "infoList": [)" + list + "]}"));
  }
  // Opening is asynchronous, so the loop is stepped until the task is done. Null means that it did
  // not finish, so callers check the page before using it.
  std::shared_ptr<ChickenPlayDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<ChickenPlayDialog>("ChickenPlayDialog");
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static int Page(const ChickenPlayItem* item) { return item->_state->SelectedIndex(); }

  ActivityTestBed bed_;
};

TEST_F(ChickenPlayDialogTest, OccupiedSlotsWalkTheOthersShowEmpty) {
  // Slot 1 is left free between a grown and a growing chicken, so each of the three cell pages
  // appears once: 1, 2 and 0.
  Farm(Chicken(0, 1) + ", " + Chicken(2, 0));
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_items.size(), 3u);
  EXPECT_EQ(Page(page->_items[0]), 1);
  EXPECT_EQ(Page(page->_items[1]), 2);
  EXPECT_EQ(Page(page->_items[2]), 0);
  EXPECT_EQ(page->_leaveNum->Text(), "2/3");
  EXPECT_EQ(page->_state->SelectedIndex(), 0);
  // x is the right edge and w the top edge, so these two values come from different corner markers
  // and would show a mix-up in the order of the box.
  EXPECT_FLOAT_EQ(page->_items[0]->_box.x, 700);
  EXPECT_FLOAT_EQ(page->_items[0]->_box.w, 300);
  // A sold chicken leaves an empty cell; an empty farm shows the empty page.
  Farm("");
  // One frame is enough, since the page checks for changed data in every update and redraws at
  // once.
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(page->_items[0]), 2);
  EXPECT_EQ(page->_state->SelectedIndex(), 1);
  EXPECT_EQ(page->_leaveNum->Text(), "0/3");
}

// A tap on an occupied cell opens its chicken's detail, told the slot; an empty cell's tap opens
// nothing.
TEST_F(ChickenPlayDialogTest, ATapOnAnOccupiedCellOpensItsDetail) {
  Farm(Chicken(1, 0));
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_items.size(), 3u);
  // Whether the empty cell takes the click does not matter here; what counts is that no detail
  // screen is being opened some frames later.
  page->_items[0]->_click->FireClick();
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("ChickenDetailDialog")) << "slot 0 is empty";
  ASSERT_TRUE(page->_items[1]->_click->FireClick()) << "the occupied cell takes the tap";
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("ChickenDetailDialog"); }));
  auto detail = std::dynamic_pointer_cast<ChickenDetailDialog>(ui::UIDialogManager::Instance().GetDialog("ChickenDetailDialog"));
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->_index, 1) << "the detail is told the tapped cell's slot";
  ui::UIHelper::CloseDialog("ChickenDetailDialog", true);
  bed_.Loop().StepFrames(2);
}

TEST_F(ChickenPlayDialogTest, AMissingCellShiftsTheSlotsOfTheCellsAfterIt) {
  auto page = Open();
  ASSERT_TRUE(page);
  // The page keeps raw pointers to its cells, so the list must be built again before anything uses
  // the removed one.
  page->_widget->RemoveChild(page->_widget->GetChild("item1"), true);
  page->InitList();
  ASSERT_EQ(page->_items.size(), 2u);
  // Slot 1 is used because it is where position and name part: the second cell left is item2.
  Farm(Chicken(1, 0));
  page->Show();
  EXPECT_EQ(page->_items[1]->_index, 1) << "item2 shows slot 1";
  EXPECT_EQ(Page(page->_items[1]), 0);
}

TEST_F(ChickenPlayDialogTest, MaturityComesOnlyWithThePush) {
  // The start is 1798 seconds ago and growth takes 1800, so the chicken is due 2 seconds after
  // kNow.
  Farm(Chicken(0, 0, kNow - 30 * 60 + 2));
  auto page = Open();
  ASSERT_TRUE(page);
  ChickenPlayItem* cell = page->_items[0];
  EXPECT_EQ(Page(cell), 0);
  // Ten seconds later the countdown is 8 seconds past its end, yet the pushed state still says
  // growing.
  bed_.SetNow(kNow + 10);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Page(cell), 0) << "the countdown ran out, the push has not come";
  EXPECT_EQ(cell->_vfxPlays, 0);
  // The probe is made before the push, so that it can tell an effect started by the push from one
  // that was there already.
  const ui::testkit::EffectProbe fx(cell->_vfx);
  Farm(Chicken(0, 1, kNow - 30 * 60 + 2), false);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(cell), 1);
  EXPECT_EQ(cell->_vfxPlays, 1);
  EXPECT_TRUE(fx.Played()) << "the grown effect plays from its start";
  EXPECT_EQ(cell->_preType, pbproto::ChickenStateType::ChickenStateMature);
  // The same record makes the page redraw again, but the cell last drew a grown chicken, so there
  // is no change from growing and the count stays at 1.
  Farm(Chicken(0, 1, kNow - 30 * 60 + 2), false);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(cell->_vfxPlays, 1) << "once";
}

TEST_F(ChickenPlayDialogTest, ANewChickShowsItsArrivalInThePushesFrame) {
  auto page = Open();
  ASSERT_TRUE(page);
  ChickenPlayHelper::ChickenReq(pbproto::ChickenReqType::ChickenReqBuy, 1);  // the server answers with slot 0, started now
  // The redraw that gives the cell its slot is also the one that must play the effect: the cell
  // was empty and had no model, the chick has just started, and the data changed in this frame.
  // Later redraws would find the model already loading.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_items[0]->_index == 0; }));
  EXPECT_EQ(page->_items[0]->_vfx2Plays, 1);
  EXPECT_EQ(page->_items[1]->_vfx2Plays, 0);
}

TEST_F(ChickenPlayDialogTest, ACellAtItsDestinationPicksAnotherAndWalks) {
  Farm(Chicken(0, 1));
  auto page = Open();
  ASSERT_TRUE(page);
  ChickenPlayItem* cell = page->_items[0];
  // Putting the destination where the cell stands forces the next step to pick a new one first.
  cell->_destination = platform::Vector2{cell->X(), cell->Y()};
  const float x = cell->X(), y = cell->Y();
  // The fixed seed makes the new destination the same in each run, so the test cannot fail by
  // drawing a point next to the cell.
  platform::Random::InitState(7);
  cell->Step(0.05f);
  EXPECT_FALSE(ChickenPlayItem::EqualsPos({x, y}, cell->_destination));
  EXPECT_FALSE(ChickenPlayItem::EqualsPos({x, y}, {cell->X(), cell->Y()}));
  const float moved = std::hypot(cell->X() - x, cell->Y() - y);
  // The step is 100 * 0.05 = 5 units, or less if the destination is nearer; the extra 0.01 allows
  // for float rounding.
  EXPECT_LE(moved, 5.0f + 0.01f) << "MoveSpeed 100 for 0.05 s";
  // The model is mirrored only when it moved left, so its x scale must agree with the direction
  // actually walked.
  EXPECT_FLOAT_EQ(cell->_chickenModel->ScaleX(), cell->X() < x ? -1.0f : 1.0f);
}

}  // namespace chicken_play_dialog_test
}  // namespace activity
