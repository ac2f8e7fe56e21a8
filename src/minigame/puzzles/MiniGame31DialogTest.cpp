// Mini-game 31 dragged as a player would through the toolkit stand-in, reporting to the local
// game server: the scene and target of each level, drags over the other scenes' targets, a
// grazing overlap, the result one second after the find, the exit event's level 0, a mixed
// row's change to the next game, and a game closed before its ending.
#include <gtest/gtest.h>

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/puzzles/MiniGame31Dialog.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "widget/GTweenerTool.h"

namespace minigame {
namespace test_MiniGame31 {

platform::ObjectDesc Child(std::string name, std::string type, float x = 0, float y = 0, float w = 0, float h = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.x = x;
  d.y = y;
  d.width = w;
  d.height = h;
  return d;
}

// The widget stands off the stage origin; the targets are 100 x 100, the money 50 x 50.
constexpr float kWidgetX = 10, kWidgetY = 20;

class MiniGame31DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = platform::UIPackage::GetByName("MiniGameTest");
    platform::ObjectDesc root;
    platform::ObjectDesc widget = Child("widget", "component", kWidgetX, kWidgetY, 1000, 1000);
    widget.controllers = {{"level", {"door", "toilet", "washing"}}, {"difference", {"before", "after"}}};
    widget.children = {Child("levelText", "text"), Child("moneyBtn", "button", 0, 0, 50, 50),
                       Child("door", "loader", 400, 100, 100, 100), Child("toilet", "loader", 100, 600, 100, 100),
                       Child("washing", "loader", 600, 600, 100, 100)};
    platform::ObjectDesc panel = Child("resultPanel", "component");
    panel.visible = false;
    panel.children = {Child("iconWin", "component"), Child("iconLose", "component"), Child("btnBg", "button")};
    root.children = {widget, Child("btnBack", "button"), Child("changeVfx", "loader3d"), panel};
    pkg->AddComponentDesc("Game31", root);
    ui::UITemplateRow& row = bed_.Player().Rows()["MiniGame31Dialog"];
    row.Name = "MiniGame31Dialog";
    row.Package = {"MiniGameTest"};
    row.Component = "Game31";
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<MiniGame31Dialog>("MiniGame31Dialog")});
    bed_.Games("31,531,MiniGame31Dialog,0,\n21,800,GameA,0,\n30,900,Mixed,1,\"31,21\"\n");
    bed_.Awards("531,1,,0\n");
    bed_.AddGame("GameA");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame31Dialog> Start(std::int32_t level) {
    MiniGameHelper::InMiniGame(31, level);
    std::shared_ptr<MiniGame31Dialog> game;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      game = std::dynamic_pointer_cast<MiniGame31Dialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame31Dialog"));
      return game && game->curLevel == level + 1;
    }));
    return game;
  }
  // The finger moves to a point of the widget; the money follows with its centre there.
  static void DragTo(MiniGame31Dialog& game, float x, float y) {
    const platform::Vector2 origin = widget::GTweenerTool::LocalToGlobal(game.widget, {0, 0});
    platform::Stage::Inst().SetTouchPosition(0, origin.x + x, origin.y + y);
    if (!game.moneyBtn->IsDragging()) game.moneyBtn->StartDrag(0);
    game.moneyBtn->DragTo(0, 0);
  }
  // The centre of a target of the widget.
  static std::pair<float, float> Centre(platform::GObject* o) { return {o->X() + o->Width() / 2, o->Y() + o->Height() / 2}; }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) bed_.Loop().Player().Step(0.05);
  }
  std::vector<pbproto::MiniGameRequest> Sent() {
    bed_.Loop().Settle();
    return bed_.Sent<pbproto::MiniGameRequest>("MiniGameRequest");
  }
  void Back(MiniGame31Dialog& game) {
    ASSERT_TRUE(MiniGameTestBed::Click(game, "btnBack"));
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame31Dialog"); }));
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame31DialogTest, EachLevelShowsItsSceneAndOnlyItsTargetWins) {
  struct Case {
    std::int32_t levelNumber;
    int page;  // 0 door, 1 toilet, 2 washing
  };
  const Case cases[] = {{1, 0}, {4, 0}, {7, 0}, {2, 1}, {5, 1}, {3, 2}, {6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelNumber);
    auto game = Start(c.levelNumber - 1);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->level->SelectedIndex(), c.page);
    EXPECT_EQ(game->difference->SelectedIndex(), 0);
    EXPECT_EQ(game->levelText->Text(), "Level " + std::to_string(c.levelNumber));
    platform::GObject* targets[] = {game->door, game->toilet, game->washing};
    EXPECT_EQ(game->Target(), targets[c.page]);
    for (int other = 0; other < 3; ++other) {
      if (other == c.page) continue;
      const auto [x, y] = Centre(targets[other]);
      DragTo(*game, x, y);
      EXPECT_FLOAT_EQ(game->moneyBtn->X(), x - 25);  // the money's centre under the finger
      EXPECT_FLOAT_EQ(game->moneyBtn->Y(), y - 25);
      EXPECT_FALSE(game->isWin);
    }
    const auto [x, y] = Centre(targets[c.page]);
    DragTo(*game, x, y);
    EXPECT_TRUE(game->isWin);
    EXPECT_FALSE(game->moneyBtn->Visible());
    EXPECT_EQ(game->difference->SelectedIndex(), 1);
    Back(*game);
  }
}

TEST_F(MiniGame31DialogTest, AGrazingTouchWinsAndTheResultComesASecondLater) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  // The money's right edge 1 short of the door's left edge (400), then 1 past it.
  DragTo(*game, 400 - 25 - 1, 120);
  EXPECT_FALSE(game->isWin);
  DragTo(*game, 400 - 25 + 1, 120);
  EXPECT_TRUE(game->isWin);
  DragTo(*game, 800, 800);  // after the find a drag has no effect
  EXPECT_FALSE(game->moneyBtn->Visible());
  Run(0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  Run(0.2);
  EXPECT_TRUE(game->_resultPanel->visible());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 531);
  EXPECT_EQ(sent[0].Level, 1);
  Back(*game);
  const auto events = bed_.MiniGameEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "game_id=31,level=0,state=1");  // the exit event carries level 0
}

TEST_F(MiniGame31DialogTest, InAMixedRowTheFindChangesToTheNextGame) {
  auto game = Start(1);
  ASSERT_TRUE(game);
  MiniGameHelper::MixedGameId = 30;  // as the mixed row's level choice sets it
  const auto [x, y] = Centre(game->toilet);
  DragTo(*game, x, y);
  Run(1.1);
  EXPECT_FALSE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_changeVfx->Visible());
  std::shared_ptr<TwoTapsGame> next;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (next = bed_.Game("GameA")) && next->miniGameId == 21; }));
  EXPECT_EQ(next->miniGameLevel, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MiniGame31DialogTest, AGameClosedBeforeItsEndingReportsNothing) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  const auto [x, y] = Centre(game->washing);
  DragTo(*game, x, y);
  ASSERT_TRUE(game->isWin);
  Back(*game);
  game.reset();
  Run(1.5);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace test_MiniGame31
}  // namespace minigame
