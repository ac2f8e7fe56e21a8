// The path defence, played through the launch path against the local server on the manual
// clock and the seeded random source: an empty level won at once, a monster at the end of its
// path, both monsters shot by the hero, the dragged hero inside its corridor, the bamboo, the
// bullets that only hurt their own target, and the layouts and rows that cannot be played.
#include "minigame/arcade/pathdefence/MiniGame23Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame23LevelTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg23 {
namespace test_mg23 {

using namespace arcadetest;

// The playfield: spawn points 1 and 20, the kind-1 path n2, n3 and the kind-2 path n20 to n22
// (70 units a leg), `areas` move areas of 80 x 100 in a row at y 1500, the hero at (40, 1520),
// the bamboo at (300, 1520) and three hidden towers.
platform::ObjectDesc Playfield(int areas) {
  platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
  widget.children = {Desc("level", "text"),
                     Desc("spawn1", "component", 500, 100),
                     Desc("spawn20", "component", 900, 100),
                     Desc("n2", "component", 500, 170),
                     Desc("n3", "component", 500, 240),
                     Desc("n20", "component", 900, 170),
                     Desc("n21", "component", 900, 240),
                     Desc("n22", "component", 900, 310),
                     Desc("bamboo", "component", 300, 1520, 40, 40)};
  for (int i = 1; i <= areas; ++i)
    widget.children.push_back(Desc("move" + std::to_string(i), "component", 80.0f * static_cast<float>(i - 1), 1500, 80, 100));
  for (int i = 1; i <= 3; ++i) {
    platform::ObjectDesc tower =
        Typed("tower" + std::to_string(i), Minigame23Tower::kUrl, 200.0f * static_cast<float>(i), 800, 60, 60);
    tower.visible = false;
    widget.children.push_back(tower);
  }
  widget.children.push_back(Typed("hero", Minigame23Player::kUrl, 40, 1520, 60, 60));
  return widget;
}

class MiniGame23DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame23Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame23");
    platform::ObjectDesc monster = Desc("m", "component", 0, 0, 80, 80);
    monster.children = {Desc("hpBar", "progress"), Desc("loader", "loader")};
    items->AddComponentDesc("Monster_piggy", monster);
    items->AddComponentDesc("Unit_attack", Desc("b", "component", 0, 0, 20, 20));
    items->AddComponentDesc("td_tower", Desc("t", "component", 0, 0, 60, 60));
    platform::ObjectDesc hero = Desc("h", "component", 0, 0, 60, 60);
    platform::ObjectDesc bamboo = Desc("bamboo", "component", 0, 0, 10, 60);
    bamboo.visible = false;
    hero.children = {bamboo};
    items->AddComponentDesc("td_role", hero);
    AddDialog<MiniGame23Dialog>(bed_, "MiniGame23Dialog", Playfield(12));
    AddDialog<MiniGame23Dialog>(bed_, "MiniGame23Short", Playfield(11));
    bed_.Games("23,523,MiniGame23Dialog,0,\n24,524,MiniGame23Short,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    MiniGameRandom::Seed(23);
    bed_.LogIn();
  }
  void TearDown() override {
    for (const char* name : {"MiniGame23Dialog", "MiniGame23Short"})
      if (auto game = ui::UIDialogManager::Instance().GetDialog(name)) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame23LevelTable::Instance().Unload();
  }
  // ID, MonsterHP, MonsterNum, Map, Atk
  void Levels(const std::string& rows) {
    player::LoadCsvText(config::MiniGame23LevelTable::Instance(),
                        "ID,MonsterHP,MonsterNum,Map,Atk\nint32,int32,int32,float,int32\na,b,c,d,e\n,,,,\n" + rows);
  }
  std::shared_ptr<MiniGame23Dialog> Open() { return Start<MiniGame23Dialog>(bed_, "MiniGame23Dialog", 23, 0); }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  void For(double seconds) { gamekit::StepFor(bed_, seconds, 0.05); }
  static void DragTo(MiniGame23Dialog& game, float x, float y) {
    platform::Stage::Inst().SetTouchPosition(0, x, y);
    if (!game._hero->IsDragging()) game._hero->StartDrag(0);
    game._hero->DragTo(x, y);
  }
  static std::shared_ptr<MiniGame23Monster> MonsterOfKind(std::int32_t kind) {
    for (const auto& m : MiniGame23Dialog::MonsterLst)
      if (m->PosType() == kind) return m;
    return nullptr;
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame23DialogTest, NoMonstersWinsOnTheFirstFrameAndReportsASecondLater) {
  Levels("1,10,0,1,5\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  Frames(1);
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  EXPECT_TRUE(MiniGame23Dialog::IsGameOver);
  Frames(10);
  EXPECT_FALSE(game->_resultPanel->Content()->Visible());
  Frames(12);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 523);
}

TEST_F(MiniGame23DialogTest, AMonsterWalksItsPathSevenSecondsALegAndLosesAtItsEnd) {
  Levels("1,1000,1,1000,0\n");
  auto game = Open();
  ASSERT_TRUE(game);
  for (int i = 0; i < 30 && MiniGame23Dialog::MonsterLst.empty(); ++i) Frames(1);
  ASSERT_EQ(MiniGame23Dialog::MonsterLst.size(), 2u);  // one of each kind, from their spawn points
  auto first = MonsterOfKind(1), second = MonsterOfKind(2);
  ASSERT_TRUE(first && second);
  EXPECT_FLOAT_EQ(first->X(), 500);
  EXPECT_FLOAT_EQ(second->X(), 900);
  EXPECT_EQ(first->Loader()->Url(), MiniGame23Monster::kAnimationUrl);
  EXPECT_EQ(first->Bar()->Max(), 1000);
  EXPECT_EQ(game->SpawnedOfKind1(), 1);
  EXPECT_EQ(game->SpawnedOfKind2(), 1);
  For(3.5);  // half the first leg, whatever its length: 7 s for kind 1, 10 s for kind 2
  EXPECT_NEAR(first->Y(), 135, 1);
  EXPECT_NEAR(second->Y(), 100 + 70 * 0.35, 1);
  For(3.55);
  EXPECT_NEAR(first->Y(), 170, 1);
  EXPECT_EQ(first->PosIdx(), 2);       // on its way to n3
  EXPECT_EQ(game->TowersActive(), 1);  // the first tower at 6 s
  EXPECT_TRUE(game->_tower1->Visible());
  EXPECT_FALSE(game->_tower2->Visible());
  For(6.5);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_EQ(game->TowersActive(), 2);
  For(0.6);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  EXPECT_NEAR(first->Y(), 240, 1);
  EXPECT_NEAR(second->Y(), 170 + 70 * 0.4, 2);  // frozen 4 s into its second leg
  const float frozen = second->Y();
  Frames(25);
  EXPECT_FLOAT_EQ(second->Y(), frozen);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame23DialogTest, TheHeroShootsTheNearestMonsterOneHitEachAndWins) {
  Levels("1,5,1,1,5\n");
  auto game = Open();
  ASSERT_TRUE(game);
  For(1.2);  // the first shot at 1 s, at the nearer monster of kind 1
  ASSERT_EQ(MiniGame23Dialog::BullectLst.size(), 1u);
  For(0.6);
  EXPECT_FALSE(MonsterOfKind(1));
  EXPECT_TRUE(MonsterOfKind(2));
  EXPECT_TRUE(MiniGame23Dialog::BullectLst.empty());
  EXPECT_FALSE(game->IsFinished());
  For(1.2);
  EXPECT_TRUE(MiniGame23Dialog::MonsterLst.empty());
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  For(1.1);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 523);
}

