// Mini-game 37's chain and gates headless on the manual clock, driven as its dialog drives them:
// the pairwise hit points, the treasure groups, the head's group deciding the game with its report
// to the local server, the drops, and the number and effect gates' timetables and upgrades.
#include "minigame/chain/MiniGame37Chain.h"

#include <gtest/gtest.h>

#include <limits>

#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {
namespace test_mg37 {

using namespace chaintest;

// Counts the pick-up effect, so a test can tell how often a hero was rewarded even when several
// drops vanish at once.
class TestHero : public IMiniGame37Hero {
 public:
  void PlayGetThingsVfx() override { ++pickUps; }
  int pickUps = 0;
};

// The helper is one object shared by all tests here, so SetUp closes it before filling in the
// level's values and TearDown closes it again. The values describe a small level, and a test
// overrides the ones it is about before it steps the clock.
class MiniGame37ChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The item classes are registered before anything is created from the package; the casts to
    // Snake37MovePanel and Snake37Part depend on the created objects having those classes.
    RegisterMiniGame37Items();
    AddTipRecorder(bed_);
    auto pkg = platform::UIPackage::AddPackage("MiniGame37");
    platform::ObjectDesc addBuff = Desc("Unit_kapai");
    addBuff.children = {Desc("showNum", "text")};
    // The pages stand in the order of AddBulletBuffType, so a page index equals the type's value:
    // damage is page 2 and BulletDamage is 2.
    addBuff.controllers = {{"buff", {"count", "speed", "damage", "tower"}}};
    addBuff.transitions = {{"hit", 0.2}};
    pkg->AddComponentDesc("Unit_kapai", addBuff);
    platform::ObjectDesc changeBuff = Desc("Unit_portal");
    changeBuff.controllers = {{"state", {"ice", "fire"}}};
    pkg->AddComponentDesc("Unit_portal", changeBuff);
    platform::ObjectDesc panel = Desc("SnakeMovePanel", "component", 0, 0, 886, 1920);
    // The path points lead 1500 down and then 700 to the right. The number gates start at y 100,
    // the height to which a caught gate is expected to return.
    panel.children = {Desc("n1", "object", 100, 0),
                      Desc("n2", "object", 100, 1500),
                      Desc("n3", "object", 800, 1500),
                      gamekit::Typed("addBuff1", "ui://MiniGame37/Unit_kapai", 300, 100),
                      gamekit::Typed("addBuff2", "ui://MiniGame37/Unit_kapai", 600, 100),
                      gamekit::Typed("changeBuff1", "ui://MiniGame37/Unit_portal", 300, 500),
                      gamekit::Typed("changeBuff2", "ui://MiniGame37/Unit_portal", 600, 500)};
    pkg->AddComponentDesc("SnakeMovePanel", panel);
    platform::ObjectDesc part = Desc("SnakePart", "component", 0, 0, 60, 60);
    // A segment's "buff" controller has an extra "none" page in front, which shifts each upgrade
    // by one against the gates and drops: damage is page 3 here, not 2.
    part.controllers = {{"buff", {"none", "count", "speed", "damage", "tower"}}, {"color", {"red", "blue"}}};
    part.transitions = {{"hit", 0.2}};
    pkg->AddComponentDesc("SnakePart", part);
    pkg->AddComponentDesc("SnakeHead", part);
    pkg->AddComponentDesc("SnakeHp", LabelDesc());
    platform::ObjectDesc drop = Desc("Unit_sun", "component", 0, 0, 40, 40);
    drop.controllers = {{"buff", {"count", "speed", "damage", "tower"}}};
    pkg->AddComponentDesc("Unit_sun", drop);
    pkg->AddComponentDesc("Unit_Treasure", drop);
    // The row's 537 is the id that BeginLevel receives below and that the report of a win must
    // carry.
    bed_.Games("37,537,MiniGame37Dialog,0,\n");
    bed_.LogIn();

