// Mini-game 64 played through the launch path against the local server: the simulated start
// queue, the walk into the room with the joystick, money by the second, the call's prices, the
// eight enemies, the turret's shots every 2 s, the win a second after the last hit, and the
// back button of the start queue closing both dialogs.
#include "minigame/turrets/MiniGame64Dialog.h"

#include <gtest/gtest.h>

#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/testing/GameDialogKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {
namespace test_mg64 {

using gamekit::Desc;
using gamekit::Typed;

class MiniGame64DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame64Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame64");
    items->AddComponentDesc("Unit_Enemy", Desc("e", "component", 0, 0, 60, 200));
    items->AddComponentDesc("AttackSnowball", Desc("s", "component", 0, 0, 20, 20));
    platform::ObjectDesc queue = Desc("q", "component", 0, 0, 100, 40);
    queue.children = {Desc("name", "text")};
    queue.controllers = {{"state", {"waiting", "joined"}}};
    items->AddComponentDesc("Component1", queue);

    platform::ObjectDesc call = Desc("callBtn", "button", 800, 1700, 100, 100);
    call.children = {Desc("num", "text")};
    call.controllers = {{"state", {"poor", "rich"}}};
    platform::ObjectDesc turret = Desc("turret", "component", 500, 300, 100, 100);
    turret.children = {Desc("pos", "component", 50, 0)};
    platform::ObjectDesc stick = Desc("joystick", "component", 0, 0, 1080, 1920);
    stick.children = {Desc("touchArea", "component", 0, 0, 1080, 1920), Desc("center", "component", 50, 1450, 300, 300),
                      Desc("thumb"), Desc("button", "button", 150, 1550, 100, 100)};
    platform::ObjectDesc widget = Desc("widget");
    widget.controllers = {{"state", {"outside", "room"}}};
    widget.children = {Desc("levelLabel", "text"),
                       Desc("resRoot", "component", 0, 0, 1080, 1920),
                       Desc("player", "component", 100, 1000, 50, 50),
                       Desc("wall", "component", 400, 1000, 50, 200),
                       call,
                       Desc("money", "text"),
                       turret,
                       stick};
    platform::ObjectDesc root = Desc("root");
    root.children = {widget, Desc("btnBack", "button"), gamekit::ResultPanel()};
    gamekit::RegisterDialog<MiniGame64Dialog>(bed_, "MiniGame64Dialog", "Game64", root);

    platform::ObjectDesc start = Desc("startRoot");
    platform::ObjectDesc startWidget = Desc("widget");
    startWidget.children = {Desc("levelLabel", "text"), Desc("btnBack", "button"), Desc("time", "text"),
                            Typed("queue1", MiniGame64StartComponent::kUrl), Typed("queue2", MiniGame64StartComponent::kUrl)};
    start.children = {startWidget};
    gamekit::RegisterDialog<MiniGame64StartDialog>(bed_, "MiniGame64StartDialog", "Start64", start);
    bed_.Games("64,564,MiniGame64Dialog,0,\n");
    MiniGameRandom::Seed(64);
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame64StartDialog> StartDialog() {
    return std::dynamic_pointer_cast<MiniGame64StartDialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame64StartDialog"));
  }
  void Run(double seconds) { gamekit::StepFor(bed_, seconds, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame64DialogTest, FromTheStartQueueToTheTurretsWin) {
  auto game = gamekit::WaitForGame<MiniGame64Dialog>(bed_, "MiniGame64Dialog", 64, 0);
  ASSERT_TRUE(game);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return StartDialog() != nullptr; }));
  auto start = StartDialog();
  ASSERT_EQ(start->Queues().size(), 2u);
  double waited = 0;
  while (!MiniGame64Helper::IsGameStart && waited < 5) {
    Run(0.05);
    waited += 0.05;
  }
  EXPECT_TRUE(MiniGame64Helper::IsGameStart);
  EXPECT_GE(waited, 1.5);
  EXPECT_LE(waited, 3.55);
  Run(0.1);
  EXPECT_FALSE(StartDialog());
  EXPECT_EQ(game->_needMoney, 5);

  // Steer right into the wall: the figure vanishes and the room's money starts.
  platform::GObject* area = game->_joystick->_touchArea;
  platform::Stage::Inst().SetTouchPosition(1, 500, 500);
  area->TouchBegin(1);
  platform::Stage::Inst().SetTouchPosition(1, 600, 500);
  area->TouchMove(1);
  EXPECT_NEAR(game->_direction.x, 1, 1e-5);
  Run(0.5);
  EXPECT_FALSE(game->_isRoom);
  Run(0.3);
  EXPECT_TRUE(game->_isRoom);
  EXPECT_FALSE(game->_player->Visible());
  area->TouchEnd(1);
  EXPECT_FALSE(game->_isTouching);

  // One money a second in the room: at 4 the call is refused, at 5 it is affordable.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return game->_curMoney == 4; }));
  EXPECT_EQ(game->_callBtnState->SelectedIndex(), 0);
  gamekit::Tap(game->_callBtn);
  EXPECT_EQ(game->_curMoney, 4);
  double second = 0;
  while (game->_curMoney == 4 && second < 2) {
    Run(0.05);
    second += 0.05;
  }
  EXPECT_NEAR(second, 1.0, 0.06);
  EXPECT_EQ(game->_curMoney, 5);
  EXPECT_EQ(game->_callBtnState->SelectedIndex(), 1);
  gamekit::Tap(game->_callBtn);
  EXPECT_EQ(game->_curMoney, 0);
  EXPECT_EQ(game->_needMoney, 999);
  EXPECT_EQ(game->_callBtnNumTex->Text(), "999");
  EXPECT_TRUE(game->_turret->visible());
  ASSERT_EQ(MiniGame64Helper::EnemyList.size(), 8u);
  for (const auto& e : MiniGame64Helper::EnemyList) {
    EXPECT_GE(e->X(), 200);
    EXPECT_LE(e->X(), 1080 - 250);
    EXPECT_GE(e->_speed, 30);
    EXPECT_LE(e->_speed, 50);
  }
  // The first snowball two seconds after the purchase.
  Run(1.9);
  EXPECT_TRUE(MiniGame64Helper::BulletList.empty());
  Run(0.15);
  EXPECT_EQ(MiniGame64Helper::BulletList.size(), 1u);

  // Every enemy hit: over at once, the result a second later, reported once.
  bool over = false;
  for (int i = 0; i < 2000 && !over; ++i) {
    Run(0.05);
    over = MiniGame64Helper::IsGameOver;
  }
  ASSERT_TRUE(over);
  EXPECT_TRUE(MiniGame64Helper::EnemyList.empty());
  EXPECT_FALSE(game->_resultPanel->visible());
  Run(1.1);
  ASSERT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 564);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame64DialogTest, RectanglesOverlapStrictly) {
  platform::GObject a;
  a.SetSize(10, 10);
  platform::GObject b;
  b.SetSize(10, 10);
  struct Case {
    float bx, by;
    bool overlap;
  };
  const Case cases[] = {{5, 5, true}, {10, 0, false}, {0, 10, false}, {9.9f, 9.9f, true}, {-10, 0, false}};
  for (const Case& c : cases) {
    b.SetXY(c.bx, c.by);
    EXPECT_EQ(MiniGame64Helper::CheckCollision(&a, &b), c.overlap) << c.bx << "," << c.by;
  }
}

