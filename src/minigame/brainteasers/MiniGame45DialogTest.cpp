// The quiz duel played by taps through the toolkit stand-in against the local game server: the
// outcome of each pair of the player's answers, the robot's turn (taps refused, the pressed look
// without a click, the answer 0.4 s later, the same robot from one seed), the wrong look for
// 600 ms, the change to the next game of a mixed row, and a duel closed in the robot's turn.
#include <gtest/gtest.h>

#include "config/MiniGame45LevelTable.h"
#include "minigame/brainteasers/MiniGame45Dialog.h"
#include "minigame/brainteasers/testing/TeaserKit.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::test_mg45 {

using namespace teaser_kit;

class MiniGame45DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ObjectDesc widget = Child("widget", "component");
    widget.controllers = {{"chat", {"robot", "player"}}, {"role1", {"normal", "wrong"}}, {"role2", {"normal", "wrong"}}};
    widget.children = {Child("showText", "text"), Child("levelLabel", "text")};
    for (int i = 1; i <= 3; ++i) {
      platform::ObjectDesc b = Child("btnAnswer" + std::to_string(i), "button");
      b.controllers = {{"button", {"up", "down"}}};
      widget.children.push_back(b);
    }
    AddDialog<MiniGame45Dialog>(bed_, "MiniGame45Dialog", "Game45", GameRoot(widget));
    // Right answers: 2, then 1 (the robot's), then 3.
    player::LoadCsvText(config::MiniGame45LevelTable::Instance(),
                        "ID,ShowProblem,ShowChoose,Answer\nint32,list<string>,list<string>,list<int32>\n"
                        "id,problem,choose,answer\n,,,\n"
                        "1,\"Q1,Q2,Q3\",\"a1,b1,c1,a2,b2,c2,a3,b3,c3\",\"2,1,3\"\n"
                        "2,\"Q1,Q2,Q3\",\"a1,b1,c1,a2,b2,c2,a3,b3,c3\",\"2,1,3\"\n");
    bed_.Games("45,545,MiniGame45Dialog,0,\n21,800,GameA,0,\n30,900,Mixed,1,\"45,21\"\n");
    bed_.AddGame("GameA");
    bed_.LogIn();
  }
  void TearDown() override { config::MiniGame45LevelTable::Instance().Unload(); }
  std::shared_ptr<MiniGame45Dialog> Open(int level) { return Start<MiniGame45Dialog>(bed_, "MiniGame45Dialog", 45, level); }
  static void Answer(MiniGame45Dialog& game, int index) { game._btnAnswer[index - 1]->FireClick(); }
  // The robot's whole turn.
  void RobotTurn() { RunFor(bed_, MiniGame45Dialog::kRobotThinkSeconds + MiniGame45Dialog::kRobotPressSeconds + 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame45DialogTest, ThePlayersAnswersDecideTheDuel) {
  struct Case {
    const char* what;
    int first, third;  // the player's answers; third 0: never asked
    bool won;
  };
  const std::vector<Case> cases = {
      {"right, any, right", 2, 3, true},
      {"wrong at the first question", 1, 0, false},
      {"right, any, wrong", 2, 1, false},
  };
  int reports = 0;
  for (const Case& c : cases) {
    auto game = Open(0);
    ASSERT_TRUE(game && game->_btnAnswer[0]) << c.what;
    EXPECT_EQ(game->_showText->Text(), "Q1");
    EXPECT_EQ(game->_btnAnswer[1]->Title(), "b1");
    EXPECT_EQ(game->_chat->SelectedIndex(), 1);
    Answer(*game, c.first);
    if (c.third) {
      EXPECT_EQ(game->_showText->Text(), "Q2") << c.what;
      RobotTurn();
      EXPECT_EQ(game->_showText->Text(), "Q3") << c.what;
      EXPECT_EQ(game->_btnAnswer[2]->Title(), "c3");
      Answer(*game, c.third);
    } else {
      EXPECT_EQ(game->_showText->Text(), "Q1") << c.what;  // question 2 is never asked
      EXPECT_EQ(game->_role2->SelectedIndex(), 1);
      RunFor(bed_, 0.55);
      EXPECT_EQ(game->_role2->SelectedIndex(), 1);
      RunFor(bed_, 0.1);
      EXPECT_EQ(game->_role2->SelectedIndex(), 0);
    }
    EXPECT_TRUE(game->_resultPanel->visible()) << c.what;
    EXPECT_EQ(game->_resultPanel->_iconWin->Visible(), c.won) << c.what;
    RobotTurn();
    EXPECT_EQ(game->_showText->Text(), c.third ? "Q3" : "Q1") << c.what;
    if (c.won) ++reports;
    const auto sent = Sent(bed_);
    ASSERT_EQ(static_cast<int>(sent.size()), reports) << c.what;
    if (c.won) {
      EXPECT_EQ(sent.back().Level, 1);
    }
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(MiniGame45DialogTest, TheRobotsTurnRefusesTapsAndAnswersAfterItsPressedLook) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  Answer(*game, 2);
  EXPECT_EQ(game->_chat->SelectedIndex(), 0);
  for (int i = 1; i <= 3; ++i) Answer(*game, i);  // taps in the robot's turn do nothing
  EXPECT_EQ(game->curChoose, 2);
  EXPECT_EQ(game->answerRight, 1);
  RunFor(bed_, 1.05);
  ASSERT_GE(game->robotAnswer, 1);
  ASSERT_LE(game->robotAnswer, 3);
  platform::GButton* pressed = game->_btnAnswer[game->robotAnswer - 1];
  EXPECT_EQ(pressed->GetController("button")->SelectedPage(), "down");
  EXPECT_EQ(game->curChoose, 2);  // the pressed look fires no click
  RunFor(bed_, 0.3);
  EXPECT_EQ(game->curChoose, 2);
  RunFor(bed_, 0.1);
  EXPECT_EQ(game->curChoose, 3);    // judged 0.4 s after the look
  EXPECT_EQ(game->answerRight, 1);  // the robot's answers count for nothing
  EXPECT_EQ(game->_role1->SelectedIndex(), game->robotAnswer == 1 ? 0 : 1);
}

TEST_F(MiniGame45DialogTest, OneSeedGivesTheSameRobot) {
  std::vector<int> first, second;
  for (std::vector<int>* run : {&first, &second}) {
    MiniGameRandom::Seed(2024);
    for (int round = 0; round < 4; ++round) {
      auto game = Open(round % 2);
      ASSERT_TRUE(game);
      Answer(*game, 2);
      RobotTurn();
      run->push_back(game->robotAnswer);
      game->Close();
      bed_.Loop().StepFrames(2);
    }
  }
  EXPECT_EQ(first, second);
}

TEST_F(MiniGame45DialogTest, InAMixedRowTheWinChangesToTheNextGame) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  MiniGameHelper::MixedGameId = 30;
  Answer(*game, 2);
  RobotTurn();
  Answer(*game, 3);
  EXPECT_FALSE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_changeVfx->Visible());
  std::shared_ptr<TwoTapsGame> next;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (next = bed_.Game("GameA")) && next->miniGameId == 21; }));
  EXPECT_EQ(next->miniGameLevel, 1);
  EXPECT_TRUE(Sent(bed_).empty());
}

