// The planet eater played through the launch path against the local server, on the manual
// clock and the seeded random source: the mouth's circle and ellipse, kinds by stage, one stage
// a swallow, swallowing only while the stick is held, the result at once, and the levels that
// cannot be played.
#include "minigame/arcade/eaters/MiniGame18Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame18LevelTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::eaters {
namespace test_mg18 {

using namespace arcadetest;

TEST(PlanetMouthTest, AMouthIsTheEllipseInsideItsCircle) {
  struct Case {
    float dx, dy;
    bool in;
  };
  // Stage 0: a = 112, b = 56.
  const Case cases[] = {{0, 0, true},   {112, 0, true},  {113, 0, false}, {0, 56, true},
                        {0, 57, false}, {0, -80, false}, {60, 40, true},  {100, 30, false}};
  for (const Case& c : cases) EXPECT_EQ(MiniGame18Dialog::InMouth({c.dx, c.dy}, {0, 0}, 112, 56), c.in) << c.dx << "," << c.dy;
}

// Each test writes its own level rows. Open parks the planets far away and a test places just
// those it wants near the hole with Put, so the drawn map cannot disturb a score.
class MiniGame18DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame18Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame18");
    platform::ObjectDesc planet = Desc("p", "component", 0, 0, 80, 80);
    planet.children = {Desc("loader", "loader")};
    // At 0.05 seconds a frame this transition lasts six frames, which the ten-frame wait for a
    // swallowed planet's disposal has to cover.
    planet.transitions = {{"ani", 0.3}};
    items->AddComponentDesc("Unit_Planet", planet);
    platform::ObjectDesc stick = Desc("joystick", "component", 0, 0, 1080, 1920);
    stick.children = {Desc("touchArea", "component", 0, 0, 1080, 1920), Desc("center", "component", 50, 1450, 300, 300),
                      Desc("thumb"), Desc("button", "button", 150, 1550, 100, 100)};
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("resRoot", "component", 540, 960),
                       Desc("blackHole", "progress", 540, 960, 200, 200),
                       Desc("levelLabel", "text"),
                       Desc("scoreLabel", "text"),
                       Desc("scoreBar", "progress"),
                       Desc("floatingScoreLabel", "text"),
                       Desc("timer", "text"),
                       stick};
    widget.transitions = {{"floating", 0.5}};
    AddDialog<MiniGame18Dialog>(bed_, "MiniGame18Dialog", widget);
    bed_.Games("18,518,MiniGame18Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("LevelNameDesc,Stage {0}\nScoreDesc,{0}/{1}\n");
    MiniGameRandom::Seed(18);
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame18Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    // The level table is a singleton that outlives the fixture, so its rows are unloaded to keep
    // them from the next test.
    config::MiniGame18LevelTable::Instance().Unload();
  }
  // ID, ObjectSize, AdvanceScore, ObjectScore, TargetScore, Time
  void Levels(const std::string& rows) {
    // Lists sit in quotes since they contain commas themselves, and the heading lines must stay in
    // step with the columns of the rows passed in.
    player::LoadCsvText(config::MiniGame18LevelTable::Instance(),
                        "ID,ObjectSize,AdvanceScore,ObjectScore,TargetScore,Time\n"
                        "int32,list<int32>,list<int32>,list<int32>,int32,int32\na,b,c,d,e,f\n,,,,,\n" +
                            rows);
  }
  // Levels count from 0 while table rows count from 1, so Open(1) plays row 2.
  std::shared_ptr<MiniGame18Dialog> Open(std::int32_t level = 0) {
    auto game = Start<MiniGame18Dialog>(bed_, "MiniGame18Dialog", 18, level);
    if (game) {
      for (const auto& p : game->Planets()) p->SetXY(20000, 20000);
    }
    return game;
  }
  // A parked planet of `kind` put at (dx, dy) from the hole.
  static std::shared_ptr<PlanetItem> Put(MiniGame18Dialog& game, int kind, float dx, float dy) {
    for (const auto& p : game.Planets()) {
      // X == 20000 marks a planet as free, so one already placed is not picked again until the
      // test parks it again.
      if (p->PlanetId() != kind || p->X() != 20000) continue;
      // Planets use _resRoot's coordinates while the hole is placed beside _resRoot in the widget,
      // so the root's position is subtracted. With both at (540, 960) the planet lands at exactly
      // (dx, dy).
      p->SetXY(game._blackHole->X() - game._resRoot->X() + dx, game._blackHole->Y() - game._resRoot->Y() + dy);
      return p;
    }
    ADD_FAILURE() << "no parked planet of kind " << kind;
    return nullptr;
  }
  void Hold(MiniGame18Dialog& game, bool on) {
    platform::GObject* area = game._joystick->_touchArea;
    platform::Stage::Inst().SetTouchPosition(1, 500, 500);
    if (on) {
      area->TouchBegin(1);
    } else {
      area->TouchEnd(1);
    }
  }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame18DialogTest, TheHoleSwallowsWhatFitsItsStageAndMouthOnlyWhileTheStickIsHeld) {
  // Kinds 0 to 2 alike; 10, 100 and 5 points; thresholds 10, 20, 30.
  Levels("1,\"1,1,1\",\"10,20,30\",\"10,100,5\",100000,100\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_levelLabel->Text(), "Stage 1");
  EXPECT_FALSE(game->_resultPanel->visible());
  EXPECT_FLOAT_EQ(game->MouthA(), 112);
  EXPECT_FLOAT_EQ(game->MouthB(), 56);
  // 30 to the right is well within the half-width of 112, so only the released stick keeps this
  // planet from being swallowed.
  auto first = Put(*game, 0, 30, 0);
  ASSERT_TRUE(first);
  Frames(2);  // not held: nothing swallowed
  EXPECT_EQ(game->Score(), 0);
  Hold(*game, true);
  // 80 up is beyond the half-height at stage 0 (56) and at stage 1 (70), so it stays while the
  // first planet goes.
  auto above = Put(*game, 0, 0, -80);  // in the circle, above the mouth
  Frames(1);
  EXPECT_EQ(game->Score(), 10);
  EXPECT_EQ(game->HoleStage(), 1);
  EXPECT_EQ(game->_floatingScoreLabel->Text(), "+10");
  EXPECT_FLOAT_EQ(game->MouthA(), 140);
  EXPECT_FLOAT_EQ(game->MouthB(), 70);
  EXPECT_FLOAT_EQ(game->_blackHole->ScaleX(), 0.5f);
  EXPECT_EQ(std::count(game->Planets().begin(), game->Planets().end(), above), 1);
  // Parked before the mouth grows further: at stage 3 the half-height is 140 and would take it in.
  above->SetXY(20000, 20000);
  // Kind 2 waits for stage 2; kind 1 fits stage 1, and its 100 points cross 20 and 30: one stage.
  auto small = Put(*game, 2, 0, 20);
  Frames(1);
  EXPECT_EQ(std::count(game->Planets().begin(), game->Planets().end(), small), 1);
  ASSERT_TRUE(Put(*game, 1, -30, 0));
  // Taken away before the frame so that the 100 points of kind 1 are the only gain: 10 + 100 =
  // 110.
  small->SetXY(20000, 20000);
  Frames(1);
  EXPECT_EQ(game->Score(), 110);
  EXPECT_EQ(game->HoleStage(), 2);
  // At stage 2 kind 2 fits. 110 + 5 = 115 is already past the last threshold of 30, so this
  // swallow gives the stage that the previous one held back.
  Put(*game, 2, 0, 20);
  Frames(1);  // the next swallow brings the next stage
  EXPECT_EQ(game->Score(), 115);
  EXPECT_EQ(game->HoleStage(), 3);
  EXPECT_FLOAT_EQ(game->MouthA(), 280);
  EXPECT_FLOAT_EQ(game->MouthB(), 140);
  Frames(10);
  EXPECT_TRUE(first->IsDisposed());
  Hold(*game, false);
  EXPECT_FALSE(game->IsFinished());
}

TEST_F(MiniGame18DialogTest, TheTargetWinsInTheNextFrameWithTheResultAtOnceAndTheTimeLoses) {
  Levels("1,\"1\",\"10\",\"50\",50,100\n2,\"1\",\"10\",\"50\",50,1\n");
  auto game = Open();
  ASSERT_TRUE(game);
  Hold(*game, true);
  Put(*game, 0, 0, 0);
  Frames(1);
  EXPECT_EQ(game->Score(), 50);
  // The swallow reaches the target of 50 in this frame, but the end is decided on the following
  // one.
  EXPECT_FALSE(game->IsFinished());
  Frames(1);
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  ASSERT_TRUE(game->_resultPanel->_iconWin->Visible());
  Frames(2);
  auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 518);
  EXPECT_EQ(sent[0].Level, 1);
  Hold(*game, false);
  game->Close();
  Frames(2);

  game = Open(1);
  ASSERT_TRUE(game);
  // Row 2 allows one second, and 25 frames make 1.25 seconds.
  Frames(25);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
}

