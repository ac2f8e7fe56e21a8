// The hero of mini-game 75 and its weapon-skill framework on a running level: the attack
// animation's speed and wind-up, the drag, the pause, the range test, the bursts, the cards added
// to a skill with the gun's one-time reset, and the target directions.
#include "minigame/mg75/MiniGame75Hero.h"

#include <gtest/gtest.h>

#include "config/MiniGame75CardProp.h"
#include "core/testing/LogCapture.h"
#include "minigame/mg75/Snake75Chain.h"
#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"

namespace minigame {
namespace test_mg75hero {

using namespace mg75test;

// A weapon that records the times of its shots.
class RecordingSkill : public MiniGame75SkillBase {
 public:
  // Notes only the time, so the tests can measure the gaps between shots without any bullets.
  void ExecuteSingleBurst() override { shots.push_back(platform::Time::RealtimeSinceStartup()); }
  std::vector<float> shots;
};

// A range of 30 reaches 900 units, because the range test squares it.
config::MiniGame75CardProp Card(std::int32_t skillId, float cd, std::int32_t count = 1, std::int32_t special = 0) {
  config::MiniGame75CardProp card;
  card.SkillId = skillId;
  card.SkillCd = cd;
  card.SkillCount = count;
  card.SkillOnceCount = 1;
  card.SkillRange = 30;
  card.Damage = 10;
  card.SpecialSkill = special;
  return card;
}

// Each test gets a freshly started level with a hero on it and closes it at the end.
class MiniGame75HeroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackage(bed_);
    LoadLevels({LevelRow{}});
    LoadCards("", "");
    bed_.LogIn();
    game_ = Start(bed_, 0);
    ASSERT_TRUE(game_);
    hero_ = H().Hero();
    ASSERT_TRUE(hero_);
    // TimeScale() and Playing() use the skeleton without a null check, and the hero's Update does
    // nothing until there is one.
    GiveSkeleton(hero_->_role);
  }
  void TearDown() override { H().Close(); }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }
  std::shared_ptr<RecordingSkill> Gun(float cd) {
    auto gun = std::make_shared<RecordingSkill>();
    // Init comes before AddSkill, which records the id at the moment of adding.
    gun->Init(Card(1, cd));
    hero_->SkillMgr->AddSkill(gun);
    return gun;
  }
  float TimeScale() { return hero_->Skeleton()->state().timeScale; }
  std::string Playing() { return hero_->Skeleton()->state().GetCurrent(0)->Name(); }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame75Dialog> game_;
  MiniGame75Hero* hero_ = nullptr;
};

TEST_F(MiniGame75HeroTest, TheAttackSpeedFollowsTheGunsCoolDownWithinItsLimits) {
  struct Case {
    float cd, speed;
  };
  // 0.6 / 0.3 is 2 and 0.6 / 0.6 is 1; 0.6 / 2 = 0.3 is raised to 0.5, and 0.6 / 0.1 = 6 is
  // lowered to 4.
  for (const Case c : {Case{0.3f, 2}, Case{2, 0.5f}, Case{0.1f, 4}, Case{0.6f, 1}})
    EXPECT_FLOAT_EQ(MiniGame75Hero::AttackSpeedFor(c.cd), c.speed) << c.cd;
  // One frame lets Update find the skeleton and play its first animation, so that does not happen
  // in the middle of the checks.
  Frame(bed_);
  hero_->UpdateAttackAnimation();
  EXPECT_EQ(Playing(), "idle");  // no gun
  Gun(0.3f);
  hero_->UpdateAttackAnimation();
  EXPECT_EQ(Playing(), "attack");
  EXPECT_FLOAT_EQ(TimeScale(), 2);
}

TEST_F(MiniGame75HeroTest, TheWindUpIsAHundredMillisecondsAtNormalSpeedAndNoneWhileMoving) {
  Frame(bed_);
  Gun(0.6f);
  hero_->UpdateAttackAnimation();
  EXPECT_FLOAT_EQ(hero_->GetAttackAnimationDelay(), 0.1f);
  // Set directly, to show that the wind-up follows the time scale in force and not the cool-down:
  // 0.1 / 4 = 0.025.
  hero_->SetAnimationSpeed(4);
  EXPECT_FLOAT_EQ(hero_->GetAttackAnimationDelay(), 0.025f);
  hero_->StartDrag(0);
  EXPECT_EQ(Playing(), "attack5-move");
  EXPECT_FLOAT_EQ(hero_->GetAttackAnimationDelay(), 0);
  EXPECT_EQ(hero_->_state->SelectedIndex(), 1);
  hero_->EndDrag();
  EXPECT_EQ(Playing(), "attack");
  EXPECT_EQ(hero_->_state->SelectedIndex(), 0);
}

