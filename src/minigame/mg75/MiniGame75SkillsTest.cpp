// The weapon kinds of mini-game 75 on a running level: the gun's rows, splits and fan, the
// bouncer's spit, the dragons' count, the mine spots, the waves' two directions, the thunder's
// range, the factory table, and whole levels played from scripted drags to a win and to a loss.
#include "minigame/mg75/MiniGame75Skills.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/MiniGame75CardProp.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/mg75/MiniGame75Bullet8.h"
#include "minigame/mg75/MiniGame75BulletKinds.h"
#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/engine/Time.h"

namespace minigame {
namespace test_mg75skills {

using namespace mg75test;

// The arguments of atan2 are swapped on purpose: the angle is measured from straight up and grows
// to the right, so {0, 1} gives 0 and {1, 0} gives 90.
float Degrees(platform::Vector2 d) { return std::atan2(d.x, d.y) * 57.29578f; }

class MiniGame75SkillsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackage(bed_);
    LevelRow strong;  // groups that the default gun cannot destroy in time
    strong.id = 2;
    // At 50 a hit, three bullets every 0.2 s deal at most 750 a second if each hits once, or
    // 22,500 over the 30 s the lost level may last, far below 100000.
    strong.hp = "100000,100000,100000";
    strong.speed = 0.2f;
    LoadLevels({LevelRow{}, strong});
    // The default gun: 3 bullets a shot every 0.2 s, 50 a hit, a range of 50 (2500 units).
    LoadCards("1,Gun,,1,,0,1,1,0\n", "1,0,1,3,1,0.2,2000,50,1,50,0,0,0,0,0,3,1\n");
    bed_.LogIn();
  }
  // The helper is reached through one static accessor, so each test ends by closing it before the
  // next one opens its own level.
  void TearDown() override { H().Close(); }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }
  void Open(std::int32_t level) {
    game_ = Start(bed_, level);
    ASSERT_TRUE(game_);
    GiveSkeleton(H().Hero()->_role);
  }
  // The stopped chain, its segments off the field, and a skill of kind `id` from `card`.
  template <class T>
  std::shared_ptr<T> Skill(std::int32_t id, config::MiniGame75CardProp card) {
    H().GameState = MiniGame75State::Stop;
    for (std::size_t i = 0; i < H().monsterList.size(); ++i) H().PartAt(i)->SetXY(5000, 5000);
    // Slot id - 1 holds kind id. T must be the class of that kind, since a mismatched cast yields
    // null and the calls below go through the pointer.
    auto skill = std::dynamic_pointer_cast<T>(H().Skills[static_cast<std::size_t>(id - 1)]);
    card.SkillId = id;
    // A speed of 0 counts as unset and becomes 100. The fields below are overwritten whatever the
    // caller put in them; the card is a copy, so the caller's own stays as it was.
    card.Speed = card.Speed == 0 ? 100 : card.Speed;
    card.Damage = 10;
    card.BulletAliveTime = -1;
    card.ThroughCount = -1;
    card.BulletScale = 1;
    skill->Init(card);
    H().Hero()->SkillMgr->AddSkill(skill);
    return skill;
  }
  // Collects the skill's live bullets of kind B in list order and leaves out other kinds. The
  // result shares ownership, so its bullets outlive a later clear of BulletList.
  template <class B>
  std::vector<std::shared_ptr<B>> Bullets(const MiniGame75SkillBase& s) {
    std::vector<std::shared_ptr<B>> out;
    for (const auto& b : s.BulletList)
      if (auto t = std::dynamic_pointer_cast<B>(b)) out.push_back(t);
    return out;
  }

  // Declared before game_ so that it is destroyed after it: the dialog goes first, while the bed
  // it was started on still exists.
  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame75Dialog> game_;
};

TEST_F(MiniGame75SkillsTest, TheFactoryTableHoldsEveryKindAndTheDefaultCardArmsTheHero) {
  Open(0);
  ASSERT_EQ(H().Skills.size(), 10u);
  for (std::int32_t id = 1; id <= 10; ++id) EXPECT_TRUE(H().Skills[static_cast<std::size_t>(id - 1)]) << id;
  EXPECT_TRUE(std::dynamic_pointer_cast<MiniGame75Skill6>(H().Skills[5]));
  EXPECT_EQ(H().Hero()->SkillMgr->GetSkillIds(), std::vector<std::int32_t>{1});
  EXPECT_TRUE(H().CardWeaponRate.empty());  // a default card is not offered
}

