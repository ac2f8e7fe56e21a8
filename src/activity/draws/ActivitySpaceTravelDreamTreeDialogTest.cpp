// The dream-tree screen's space-travel skin on the activity test bed against the local game
// server: the saucers of a five holding the tier-1 slot, the rings by tier, a draw without a
// planet, hiding mid-draw; and the planets' orbits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "activity/draws/ActivitySpaceTravelDreamTreeDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/testing/DreamTreeTestBed.h"

namespace activity {
namespace space_travel_dream_tree_dialog_test {

using Dialog = ActivitySpaceTravelDreamTreeDialog;

class SpaceTravelDreamTreeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tiers 1 to 5 with 1, 2, 3, 2 and 1 planets.
    ASSERT_TRUE(
        bed_.StartSeason("1,Grand,\"2001,1,1\",1,10,m1,,fx1,win\n2,Fine,\"2001,1,1\",2,10,m2,,fx2,win\n"
                         "3,Good,\"2001,1,1\",3,10,m3,,fx3,win\n4,Plain,\"2001,1,1\",2,10,m4,,fx4,win\n"
                         "5,Small,\"2001,1,1\",1,10,m5,,fx5,win\n"));
    ASSERT_TRUE(bed_.Hold(10));
  }
  std::shared_ptr<Dialog> Open() { return bed_.Open<Dialog>("ActivitySpaceTravelDreamTreeDialog"); }

  DreamTreeTestBed bed_;
};

// A five holding the tier-1 slot: the tier-1 saucer is the larger model and hovers 170 units
// above its planet, the others (0.7) 110 units; the captured planets stop; at 2 s every loader
// is free, the board refreshes and the reward dialog opens.
TEST_F(SpaceTravelDreamTreeDialogTest, AFiveWithTheTopSlotSendsABiggerSaucerHigher) {
  auto d = Open();
  ASSERT_TRUE(d && d->Planet(1, 0) && d->Planet(3, 1));
  ASSERT_TRUE(bed_.Board(R"({"QualityId": 1, "Pos": 0}, {"QualityId": 3, "Pos": 1})"));
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 1, "Pos": 0}, {"QualityId": 3, "Pos": 1})"));
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(d->_isPlaying);
  EXPECT_TRUE(ButterflyDreamHelper::isBig);
  ASSERT_EQ(d->_spines.Active().size(), 2u);
  platform::GLoader3D* top = d->_spines.Active()[0];
  platform::GLoader3D* other = d->_spines.Active()[1];
  EXPECT_FLOAT_EQ(top->Scale(), 1.0f);
  EXPECT_FLOAT_EQ(other->Scale(), 0.7f);
  EXPECT_EQ(d->_vfxs.Active().size(), 2u) << "the two rings";
  bed_.Loop().StepFrames(62);
  platform::GComponent* p1 = d->Planet(1, 0)->content();
  platform::GComponent* p3 = d->Planet(3, 1)->content();
  EXPECT_NEAR(top->X(), p1->X(), 0.5);
  EXPECT_NEAR(top->Y(), p1->Y() - 170, 0.5);
  EXPECT_NEAR(other->X(), p3->X(), 0.5);
  EXPECT_NEAR(other->Y(), p3->Y() - 110, 0.5);
  EXPECT_EQ(d->Planet(3, 1)->State(), PlanetUnitState::Stop);
  EXPECT_EQ(d->_vfxs.Active().size(), 4u) << "rings and captures";
  int frames = 63;
  while (frames < 300 && !DreamTreeTestBed::IsOpen("AliceGetRewardDialog")) {
    bed_.Loop().StepFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 120, 4);
  EXPECT_FALSE(d->_isPlaying);
  EXPECT_TRUE(d->_spines.Active().empty() && d->_vfxs.Active().empty());
  EXPECT_EQ(d->_spines.Idle(), 2u) << "pooled";
  EXPECT_FALSE(p3->Visible()) << "taken";
  EXPECT_TRUE(d->Planet(3, 0)->content()->Visible());
}

// Rings of 1.0, 0.65, 0.45 and 0.25 for tiers 1 to 4, none for tier 5.
TEST_F(SpaceTravelDreamTreeDialogTest, TheRingShrinksWithTheTierAndTierFiveHasNone) {
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->RingEffect(1), "M:vfx_ui_space_chouka_c*1.0");
  EXPECT_EQ(d->RingEffect(2), "M:vfx_ui_space_chouka_c*0.65");
  EXPECT_EQ(d->RingEffect(3), "M:vfx_ui_space_chouka_c*0.45");
  EXPECT_EQ(d->RingEffect(4), "M:vfx_ui_space_chouka_c*0.25");
  EXPECT_EQ(d->RingEffect(5), "");
}