TEST_F(MiniGame75HeroTest, ADragIsHeldWithinTheLaneAndFacesItsWay) {
  hero_->StartDrag(0);
  struct Case {
    float to, x, scaleX;
  };
  // The order matters, as each facing depends on the x before it: 0 to 100 and on to 800 face
  // right, 800 to 400 faces left, and the repeated 400 keeps left.
  for (const Case c : {Case{20, 100, 1}, Case{900, 800, 1}, Case{400, 400, -1}, Case{400, 400, -1}}) {
    hero_->DragTo(c.to, 500);
    EXPECT_FLOAT_EQ(hero_->X(), c.x) << c.to;
    EXPECT_FLOAT_EQ(hero_->Y(), 1830);
    EXPECT_FLOAT_EQ(hero_->ScaleX(), c.scaleX) << c.to;
  }
  hero_->EndDrag();
  // The drag has ended before the death, so _isMoving is already false, and the drag of a dead
  // hero must not set it again.
  hero_->PlayDeathAnimation();
  hero_->StartDrag(0);
  hero_->DragTo(700, 500);
  EXPECT_FLOAT_EQ(hero_->X(), 400);  // a dead hero stays
  EXPECT_FALSE(hero_->IsMoving());
}

TEST_F(MiniGame75HeroTest, ADeadHeroThatWasNeverDraggedStaysWhereItStands) {
  hero_->SetXY(450, 1830);
  hero_->PlayDeathAnimation();
  // The drag start takes 450 as the place to hold; _previousX is still 0 here and would send the
  // hero to the left edge.
  hero_->StartDrag(0);
  for (float to : {700.0f, 20.0f}) {
    hero_->DragTo(to, 500);
    EXPECT_FLOAT_EQ(hero_->X(), 450) << to;
    EXPECT_FLOAT_EQ(hero_->Y(), 1830) << to;
  }
  hero_->EndDrag();
  EXPECT_FALSE(hero_->IsMoving());
}

TEST_F(MiniGame75HeroTest, APauseFreezesTheAnimationAndTheResumeRestartsTheAttack) {
  Gun(0.3f);
  Frame(bed_);
  // The state is only written here. The hero notices it in the next frame, when CheckAnimation
  // compares it with the last one.
  H().GameState = MiniGame75State::Stop;
  Frame(bed_);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  H().GameState = MiniGame75State::Gaming;
  Frame(bed_);
  EXPECT_FLOAT_EQ(TimeScale(), 2);
}

TEST_F(MiniGame75HeroTest, TheRangeTestComparesTheDistanceWithTheSquareOfTheRange) {
  ASSERT_TRUE(FramesUntil(bed_, 2, [&] { return !H().monsterList.empty(); }));
  // With the game stopped the hero's Update does not reach the skills, so only the direct calls
  // below test the range.
  H().GameState = MiniGame75State::Stop;
  auto gun = Gun(10);
  Snake75Part* part = H().PartAt(0);
  // The same point CheckRange measures from, so the distances below are exact.
  const float top = hero_->Y() - 0.5f * hero_->Height();
  // At 2000 the other segments are far beyond 900, which leaves the first one to decide.
  for (std::size_t i = 0; i < H().monsterList.size(); ++i) H().PartAt(i)->SetXY(hero_->X(), top - 2000);
  part->SetXY(hero_->X(), top - 900);
  EXPECT_TRUE(gun->CheckRange());  // Range 30: up to 900
  part->SetXY(hero_->X(), top - 901);
  EXPECT_FALSE(gun->CheckRange());
}

TEST_F(MiniGame75HeroTest, ABurstWaitsTheWindUpThenFiresItsShotsAHundredMillisecondsApart) {
  ASSERT_TRUE(FramesUntil(bed_, 2, [&] { return !H().monsterList.empty(); }));
  auto gun = std::make_shared<RecordingSkill>();
  auto card = Card(1, 5);
  card.SkillOnceCount = 3;
  gun->Init(card);
  gun->Range = 100;  // the whole field
  // -10 + 5 lies before any clock time from zero on, so the cool-down is over even right after the
  // start.
  gun->LastAttackTime = -10;
  hero_->SkillMgr->AddSkill(gun);
  H().GameState = MiniGame75State::Stop;  // only the burst below fires
  Frame(bed_, 0.01);
  // The cool-down of 5 gives 0.12, raised to 0.5. The pause was noticed in the frame above, so no
  // later frame sets the speed back to 0.
  hero_->UpdateAttackAnimation();
  const float start = platform::Time::RealtimeSinceStartup();
  gun->TryExecuteBurstFire();
  gamekit::StepFor(bed_, 0.5, 0.01);
  ASSERT_EQ(gun->shots.size(), 3u);
  EXPECT_NEAR(gun->shots[0] - start, 0.2f, 0.015f);  // cool-down 5: time scale 0.5, a wind-up of 0.1 / 0.5
  EXPECT_NEAR(gun->shots[1] - gun->shots[0], 0.1f, 0.015f);
  EXPECT_NEAR(gun->shots[2] - gun->shots[1], 0.1f, 0.015f);
  gamekit::StepFor(bed_, 2, 0.05);
  EXPECT_EQ(gun->shots.size(), 3u);  // the cool-down of 5 s still runs
}