TEST_F(MiniGame75SkillsTest, TheGunsRowSitsLeftOfTheMuzzleAndItsSplitsFanOverFortyFiveDegrees) {
  Open(0);
  // The default card has already armed the hero with kind 1, so both the skills and their ids are
  // emptied before the same kind is added with this test's card.
  H().Hero()->SkillMgr->skills.clear();
  H().Hero()->SkillMgr->skillIds.clear();
  config::MiniGame75CardProp card;
  card.SkillCount = 4;
  auto gun = Skill<MiniGame75Skill1>(1, card);
  const platform::Vector2 p = H().GetHeroPos();
  gun->ExecuteSingleBurst();
  auto row = Bullets<MiniGame75Bullet1>(*gun);
  ASSERT_EQ(row.size(), 4u);
  // An even row is not centred: four bullets start 4 / 2 * 30 = 60 left of the hero and the last
  // one ends 30 to the right.
  const float dx[] = {-60, -30, 0, 30};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(row[static_cast<std::size_t>(i)]->X() - p.x, dx[i]);
  struct Case {
    std::int32_t n;
    std::vector<float> angles;
  };
  // Neighbours are 45 / (n - 1) degrees apart: 22.5 for three, 45 for two. A single bullet has no
  // gap to divide by and takes the base angle, here straight up.
  for (const Case& c : {Case{3, {-22.5f, 0, 22.5f}}, Case{2, {-22.5f, 22.5f}}, Case{1, {0}}}) {
    gun->BulletList.clear();
    gun->SplitCount = c.n;
    gun->DoSpecialSkill({400, 800}, 2);
    auto split = Bullets<MiniGame75Bullet1>(*gun);
    ASSERT_EQ(split.size(), c.angles.size());
    for (std::size_t i = 0; i < split.size(); ++i) {
      EXPECT_NEAR(Degrees(split[i]->direction), c.angles[i], 1e-3f) << c.n;
      // Each split bullet carries on the group that was hit last, as handed to DoSpecialSkill.
      EXPECT_EQ(split[i]->lastHitGroupId, 2);
    }
  }
  // Two cards of special value 1 add up to 2: the fan, not the split.
  config::MiniGame75CardProp special;
  special.SkillId = 1;
  special.SpecialSkill = 1;
  // Special values are summed, not combined bit by bit: 1 + 1 = 2 leaves bit 1 clear and sets bit
  // 2.
  gun->UpdateSkill(special);
  gun->UpdateSkill(special);
  EXPECT_EQ(gun->SpecialSkill, 2);
  gun->BulletList.clear();
  gun->SkillCount = 1;
  gun->ExecuteSingleBurst();
  auto fan = Bullets<MiniGame75Bullet1>(*gun);
  ASSERT_EQ(fan.size(), 1u);
  EXPECT_TRUE(fan[0]->specialSkillAction2);
  EXPECT_FALSE(fan[0]->specialSkillAction1);
  // Calls the hit action by hand in place of a real hit. The fired bullet stays in the list, so
  // the count becomes 1 + 9 = 10.
  fan[0]->specialSkillAction2({400, 800});
  EXPECT_EQ(gun->BulletList.size(), 10u);
}

TEST_F(MiniGame75SkillsTest, TheBouncerSpitsARowAcrossItsWayAndSpecialDragonsComeInNines) {
  Open(0);
  config::MiniGame75CardProp card;
  card.SpitBulletCount = 3;
  card.SpitBulletDamage = 7;
  auto bouncer = Skill<MiniGame75Skill2>(2, card);
  // The incoming way is straight up, so the row lies level through x = 400 with 50 between
  // bullets, while the directions fan out around that same way.
  bouncer->DoSpecialSkill({400, 800}, {0, 1}, 3);
  auto spit = Bullets<MiniGame75Bullet2>(*bouncer);
  ASSERT_EQ(spit.size(), 3u);
  const float xs[] = {350, 400, 450}, angles[] = {-22.5f, 0, 22.5f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(spit[i]->X(), xs[i]);
    EXPECT_NEAR(Degrees(spit[i]->direction), angles[i], 1e-3f);
    // Spat bullets take their attack from SpitBulletDamage, not from the Damage of 10 that the
    // Skill helper sets.
    EXPECT_FLOAT_EQ(spit[i]->Attack, 7);
    EXPECT_TRUE(spit[i]->HasEffect(MiniGame75BulletType::Bounce));
    EXPECT_TRUE(spit[i]->BuffTypes.empty());
  }
  config::MiniGame75CardProp dragons;
  // A count other than nine shows that the special value replaces SkillCount and does not add to
  // it.
  dragons.SkillCount = 2;
  dragons.SpecialSkill = 1;
  auto three = Skill<MiniGame75Skill3>(3, dragons);
  three->ExecuteSingleBurst();
  EXPECT_EQ(Bullets<MiniGame75Bullet3>(*three).size(), 9u);
}

