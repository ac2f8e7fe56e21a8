/*
 * Checks the wall and its heroes on a small built world: seating, attack, HP with death and
 * revive, levels, card offers, the turns of wall skills, start skills and the damage summary. A
 * test first feeds tables, init data, parameters or hooks to builder_, then calls Build, and only
 * after that reaches into the world held by h_, because the set-up reads those inputs. Most tests
 * drive a system by writing the state it reads, such as a pending HP change or raw experience,
 * calling OnUpdate once per frame wanted, and reading the result back from the same world.
 * Services with screens or reports behind them are replaced by lambdas that answer from, or count
 * into, local variables.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/core/BuffData.h"
#include "battle/skill/SkillHelper.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/PlayerHelper.h"
#include "battle/units/PlayerSystems.h"
#include "battle/units/UnitServices.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

// Pct is a fraction added to 1, not a number of percent: 100 with 0.5 counts as 150 in the wall
// attack test. HPMax gets a fixed 100 because these tests do not vary it.
std::shared_ptr<Attribute> HeroAttack(double attack, double pct) {
  auto a = std::make_shared<Attribute>();
  (*a)[AttributeType::Attack] = attack;
  (*a)[AttributeType::AttackPct] = pct;
  (*a)[AttributeType::HPMax] = 100;
  return a;
}

// The world does not exist until a test assigns h_ from builder_.Build(), so settings made on the
// builder after that do not reach the world already built. Assigning h_ again replaces that world,
// and references taken from the old one must not be used any more.
class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    // Hero rows exist only for these three ids, so a test that needs a hero unknown to the tables
    // can pick another id, as 4242 does below.
    for (int id : {1001, 1002, 1003}) {
      config::Hero hero;
      hero.ID = id;
      hero.Name = "hero" + std::to_string(id);
      hero.Icon2 = "icon" + std::to_string(id);
      builder_.Tables().Add(hero);
    }
    // The second number is the experience needed to leave that level. Level 4 has no row on
    // purpose: the levelling test relies on the table ending at 3.
    builder_.Tables().Add(testkit::LevelRow(1, 100)).Add(testkit::LevelRow(2, 100)).Add(testkit::LevelRow(3, 200));
  }

  // Takes the list by value and copies it into the callback, so the caller's temporaries may be
  // gone when the builder uses it. Call it before Build.
  void Heroes(std::vector<BattleHeroInfo> heroes) {
    builder_.Init([heroes](BattleInitData& d) { d.heroList = heroes; });
  }

  // The star grade subStar is left at its default; a test that needs one sets it on the returned
  // value.
  static BattleHeroInfo Hero(std::int32_t id, std::int32_t star, double attack, double pct) {
    BattleHeroInfo info;
    info.heroId = id;
    info.star = star;
    info.attribute = HeroAttack(attack, pct);
    return info;
  }

  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  testkit::BattleHarness h_;
};

// An entry with heroId 0 is kept, so the hero after it keeps index 2. Seats count from 1 while
// list and uid indices count from 0: index 2 is seat 3.
TEST_F(PlayerTest, HeroesTakeTheirSeatsAndEmptyEntriesKeepTheirPlace) {
  BattleHeroInfo none;
  Heroes({Hero(1001, 3, 10, 0), none, Hero(1003, 5, 10, 0)});
  builder_.Tables().Add([] {
    config::MapStyle style;
    style.ID = 1;
    style.MapSize = {20, 40};
    style.WallPos = {0, -15};
    // Read as x, y pairs: seat 1 stands at (-6, -14) and seat 2 at (-3, -14). Seat 3 has no pair
    // and falls back to the zero vector instead of reading past the end.
    style.BattlePos = {-6, -14, -3, -14};
    return style;
  }());
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  ASSERT_EQ(world.heroList.Count(), 3);
  EXPECT_EQ(world.heroList.Ref(1).heroId, 0);
  const HeroEntity& third = world.heroList.Ref(2);
  EXPECT_EQ(third.seatID, 3);
  EXPECT_EQ(third.uid.Index(), 2);
  EXPECT_TRUE(third.actor.body.pos == platform::Vector3::Zero()) << "no place for index 2 in a two-place style";
  EXPECT_FLOAT_EQ(HeroHelper::GetHeroPos(world, 3).x, 0);
  EXPECT_FLOAT_EQ(HeroHelper::GetHeroPos(world, 1).x, -6);
  EXPECT_FLOAT_EQ(HeroHelper::GetHeroPosByID(world, 1001).x, -6);
  // An unknown id gives a record with heroId 0 rather than a failure, so callers tell a miss by
  // that field.
  EXPECT_EQ(HeroHelper::GetHero(&world.heroList, 4242).heroId, 0);
  EXPECT_EQ(HeroHelper::GetHeroSkinCardIcon(world, 1003), "icon1003");
}

// The attack is the heroes' average attack, times a power of the average level, times the average
// star count with its coefficient. Both coefficients are set here so the numbers can be worked by
// hand.
TEST_F(PlayerTest, HeroLevelsAreTheCardsTakenAndRaiseTheWallAttack) {
  builder_.Parameters([](BattleClientParameters& p) {
    p.WallAtkSkillBuildCoef = 0.1f;
    p.WallAtkStarCoef = 0.2f;
  });
  Heroes({Hero(1001, 4, 100, 0.5), Hero(1002, 6, 50, 0)});
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  // A = 150 + 50 = 200 over n = 2; no levels yet; S = 10.
  EXPECT_NEAR((*world.player().actor.attribute)[AttributeType::Attack], 100 * 1 * (5 * 0.2f), 1e-3);

  world.heroList.Ref(0).actor.skillLevelUp = 3;
  world.heroList.Ref(1).actor.skillLevelUp = 1;
  EXPECT_EQ(HeroHelper::GetHeroLevel(world, 1001), 3);
  EXPECT_EQ(HeroHelper::GetHeroLevel(world, 1002), 1);
  EXPECT_EQ(HeroHelper::GetHeroLevel(world, 1003), 0);
  // The levels above were written straight into the heroes, so the wall's attribute still holds
  // the value from set-up until this call works it out again.
  PlayerHelper::UpdatePlayerAttack(world);
  // L = 4 over n = 2: the power is (1 + 0.1)^(4 / 2 * 0.5).
  const double expected = 100.0 * std::pow(1.1f, 1.0f) * (10.0f / 2 * 0.2f);
  // Worked through: 200 / 2 = 100, the level factor is 1.1 to the power 1, and the star factor is
  // 10 / 2 * 0.2 = 1, so about 110 is expected.
  EXPECT_NEAR((*world.player().actor.attribute)[AttributeType::Attack], expected, 1e-3);
}

// The formula averages over the number of heroes, which is 0 here; 0 / 0 would give NaN and spread
// into later damage sums. The separate NaN check makes that failure readable.
TEST_F(PlayerTest, WallAttackWithoutHeroesIsZero) {
  h_ = builder_.Build();
  const double attack = (*h_.world->player().actor.attribute)[AttributeType::Attack];
  EXPECT_FALSE(std::isnan(attack));
  EXPECT_EQ(attack, 0);
}

// Follows one death through to the revive: 60% of 1000 gives 600 HP, a change of -700 takes it
// below zero, and the one revive left turns the death into a pause with an offer.
TEST_F(PlayerTest, DeathWithAReviveLeftPausesAndReviveRestoresTheStartingShare) {
  builder_.Init([](BattleInitData& d) {
    d.playerHPMax = 1000;
    d.playerHPPercent = 0.6;
    d.reviveAdNum = 1;
  });
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  PlayerEntity& wall = world.player();
  EXPECT_DOUBLE_EQ(wall.actor.hp.val, 600);
  testkit::CountingSkillProcess skill(world);
  testkit::CountingBuffProcess buff(world);
  testkit::AddSkills(wall.actor, 1, 501);
  // The counting processes stand in for real skill and buff logic and are looked up by callback
  // name. They live on the test's stack, so they must outlast the passes that call them.
  wall.actor.skilList->Ref(0).tags = FlagValue(config::SkillTag::Wall);
  wall.actor.skilList->Ref(0).process = &skill;
  wall.actor.buffList->AddRef().process = &buff;

  PlayerHPChangeSystem system(world);
  // Damage is queued in hp.change and takes effect only when the system runs, which is why the
  // death is checked after OnUpdate and not here.
  wall.actor.hp.change = -700;
  system.OnUpdate(0.1f);
  EXPECT_TRUE(wall.actor.status.IsDead());
  EXPECT_EQ(skill["OnHurt"], 1);
  EXPECT_EQ(skill["OnDead"], 1);
  EXPECT_TRUE(world.IsPause());
  EXPECT_TRUE(world.reviveUIShow);

  PlayerHelper::Revive(world);
  EXPECT_FALSE(world.IsPause());
  EXPECT_FALSE(wall.actor.status.IsDead());
  EXPECT_EQ(buff["OnPostRevive"], 1);
  // The key has to match the callback's spelling letter for letter; a corrected spelling would
  // read a count of 0.
  EXPECT_EQ(skill["OnRevivie"], 1);
  system.OnUpdate(0.1f);
  EXPECT_DOUBLE_EQ(wall.actor.hp.val, 600) << "the starting share, not the full maximum";
}

TEST_F(PlayerTest, RefusedReviveKillsTheWallAndAnHPLockHoldsIt) {
  ScopedUnitServices services;
  bool refused = false;
  // Captures the flag by reference, so setting refused later changes the answer without installing
  // the service again.
  services->NeadDead = [&](BattleWorld&) { return refused; };
  builder_.Init([](BattleInitData& d) { d.reviveAdNum = 1; });
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  PlayerEntity& wall = world.player();
  PlayerHPChangeSystem system(world);

  wall.actor.hpLockList = std::make_shared<core::RefStructList<HPLock>>(2);
  wall.actor.hpLockList->AddRef().NumericalHp = 100;
  wall.actor.hp.change = -2000;
  system.OnUpdate(0.1f);
  EXPECT_FALSE(wall.actor.status.IsDead()) << "the lock takes hold";

  refused = true;
  // HP is put back to a healthy 500 so that the death in the next pass can only come from NeadDead
  // answering true, not from the earlier damage. The revive left in the init data shows that the
  // missing pause is due to the refusal.
  wall.actor.hp.val = 500;
  system.OnUpdate(0.1f);
  EXPECT_TRUE(wall.actor.status.IsDead());
  EXPECT_FALSE(world.IsPause()) << "no revive offer after a refusal";
}

// 250 experience pays 100 for level 1 and 100 for level 2, leaving 50 at level 3 and two card
// offers earned. The system has to loop within a frame for this; one level per pass would stop at
// level 2.
TEST_F(PlayerTest, ExperienceRaisesSeveralLevelsInOneFrame) {
  h_ = builder_.Build();
  PlayerEntity& wall = h_.world->player();
  EXPECT_EQ(wall.upgradeExp, 100);
  wall.exp = 250;
  PlayerLevelUpSystem(*h_.world).OnUpdate(0.1f);
  EXPECT_EQ(wall.level, 3);
  EXPECT_FLOAT_EQ(wall.exp, 50);
  EXPECT_EQ(wall.skillBuildCount, 2);
  EXPECT_EQ(wall.upgradeExp, 200);
  // Exactly twice the 200 that level 3 costs: one level is paid for and 200 remains, so levelling
  // stops because the table ends, not because the experience runs out. An upgradeExp of -1 marks
  // that end and must not be taken as a price already met.
  wall.exp = 400;
  PlayerLevelUpSystem(*h_.world).OnUpdate(0.1f);
  EXPECT_EQ(wall.level, 4);
  EXPECT_EQ(wall.upgradeExp, -1) << "no row for level 4 ends levelling";
  PlayerLevelUpSystem(*h_.world).OnUpdate(0.1f);
  EXPECT_EQ(wall.level, 4);
}

// Offers earned while the battle screen is hidden stay in skillBuildCount. Once it shows, each
// pass moves one from skillBuildCount to skillBuildSum, so two offers need two frames and never
// open over each other.
TEST_F(PlayerTest, CardOffersWaitForTheScreenAndStartOnePerFrame) {
  ScopedUnitServices services;
  bool visible = false;
  int offers = 0;
  services->IsBattleDialogVisible = [&](BattleWorld&) { return visible; };
  services->BuildSkillCards = [&](BattleWorld&, bool) { ++offers; };
  h_ = builder_.Build();
  PlayerEntity& wall = h_.world->player();
  wall.skillBuildCount = 2;
  PlayerSkillBuildSystem system(*h_.world);
  system.OnUpdate(0.1f);
  EXPECT_EQ(offers, 0);
  visible = true;
  system.OnUpdate(0.1f);
  EXPECT_EQ(offers, 1);
  system.OnUpdate(0.1f);
  EXPECT_EQ(offers, 2);
  EXPECT_EQ(wall.skillBuildSum, 2);
  EXPECT_EQ(wall.skillBuildCount, 0);
}

// Only the wall skill at wallSkillIdx is enabled. The turn passes on after a cast, and after the
// last skill it returns to index 0.
TEST_F(PlayerTest, WallSkillsTakeTurns) {
  h_ = builder_.Build();
  PlayerEntity& wall = h_.world->player();
  wall.actor.skilList->Clear();
  testkit::AddSkills(wall.actor, 3, 501);
  for (int k = 0; k < 3; ++k) wall.actor.skilList->Ref(k).tags = FlagValue(config::SkillTag::Wall);
  PlayerHelper::InitWallSkill(wall);
  EXPECT_EQ(wall.wallSkillIdx, 0);
  EXPECT_EQ(PlayerHelper::GetWallSkills(*h_.world), std::vector<std::string>{"501"});
  RoleSkillSystem system(*h_.world);
  // No cast has happened yet, so this pass must leave the turn at index 0 and only disable the
  // others.
  system.OnUpdate(0.1f);
  EXPECT_FALSE(wall.actor.skilList->Ref(0).disable);
  EXPECT_TRUE(wall.actor.skilList->Ref(1).disable);
  for (int turn : {1, 2, 0}) {
    SkillData& current = wall.actor.skilList->Ref(wall.wallSkillIdx);
    // A cast is imitated by its traces: one more in castCount and a running cooldown. The index is
    // read afresh in each round because the pass before has moved it.
    current.castCount += 1;
    current.cdRemain = 3;
    system.OnUpdate(0.1f);
    EXPECT_EQ(wall.wallSkillIdx, turn);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(wall.actor.skilList->Ref(k).disable, k != turn);
  }
}

// A card that replaces a skill removes it (the list's last skill moves into its place) and adds the
// new one last; a card can also bring the first wall skill. The turn still reaches a wall skill.
TEST_F(PlayerTest, WallSkillsKeepTakingTurnsAfterACardChangesTheWallsSkills) {
  struct Case {
    const char* what;
    std::vector<bool> wall;  // the wall's skills 501, 502, ...: tagged Wall or not
    std::int32_t removed;    // the skill a card takes away (0: none)
    bool addsWallSkill;      // the card then adds a wall skill
    std::int32_t turn;       // the skill whose turn it is after the change
  };
  // Removing 501 pulls 503, no wall skill, into index 0, so the turn must go on to 502 at index 1.
  // Removing 503 while index 2 has the turn leaves a list of two, so the turn wraps to 501. In the
  // last case index 0 holds no wall skill and the added 601 sits at index 1.
  const Case cases[] = {
      {"the skill in the turn's place is no wall skill", {true, true, false}, 501, false, 502},
      {"the turn's place is past the list's end", {true, true, true}, 503, false, 501},
      {"the first wall skill comes by a card", {false}, 0, true, 601},
  };
  for (const Case& c : cases) {
    h_ = builder_.Build();
    PlayerEntity& wall = h_.world->player();
    wall.actor.skilList->Clear();
    testkit::AddSkills(wall.actor, static_cast<int>(c.wall.size()), 501);
    for (std::size_t k = 0; k < c.wall.size(); ++k) {
      if (c.wall[k]) wall.actor.skilList->Ref(static_cast<int>(k)).tags = FlagValue(config::SkillTag::Wall);
    }
    PlayerHelper::InitWallSkill(wall);
    RoleSkillSystem system(*h_.world);
    // Two casts bring the turn to index 2, so that removing 503 leaves the index just past the end
    // of the list.
    if (c.removed == 503) {
      // The last wall skill's turn.
      for (int k : {0, 1}) {
        SkillData& current = wall.actor.skilList->Ref(wall.wallSkillIdx);
        current.castCount += 1;
        current.cdRemain = 3;
        system.OnUpdate(0.1f);
        ASSERT_EQ(wall.wallSkillIdx, k + 1) << c.what;
      }
    }
    if (c.removed > 0) SkillHelper::RemoveSkill(wall.actor.skilList.get(), wall.actor, c.removed);
    if (c.addsWallSkill) {
      testkit::AddSkills(wall.actor, 1, 601);
      SkillData& added = wall.actor.skilList->Ref(wall.actor.skilList->Count() - 1);
      added.tags = FlagValue(config::SkillTag::Wall);
    }
    system.OnUpdate(0.1f);
    const auto& skills = *wall.actor.skilList;
    std::vector<std::int32_t> enabled;
    for (int k = 0; k < skills.Count(); ++k) {
      // Skills without the Wall tag take no part in the turns, so they are left out and only the
      // enabled wall skills are compared. Exactly one must remain.
      if (HasFlag(skills.Ref(k).tags, config::SkillTag::Wall) && !skills.Ref(k).disable) enabled.push_back(skills.Ref(k).id);
    }
    EXPECT_EQ(enabled, std::vector<std::int32_t>{c.turn}) << c.what;
  }
}

// While timeLord names a hero, the other hero's skills are not ticked, but its energy still grows
// and the wall's skill still runs.
TEST_F(PlayerTest, TimeLordLetsOnlyItsHeroCastWhileEveryoneGainsEnergy) {
  Heroes({Hero(1001, 1, 10, 0), Hero(1002, 1, 10, 0)});
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  testkit::CountingSkillProcess a(world), b(world), w(world);
  for (int i = 0; i < 2; ++i) {
    HeroEntity& hero = world.heroList.Ref(i);
    hero.actor.energy.max = 100;
    hero.actor.energy.speed = 10;
    testkit::AddSkills(hero.actor, 1, 700 + i);
    hero.actor.skilList->Ref(0).process = i == 0 ? &a : &b;
  }
  testkit::AddSkills(world.player().actor, 1, 501);
  SkillData& wallSkill = world.player().actor.skilList->Ref(0);
  wallSkill.tags = FlagValue(config::SkillTag::Wall);
  wallSkill.process = &w;
  PlayerHelper::InitWallSkill(world.player());
  world.timeLord.uid = world.heroList.Ref(0).uid;
  RoleSkillSystem(world).OnUpdate(1.0f);
  EXPECT_EQ(a["OnUpdate"], 1);
  EXPECT_EQ(b["OnUpdate"], 0);
  EXPECT_EQ(w["OnUpdate"], 1);
  EXPECT_GT(world.heroList.Ref(1).actor.energy.val, 0);
}

// A pet whose skill summons pets moves the pet list: its next skill is given its current record
// (the address sanitizer would see the old one).
TEST_F(PlayerTest, APetsSkillThatSummonsPetsLeavesTheNextSkillTheMovedOwner) {
  builder_.Tables().Add(testkit::PetRow(8001, 50));
  h_ = builder_.Build();
  BattleWorld& world = *h_.world;
  class Summon final : public SkillProcess {
   public:
    using SkillProcess::SkillProcess;
    void OnUpdate(SkillData&, Actor&, float) override {
      // Many more pets than the list has room for at the start, so that it must grow and move its
      // records while the pass is still inside this pet's skills.
      for (int k = 0; k < 600; ++k) {
        NpcHelper::CreateNpc(GetWorld().petList, GetWorld(), IDType::Pet, 8001, 0, {}, {}, 0, false, 0);
      }
    }
  } summon(world);
  class Owner final : public SkillProcess {
   public:
    using SkillProcess::SkillProcess;
    // Stores the uid's value and not the reference, since the record may move again. A stale owner
    // would show up here as a wrong uid.
    void OnUpdate(SkillData&, Actor& owner, float) override { owners.push_back(owner.uid.value); }
    std::vector<std::int32_t> owners;
  } owner(world);
  const UID pet = NpcHelper::CreateNpc(world.petList, world, IDType::Pet, 8001, 0, {}, {}, 0, false, 0);
  // This reference is used only to set the pet up. The pass below moves the list, so it must not
  // be touched afterwards.
  Actor& actor = world.GetActor(pet);
  testkit::AddSkills(actor, 2, 801);
  actor.skilList->Ref(1).process = &summon;  // runs first: the pass walks the skills down
  actor.skilList->Ref(0).process = &owner;
  const NpcEntity* before = world.petList.GetRawBuffer();
  RoleSkillSystem(world).OnUpdate(0.1f);
  ASSERT_NE(world.petList.GetRawBuffer(), before) << "the list had to move for the test to mean anything";
  EXPECT_EQ(owner.owners, std::vector<std::int32_t>{pet.value});
}

// The step of 5 * 0.1 = 0.5 is longer than the 0.05 left to go. The hero is marked as arrived but
// stays where it is; it is not snapped to the target.
TEST_F(PlayerTest, HeroMoveToArrivesAtOnceWhenClose) {
  Heroes({Hero(1001, 1, 10, 0)});
  h_ = builder_.Build();
  HeroEntity& hero = h_.world->heroList.Ref(0);
  const platform::Vector3 start = hero.actor.body.pos;
  hero.actor.moveTo.method = MoveToMethod::Pos;
  hero.actor.moveTo.pos = start + platform::Vector3(0.05f, 0, 0);
  hero.actor.moveTo.speed = 5;
  RoleSkillSystem(*h_.world).OnUpdate(0.1f);
  EXPECT_TRUE(hero.actor.moveTo.arrive);
  EXPECT_TRUE(hero.actor.body.pos == start);
}

TEST_F(PlayerTest, StartSkillsFollowStarsAndGrades) {
  ScopedUnitServices services;
  std::vector<std::int32_t> added;
  builder_.Hooks([&added](BattleHooks& hooks) {
    hooks.AddOrUpgradeSkill = [&added](BattleWorld&, Actor&, std::int32_t id, std::int32_t, bool) { added.push_back(id); };
  });
  auto skill = [](std::int32_t id, std::int32_t star, std::int32_t subStar, bool passive) {
    config::Skill row;
    row.ID = id;
    row.HeroID = 1001;
    row.UnlockStar = star;
    row.UnlockSubStar = subStar;
    if (passive) row.TagList = {config::SkillTag::Passive};
    return row;
  };
  // Skill 11 needs no star. 12 and 13 both unlock at star 5, grade 2, but only 12 is passive, so
  // 13 is never given. Star 6 grade 0 passes as well, since the star is compared before the grade;
  // star 5 grade 1 does not.
  builder_.Tables().Add(skill(11, 0, 0, false)).Add(skill(12, 5, 2, true)).Add(skill(13, 5, 2, false));
  struct Case {
    std::int32_t star, subStar;
    std::vector<std::int32_t> expected;
  };
  for (const Case& c : {Case{5, 2, {11, 12}}, Case{6, 0, {11, 12}}, Case{5, 1, {11}}}) {
    // The hook appends during Build, so the list is emptied first or the skills of the case before
    // would be counted again.
    added.clear();
    BattleHeroInfo info = Hero(1001, c.star, 10, 0);
    info.subStar = c.subStar;
    Heroes({info});
    h_ = builder_.Build();
    EXPECT_EQ(added, c.expected) << c.star << "." << c.subStar;
  }
}

// Skill damage is summed per hero through the skill's HeroID, while a wall skill gets an entry of
// its own. Skill 502 has a row but no Wall tag and 999 has no row, so neither appears.
TEST_F(PlayerTest, DamageSummaryPerHeroAndWallSkillHighestFirst) {
  ScopedUnitServices services;
  auto skill = [](std::int32_t id, std::int32_t heroId, bool wall) {
    config::Skill row;
    row.ID = id;
    row.HeroID = heroId;
    if (wall) row.TagList = {config::SkillTag::Wall};
    return row;
  };
  builder_.Tables().Add(skill(11, 1001, false)).Add(skill(12, 1002, false)).Add(skill(13, 1003, false));
  builder_.Tables().Add(skill(501, 0, true)).Add(skill(502, 0, false));
  services->SkillDamages = [](BattleWorld&) {
    const std::int32_t enemy = FlagValue(config::UnitTag::Enemy);
    // Each item is a skill id, the tag of the side that was hit, and the damage. The 900 is far
    // above the rest, so counting the wrong side would change both the sum and the order.
    return std::vector<SkillDamageItem>{{11, enemy, 10}, {12, enemy, 40},  {12, FlagValue(config::UnitTag::Player), 900},
                                        {13, enemy, 70}, {501, enemy, 25}, {502, enemy, 5},
                                        {999, enemy, 5}};
  };
  Heroes({Hero(1001, 1, 10, 0), Hero(1002, 1, 10, 0)});
  h_ = builder_.Build();
  testkit::AddSkills(h_.world->player().actor, 1, 501);
  h_.world->player().actor.skilList->Ref(0).tags = FlagValue(config::SkillTag::Wall);
  const auto summary = HeroHelper::GetGameOverDamage(*h_.world);
  ASSERT_EQ(summary.size(), 3u) << "the hero of skill 13 is not on the wall: left out";
  EXPECT_EQ(summary[0].key.heroId, 1002);
  EXPECT_DOUBLE_EQ(summary[0].damage, 40) << "damage to the wall's side is not counted";
  EXPECT_EQ(summary[1].key.wallSkillId, 501);
  EXPECT_FALSE(summary[1].key.isHero);
  EXPECT_DOUBLE_EQ(summary[1].damage, 25);
  EXPECT_EQ(summary[2].key.heroId, 1001);
  EXPECT_DOUBLE_EQ(summary[2].damage, 10);
}

}  // namespace
}  // namespace battle