TEST_F(MiniGame18DialogTest, LevelsThatCannotBePlayedAreRefusedWithOneLine) {
  struct Case {
    const char* what;
    const char* row;
    const char* line;
  };
  // Weights and scores agree at one kind each, so the thresholds are the only reason for refusal.
  const Case cases[] = {
      {"no thresholds", "1,\"1\",\"\",\"1\",10,100\n", "AdvanceScore is empty"},
      {"four thresholds", "1,\"1\",\"1,2,3,4\",\"1\",10,100\n", "AdvanceScore has 4 thresholds, at most 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Levels(c.row);
    ExpectRefusedAndLeave<MiniGame18Dialog>(bed_, "MiniGame18Dialog", 18, 0, c.line,
                                            [](MiniGame18Dialog& game) { EXPECT_TRUE(game.Planets().empty()); });
  }
}

TEST_F(MiniGame18DialogTest, ALevelWithoutARowClosesTheScreen) {
  // Only row 2 exists, while level 0 needs row 1.
  Levels("2,\"1\",\"10\",\"1\",10,100\n");
  core::LogCapture log;
  MiniGameHelper::InMiniGame(18, 0);
  Frames(40);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "no MiniGame18Level row for level 1"), 1u);
  // The manager may have dropped the dialog or may still hold it closed; both count as gone.
  const auto game = std::dynamic_pointer_cast<MiniGame18Dialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame18Dialog"));
  EXPECT_TRUE(!game || game->IsClosed());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace test_mg18
}  // namespace minigame::eaters