    MiniGame37Helper& h = MiniGame37Helper::Get();
    h.Close();
    h.nPathList = {1, 2, 3};
    h.nSnakeMoveInitDir = 0;
    h.snakeMoveSpeed = 0.02f;
    h.monsterHeadHp = 50;
    // With these entries groups 1 and 2 come to 12 hit points each and groups 3 and 4 to 42.
    // Beyond the list, the triple 1, 5, 100 adds a roll from 1 to 5.
    h.monsterFixedHpList = {10, 20, 30};
    h.monsterRandomHpList = {1, 5, 100};
    // Gaps, not group numbers: the first treasure group is 3, the next 3 + 4 = 7, then 7 + 5 = 12.
    h.buffRefreshGroup = {3, 4, 5};
    h.numberGateBornTime = h.numberGateExistTime = h.effectGateBornTime = h.effectGateExistTime = {};
    h.damage = 1;
    // These limits decide the upgrade cases further down: damage stops changing at 10 and the
    // bullet count is held at 3.
    h.maxAttackUpValue = 10;
    h.bulletCount = 1;
    h.bulletLimittCount = 3;
    h.attackCDExtraSpeed = 0;
    h.maxSpeedUpValue = 5;
    h.BeginLevel(37, 537, 1);
    root_ = std::make_shared<platform::GComponent>("root");
    // The helper gets a plain pointer to the root, so the fixture's root_ has to stay alive for as
    // long as the helper uses it.
    h.resRoot = root_.get();
    panel_ = std::dynamic_pointer_cast<Snake37MovePanel>(platform::UIPackage::CreateObject("MiniGame37", "SnakeMovePanel"));
    ASSERT_TRUE(panel_);
    h.snakeMovePanel = panel_;
    root_->AddChild(panel_);
    hero_ = std::make_shared<TestHero>();
    hero_->SetXY(2000, 1000);  // away from everything until a test brings it
    h.heroList.push_back(hero_);
  }
  // TearDown runs before the fixture's members are destroyed, so the helper closes while the root
  // and the panel still exist.
  void TearDown() override { MiniGame37Helper::Get().Close(); }

  // One frame: the panel, then every segment, drop and gate as the dialog steps them.
  void Step(double dt = 0.05) {
    // The clock moves first, so timers and tweens that fall due in this frame have run before the
    // panel and the items look at their state.
    Frame(bed_, dt);
    panel_->Frame();
    MiniGame37Helper& h = MiniGame37Helper::Get();
    // Stepping can change this list and the drops' list, as when a group dies or a sun is caught.
    // The loops therefore go by index and read the size afresh each time; a range-for would be
    // left with invalid iterators.
    for (std::size_t i = 0; i < h.monsterList.size(); ++i) h.monsterList[i]->Step();
    for (std::size_t i = 0; i < h.sunList.size(); ++i) h.sunList[i]->Step();
    for (const auto& g : h.addBuffList) g->Step();
    for (const auto& g : h.changeBuffList) g->Step();
  }
  void Run(double seconds) {
    // The small margin absorbs rounding in the summed 0.05 steps, which could otherwise add a
    // step: Run(0.25) is meant to make five. A length that is not a multiple of 0.05 is rounded
    // up.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Step();
  }
  void GrowTo(std::size_t count) {
    // At most 5000 steps, 250 seconds of game time, so a chain that stops growing fails the check
    // below instead of looping forever.
    for (int i = 0; i < 5000 && MiniGame37Helper::Get().monsterList.size() < count; ++i) Step();
    ASSERT_GE(MiniGame37Helper::Get().monsterList.size(), count);
  }
  // The index counts from 0 while the gates' ids count from 1: Gate(0) is used with id 1 and
  // Gate(1) with id 2.
  BulletAddBuff& Gate(int i) { return *MiniGame37Helper::Get().addBuffList[static_cast<std::size_t>(i)]; }

  MiniGameTestBed bed_;
  std::shared_ptr<platform::GComponent> root_;
  std::shared_ptr<Snake37MovePanel> panel_;
  std::shared_ptr<TestHero> hero_;
};

