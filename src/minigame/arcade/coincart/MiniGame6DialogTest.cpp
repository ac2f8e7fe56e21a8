// Mini-game 6 played headless on the framework's clock against the local game server: taps and
// held buttons, the floor at 1680, the heap loaded once when passing 980, the pictures of the kind,
// and the win a second after the goal line with its report.
#include "minigame/arcade/coincart/MiniGame6Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame6LevelTable.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace detail_MiniGame6DialogTest {

using gamekit::Desc;

// Each test plays a dialog built from hand-made component descriptions, so child names here must
// match the names that the dialog and the cart look up. The level table holds two rows: 37 coins,
// and 12 of type 2.
class MiniGame6DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before the dialog is created, so that the typed "car" child becomes a
    // MiniGame6Car.
    RegisterMiniGame6Items();
    auto pkg = platform::UIPackage::AddPackage("MiniGame6");
    platform::ObjectDesc car = Desc("car", "component", 0, 0, 100, 100);
    car.children = {Desc("showCount", "text"), Desc("car", "loader"), Desc("gold", "loader")};
    pkg->AddComponentDesc("car", car);
    std::vector<platform::ObjectDesc> children = {
        Desc("level", "text"),      gamekit::Typed("car", MiniGame6Car::kUrl, 400, 1600, 100, 100),
        Desc("btnUp", "button"),    Desc("btnDown", "button"),
        Desc("coinHeap", "loader"), Desc("targetCoin", "text")};
    for (int i = 1; i <= 4; ++i) children.push_back(Desc("bottom_" + std::to_string(i), "loader"));
    platform::ObjectDesc root = chaintest::GameRoot(children);
    // The dialog asks _widget for "t1", so the transition is put on the root's first child and not
    // on the root.
    root.children[0].transitions = {{"t1", 0.5}};
    gamekit::RegisterDialog<MiniGame6Dialog>(bed_, "MiniGame6Dialog", "MiniGame6Dialog", root);
    bed_.Games("6,506,MiniGame6Dialog,0,\n");
    // The tests pass levels from 0: level 0 plays row 1 and level 1 plays row 2.
    player::LoadCsvText(config::MiniGame6LevelTable::Instance(),
                        "ID,CoinCount,ResType\nint32,int32,int32\nid,coins,type\n,,\n1,37,1\n2,12,2\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame6Dialog> Start(std::int32_t level) {
    return arcadetest::Start<MiniGame6Dialog>(bed_, "MiniGame6Dialog", 6, level);
  }
  void Frame() { chaintest::Frame(bed_, 0.02); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame6DialogTest, TapsMoveOnceHeldButtonsEveryFrameAndTheCartStopsAtTheFloor) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGame6Car& car = *game->_car;
  arcadetest::Tap(game->_btnUp);
  Frame();
  // One tap takes the cart from 1600 to 1590, and the frame that follows adds nothing.
  EXPECT_FLOAT_EQ(car.Y(), 1590);
  // Five held frames take 50 off 1590. The extra frame after the release shows that the flag was
  // cleared.
  game->_btnUp->TouchBegin(0);
  for (int i = 0; i < 5; ++i) Frame();
  game->_btnUp->TouchEnd(0);
  Frame();
  EXPECT_FLOAT_EQ(car.Y(), 1540);
  // Set off the ten-pixel grid, so that one step crosses the floor at 1680.
  car.SetXY(car.X(), 1675);
  game->DriveDown();
  EXPECT_FLOAT_EQ(car.Y(), 1685);  // one step may pass the floor
  game->DriveDown();
  EXPECT_FLOAT_EQ(car.Y(), 1680);  // the next is put back and refused
  game->DriveDown();
  EXPECT_FLOAT_EQ(car.Y(), 1690);  // from the floor a step is allowed again ...
  game->DriveDown();
  EXPECT_FLOAT_EQ(car.Y(), 1680);  // ... and the next puts it back
}