// The turret stands on the game's layout and the enemies on the play area beneath it: a shot
// goes from the turret's centre toward the enemy's centre, both taken in the layout's space.
TEST_F(MiniGame64DialogTest, TheTurretAimsAcrossLayersInOneSpace) {
  auto layout = std::make_shared<platform::GComponent>();
  auto area = std::make_shared<platform::GComponent>();
  area->SetXY(0, 300);
  area->SetSize(1080, 1600);
  layout->AddChild(area);
  auto turretBody = std::make_shared<platform::GComponent>();
  turretBody->SetXY(500, 300);
  turretBody->SetSize(100, 100);
  auto muzzle = std::make_shared<platform::GComponent>();
  muzzle->SetName("pos");
  muzzle->SetXY(50, 0);
  turretBody->AddChild(muzzle);
  layout->AddChild(turretBody);
  auto turret = ui::UIObjectWrap<platform::GComponent>::Create<MiniGame64Turret>(turretBody.get());
  ASSERT_TRUE(turret);
  MiniGame64Helper::ResRoot = area.get();
  MiniGame64Helper::IsGameOver = false;
  // On the area at (540, 100): its centre is (550, 410) on the layout, below the turret's (550, 350).
  MiniGame64Helper::SpawnEnemy({540, 100});
  ASSERT_EQ(MiniGame64Helper::EnemyList.size(), 1u);
  MiniGame64Helper::EnemyList.back()->SetSize(20, 20);
  turret->Step(2.0f);
  ASSERT_EQ(MiniGame64Helper::BulletList.size(), 1u);
  const auto& shot = MiniGame64Helper::BulletList.back();
  EXPECT_NEAR(shot->moveDirection.x, 0, 1e-5);
  EXPECT_NEAR(shot->moveDirection.y, 1, 1e-5);
  EXPECT_EQ(shot->X(), 550);
  EXPECT_EQ(shot->Y(), 300);
  MiniGame64Helper::ClearAllObjects();
  MiniGame64Helper::ResRoot = nullptr;
}

TEST_F(MiniGame64DialogTest, LeavingTheStartQueueClosesTheGameAndNothingStarts) {
  auto game = gamekit::WaitForGame<MiniGame64Dialog>(bed_, "MiniGame64Dialog", 64, 0);
  ASSERT_TRUE(game);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return StartDialog() != nullptr; }));
  gamekit::Tap(StartDialog()->_btnBack);
  Run(4);
  EXPECT_FALSE(StartDialog());
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("MiniGame64Dialog"));
  EXPECT_FALSE(MiniGame64Helper::IsGameStart);  // the queue's waits ended with it
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace test_mg64
}  // namespace minigame