TEST_F(MiniGame37ChainTest, HitPointsComeInPairsOnTopOfThePairBefore) {
  // The seed makes the rolls repeatable, yet group 5 is checked by its range, so the test does not
  // depend on one particular roll.
  MiniGameRandom::Seed(11);
  // One head plus five groups of three makes 16 segments, so group g starts at index 3 * g - 2.
  GrowTo(16);  // the head and groups 1 to 5
  const MiniGame37Helper& h = MiniGame37Helper::Get();
  EXPECT_EQ(h.monsterList[0]->nGroup, 0);
  EXPECT_EQ(h.GetGroupBlood(0), 50);
  // Group 1 holds 10 + 1 + 1 = 12. Group 3 adds its entry 30 to the pair before, 30 + 12 = 42, and
  // the second group of each pair repeats the first.
  const std::int32_t totals[] = {12, 12, 42, 42};
  for (std::int32_t g = 1; g <= 4; ++g) EXPECT_EQ(h.GetGroupBlood(g), totals[g - 1]) << g;
  // Group 5 lies past the three entries: the last entry 30, a roll from 1 to 5 and the 42 of the
  // pair before give 73 to 77.
  EXPECT_GE(h.GetGroupBlood(5), 30 + 1 + 42);
  EXPECT_LE(h.GetGroupBlood(5), 30 + 5 + 42);
  EXPECT_EQ(h.monsterList[1]->_curHp, 10);
  EXPECT_EQ(h.monsterList[2]->_curHp, 1);
  // Index 4 is the first segment of group 2, and even groups take the blue page.
  auto* even = dynamic_cast<Snake37Part*>(h.monsterList[4].get());
  EXPECT_EQ(even->_color->SelectedIndex(), 1);
  ASSERT_TRUE(panel_->Label(0));
  ASSERT_TRUE(panel_->Label(1));
  EXPECT_FALSE(panel_->Label(3));                                       // a treasure group has no label
  auto* treasure = dynamic_cast<Snake37Part*>(h.monsterList[8].get());  // group 3, index 1
  ASSERT_EQ(treasure->nGroup, 3);
  EXPECT_TRUE(treasure->isTreasure);
  // The page is one above the type because of the leading "none" page.
  EXPECT_EQ(treasure->_buff->SelectedIndex(), static_cast<int>(treasure->addBuff) + 1);
  EXPECT_TRUE(panel_->IsPlayable());
}

// As the first chain game: hit points, a group's blood and a segment's damage from the tables
// and the hits are held at the int's ends, past the fixed list's last entry too.
TEST_F(MiniGame37ChainTest, HitPointsBloodAndDamageAtTheIntsEndAreHeldThere) {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  // The last entry is already the largest int, so adding the pair before, the random part or the
  // other segments' hit points would each overflow. The sums must stop at the top instead of
  // wrapping to a negative number, which would count as a dead group.
  h.monsterFixedHpList = {10, 20, kTop};
  h.monsterRandomHpList = {1, kTop, 100};
  GrowTo(16);  // the head and groups 1 to 5: groups 4 and 5 take the last entry plus a random part
  EXPECT_EQ(h.GetGroupBlood(3), kTop);
  EXPECT_EQ(h.GetGroupBlood(4), kTop);
  EXPECT_EQ(h.GetGroupBlood(5), kTop);
  // Two hits of 2000000000 add up to 4000000000, above the int's 2147483647. The recorded damage
  // is not cut to the segment's 10 hit points, only to the int's end.
  h.monsterList[1]->Hurt(2000000000);
  h.monsterList[1]->Hurt(2000000000);
  EXPECT_EQ(h.monsterList[1]->hurtDamage, kTop);
}

TEST_F(MiniGame37ChainTest, TreasureGroupsFollowTheGapsTheLastRepeating) {
  std::vector<std::int32_t> groups;
  Snake37MovePanel& p = *panel_;
  // The counters are put at the first gap, 3, before the groups are walked in ascending order.
  // Each treasure group appears once in the result, so just one of its three segments answers
  // true.
  p.treasureCount = 1;
  p.showCount = 3;
  for (std::int32_t g = 1; g <= 22; ++g)
    for (std::int32_t i = 0; i < 3; ++i)
      if (p.CheckGroupIsTreasure(g, i)) groups.push_back(g);
  // 3, 3 + 4 = 7, 7 + 5 = 12, and from there the last gap repeats: 17 and 22.
  EXPECT_EQ(groups, (std::vector<std::int32_t>{3, 7, 12, 17, 22}));
}

