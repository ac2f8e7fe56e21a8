// The archer skin's targets: the edge rules of a walk (right after left, bottom after top), the
// facing, a forced state change and the birth.
#include <gtest/gtest.h>

#include <memory>

#include "activity/draws/ArcherTargetUnit.h"
#include "activity/draws/DreamTreeSkin.h"
#include "platform/engine/Random.h"

namespace activity {
namespace archer_target_unit_test {

struct Field {
  std::shared_ptr<platform::GComponent> parent = std::make_shared<platform::GComponent>();
  std::shared_ptr<platform::GComponent> card = std::make_shared<platform::GComponent>();
  Field() {
    parent->SetSize(886, 1200);
    card->SetSize(100, 100);
    card->AddChild(std::make_shared<platform::GLoader3D>());
    card->AddChild(std::make_shared<platform::GObject>());
    parent->AddChild(card);
  }
};

// One step of a walk from (x, y) on heading (dx, dy) at speed 100 for 0.1 s in the area: where
// the card ends and which way it faces.
TEST(ArcherTargetUnitTest, AWalkTurnsAtTheEdgesWithTheRightAndBottomRulesLast) {
  struct Case {
    const char* what;
    DreamTreeRect rect;
    float x, y, dx, dy;
    float wantX, wantY, wantScale;
  } const cases[] = {
      {"free step", {0, 0, 1000, 1000}, 500, 500, 1, 0.5f, 510, 505, 1},
      {"left edge turns right", {0, 0, 1000, 1000}, 52, 500, -1, 0, 62, 500, 1},
      {"right edge turns left", {0, 0, 1000, 1000}, 948, 500, 1, 0, 938, 500, -1},
      {"top edge turns down", {0, 0, 1000, 1000}, 500, 52, 0.5f, -1, 505, 62, 1},
      {"bottom edge turns up", {0, 0, 1000, 1000}, 500, 948, 0.5f, 1, 505, 938, 1},
      {"narrower than the target: right wins", {0, 0, 50, 1000}, 25, 500, -1, 0, 15, 500, -1},
      {"lower than the target: bottom wins", {0, 0, 1000, 50}, 500, 25, 0.5f, -1, 505, 15, 1},
      {"heading x 0 faces left", {0, 0, 1000, 1000}, 500, 500, 0, 1, 500, 510, -1},
  };
  for (const Case& c : cases) {
    Field f;
    ArcherTargetUnit unit(f.card.get(), 2, 0, ActParam(15), c.rect);
    unit.ChangeState(ArcherTargetUnitState::Move, true);
    f.card->SetXY(c.x, c.y);
    unit._moveDir = {c.dx, c.dy};
    unit._speed = 100;
    unit._moveTimer = 5;
    unit.Update(0.1f);
    EXPECT_NEAR(f.card->X(), c.wantX, 1e-3) << c.what;
    EXPECT_NEAR(f.card->Y(), c.wantY, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(f.card->ScaleX(), c.wantScale) << c.what;
  }
}

// Construction places the card between 100 and parent width - 200, hides child 1 and draws a
// speed of 50 to 149; a birth shows the card and goes on to stand or walk; an unforced change to
// the current state keeps its timers, a forced one restarts them; death then hiding.
TEST(ArcherTargetUnitTest, BirthStatesAndForcedChanges) {
  platform::Random::InitState(3);
  Field f;
  f.card->SetVisible(false);
  ArcherTargetUnit unit(f.card.get(), 3, 4, ActParam(15), {44, 318, 798, 500});
  EXPECT_EQ(unit.State(), ArcherTargetUnitState::Birth);
  EXPECT_EQ(unit.Pos(), 4);
  EXPECT_GE(f.card->X(), 100);
  EXPECT_LE(f.card->X(), 686);
  EXPECT_FALSE(f.card->GetChildAt(1)->Visible());
  EXPECT_GE(unit._speed, 50);
  EXPECT_LT(unit._speed, 150);
  EXPECT_EQ(unit._totalWeight, 10000);
  bool sawStand = false, sawWalk = false;
  for (int i = 0; i < 40; ++i) {
    unit.Birth();
    EXPECT_TRUE(f.card->Visible());
    sawStand = sawStand || unit.State() == ArcherTargetUnitState::Standby;
    sawWalk = sawWalk || unit.State() == ArcherTargetUnitState::Move;
  }
  EXPECT_TRUE(sawStand && sawWalk);
  unit.ChangeState(ArcherTargetUnitState::Standby, true);
  unit._standbyTimer = 0.1f;
  unit.ChangeState(ArcherTargetUnitState::Standby);
  EXPECT_FLOAT_EQ(unit._standbyTimer, 0.1f);
  unit.ChangeState(ArcherTargetUnitState::Standby, true);
  EXPECT_GE(unit._standbyTimer, 0.5f);
  unit._standbyTimer = 0.01f;
  unit.Update(0.02f);
  EXPECT_EQ(unit.State(), ArcherTargetUnitState::Move);
  EXPECT_GE(unit._moveTimer, 1);
  EXPECT_LE(unit._moveTimer, 5);
  unit.ChangeState(ArcherTargetUnitState::Died, true);
  EXPECT_FLOAT_EQ(unit._diedTime, 0) << "no die animation on an unloaded model";
  unit.ChangeState(ArcherTargetUnitState::Hide, true);
  EXPECT_FALSE(f.card->Visible());
  ArcherTargetUnit none(nullptr, 1, 0, ActParam(15), {});
  none.Update(1);
  EXPECT_EQ(none.State(), ArcherTargetUnitState::Birth);
}

}  // namespace archer_target_unit_test
}  // namespace activity
