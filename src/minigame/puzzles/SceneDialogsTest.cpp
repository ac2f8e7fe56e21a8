// The scripted scenes of mini-games 42, 56 and 66 played through the toolkit stand-in against
// the local game server: taps ignored during a script, the enemy's position at the tap, the
// figures keeping their distance to the car, the result one second after the animation, and
// a scene closed midway that reports nothing.
#include <gtest/gtest.h>

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/puzzles/SceneDialogs.h"
#include "minigame/testing/GameDialogKit.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapControl.h"

namespace minigame {
namespace {

// Coordinates left out stay at 0, 0, which suits the nodes whose position no test reads.
platform::ObjectDesc SceneChild(std::string name, std::string type, float x = 0, float y = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.x = x;
  d.y = y;
  return d;
}

// Builds the frame the scenes share. The order of the root's children counts: the widget comes
// first, because SetUp later reaches into Game43's description by index. The transitions go to the
// widget, so a scene's animation sits beside its controls.
platform::ObjectDesc SceneDesc(std::vector<platform::ObjectDesc> widgetChildren,
                               std::vector<std::pair<std::string, double>> transitions = {}) {
  platform::ObjectDesc root;
  platform::ObjectDesc widget = SceneChild("widget", "component");
  widget.children = std::move(widgetChildren);
  widget.transitions = std::move(transitions);
  platform::ObjectDesc panel = SceneChild("resultPanel", "component");
  // Hidden from the start, so a visible panel in a test proves that the dialog showed it.
  panel.visible = false;
  panel.children = {SceneChild("iconWin", "component"), SceneChild("iconLose", "component"), SceneChild("btnBg", "button")};
  root.children = {widget, SceneChild("btnBack", "button"), panel};
  return root;
}

class SceneDialogsTest : public ::testing::Test {
 protected:
  // Prepares in turn what a game needs to open: component descriptions, template rows, dialog
  // types, the game list and finally the login. The dialog name ties these together and must be
  // spelt alike in the rows, the registration and the list.
  void SetUp() override {
    auto pkg = platform::UIPackage::GetByName("MiniGameTest");
    platform::ObjectDesc weapon = SceneChild("weapon", "image");
    weapon.visible = false;
    pkg->AddComponentDesc("Game42", SceneDesc({SceneChild("role", "image", 100, 500), weapon,
                                               SceneChild("enermy1", "image", 300, 200), SceneChild("enermy2", "image", 600, 800),
                                               SceneChild("click", "graph"), SceneChild("levelLabel", "text")}));
    pkg->AddComponentDesc(
        "Game56", SceneDesc({SceneChild("role1", "component", 100, 1000), SceneChild("role2", "component", 200, 1000),
                             SceneChild("car", "image", 400, 900), SceneChild("btnGo", "button"), SceneChild("num", "text"),
                             SceneChild("levelLabel", "text")}));
    platform::ObjectDesc g43 = SceneDesc({SceneChild("circle", "image"), SceneChild("item", "image"),
                                          SceneChild("click", "button"), SceneChild("levelLabel", "text")});
    // Index 0 is the widget and index 3 below is levelLabel, the fourth child given to SceneDesc;
    // a child inserted before it would move the text to another node.
    g43.children[0].controllers = {{"state", {"0", "1"}}};
    g43.children[0].children[3].text = "Level {level=1}";
    pkg->AddComponentDesc("Game43", g43);
    pkg->AddComponentDesc("Game66", SceneDesc({SceneChild("levelLabel", "text")}, {{"move", 2.5}}));
    for (auto [name, component] : {std::pair{"MiniGame42Dialog", "Game42"}, std::pair{"MiniGame56Dialog", "Game56"},
                                   std::pair{"MiniGame43Dialog", "Game43"}, std::pair{"MiniGame66Dialog", "Game66"}}) {
      ui::UITemplateRow& row = bed_.Player().Rows()[name];
      row.Name = name;
      row.Package = {"MiniGameTest"};
      row.Component = component;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<MiniGame42Dialog>("MiniGame42Dialog"), ui::MakeDialogType<MiniGame56Dialog>("MiniGame56Dialog"),
         ui::MakeDialogType<MiniGame43Dialog>("MiniGame43Dialog"), ui::MakeDialogType<MiniGame66Dialog>("MiniGame66Dialog")});
    // The second column is the id the reports carry: game 42 is expected to send ID 542 and game
    // 66 ID 566.
    bed_.Games(
        "43,543,MiniGame43Dialog,0,\n42,542,MiniGame42Dialog,0,\n56,556,MiniGame56Dialog,0,\n66,566,MiniGame66Dialog,0,\n");
    bed_.LogIn();
  }
  // ASSERT cannot be used in a function that returns a value, so a failure is recorded with EXPECT
  // here and each test checks the pointer again with ASSERT before using it.
  template <class T>
  std::shared_ptr<T> Start(std::int32_t id, std::int32_t level, const char* name) {
    std::shared_ptr<T> game = gamekit::WaitForGame<T>(bed_, name, id, level);
    EXPECT_TRUE(game);
    return game;
  }
  static void Tap(platform::GObject* target) { ui::testkit::Tap(target); }
  // Advances in frames of 0.05 s until the summed time reaches the request. The sum is a rounded
  // double: ten additions give slightly less than 0.5, so Run(0.5) makes an eleventh step and 0.55
  // s pass. Values expected midway through a tween must count these frames.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) bed_.Loop().Player().Step(0.05);
  }
  std::vector<pbproto::MiniGameRequest> Sent() { return gamekit::SentRequests(bed_); }
  MiniGameTestBed bed_;
};