TEST_F(MiniGame37ChainTest, TheTreasureTypeByTheOpenUpgrades) {
  const GateRates w{10, 20, 30, 40};  // speed, bullet, damage, tower
  using T = AddBulletBuffType;
  // The second roll ignores the maximum it is given and returns the case's value, so each
  // threshold can be hit exactly.
  const auto fixed = [](std::int32_t v) { return [v](std::int32_t) { return v; }; };
  struct Case {
    std::int32_t r, r2;
    bool speed, bullet, damage;
    T want;
  };
  // With all three open the weights add up as damage to 30, speed to 40, count to 60 and the tower
  // above. With two open r2 decides: damage and count split at 30 and 50, so 51 gives the tower;
  // count and speed split at 20 and 30. With none open the result is damage.
  const Case cases[] = {
      {0, 0, true, false, false, T::BulletSpeed},  {0, 0, false, true, false, T::BulletCount},
      {0, 0, false, false, true, T::BulletDamage}, {0, 0, false, false, false, T::BulletDamage},
      {30, 0, true, true, true, T::BulletDamage},  {40, 0, true, true, true, T::BulletSpeed},
      {60, 0, true, true, true, T::BulletCount},   {100, 0, true, true, true, T::BulletTower},
      {0, 30, false, true, true, T::BulletDamage}, {0, 50, false, true, true, T::BulletCount},
      {0, 51, false, true, true, T::BulletTower},  {0, 40, true, false, true, T::BulletSpeed},
      {0, 20, true, true, false, T::BulletCount},  {0, 30, true, true, false, T::BulletSpeed},
      {0, 31, true, true, false, T::BulletTower},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseGroupBuffType(c.r, fixed(c.r2), c.speed, c.bullet, c.damage, w), c.want) << c.r << "/" << c.r2;
}

TEST_F(MiniGame37ChainTest, OnlyTheHeadsGroupWinsAndEachDeadGroupDropsOneItem) {
  GrowTo(7);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  // Each segment of group 1 takes 20, far more than the group's 12 in total, so the sum drops
  // below 0 with the next step.
  for (int i = 0; i < 3; ++i)
    if (h.monsterList[static_cast<std::size_t>(1 + i)]->nGroup == 1) h.monsterList[static_cast<std::size_t>(1 + i)]->Hurt(20);
  Step();
  EXPECT_EQ(Groups(h)[1], 1);  // 200 ms pass before the group goes
  Run(0.25);
  for (std::int32_t g : Groups(h)) EXPECT_NE(g, 1);
  // Three segments died but one item fell. The hero stands out of reach, so the sun stays in the
  // list, and it carries its group's number as id.
  ASSERT_EQ(h.sunList.size(), 1u);
  EXPECT_FALSE(h.sunList[0]->isTreasure);
  EXPECT_EQ(h.sunList[0]->nId, 1);
  EXPECT_TRUE(h.isGaming);
  // 50 is exactly the head's hit points; a sum of 0 is enough to win.
  h.monsterList[0]->Hurt(50);
  Run(0.3);
  EXPECT_FALSE(h.isGaming);
  EXPECT_EQ(root_->NumChildren(), 0);
  // The report needs further frames to go out. One request is expected, and it names level 2
  // although level 1 was played.
  gamekit::StepFor(bed_, 1, 0.05);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 537);
  EXPECT_EQ(sent[0].Level, 2);
}

TEST_F(MiniGame37ChainTest, DropsFromTheRightEdgeFallAt700AndASunFillsTheBar) {
  hero_->SetXY(700, 1000);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  h.mySkillNeedCount = 1;
  h.mySkillHaveCount = 0;
  struct Case {
    float x, dropX;
  };
  // A drop from 760 is moved to 700, one from 739 keeps its place. Its centre ends at 20 more than
  // its x and at y 920, so the first lands about 82 from the hero, within the reach of 100.
  for (const Case c : {Case{760, 700}, Case{739, 739}}) {
    auto part = std::dynamic_pointer_cast<Snake37Part>(platform::UIPackage::CreateObject("MiniGame37", "SnakePart"));
    part->partCount = 1;
    // Both drops get group 9 as their id, so catching one removes both, yet the bar and the
    // pick-up effect count 1.
    part->nGroup = 9;
    part->SetXY(c.x, 300);
    part->DoDropSun();
    ASSERT_FALSE(h.sunList.empty());
    EXPECT_FLOAT_EQ(h.sunList.back()->X(), c.dropX) << c.x;
  }
  Run(1.2);  // both fall to 100 above the hero; the first within reach is caught with its group
  EXPECT_TRUE(h.sunList.empty());
  EXPECT_EQ(h.mySkillHaveCount, 1);
  EXPECT_EQ(hero_->pickUps, 1);
}