TEST_F(MiniGame75HeroTest, UpgradeCardsAddUpAndTheGunsResetCardRestoresItsFirstCount) {
  H().CardRougeRate = {{101, 10}, {102, 10}, {103, 10}, {104, 10}};
  H().CardRougeTimes = {{101, 1}, {102, 1}, {103, 1}, {104, 1}};
  H().RougeOrder = {101, 102, 103, 104};
  auto gun = Gun(1);
  // The count goes from 1 to 4 and the cool-down from 1 to 0.7. CardCount ends at 3, as the first
  // card is not counted by Init.
  for (int i = 0; i < 3; ++i) gun->UpdateSkill(Card(1, -0.1f, 1));
  EXPECT_EQ(gun->SkillCount, 4);
  EXPECT_EQ(gun->CardCount, 3);
  EXPECT_NEAR(gun->SkillCd, 0.7f, 1e-5f);
  // Bit 2 on skill 1 triggers the reset: the count returns to 1 and CardCount restarts at 1. Of
  // the offered cards only 101 is left.
  gun->UpdateSkill(Card(1, 0, 0, 2));
  EXPECT_EQ(gun->SkillCount, 1);
  EXPECT_EQ(gun->CardCount, 1);
  EXPECT_EQ(gun->SpecialSkill, 2);
  EXPECT_EQ(H().RougeOrder, std::vector<std::int32_t>{101});
  EXPECT_EQ(H().CardRougeTimes.count(103), 0u);
  gun->UpdateSkill(Card(1, 0, 0, 2));  // a second reset card is added like any other
  EXPECT_EQ(gun->SpecialSkill, 4);
  EXPECT_EQ(gun->CardCount, 2);
}

TEST_F(MiniGame75HeroTest, TargetDirectionsShuffleTheSegmentsInRangeAndFillUpWithCopies) {
  ASSERT_TRUE(FramesUntil(bed_, 2, [&] { return H().monsterList.size() >= 2; }));
  H().GameState = MiniGame75State::Stop;
  auto gun = Gun(1);
  // x = -10 is off the field, so Candidates drops these segments and just the two placed next
  // remain.
  for (std::size_t i = 0; i < H().monsterList.size(); ++i) H().PartAt(i)->SetXY(-10, 0);  // outside
  H().PartAt(0)->SetXY(400, 1000);
  H().PartAt(1)->SetXY(500, 1100);
  // The seed fixes the shuffle, yet both orders are accepted below, so the test does not hang on
  // the library's distribution.
  MiniGame75SkillBase::Random().seed(7);
  const auto dirs = gun->GetRandomEnemyDir({400, 1200}, 5);
  ASSERT_EQ(dirs.size(), 5u);
  // From (400, 1200) the segment at (400, 1000) lies straight above, and the one at (500, 1100)
  // lies 100 right and 100 up.
  const platform::Vector2 up{0, 1}, right{0.70710678f, 0.70710678f};
  EXPECT_TRUE((dirs[0] == up && dirs[1] == right) || (dirs[0] == right && dirs[1] == up));
  for (const auto& d : dirs) EXPECT_TRUE(d == up || d == right);
  EXPECT_EQ(gun->GetRandomEnemyPos({400, 1200}, 1).size(), 1u);
  // With no target left, the directions fall back to straight up while the positions come back
  // empty.
  for (std::size_t i = 0; i < 2; ++i) H().PartAt(i)->SetXY(-10, 0);
  EXPECT_EQ(gun->GetRandomEnemyDir({400, 1200}, 3), std::vector<platform::Vector2>(3, up));
  EXPECT_TRUE(gun->GetRandomEnemyPos({400, 1200}, 3).empty());
}

TEST_F(MiniGame75HeroTest, TheWeaponStatisticsAreAHeadingABlockOfWeaponsAndAClosingRule) {
  auto gun = Gun(1);
  gun->CardCount = 2;
  gun->AddDamage(345);
  // Opened only now, so that lines logged during the start of the level are not among those
  // compared.
  core::LogCapture log;
  H().PrintWeaponStats();
  std::vector<std::string> texts;
  for (const auto& line : log.Lines()) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"=== [MiniGame75] 武器统计 ===", "[MiniGame75] 武器ID: 1, 词条数: 2, 总伤害: 345\n",
                                             "=========================="}));
}

TEST_F(MiniGame75HeroTest, ATreasureDropFallsToTheHeroEasedOut) {
  hero_->SetXY(400, 1830);
  auto drop = std::make_shared<Snake75Treasure>();
  drop->SetXY(400, 330);
  drop->DoDrop();
  // Halfway through its second the drop has covered three quarters of its way to 100 above the hero.
  for (int i = 0; i < 10; ++i) Frame(bed_, 0.05);
  // Half a second eased out: 1 - 0.5 * 0.5 = 0.75. The way is 1730 - 330 = 1400, so the drop
  // stands at 1380.
  EXPECT_NEAR(drop->Y(), 330 + 1400 * 0.75f, 1.0f);
}

}  // namespace test_mg75hero
}  // namespace minigame
