/*
 * Drives both skill strips through a battle dialog and compares cells, pages and texts with the
 * state of the world. The fixture gives the wall three tagged skills and two heroes one visible
 * ultimate each, then opens the dialog. Tests change the world directly, for example wallSkillIdx
 * or energy, and step the bed so the panels refresh. The cost test is the exception and calls a
 * cell's UpdateState itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "battle/core/BattleEnums.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/SkillData.h"
#include "battle/testing/TestUnits.h"
#include "battleui/BattleDialog.h"
#include "battleui/UltimateWallPanels.h"
#include "battleui/testing/BattleScreensBed.h"
#include "data/params/BattleUi2.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace battle {
namespace {

namespace CP = config::ClientParameterTable;
constexpr std::int32_t kWall = static_cast<std::int32_t>(config::SkillTag::Wall);
constexpr std::int32_t kUltimate = static_cast<std::int32_t>(config::SkillTag::Ultimate);
constexpr std::int32_t kPassive = static_cast<std::int32_t>(config::SkillTag::Passive);

// A missing controller gives -1, which matches no expected page.
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

class UltimateWallPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    h_ = bed_.World(pbproto::BattleType::BattleSection, 101);
    if (world().playerList.Count() == 0) world().playerList.AddRef();
    PlayerEntity& wall = world().player();
    wall.actor.uid = UID(IDType::Player, 0, 0, 0);
    // The fourth skill keeps no wall tag, so the strip has to come out with three cells.
    testkit::AddSkills(wall.actor, 4, 21);  // 21, 22, 23 wall skills; 24 not
    for (int i = 0; i < 3; ++i) {
      wall.actor.skilList->Ref(i).tags = kWall;
      // Costs are 50, 0 and 50. At an energy of 10 only the middle skill can be paid for, which
      // gives both state pages in one setup.
      wall.actor.skilList->Ref(i).costEnergy = i == 1 ? 0 : 50;
    }
    // 10 of 100 is below the maximum, so the full-energy page starts off and a later test can turn
    // it on.
    wall.actor.energy.val = 10;
    wall.actor.energy.max = 100;
    wall.wallSkillIdx = 0;

    testkit::AddHero(world(), 0, 1201);
    testkit::AddHero(world(), 1, 1202);
    Actor& a = world().heroList.Ref(0).actor;
    // Of these three skills only the first may appear: the second is also passive and the third
    // gets no ultimate tag here.
    testkit::AddSkills(a, 3, 31);
    a.skilList->Ref(0).tags = kUltimate;  // no energy maximum, holding a charge in its cooldown
    a.skilList->Ref(0).cdRemain = 4;
    a.skilList->Ref(0).cd = 8;
    a.skilList->Ref(0).charge = 1;
    a.skilList->Ref(1).tags = kUltimate | kPassive;  // not shown
    Actor& b = world().heroList.Ref(1).actor;
    testkit::AddSkills(b, 1, 41);
    b.skilList->Ref(0).tags = kUltimate;
    b.energy.val = 25;
    b.energy.max = 100;
    // Opened last, because the wall strip builds its cells as soon as it receives the world.
    // Skills added afterwards would get no cell.
    dialog_ = bed_.OpenBattleDialog(world());
    ASSERT_NE(dialog_, nullptr);
    ASSERT_NE(dialog_->_ultimateList, nullptr);
    ASSERT_NE(dialog_->_wallskills, nullptr);
  }
  void TearDown() override {
    // The dialog gives up the world before the harness that owns it is destroyed.
    if (dialog_) dialog_->SetWorld(nullptr);
  }
  BattleWorld& world() { return *h_.world; }
  // Each cell keeps the index it was built with, so reading the indexes front to back shows how
  // far the stack has turned.
  std::vector<std::int32_t> Order() const {
    std::vector<std::int32_t> order;
    for (const auto& cell : dialog_->_wallskills->_skills) order.push_back(cell->index);
    return order;
  }
  void WaitTweens() {
    // The margin of 0.2 seconds lets the last tween update land before positions are compared.
    const float until = platform::Time::UnscaledTime() + CP::CombatWallSkillAnimDuration + 0.2f;
    bed_.StepUntil([&] { return platform::Time::UnscaledTime() > until; });
  }

  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleDialog> dialog_;
};

TEST_F(UltimateWallPanelsTest, UltimatesShowCooldownAndEnergyAndTheSpareCellsStayEmpty) {
  bed_.Step(2);
  UltimateListPanel& panel = *dialog_->_ultimateList;
  // One ultimate from each hero, in hero order, so cell 0 belongs to the first hero and cell 1 to
  // the second.
  ASSERT_EQ(panel.CacheInfoList().size(), 2u);
  platform::GList& list = *panel.Content();
  auto* first = dynamic_cast<UltimateSkillItem*>(list.GetChildAt(0));
  auto* second = dynamic_cast<UltimateSkillItem*>(list.GetChildAt(1));
  auto* spare = dynamic_cast<UltimateSkillItem*>(list.GetChildAt(2));
  ASSERT_TRUE(first && second && spare);
  EXPECT_EQ(first->skillUID, world().heroList.Ref(0).actor.skilList->Ref(0).uid);
  EXPECT_EQ(Page(first->state), 1);  // the owner has no energy
  // The -1 that stands for no energy reaches the bar unchanged, and page 1 goes with it.
  EXPECT_FLOAT_EQ(first->energyBar->Value(), -1);
  EXPECT_FLOAT_EQ(first->cdBar->Value(), 1);  // a held charge shows a full bar
  EXPECT_EQ(Page(second->state), 2);
  // An energy of 25 out of 100.
  EXPECT_FLOAT_EQ(second->energyBar->Value(), 0.25);
  EXPECT_FLOAT_EQ(second->cdBar->Value(), 0);  // ready
  EXPECT_EQ(spare->skillUID, UID());
  EXPECT_EQ(Page(spare->state), 0);
  bed_.Step(2);
  EXPECT_EQ(panel.CacheInfoList().size(), 2u);  // each ultimate once
}

// A press on an ultimate's cell or a wall skill's icon names that skill for the range preview
// until the finger lifts.
TEST_F(UltimateWallPanelsTest, APressOnASkillNamesItsRangeUntilRelease) {
  bed_.Step(2);
  // Cell 1 holds the second hero's ultimate, and only after a refresh has assigned it, hence the
  // steps before.
  auto* ultimate = dynamic_cast<UltimateSkillItem*>(dialog_->_ultimateList->Content()->GetChildAt(1));
  ASSERT_NE(ultimate, nullptr);
  ultimate->TouchBegin(0);
  EXPECT_EQ(world().showRangeUID, world().heroList.Ref(1).actor.skilList->Ref(0).uid.value);
  ultimate->TouchEnd(0);
  EXPECT_EQ(world().showRangeUID, 0);

  ASSERT_EQ(dialog_->_wallskills->_skills.size(), 3u);
  // Nothing has rotated yet, so place 2 in the stack is still the wall's skill at list position 2.
  WallSkill& icon = *dialog_->_wallskills->_skills[2];
  icon.TouchBegin(0);
  EXPECT_EQ(world().showRangeUID, world().player().actor.skilList->Ref(2).uid.value);
  icon.TouchEnd(0);
  EXPECT_EQ(world().showRangeUID, 0);
}

// A wall skill's cost past any int64 (the wall's attributes scale it) is shown held, NaN as 0.
TEST_F(UltimateWallPanelsTest, ACostNoInt64HoldsIsShownHeld) {
  ASSERT_FALSE(dialog_->_wallskills->_skills.empty());
  WallSkill& icon = *dialog_->_wallskills->_skills[0];
  ASSERT_NE(icon._num, nullptr);
  const float inf = std::numeric_limits<float>::infinity();
  // Each cost differs from the one before, so UpdateState rewrites the text each time. Values past
  // either end of the int64 range stop at that end, and 12.9 loses its fraction.
  for (const auto& [cost, shown] : std::initializer_list<std::pair<float, const char*>>{{1e30f, "9223372036854775807"},
                                                                                        {inf, "9223372036854775807"},
                                                                                        {-inf, "-9223372036854775808"},
                                                                                        {std::nanf(""), "0"},
                                                                                        {12.9f, "12"}}) {
    SCOPED_TRACE(cost);
    icon.UpdateState(false, 0, cost, 0);
    EXPECT_EQ(icon._num->Text(), shown);
  }
}

TEST_F(UltimateWallPanelsTest, ThreeWallSkillsRotateOnePositionPerChangeOfTheNextSkill) {
  WallSkillPanel& panel = *dialog_->_wallskills;
  ASSERT_TRUE(panel.visible());
  ASSERT_EQ(panel._skills.size(), 3u);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{0, 1, 2}));
  // Scale and position are checked before the first step, so they come from building the cells and
  // not from a tween.
  EXPECT_FLOAT_EQ(panel._skills[0]->ScaleX(), CP::CombatWallSkillIconMaxScale);
  EXPECT_FLOAT_EQ(panel._skills[1]->Y(), WallSkillPanel::GetSkillIconPos(1).y);
  bed_.Step(2);
  // The next skill is 0, which is also the index the panel starts with, so refreshing must not
  // turn the stack.
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(Page(panel._skills[0]->_select), 1);
  EXPECT_EQ(Page(panel._skills[0]->_state), 1);  // 10 of 50
  EXPECT_EQ(Page(panel._skills[1]->_state), 2);  // costs nothing
  EXPECT_EQ(panel._skills[0]->_num->Text(), "50");
  EXPECT_EQ(panel._text->Text(), "10");
  EXPECT_EQ(Page(panel._isEnergyFull), 0);

  // Skill 1 becomes the next one: the old front goes to the back and the rest move up, giving 1,
  // 2, 0.
  world().player().wallSkillIdx = 1;
  bed_.Step(1);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 2, 0}));
  // The order changes at once, but places and sizes arrive only when the tweens end.
  WaitTweens();
  for (int p = 0; p < 3; ++p) {
    EXPECT_NEAR(panel._skills[p]->Y(), WallSkillPanel::GetSkillIconPos(p).y, 0.01f) << p;
    EXPECT_NEAR(panel._skills[p]->ScaleX(), p == 0 ? CP::CombatWallSkillIconMaxScale : CP::CombatWallSkillIconMinScale, 0.001f)
        << p;
  }
  // A second change turns 1, 2, 0 into 2, 0, 1. The order is checked right after one step, without
  // waiting for the tweens.
  world().player().wallSkillIdx = 2;
  world().player().actor.energy.val = 100;
  bed_.Step(1);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{2, 0, 1}));
  EXPECT_EQ(Page(panel._isEnergyFull), 1);
  // After the turn, place 1 holds the skill with index 0. Its cost of 50 is now covered by the
  // energy of 100, so it moves from page 1 to page 2.
  EXPECT_EQ(Page(panel._skills[1]->_state), 2);
  EXPECT_EQ(panel._text->Text(), "100");
}

}  // namespace
}  // namespace battle