TEST_F(MiniGame37ChainTest, ADropFallsToTheHeroEasedOut) {
  hero_->SetXY(2000, 1000);  // out of reach: nothing catches the drop
  auto part = std::dynamic_pointer_cast<Snake37Part>(platform::UIPackage::CreateObject("MiniGame37", "SnakePart"));
  part->partCount = 1;
  part->nGroup = 9;
  part->SetXY(300, 300);
  part->DoDropSun();
  ASSERT_FALSE(MiniGame37Helper::Get().sunList.empty());
  const auto drop = MiniGame37Helper::Get().sunList.back();
  // Halfway through its second the drop has covered three quarters of its way to 100 above the hero.
  for (int i = 0; i < 10; ++i) Frame(bed_, 0.05);
  // The way is 900 - 300 = 600; a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of it at
  // half time, which is y 750.
  EXPECT_NEAR(drop->Y(), 300 + 600 * 0.75f, 1.0f);
  // Twelve more frames bring the total to 1.1 s, past the end of the fall. Only the clock runs
  // here, so the drop's own Step plays no part.
  for (int i = 0; i < 12; ++i) Frame(bed_, 0.05);
  EXPECT_FLOAT_EQ(drop->Y(), 900);
}

TEST_F(MiniGame37ChainTest, NumberGateNumbersAndUpgrades) {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  // One drop takes one type, two starting numbers (one per gate) and one maximum shared by both.
  // Type 2 gives the first gate the bullet count and the second the damage.
  h.numberGateType = {2};
  h.numberGateInit = {3, -1};
  h.numberGateMax = {5};
  Gate(0).ChooseBuffType(1);
  Gate(1).ChooseBuffType(2);
  EXPECT_EQ(Gate(0).curType, AddBulletBuffType::BulletCount);
  EXPECT_EQ(Gate(0)._showNum->Text(), "+3");
  EXPECT_EQ(Gate(1).curType, AddBulletBuffType::BulletDamage);
  EXPECT_EQ(Gate(1)._showNum->Text(), "-1");
  EXPECT_EQ(Gate(1)._buff->SelectedIndex(), 2);
  // Four shots lift -1 through 0 to 3, and the sign in the text follows the number.
  for (int i = 0; i < 4; ++i) Gate(1).AddBuffCount();
  EXPECT_EQ(Gate(1)._showNum->Text(), "+3");
  // 3 + 6 would be 9; the maximum holds it at 5.
  for (int i = 0; i < 6; ++i) Gate(0).AddBuffCount();
  EXPECT_EQ(Gate(0).addCount, 5);
  Gate(1).RefreshShowCount(0, true);
  EXPECT_EQ(Gate(1)._showNum->Text(), "0");

  struct Case {
    AddBulletBuffType type;
    std::int32_t n, before;
    std::int32_t after;
    const char* tip;
  };
  // A number below 0 lowers the value: damage 1 - 1 is held at 1 and still shows its tip. Count 1
  // + 4 = 5 is held at the limit 3. The tower type leaves towerRate alone and shows no tip.
  const Case cases[] = {
      {AddBulletBuffType::BulletDamage, -1, 1, 1, "MiniGame37LevelDownTips"},
      {AddBulletBuffType::BulletDamage, -1, 10, 10, nullptr},  // at its cap: untouched
      {AddBulletBuffType::BulletSpeed, -2, 0, 1, "MiniGame37BulletSpeedDownTips"},
      {AddBulletBuffType::BulletCount, 4, 1, 3, "MiniGame37BulletCountUpTips"},
      {AddBulletBuffType::BulletTower, 4, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    // The recorder's texts are shared between the cases, so they are emptied to keep one case's
    // tip out of the next.
    TipRecorder::Texts().clear();
    // The fire-rate bonus is a fraction; the other values are whole numbers.
    const bool speed = c.type == AddBulletBuffType::BulletSpeed;
    std::int32_t* value = c.type == AddBulletBuffType::BulletDamage  ? &h.damage
                          : c.type == AddBulletBuffType::BulletCount ? &h.bulletCount
                                                                     : &h.towerRate;
    if (speed) {
      h.attackCDExtraSpeed = static_cast<float>(c.before);
    } else {
      *value = c.before;
    }
    Gate(0).addCount = c.n;
    Gate(0).DoHeroGetTreasure(c.type);
    // A few frames let a tip appear before the recorder is read.
    for (int i = 0; i < 3; ++i) Frame(bed_);
    EXPECT_FLOAT_EQ(speed ? h.attackCDExtraSpeed : static_cast<float>(*value), static_cast<float>(c.after))
        << static_cast<int>(c.type);
    EXPECT_EQ(TipRecorder::Texts(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
        << static_cast<int>(c.type);
  }
}

TEST_F(MiniGame37ChainTest, NumberGatesDropOnTheirTimetableAndAreCaughtOnlyOnceLanded) {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  // The first drop is due at 5 s and takes 2 s, so it lands at about 7 s; the checks sit just
  // before and after these moments.
  h.numberGateBornTime = {5, 10};
  h.numberGateExistTime = {3, 3};
  h.numberGateMoveTime = 2;
  h.numberGateType = {1, 1};
  h.numberGateInit = {1, 1, 1, 1};
  h.numberGateMax = {5, 5};
  h.speedUpValue = 1;
  hero_->SetXY(300, 1000);  // in the first gate's path
  Run(4.9);
  EXPECT_FALSE(Gate(0).isDropping);
  Run(0.2);
  EXPECT_TRUE(Gate(0).isDropping);
  EXPECT_TRUE(Gate(1).isDropping);  // both drop together
  Run(1.8);
  EXPECT_FALSE(Gate(0).isEnd);  // still falling: within reach, not caught
  EXPECT_TRUE(Gate(0).isDropping);
  // The hero steps aside before the landing, so the gate can be seen lying at 900, which is 100
  // above him.
  hero_->SetXY(2000, 1000);
  Run(0.5);
  EXPECT_TRUE(Gate(0).isEnd);
  EXPECT_FLOAT_EQ(Gate(0).Y(), 900);
  Run(3.5);  // lying 4 s after landing
  EXPECT_TRUE(Gate(0).isDropping);
  hero_->SetXY(300, 1000);
  Step();
  EXPECT_FALSE(Gate(0).isDropping);
  EXPECT_FLOAT_EQ(Gate(0).Y(), 100);  // back at rest
  // The number 1 times the step of 1. The second gate, 300 further right, is out of reach and adds
  // nothing.
  EXPECT_FLOAT_EQ(h.attackCDExtraSpeed, 1);
  hero_->SetXY(2000, 1000);
  // The wait for the second drop runs from the catch, not from the level's start: after 9.8 s the
  // gate still rests, with one drop counted.
  Run(9.8);
  EXPECT_FALSE(Gate(0).isDropping);
  EXPECT_EQ(Gate(0).numGateCount, 1);
  Run(0.3);
  EXPECT_TRUE(Gate(0).isDropping);  // 10 s after the catch
}

TEST_F(MiniGame37ChainTest, AnEffectGateShowsOnItsTimetableOnce) {
  MiniGame37Helper& h = MiniGame37Helper::Get();
  // Shown from 2 s to 2 + 4 = 6 s: the checks fall at about 1.9, 2.1, 5.9 and 6.1 s.
  h.effectGateBornTime = {2};
  h.effectGateExistTime = {4};
  BulletChangeBuff& ice = *h.changeBuffList[0];
  EXPECT_EQ(ice.GetBulletType(), BulletType::Ice);
  EXPECT_EQ(h.changeBuffList[1]->_state->SelectedIndex(), 1);
  EXPECT_FALSE(ice.Visible());
  Run(1.9);
  EXPECT_FALSE(ice.CheckCanShow());
  Run(0.2);
  EXPECT_TRUE(ice.CheckCanShow());
  EXPECT_TRUE(ice.Visible());
  Run(3.8);
  EXPECT_TRUE(ice.CheckCanShow());
  Run(0.2);
  EXPECT_FALSE(ice.CheckCanShow());
  // The timetable has a single entry, and it is not started over once used.
  Run(20);
  EXPECT_FALSE(ice.CheckCanShow());
}

TEST_F(MiniGame37ChainTest, ALayoutWithoutAGateIsRefused) {
  auto pkg = platform::UIPackage::AddPackage("MiniGame37");
  platform::ObjectDesc bare = Desc("SnakeMovePanel", "component", 0, 0, 886, 1920);
  // Two path points are enough for a path, so the absent gates alone cause the refusal. The
  // description replaces the one from SetUp for panels created afterwards.
  bare.children = {Desc("n1", "object", 100, 0), Desc("n2", "object", 100, 1500)};
  pkg->AddComponentDesc("SnakeMovePanel", bare);
  MiniGame37Helper::Get().Close();
  auto panel = std::dynamic_pointer_cast<Snake37MovePanel>(platform::UIPackage::CreateObject("MiniGame37", "SnakeMovePanel"));
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->IsPlayable());
  // A refused panel can still be given frames; it grows no segments.
  panel->Frame();
  EXPECT_TRUE(panel->Parts().empty());
}

}  // namespace test_mg37
}  // namespace minigame
