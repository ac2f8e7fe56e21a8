// Colour-sorting bottles played by taps through the toolkit stand-in against the local game
// server: what each pick and pour does to the slots, the pour beside its target, taps during a
// pour, the win a second after the last redraw, a solved start, and a game closed mid-pour.
#include <gtest/gtest.h>

#include "config/MiniGame46LevelTable.h"
#include "minigame/brainteasers/MiniGame46Dialog.h"
#include "minigame/brainteasers/testing/TeaserKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::test_mg46 {

using namespace teaser_kit;
using Slots = std::vector<int>;

// Level 1: mixed bottles (never won); level 2: solved from the start; level 3: one pour wins.
constexpr const char* kLevels =
    "ID,Panel\nint32,list<int32>\nid,panel\n,\n"
    "1,\"0,0,0,2,0,2,0,2,1,0,1,0,1,2,1,1,2,1,2,1,2,1,2,1,3,0,3,0,3,0,3,0,4,0,4,3,4,3,4,3,5,2,5,2,5,2,5,1\"\n"
    "2,\"0,1,0,1,1,0,1,0,2,0,2,0,3,0,3,0,4,2,4,2,5,0,5,0\"\n"
    "3,\"0,0,0,1,0,1,0,1,1,0,1,0,1,0,1,1,2,0,2,0,2,0,2,0,3,0,3,0,3,0,3,0,4,0,4,0,4,0,4,0,5,0,5,0,5,0,5,0\"\n";