TEST_F(MiniGame23DialogTest, AMonsterOnTheHeroLoses) {
  Levels("1,1000,1,1000,0\n");
  auto game = Open();
  ASSERT_TRUE(game);
  game->_hero->SetXY(500, 200);  // on the kind-1 path
  For(5);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
}

TEST_F(MiniGame23DialogTest, TheDraggedHeroStaysInItsAreasAndNeverJumpsFiftyUnits) {
  Levels("1,1000,1,1000,0\n");
  auto game = Open();
  ASSERT_TRUE(game);
  struct Case {
    float x, y;
    float heroX, heroY;
    std::int32_t area;
  };
  const Case cases[] = {
      {60, 1400, 60, 1400, 1},     // outside with nothing recorded: where the drag put it
      {20, 1550, 20, 1550, 0},     // recorded where it stands
      {60, 1550, 60, 1550, 0},     // 40 away
      {60, 1499, 60, 1550, 0},     // above the areas
      {110, 1550, 60, 1550, 1},    // exactly 50 away, inside the second area
      {109, 1550, 109, 1550, 1},   // 49 away
      {960, 1550, 109, 1550, 1},   // right of the last area (its right edge is outside)
      {959, 1599, 109, 1550, 11},  // the last area, far away
      {80, 1560, 80, 1560, 1},     // the second area's left edge, found searching backward
      {79, 1560, 79, 1560, 0},
  };
  for (const Case& c : cases) {
    DragTo(*game, c.x, c.y);
    EXPECT_FLOAT_EQ(game->_hero->X(), c.heroX) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(game->_hero->Y(), c.heroY) << c.x << "," << c.y;
    EXPECT_EQ(game->CurMoveIdx(), c.area) << c.x << "," << c.y;
  }
}