// A draw whose entries have no planet ends at once; hiding mid-draw returns every loader to its
// pool and opens the reward that has arrived; the next show circles again.
TEST_F(SpaceTravelDreamTreeDialogTest, ADrawWithoutAPlanetEndsAtOnceAndHidingMidDrawPoolsEverything) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 4, "Pos": 7})"));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(d->_isPlaying);
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 2, "Pos": 0}, {"QualityId": 5, "Pos": 0})"));
  bed_.Loop().StepFrames(10);
  ASSERT_TRUE(d->_isPlaying);
  d->Hide();
  EXPECT_TRUE(d->_spines.Active().empty() && d->_vfxs.Active().empty());
  EXPECT_EQ(d->_spines.Idle(), 2u);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return DreamTreeTestBed::IsOpen("AliceGetRewardDialog"); }));
  d->Show();
  EXPECT_FALSE(d->_isPlaying);
  EXPECT_EQ(d->Planet(2, 0)->State(), PlanetUnitState::Move);
}

struct Orbit {
  std::shared_ptr<platform::GComponent> parent = std::make_shared<platform::GComponent>();
  std::shared_ptr<platform::GComponent> card = std::make_shared<platform::GComponent>();
  explicit Orbit(const std::string& data, float x = 200, float y = 100) {
    card->SetCustomData(data);
    card->SetXY(x, y);
    parent->AddChild(card);
  }
};

// The orbit step by the card's data: a steady step without jumps, a jump from 270 to 90, no data
// (no circling, no jump), a part that is no number, and the centre planet that never moves.
TEST(PlanetUnitTest, TheOrbitFollowsTheCardsData) {
  const platform::Vector2 centre{100, 100};
  {
    Orbit o("30;-1;0");
    PlanetUnit p(o.card.get(), 2, 100, centre, ActParam(15));
    EXPECT_EQ(p.State(), PlanetUnitState::Move);
    EXPECT_FLOAT_EQ(p._curAngle, 0);
    p.Update(1);
    EXPECT_NEAR(p._curAngle, 30, 1e-4);
    EXPECT_NEAR(o.card->X(), 100 + 100 * std::cos(30 * 3.14159265f / 180), 1e-3);
    EXPECT_NEAR(o.card->Y(), 100 + 100 * std::sin(30 * 3.14159265f / 180), 1e-3);
  }
  {
    Orbit o("30;270;90", 100, 0);  // angle -90 first wraps to 270, then jumps
    PlanetUnit p(o.card.get(), 2, 100, centre, ActParam(15));
    p.Update(0.1f);
    EXPECT_NEAR(p._curAngle, 90, 1e-4);
    p.Update(1);
    EXPECT_NEAR(p._curAngle, 120, 1e-4);
  }
  {
    Orbit o("");
    PlanetUnit p(o.card.get(), 2, 100, centre, ActParam(15));
    EXPECT_FLOAT_EQ(p._addAngle, 0);
    EXPECT_FLOAT_EQ(p._border1, -1) << "no jump to angle 0";
    p.Update(1);
    EXPECT_NEAR(o.card->X(), 200, 1e-3);
    EXPECT_NEAR(o.card->Y(), 100, 1e-3);
  }
  {
    Orbit o("x;200;40");
    PlanetUnit p(o.card.get(), 2, 100, centre, ActParam(15));
    EXPECT_FLOAT_EQ(p._addAngle, 0);
    EXPECT_FLOAT_EQ(p._border1, 200);
    EXPECT_FLOAT_EQ(p._border2, 40);
  }
  {
    Orbit o("30;-1;0", 100, 100);
    PlanetUnit p(o.card.get(), 1, 0, centre, ActParam(15));
    p.Update(1);
    EXPECT_FLOAT_EQ(o.card->X(), 100);
    EXPECT_FLOAT_EQ(o.card->Y(), 100);
  }
  {
    Orbit o("30;-1;0");
    PlanetUnit p(o.card.get(), 2, 100, centre, ActParam(15));
    p.Update(1);
    p.ChangeState(PlanetUnitState::Stop);
    p.Update(1);
    EXPECT_NEAR(p._curAngle, 30, 1e-4) << "a stopped planet stays";
    p.ChangeState(PlanetUnitState::Birth);
    EXPECT_FLOAT_EQ(o.card->X(), 200) << "back on its laid-out place";
    EXPECT_EQ(p.State(), PlanetUnitState::Move);
    p.ChangeState(PlanetUnitState::Hide);
    EXPECT_FALSE(o.card->Visible());
  }
}

}  // namespace space_travel_dream_tree_dialog_test
}  // namespace activity