// Plays whole games through a test bed that each test gets anew, while the level table and
// MiniGame46Helper are static and outlive a game. That is why TearDown unloads the table, and why
// a test that opens several games closes one and steps two frames before it opens the next.
class MiniGame46DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame46Dialog::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame46");
    platform::ObjectDesc colour;
    colour.controllers = {{"colour", {"0", "1", "2", "3", "4"}}};
    pkg->AddComponentDesc("Color", colour);
    platform::ObjectDesc bottle;
    // Only two pages exist although BottleState has four values, so a pouring bottle is expected
    // on page 0 just like a resting one.
    bottle.controllers = {{"state", {"normal", "up"}}};
    platform::ObjectDesc slots = Child("list", "list");
    slots.url = MiniGame46Color::kUrl;
    bottle.children = {slots};
    pkg->AddComponentDesc("Bottle", bottle);
    platform::ObjectDesc widget = Child("widget", "component");
    platform::ObjectDesc shown = Child("list", "list");
    shown.url = MiniGame46Bottle::kUrl;
    widget.children = {Child("levelLabel", "text"), Child("board", "component"), shown};
    // Names count from 1 and positions form the two rows of three: i = 5 gives column 4 % 3 = 1
    // and row 4 / 3 = 1, so bottle5 stands at (200, 400). The pour test relies on bottle1 at (0,
    // 0) and bottle2 at (200, 0).
    for (int i = 1; i <= 6; ++i)
      widget.children.push_back(
          Typed("bottle" + std::to_string(i), MiniGame46Bottle::kUrl, 200.0f * ((i - 1) % 3), 400.0f * ((i - 1) / 3), 100, 300));
    AddDialog<MiniGame46Dialog>(bed_, "MiniGame46Dialog", "Game46", GameRoot(widget));
    player::LoadCsvText(config::MiniGame46LevelTable::Instance(), kLevels);
    bed_.Games("46,546,MiniGame46Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override { config::MiniGame46LevelTable::Instance().Unload(); }
  // The level counts from 0 while the table's IDs count from 1: Open(0) plays row 1, and Open(2)
  // is reported as level 3.
  std::shared_ptr<MiniGame46Dialog> Open(int level) { return Start<MiniGame46Dialog>(bed_, "MiniGame46Dialog", 46, level); }
  // Takes the bottle index used in the Panel data, so index 0 is the child named bottle1.
  static MiniGame46Bottle* BottleOf(MiniGame46Dialog& g, int index) {
    return dynamic_cast<MiniGame46Bottle*>(g.widget->GetChild("bottle" + std::to_string(index + 1)));
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame46DialogTest, PicksAndPoursMoveTheTopRun) {
  struct Case {
    const char* what;
    std::vector<int> taps;
    std::vector<std::pair<int, Slots>> after;  // bottle, slots
    int pickedUp;                              // bottle index, -1 none
  };
  // Level 1: 0 [0,2,2,2], 1 [0,0,2,1], 2 [1,1,1,1] finished, 3 empty, 4 [0,3,3,3], 5 [2,2,2,1].
  const std::vector<Case> cases = {
      {"an empty bottle is not picked up", {3}, {{3, {0, 0, 0, 0}}}, -1},
      {"a finished bottle is not picked up", {2}, {{2, {1, 1, 1, 1}}}, -1},
      {"picked up", {0}, {{0, {0, 2, 2, 2}}}, 0},
      {"the picked bottle tapped again is put down", {0, 0}, {{0, {0, 2, 2, 2}}}, -1},
      {"a finished bottle takes no pour", {0, 2}, {{0, {0, 2, 2, 2}}, {2, {1, 1, 1, 1}}}, -1},
      {"a run of three into two empty slots moves two", {0, 1}, {{0, {0, 0, 0, 2}}, {1, {2, 2, 2, 1}}}, -1},
      {"an empty bottle takes the whole run", {0, 3}, {{0, {0, 0, 0, 0}}, {3, {0, 2, 2, 2}}}, -1},
      {"the run ends at another colour", {1, 0}, {{0, {2, 2, 2, 2}}, {1, {0, 0, 0, 1}}}, -1},
      {"a full bottle takes no pour, even of its colour", {0, 5}, {{0, {0, 2, 2, 2}}, {5, {2, 2, 2, 1}}}, -1},
      {"another top colour takes no pour", {0, 4}, {{0, {0, 2, 2, 2}}, {4, {0, 3, 3, 3}}}, -1},
      {"a run larger than the room fills it", {5, 0}, {{0, {2, 2, 2, 2}}, {5, {0, 2, 2, 1}}}, -1},
      {"a pouring bottle ignores taps; others act on the new slots",
       {0, 1, 0, 1, 3},
       {{0, {0, 0, 0, 2}}, {1, {0, 0, 0, 1}}, {3, {0, 2, 2, 2}}},
       -1},
  };
  for (const Case& c : cases) {
    auto game = Open(0);
    ASSERT_TRUE(game && BottleOf(*game, 0)) << c.what;
    // No time passes between the taps, so a later tap meets a bottle that is still pouring. In the
    // last case 0 pours two slots into 1, the second tap on 0 is ignored, and the next two taps
    // pick up 1, now [2,2,2,1], and pour its run of three into 3.
    for (int t : c.taps) Tap(BottleOf(*game, t));
    // The slots are read before any frame runs, which holds OnPourWater to moving the data at once
    // and leaving only the drawing for later.
    for (const auto& [b, slots] : c.after) EXPECT_EQ(BottleOf(*game, b)->GetBottleData(), slots) << c.what << " bottle " << b;
    EXPECT_EQ(MiniGame46Helper::_curBottle, c.pickedUp < 0 ? nullptr : BottleOf(*game, c.pickedUp)) << c.what;
    if (c.pickedUp >= 0) {
      EXPECT_EQ(BottleOf(*game, c.pickedUp)->_state->SelectedIndex(), 1) << c.what;
    }
    // With nothing picked up, all six bottles must show page 0, including a source whose pour has
    // just begun.
    for (int b = 0; b < 6 && c.pickedUp < 0; ++b) EXPECT_EQ(BottleOf(*game, b)->_state->SelectedIndex(), 0) << c.what;
    // Lets a started pour reach its redraw, where a win would be noticed; level 1 cannot be won by
    // these taps, so the panel has to stay hidden.
    RunFor(bed_, 1.5);
    EXPECT_FALSE(game->_resultPanel->visible()) << c.what;
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(MiniGame46DialogTest, ThePourTiltsBesideItsTargetAndRedrawsAfterTheMove) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  MiniGame46Bottle* s = BottleOf(*game, 0);
  MiniGame46Bottle* t = BottleOf(*game, 1);
  ASSERT_EQ(s->_list->NumItems(), 4);
  Tap(s);
  Tap(t);  // the target is right of the source: the source stands on its left
  EXPECT_EQ(s->GetState(), MiniGame46Bottle::BottleState::Pour);
  EXPECT_EQ(s->SortingOrder(), 100);
  // Slot 1 of the target was empty and already holds colour 2 in the data, but its cell must keep
  // showing page 0 until the source has tilted.
  auto* topCell = dynamic_cast<MiniGame46Color*>(t->_list->GetItemAt(1));
  ASSERT_TRUE(topCell);
  EXPECT_EQ(topCell->_colour->SelectedIndex(), 0);  // shown only after the move
  // Quadratic ease-out at half time gives 1 - 0.5 * 0.5 = 0.75, so about 33.75 degrees; the
  // tolerance allows for rounding in the frame steps.
  RunFor(bed_, 0.25);
  // Half the tilt's time: three quarters of the way, the toolkit's default ease-out.
  EXPECT_NEAR(s->Rotation(), 45 * 0.75f, 0.01f);
  // Now 0.55 s after the tap: the 0.5 s tilt is over and the source still rests in its 0.2 s
  // pause, at (200 - 150, 0 - 100) = (50, -100).
  RunFor(bed_, 0.3);
  EXPECT_FLOAT_EQ(s->X(), t->X() - 150);
  EXPECT_FLOAT_EQ(s->Y(), t->Y() - 100);
  EXPECT_FLOAT_EQ(s->Rotation(), 45);
  EXPECT_EQ(dynamic_cast<MiniGame46Color*>(t->_list->GetItemAt(1))->_colour->SelectedIndex(), 2);
  // At 1.35 s the way back is over too, so place, angle, sorting order and state must all be as
  // they were before the pour.
  RunFor(bed_, 0.8);
  EXPECT_FLOAT_EQ(s->X(), 0);
  EXPECT_FLOAT_EQ(s->Y(), 0);
  EXPECT_FLOAT_EQ(s->Rotation(), 0);
  EXPECT_EQ(s->SortingOrder(), 0);
  EXPECT_EQ(s->GetState(), MiniGame46Bottle::BottleState::None);
  // The display list shows every bottle of the level.
  EXPECT_EQ(game->_list->NumItems(), 6);
}

TEST_F(MiniGame46DialogTest, TheLastPourWinsASecondAfterItsRedrawAndASolvedStartAtOnce) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  // A single short frame is enough, with no tap: the solved start has to be noticed by the running
  // game itself.
  bed_.Loop().Player().Step(0.02);
  EXPECT_TRUE(MiniGame46Helper::IsGameOver);  // the first frame
  // Just past kResultDelaySeconds; the one report checked below also shows that later frames do
  // not send the win again.
  RunFor(bed_, 1.05);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  ASSERT_EQ(Sent(bed_).size(), 1u);
  game->Close();
  bed_.Loop().StepFrames(2);

  game = Open(2);
  ASSERT_TRUE(game);
  Tap(BottleOf(*game, 1));
  // Bottle 0 holds [0,1,1,1] and bottle 1 [0,0,0,1], so this pour fills the first, empties the
  // second and solves the level.
  Tap(BottleOf(*game, 0));
  EXPECT_EQ(BottleOf(*game, 0)->GetBottleData(), (Slots{1, 1, 1, 1}));
  // The data is already solved, but 0.45 s is still inside the 0.5 s tilt; the next step, to 0.55
  // s, crosses the redraw.
  RunFor(bed_, 0.45);
  EXPECT_FALSE(MiniGame46Helper::IsGameOver);  // not finished before the redraw
  RunFor(bed_, 0.1);
  EXPECT_TRUE(MiniGame46Helper::IsGameOver);
  // The result's second counts from the redraw at about 0.5 s, not from the tap: at 1.45 s the
  // panel is still hidden, at 1.6 s it is shown.
  RunFor(bed_, 0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  RunFor(bed_, 0.15);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  // The bed keeps the requests of both games, so the count is two and the last entry belongs to
  // this one.
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().Level, 3);
}

// Uses the winning pour on purpose: if its animation outlived Close, the redraw would go on to end
// the game, show the panel and send a report.
TEST_F(MiniGame46DialogTest, AGameClosedDuringItsPourOrEndingLeavesNothingRunning) {
  auto game = Open(2);
  ASSERT_TRUE(game);
  Tap(BottleOf(*game, 1));
  Tap(BottleOf(*game, 0));
  RunFor(bed_, 0.3);
  const PanelWatch watch(*game);
  game->Close();
  EXPECT_TRUE(MiniGame46Helper::Tweens.empty());
  // Longer than the 0.2 s left of the tilt plus the 1 s result delay, so anything still running
  // would have shown itself by now.
  RunFor(bed_, 2.0);
  EXPECT_FALSE(watch.Shown());
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace minigame::test_mg46