TEST_F(MiniGame23DialogTest, TheBambooIsPickedUpOnceAndGrowsForFourSeconds) {
  Levels("1,1000,1,1000,0\n");
  auto game = Open();
  ASSERT_TRUE(game);
  platform::GObject* carried = game->_hero->Bamboo();
  ASSERT_TRUE(carried);
  const float width = carried->Width();
  DragTo(*game, 40, 1520);
  for (float x = 80; x <= 280; x += 40) DragTo(*game, x, 1520);
  EXPECT_FLOAT_EQ(game->_hero->X(), 280);
  Frames(1);
  EXPECT_TRUE(game->HasGetBamboo());
  EXPECT_FALSE(game->_bamboo->Visible());
  EXPECT_TRUE(carried->Visible());
  For(2.5);
  EXPECT_FLOAT_EQ(carried->Width(), width + 20);
  For(2.0);
  EXPECT_FLOAT_EQ(carried->Width(), width + 40);
  EXPECT_TRUE(carried->Visible());
  For(1.0);
  EXPECT_FALSE(carried->Visible());
  // A second touch of the field's bamboo changes nothing.
  DragTo(*game, 240, 1520);
  DragTo(*game, 280, 1520);
  For(1.5);
  EXPECT_FALSE(carried->Visible());
  EXPECT_FLOAT_EQ(carried->Width(), width + 40);
  EXPECT_FALSE(game->IsFinished());
}

TEST_F(MiniGame23DialogTest, NearestTargetsAndBulletsThatOnlyHurtTheirOwnTarget) {
  Levels("1,1000,1,1000,0\n");
  auto game = Open();
  ASSERT_TRUE(game);
  ASSERT_TRUE(MiniGame23Dialog::MonsterLst.empty());
  auto make = [&game](float x, float y) {
    auto m = std::dynamic_pointer_cast<MiniGame23Monster>(platform::UIPackage::CreateObject("MiniGame23", "Monster_piggy"));
    game->_widget->AddChild(m);
    m->SetXY(x, y);
    MiniGame23Dialog::MonsterLst.push_back(m);
    return m;
  };
  EXPECT_FALSE(MiniGame23Dialog::FindNearestMonster({0, 0}));
  auto left = make(-100, 0), right = make(100, 0), far = make(300, 0);
  EXPECT_EQ(MiniGame23Dialog::FindNearestMonster({0, 0}), right);  // equal distances: the later one
  EXPECT_EQ(MiniGame23Dialog::FindNearestMonster({-10, 0}), left);
  MiniGame23Dialog::MonsterLst.clear();

  // Two monsters on one spot: a bullet at the first, which dies before it arrives, flies on
  // and vanishes; the second is not touched. A bullet at the second hurts it.
  auto a = make(300, 700), b = make(300, 700);
  a->Assgin(100, 1);
  b->Assgin(100, 1);
  a->Stop();
  b->Stop();
  auto fire = [&game](const std::shared_ptr<MiniGame23Monster>& target) {
    auto bullet = std::dynamic_pointer_cast<Minigame23Bullet>(platform::UIPackage::CreateObject("MiniGame23", "Unit_attack"));
    game->_widget->AddChild(bullet);
    bullet->SetXY(300, 1200);
    MiniGame23Dialog::BullectLst.push_back(bullet);
    bullet->Assgin(target, 30);
  };
  fire(a);
  Frames(2);
  a->Hurt(100);
  EXPECT_TRUE(a->IsDisposed());
  For(0.8);
  EXPECT_TRUE(MiniGame23Dialog::BullectLst.empty());
  EXPECT_EQ(b->HP(), 100);
  fire(b);
  For(0.8);
  EXPECT_EQ(b->HP(), 70);
  EXPECT_TRUE(MiniGame23Dialog::BullectLst.empty());
}

TEST_F(MiniGame23DialogTest, BoxesOverlapOnlyWithPositiveArea) {
  platform::GObject a, b;
  a.SetSize(10, 10);
  b.SetSize(10, 10);
  struct Case {
    float x, y;
    bool hit;
  };
  const Case cases[] = {{9.9f, 0, true}, {10, 0, false}, {0, -10, false}, {-9, 9, true}, {5, 5, true}};
  for (const Case& c : cases) {
    b.SetXY(c.x, c.y);
    EXPECT_EQ(MiniGame23Dialog::CheckCollision(&a, &b), c.hit) << c.x << "," << c.y;
  }
  b.SetPivot(0.5f, 0.5f);  // the box is centred on the position
  b.SetXY(14, 5);
  EXPECT_TRUE(MiniGame23Dialog::CheckCollision(&a, &b));
  b.SetXY(15, 5);
  EXPECT_FALSE(MiniGame23Dialog::CheckCollision(&a, &b));
}

TEST_F(MiniGame23DialogTest, MissingAreasAndAMissingRowAreRefusedWithOneLine) {
  Levels("1,10,1,1,5\n");
  ExpectRefusedAndLeave<MiniGame23Dialog>(bed_, "MiniGame23Short", 24, 0, "11 of the twelve move areas",
                                          [](MiniGame23Dialog&) { EXPECT_TRUE(MiniGame23Dialog::MonsterLst.empty()); });
  Levels("2,10,1,1,5\n");
  ExpectRefusedAndLeave<MiniGame23Dialog>(bed_, "MiniGame23Dialog", 23, 0, "no MiniGame23Level row for level 1",
                                          [](MiniGame23Dialog&) { EXPECT_TRUE(MiniGame23Dialog::MonsterLst.empty()); });
}

}  // namespace test_mg23
}  // namespace minigame::mg23