TEST_F(MiniGame45DialogTest, ADuelClosedInTheRobotsTurnStops) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  Answer(*game, 2);
  RunFor(bed_, 0.5);
  const PanelWatch watch(*game);
  game->Close();
  RunFor(bed_, 1.5);
  EXPECT_EQ(game->curChoose, 2);
  EXPECT_EQ(game->robotAnswer, 0);
  EXPECT_FALSE(watch.Shown());
}

// The level table loaded again during the duel, before the player's tap: the answer is judged by
// the new load's row and the next question is its text; a level the reload took away judges no
// answer.
TEST_F(MiniGame45DialogTest, AnAnswerAfterAReloadOfTheLevelTableIsJudgedByTheNewRow) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  player::LoadCsvText(config::MiniGame45LevelTable::Instance(),
                      "ID,ShowProblem,ShowChoose,Answer\nint32,list<string>,list<string>,list<int32>\n"
                      "id,problem,choose,answer\n,,,\n"
                      "1,\"R1,R2,R3\",\"x1,y1,z1,x2,y2,z2,x3,y3,z3\",\"1,1,1\"\n");
  Answer(*game, 1);
  EXPECT_FALSE(game->_resultPanel->visible()) << "right by the new load";
  EXPECT_EQ(game->_showText->Text(), "R2");
  EXPECT_EQ(game->curChoose, 2);
  game->Close();
  bed_.Loop().StepFrames(2);

  player::LoadCsvText(config::MiniGame45LevelTable::Instance(),
                      "ID,ShowProblem,ShowChoose,Answer\nint32,list<string>,list<string>,list<int32>\n"
                      "id,problem,choose,answer\n,,,\n"
                      "2,\"Q1,Q2,Q3\",\"a1,b1,c1,a2,b2,c2,a3,b3,c3\",\"2,1,3\"\n");
  game = Open(1);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->_showText->Text(), "Q1");
  player::LoadCsvText(config::MiniGame45LevelTable::Instance(),
                      "ID,ShowProblem,ShowChoose,Answer\nint32,list<string>,list<string>,list<int32>\n"
                      "id,problem,choose,answer\n,,,\n"
                      "1,\"R1,R2,R3\",\"x1,y1,z1,x2,y2,z2,x3,y3,z3\",\"1,1,1\"\n");
  Answer(*game, 1);
  RunFor(bed_, 0.1);
  EXPECT_FALSE(game->_resultPanel->visible()) << "no row for level 2 any more: the tap does nothing";
  EXPECT_EQ(game->curChoose, 1);
  EXPECT_EQ(game->_showText->Text(), "Q1");
}

}  // namespace minigame::test_mg45