TEST_F(MiniGame75SkillsTest, AMineGoesToTheTenthSpotWhenEveryTryIsTakenAndTheWavesFireTwo) {
  Open(0);
  config::MiniGame75CardProp card;
  card.SkillCount = 1;
  auto mines = Skill<MiniGame75Skill6>(6, card);
  // Mines every 100 units over the whole area: no try is free.
  for (float x = 50; x <= 850; x += 100)
    for (float y = 150; y <= 1550; y += 100) {
      auto m = std::make_shared<MiniGame75Bullet6>();
      m->SetXY(x, y);
      mines->BulletList.push_back(m);
    }
  // Seeding twice with the same number replays the same draws. The loop must therefore draw as
  // GetRandomMinePosition does, x before y and ten pairs in all; the braces guarantee
  // left-to-right evaluation, and only the last pair is kept.
  MiniGameRandom::Seed(3);
  platform::Vector2 expected;
  for (int i = 0; i < 10; ++i)
    expected = {50 + 786 * static_cast<float>(MiniGameRandom::Value()), 150 + 1370 * static_cast<float>(MiniGameRandom::Value())};
  MiniGameRandom::Seed(3);
  const platform::Vector2 spot = mines->GetRandomMinePosition();
  EXPECT_NEAR(spot.x, expected.x, 1e-3f);
  EXPECT_NEAR(spot.y, expected.y, 1e-3f);

  config::MiniGame75CardProp waveCard;
  // Five are asked for but a burst has only two directions, so two waves are expected; further
  // down a count of 1 fires just one.
  waveCard.SkillOnceCount = 5;
  waveCard.SkillRange = 50;
  auto waves = Skill<MiniGame75Skill9>(9, waveCard);
  waves->ExecuteBurstFire().Forget();
  // The burst is a task that nobody awaits, so the bed is stepped before the bullets are counted.
  gamekit::StepFor(bed_, 1, 0.02);
  auto fired = Bullets<MiniGame75Bullet9>(*waves);
  ASSERT_EQ(fired.size(), 2u);
  const float first = Degrees(fired[0]->direction), second = Degrees(fired[1]->direction);
  EXPECT_GE(first, -30.01f);  // no target: the upper left, then 30 to 45 further right
  EXPECT_LE(first, -14.99f);
  EXPECT_GE(second - first, 29.99f);
  EXPECT_LE(second - first, 45.01f);
  // The range of 50 on the card becomes a travel distance of 50 * 10 = 500 for a wave.
  EXPECT_FLOAT_EQ(fired[0]->maxMoveDistance, 500);
  waves->BulletList.clear();
  waves->SkillOnceCount = 1;
  waves->ExecuteBurstFire().Forget();
  gamekit::StepFor(bed_, 1, 0.02);
  EXPECT_EQ(Bullets<MiniGame75Bullet9>(*waves).size(), 1u);
}

// The orbs' special value 1 puts the skill in orbit: its orbs circle their centre 150 away from
// start angles of 45 degrees and one more per orb; once the cooldown has passed the skill keeps
// them centred half the hero's height below the hero wherever it has gone, and an empty orbit is
// filled again there.
TEST_F(MiniGame75SkillsTest, OrbitingOrbsFollowTheHeroAndAnEmptyOrbitIsFilledAgain) {
  Open(0);
  config::MiniGame75CardProp card;
  card.SkillCount = 3;
  card.SpecialSkill = 1;
  card.SkillCd = 0.5f;
  auto orbs = Skill<MiniGame75Skill4>(4, card);
  orbs->ExecuteSingleBurst();
  EXPECT_TRUE(orbs->IsOrbitMode);
  auto circling = Bullets<MiniGame75Bullet4>(*orbs);
  ASSERT_EQ(circling.size(), 3u);
  for (std::size_t i = 0; i < circling.size(); ++i) {
    EXPECT_TRUE(circling[i]->IsOrbitMode);
    EXPECT_FLOAT_EQ(circling[i]->orbitRadius, 150);
    EXPECT_FLOAT_EQ(circling[i]->orbitAngle, 45.0f + static_cast<float>(i));
  }
  MiniGame75Hero& hero = *H().Hero();
  // Moving the hero after the orbs were made tells a centre that follows from one fixed at
  // creation.
  hero.SetXY(hero.X() + 120, hero.Y());
  gamekit::StepFor(bed_, 1, 0.02);
  orbs->Update();
  const platform::Vector2 centre{hero.X(), hero.Y() - 0.5f * hero.Height()};
  for (const auto& orb : Bullets<MiniGame75Bullet4>(*orbs)) {
    EXPECT_FLOAT_EQ(orb->orbitCenter.x, centre.x);
    EXPECT_FLOAT_EQ(orb->orbitCenter.y, centre.y);
  }
  // Emptying the list stands for all orbs being gone. The bed is stepped again so that the 0.5
  // cooldown has run out before Update is asked to refill the orbit with three.
  orbs->BulletList.clear();
  gamekit::StepFor(bed_, 1, 0.02);
  orbs->Update();
  auto again = Bullets<MiniGame75Bullet4>(*orbs);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_TRUE(again[0]->IsOrbitMode);
  EXPECT_FLOAT_EQ(again[0]->orbitCenter.x, centre.x);
  EXPECT_FLOAT_EQ(again[0]->orbitCenter.y, centre.y);
}

