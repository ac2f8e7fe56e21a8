// The river crossing played by taps through the toolkit stand-in against the local game server:
// a full crossing won in the frame after the last landing, the losing seatings and banks, a
// full boat, refused taps, the landing places, and a game closed during its ending.
#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "minigame/brainteasers/MiniGame50Dialog.h"
#include "minigame/brainteasers/testing/TeaserKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"

namespace minigame::test_mg50 {

using namespace teaser_kit;

constexpr double kCrossSeconds = 1.0;

class MiniGame50DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ObjectDesc widget = Child("widget", "component");
    widget.transitions = {{"move", kCrossSeconds}};
    widget.children = {Child("levelLabel", "text")};
    for (int i = 0; i < 6; ++i) {
      widget.children.push_back(Child("left" + std::to_string(i), "loader"));
      widget.children.push_back(Child("right" + std::to_string(i), "loader"));
    }
    platform::ObjectDesc boat = Child("boat", "component");
    boat.controllers = {{"size", {"0", "1", "2"}}};
    boat.children = {Child("boat0", "loader"), Child("boat1", "loader")};
    widget.children.push_back(boat);
    AddDialog<MiniGame50Dialog>(bed_, "MiniGame50Dialog", "Game50", GameRoot(widget));
    bed_.Games("50,550,MiniGame50Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame50Dialog> Open(int level) { return Start<MiniGame50Dialog>(bed_, "MiniGame50Dialog", 50, level); }
  // "b<i>": a tap on person i where they stand; "c": a tap on the boat and the crossing played.
  void Play(MiniGame50Dialog& game, const std::vector<std::string>& actions) {
    for (const std::string& a : actions) {
      if (a == "c") {
        Tap(game._boat);
        RunFor(bed_, kCrossSeconds + 0.05);
        continue;
      }
      const MiniGame50Dialog::People& p = game._people[std::stoi(a.substr(1))];
      Tap(game.widget->GetChild(p.Side + std::to_string(p.Slot)));
      bed_.Loop().Player().Step(0.02);
    }
  }
  static std::string Loader(MiniGame50Dialog& game, const std::string& name) {
    return dynamic_cast<platform::GLoader*>(game.widget->GetChild(name))->Url();
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame50DialogTest, AllSixAcrossWinInTheFrameAfterTheLastLanding) {
  auto game = Open(4);
  ASSERT_TRUE(game && game->_boat);
  EXPECT_EQ(Loader(*game, "left0"), MiniGame50Dialog::kPoliceUrl);
  EXPECT_EQ(Loader(*game, "left5"), MiniGame50Dialog::kThiefUrl);
  Play(*game,
       {"b0", "b1", "c", "b0", "c", "b0", "b3", "c", "b0", "c", "b0", "b4", "c", "b0", "c", "b0", "b5", "c", "b0", "c", "b0"});
  EXPECT_FALSE(game->_isGameOver);
  // Eight crossings so far, every other one back from the right bank: played backward.
  ASSERT_TRUE(game->_move);
  EXPECT_EQ(game->_move->PlayCount(), 8);
  EXPECT_EQ(game->_move->ReverseCount(), 4);
  Play(*game, {"b2"});
  Tap(game->_boat);
  RunFor(bed_, kCrossSeconds - 0.05);
  EXPECT_FALSE(game->_isGameOver);
  RunFor(bed_, 0.05);
  for (const auto& p : game->_people) EXPECT_EQ(p.Side, "right");
  EXPECT_TRUE(game->_isGameOver);
  RunFor(bed_, 0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  RunFor(bed_, 0.15);
  ASSERT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 550);
  EXPECT_EQ(sent[0].Level, 5);
}

TEST_F(MiniGame50DialogTest, SeatingsAndBanksDecideAtOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> actions;
    bool lost;
  };
  const std::vector<Case> cases = {
      {"two thieves seated", {"b3", "b4"}, true},
      {"an officer and a thief cross", {"b0", "b3", "c"}, false},
      {"the left bank's last officer seated", {"b0", "b1", "c", "b0", "c", "b0", "b2"}, true},
      {"a bank with nobody on it", {"b0", "b1", "c", "b0", "b1"}, false},
      {"a tap on the far bank", {"b0", "b1", "c", "b2"}, false},
      {"the empty boat tapped", {"c", "c"}, false},
  };
  for (const Case& c : cases) {
    auto game = Open(0);
    ASSERT_TRUE(game) << c.what;
    Play(*game, c.actions);
    EXPECT_EQ(game->_isGameOver, c.lost) << c.what;
    RunFor(bed_, 1.1);
    EXPECT_EQ(game->_resultPanel->visible(), c.lost) << c.what;
    if (c.lost) {
      EXPECT_TRUE(game->_resultPanel->_iconLose->Visible()) << c.what;
    }
    game->Close();
    bed_.Loop().StepFrames(2);
  }
  EXPECT_TRUE(Sent(bed_).empty());
}

TEST_F(MiniGame50DialogTest, AFullBoatRefusesAThirdAndLandingFillsTheLowestPlaces) {
  core::LogCapture log;
  auto game = Open(0);
  ASSERT_TRUE(game);
  Play(*game, {"b1", "b0"});
  EXPECT_EQ(game->_size->SelectedIndex(), 2);
  EXPECT_EQ(game->_people[1].Slot, 0);  // the first free seat
  Play(*game, {"b2"});
  EXPECT_TRUE(log.Contains("船满了"));
  EXPECT_EQ(game->_people[2].Side, "left");
  EXPECT_EQ(Loader(*game, "left2"), MiniGame50Dialog::kPoliceUrl);
  EXPECT_EQ(Loader(*game, "left0"), "");
  Tap(game->_boat);
  Tap(game->_boat);  // during the crossing: ignored
  RunFor(bed_, kCrossSeconds + 0.05);
  EXPECT_EQ(game->_boatSide, "right");
  EXPECT_EQ(game->_size->SelectedIndex(), 0);
  // Landing order is the people's order, not the seat order.
  EXPECT_EQ(game->_people[0].Side, "right");
  EXPECT_EQ(game->_people[0].Slot, 0);
  EXPECT_EQ(game->_people[1].Slot, 1);
  EXPECT_EQ(Loader(*game, "right1"), MiniGame50Dialog::kPoliceUrl);
  EXPECT_FALSE(game->_isGameOver);
  // The officer back alone, then over again with a thief: no bank of thieves only.
  Play(*game, {"b0", "c", "b0"});
  ASSERT_FALSE(game->_isGameOver);
  Play(*game, {"b3"});
  EXPECT_FALSE(game->_isGameOver);  // an officer and a thief
  Play(*game, {"c"});
  EXPECT_FALSE(game->_isGameOver);
}

TEST_F(MiniGame50DialogTest, AGameClosedDuringItsEndingShowsNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  Play(*game, {"b3", "b4"});
  ASSERT_TRUE(game->_isGameOver);
  RunFor(bed_, 0.6);
  const PanelWatch watch(*game);
  game->Close();
  RunFor(bed_, 1.0);
  EXPECT_FALSE(watch.Shown());
}

}  // namespace minigame::test_mg50