TEST_F(SceneDialogsTest, Game42TwoScriptsWinAndTapsDuringThemAreIgnored) {
  auto game = Start<MiniGame42Dialog>(42, 1, "MiniGame42Dialog");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->levelLabel->Text(), "Level 2");
  game->enermy1->SetXY(320, 250);  // moved before the tap: reached where it stands now
  Tap(game->click);
  EXPECT_TRUE(game->isMoving);
  Tap(game->click);  // ignored
  Run(1.0);
  EXPECT_FALSE(game->isMoving);
  EXPECT_EQ(game->showIndex, 2);
  EXPECT_FLOAT_EQ(game->role->X(), 320);
  EXPECT_FLOAT_EQ(game->role->Y(), 250);
  EXPECT_FALSE(game->enermy1->Visible());
  // The second script has not run yet, so one enemy reached must not bring the result.
  EXPECT_FALSE(game->_resultPanel->visible());
  Tap(game->click);
  Run(1.0);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->isMoving);  // no tap starts anything any more
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 542);
  EXPECT_EQ(sent[0].Level, 2);
}

TEST_F(SceneDialogsTest, Game56DrivesFiguresWithTheCarAndACloseMidwayReportsNothing) {
  auto game = Start<MiniGame56Dialog>(56, 6, "MiniGame56Dialog");
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->_btnGo->FireClick());
  EXPECT_FALSE(game->_btnGo->Visible());
  EXPECT_EQ(game->_num->Text(), "10000");
  Run(2.1);
  EXPECT_FLOAT_EQ(game->_role1->X(), 352);  // the walk's end points (x stays while driving)
  EXPECT_FLOAT_EQ(game->_role2->X(), 450);
  Run(1.0);
  // The car starts at y 900 and the figure ends its walk at 840, so the gap of 60 must hold
  // however far both have driven.
  EXPECT_FLOAT_EQ(game->_car->Y() - game->_role1->Y(), 900 - 840);  // the distance kept midway
  EXPECT_FALSE(game->_resultPanel->visible());
  Run(1.2);
  EXPECT_FLOAT_EQ(game->_car->Y(), 1920);
  EXPECT_TRUE(game->_resultPanel->visible());
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Level, 7);

  // Closed during the walk: no result, no report, no error.
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  // The finished dialog has to leave the manager first, since the same name is opened again below.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame56Dialog"); }));
  auto again = Start<MiniGame56Dialog>(56, 7, "MiniGame56Dialog");
  ASSERT_TRUE(again);
  ASSERT_TRUE(again->_btnGo->FireClick());
  Run(1.0);
  ASSERT_TRUE(MiniGameTestBed::Click(*again, "btnBack"));
  // Together with the second before the close this makes about 5 s, longer than the 4.3 s in which
  // the first play ended, so a leftover step would have shown itself.
  Run(4.0);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("MiniGame56Dialog"));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(SceneDialogsTest, Game43ResultASecondAfterTheRotationAndTheExitCarriesTheLevelNumber) {
  auto game = Start<MiniGame43Dialog>(43, 3, "MiniGame43Dialog");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->miniGameLevel, 4);
  EXPECT_EQ(game->levelLabel->Text(), "Level 4") << "the level number goes into the label's variable";
  EXPECT_EQ(game->state->SelectedIndex(), 0);
  ASSERT_TRUE(game->click->FireClick());
  EXPECT_EQ(game->state->SelectedIndex(), 1);
  Run(0.5);
  // Eleven frames of 0.05 s: 1 - 0.45^2 of the way, the toolkit's default ease-out.
  EXPECT_NEAR(game->item->Rotation(), -79.75f, 0.01f);
  // Both images turn together towards -100, and 0.7975 of that is -79.75.
  EXPECT_NEAR(game->circle->Rotation(), -79.75f, 0.01f);
  Run(0.55);
  EXPECT_FLOAT_EQ(game->item->Rotation(), -100);
  EXPECT_FLOAT_EQ(game->circle->Rotation(), -100);
  // About 1.9 s after the tap: the rotation took the first second and the wait after it is not
  // over. The next 0.3 s carry the clock past 2 s.
  Run(0.8);
  EXPECT_FALSE(game->_resultPanel->visible());
  Run(0.3);
  EXPECT_TRUE(game->_resultPanel->visible());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].Level, 4);
  // Another tap plays it again and asks again: nothing is sent once the push stored level 4.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, 543) == 4; }));
  ASSERT_TRUE(game->click->FireClick());
  // Long enough for a whole replay, one second of turning and one of waiting, so the unchanged
  // count means a report held back, not one still to come.
  Run(2.2);
  EXPECT_EQ(Sent().size(), 1u);
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  EXPECT_EQ(bed_.MiniGameEvents().back(), "game_id=43,level=4,state=1");
}

TEST_F(SceneDialogsTest, Game66ShowsTheResultOneSecondAfterTheAnimation) {
  auto game = Start<MiniGame66Dialog>(66, 2, "MiniGame66Dialog");
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->_move);
  // No tap starts this scene. Accepting either state covers a loop that has already stepped past
  // the 2.5 s transition when the condition is looked at.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return game->_move->Playing() || game->_isGameOver; }));
  Run(2.5);
  ASSERT_TRUE(game->_isGameOver);
  Run(0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  Run(0.3);
  EXPECT_TRUE(game->_resultPanel->visible());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 566);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST_F(SceneDialogsTest, Game66ClosedDuringItsEndingReportsNothing) {
  auto game = Start<MiniGame66Dialog>(66, 0, "MiniGame66Dialog");
  ASSERT_TRUE(game);
  // 2.6 s lies after the animation's 2.5 s and before the result at about 3.5 s, so the close
  // falls into the wait between them.
  Run(2.6);
  ASSERT_TRUE(game->_isGameOver);
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  Run(2.0);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("MiniGame66Dialog"));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace minigame