TEST_F(MiniGame75SkillsTest, ThunderWithoutARangeShowsNothingAndHurtsNothing) {
  Open(0);
  // Group 1 needs at least one segment on the chain before its first one is indexed below.
  ASSERT_TRUE(FramesUntil(bed_, 5, [&] { return !GroupParts(1).empty(); }));
  config::MiniGame75CardProp card;
  card.ThunderDamage = 9;
  card.ThunderRange = 0;
  auto thunder = Skill<MiniGame75Skill5>(5, card);
  // Has to come after the Skill call, which moves all segments to (5000, 5000). The segment now
  // sits exactly on the strike point, so only the range of 0 can spare it.
  GroupParts(1)[0]->SetXY(400, 800);
  thunder->TriggerLightningAtPosition({400, 800});
  EXPECT_EQ(GroupParts(1)[0]->hurtDamage, 0);
  EXPECT_TRUE(H().activeHitVfx.empty());
  thunder->ThunderRange = 30;
  thunder->TriggerLightningAtPosition({400, 800});
  // The damage is the card's ThunderDamage of 9, not the general Damage of 10.
  EXPECT_EQ(GroupParts(1)[0]->hurtDamage, 9);
  EXPECT_EQ(H().activeHitVfx.size(), 1u);
  EXPECT_EQ(thunder->TotalDamage, 0);  // strikes are not counted
}

TEST_F(MiniGame75SkillsTest, AWholeLevelPlayedWithScriptedDragsIsWonAndReportedOnce) {
  Open(0);
  MiniGame75Hero& hero = *H().Hero();
  hero.StartDrag(0);
  // A sweep from left to right and back. Neither end is listed twice, so the wrap from 300 to 150
  // continues the same pace.
  const float lane[] = {150, 300, 450, 600, 750, 600, 450, 300};
  // At most 1000 frames of 0.02, or 20 s, with a new lane every 25 frames, or 0.5 s. The cap keeps
  // a level that never ends from hanging the test.
  for (int step = 0; step < 40 * 25 && H().GameState != MiniGame75State::Over; ++step) {
    if (step % 25 == 0) hero.DragTo(lane[(step / 25) % 8], 0);
    Frame(bed_, 0.02);
  }
  hero.EndDrag();
  EXPECT_EQ(H().GameState, MiniGame75State::Over);
  EXPECT_EQ(H().KillGroups.size(), 3u);
  EXPECT_TRUE(game_->_resultPanel->_iconWin->Visible());
  EXPECT_GT(hero.SkillMgr->GetSkill(1)->TotalDamage, 0);
  // Further steps after the end leave room for a second report to appear, so the count of one
  // below also rules out a repeat.
  gamekit::StepFor(bed_, 1, 0.05);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 575);
}

TEST_F(MiniGame75SkillsTest, AWholeLevelTooStrongForTheGunIsLost) {
  Open(1);
  MiniGame75Hero& hero = *H().Hero();
  hero.StartDrag(0);
  for (int step = 0; step < 30 * 50 && H().GameState != MiniGame75State::Over; ++step) {
    // The hero changes sides every 50 frames, or once a second: steps 0, 100 and 200 go to 200,
    // steps 50 and 150 to 700.
    if (step % 50 == 0) hero.DragTo(step % 100 == 0 ? 200.0f : 700.0f, 0);
    Frame(bed_, 0.02);
  }
  EXPECT_EQ(H().GameState, MiniGame75State::Over);
  EXPECT_TRUE(hero.IsDead());
  EXPECT_TRUE(game_->_resultPanel->_iconLose->Visible());
  gamekit::StepFor(bed_, 1, 0.05);
  // Only a win is reported; after a loss no request may have gone out, even with the extra steps.
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace test_mg75skills
}  // namespace minigame