TEST_F(MiniGame6DialogTest, PassingTheHeapLoadsItOnceAndTheGoalWinsASecondLater) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGame6Car& car = *game->_car;
  EXPECT_EQ(game->_coinHeap->Url(), "ui://MiniGame6/Gold-coins2");
  EXPECT_EQ(car._gold->Url(), "ui://MiniGame6/Gold-coins");
  EXPECT_EQ(game->_targetCoin->Text(), "37");
  // The step from 990 lands on 980 exactly, which shows that the heap's line itself counts as
  // reached.
  car.SetXY(car.X(), 990);
  game->DriveUp();
  EXPECT_TRUE(game->getCoin);
  EXPECT_FALSE(game->_coinHeap->Visible());
  EXPECT_TRUE(car._gold->Visible());
  // Longer than the one-second count, so the counter has reached its final value.
  gamekit::StepFor(bed_, 1.1, 0.05);
  EXPECT_EQ(car._showCount->Text(), "37");
  // Two steps down to 1000 and two back up cross the line again. A restarted count would show a
  // small number after one frame instead of 37.
  game->DriveDown();
  game->DriveDown();
  game->DriveUp();
  game->DriveUp();
  Frame();
  EXPECT_EQ(car._showCount->Text(), "37");  // no second count
  EXPECT_FALSE(game->_coinHeap->Visible());
  // The step from 470 is still allowed and lands on 460 exactly, which already counts as the goal.
  car.SetXY(car.X(), 470);
  game->DriveUp();
  EXPECT_FLOAT_EQ(car.Y(), 460);
  EXPECT_TRUE(game->getWin);
  EXPECT_FALSE(car._gold->Visible());
  EXPECT_TRUE(game->_widget->GetTransition("t1")->Playing());
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(game->_widget->GetChild("bottom_" + std::to_string(i))->Visible()) << i;
  // The refused step returns before CheckArrival, so it starts no further win timer.
  game->DriveUp();  // no step up from the goal line
  EXPECT_FLOAT_EQ(car.Y(), 460);
  // At 0.9 seconds the result must still be hidden; another 0.2 passes the one-second delay.
  gamekit::StepFor(bed_, 0.9, 0.05);
  EXPECT_FALSE(game->_resultPanel->visible());
  gamekit::StepFor(bed_, 0.2, 0.05);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_EQ(game->_targetCoin->Text(), "0");
  const auto sent = gamekit::SentRequests(bed_);
  // At least one report is asked for, not exactly one, because moves at the goal may repeat it.
  // Each must carry 506, the second value of the Games row above.
  ASSERT_GE(sent.size(), 1u);
  for (const auto& r : sent) {
    EXPECT_EQ(r.ID, 506);
    EXPECT_EQ(r.Level, 1);
  }
}

TEST_F(MiniGame6DialogTest, AnyOtherResTypeShowsCrystalsAndAMissingRowStartsNothing) {
  auto game = Start(1);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_coinHeap->Url(), "ui://MiniGame6/Golden-crysta2");
  EXPECT_EQ(game->_car->_gold->Url(), "ui://MiniGame6/Golden-crysta");
  EXPECT_EQ(dynamic_cast<platform::GLoader*>(game->_widget->GetChild("bottom_3"))->Url(), "ui://MiniGame6/Golden-crysta3");
  // Assign already gives the piles their picture but keeps them hidden until the goal is reached.
  EXPECT_FALSE(game->_widget->GetChild("bottom_3")->Visible());
  game->Close();
  gamekit::StepFrames(bed_, 2, 0.05);
  // Level 5 looks for row 6, and the table ends at row 2.
  arcadetest::ExpectRefusedAndLeave<MiniGame6Dialog>(bed_, "MiniGame6Dialog", 6, 5, "no MiniGame6Level row");
}

}  // namespace detail_MiniGame6DialogTest
}  // namespace minigame
