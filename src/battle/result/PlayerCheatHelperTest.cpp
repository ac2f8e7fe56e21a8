// The developer cheats on a world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleWorld.h"
#include "battle/result/PlayerCheatHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

// Both halves share one world: first the cooldown cheat on a hero with two skills that differ only
// in their tags, then the model switch turned off and on again.
TEST(PlayerCheatTest, UltimateCooldownsAloneAreShortenedAndModelsComeBackWithEveryFlagCleared) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BattleWorld& w = *h.world;
  testkit::AddHero(w, 0, 81);
  Actor& hero = w.heroList.Ref(0).actor;
  testkit::AddSkills(hero, 2, 8100);
  SkillData& ultimate = hero.skilList->Ref(0);
  SkillData& plain = hero.skilList->Ref(1);
  // The cheat asks for both tag bits, so the second skill carries Active alone to show that one of
  // the two is not enough.
  ultimate.tags = FlagValue(config::SkillTag::Active) | FlagValue(config::SkillTag::Ultimate);
  plain.tags = FlagValue(config::SkillTag::Active);
  for (SkillData* s : {&ultimate, &plain}) {
    // Non-zero starting values make a reset visible: 9, 10, 10 must turn into 0, 1.5, 0 on the
    // ultimate and stay as they are on the plain skill.
    s->cdRemain = 9;
    s->cd = 10;
    s->cdFinal = 10;
  }
  PlayerCheatHelper::ClearUltimateCD(w, 1.5f);
  EXPECT_EQ(std::tie(ultimate.cdRemain, ultimate.cd, ultimate.cdFinal), std::make_tuple(0.0f, 1.5f, 0.0f));
  EXPECT_EQ(std::tie(plain.cdRemain, plain.cd, plain.cdFinal), std::make_tuple(9.0f, 10.0f, 10.0f));

  // Starting from a flag that is already set shows that enabling wipes the whole field and does
  // not bring back the value held before disabling.
  w.ModelInitFlag = ModelInitFlag::Tiny;
  PlayerCheatHelper::EnableSkillModel(w, false);
  EXPECT_EQ(static_cast<int>(w.ModelInitFlag), 6);
  PlayerCheatHelper::EnableSkillModel(w, true);
  EXPECT_EQ(w.ModelInitFlag, ModelInitFlag::None);

  // Without a battle manager the cheats do nothing.
  PlayerCheatHelper::SetVictory(nullptr);
  PlayerCheatHelper::Suicide(nullptr);
  PlayerCheatHelper::Upgrade(nullptr);
  PlayerCheatHelper::ClearCD(nullptr, 1);
  EXPECT_EQ(w.result, 0);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

TEST(PlayerCheatTest, TheSpecialSetUpGivesItsTwoHeroesTheirSkillsOrReadiesThem) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> heroes;
    std::int32_t heroWith81014;  // 0: nobody has it yet
    // Expected grants in call order, written hero:skill@level, with " init" appended when the init
    // argument was true.
    std::vector<std::string> added;
    // Negative means no reset is expected, either because nobody holds the skill or because its
    // holder is not hero 81.
    float cdRemainOf81014;  // on hero 81's record, when it has one
  };
  const Case cases[] = {
      {"both heroes, no skill yet", {81, 92}, 0, {"81:81014@1 init", "92:92060@1"}, -1},
      {"hero 81 has the skill", {81, 92}, 81, {"92:92060@1"}, 0},
      {"another hero has the skill", {81, 92, 7}, 7, {"92:92060@1"}, -1},
      {"neither hero on the wall", {7}, 0, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> added;
    testkit::BattleWorldBuilder builder;
    // The hook only records the call, so no skill is really granted here. It captures the list by
    // reference, which works because the list is declared before the builder and the harness and
    // so outlives both.
    builder.Hooks([&added](BattleHooks& hooks) {
      hooks.AddOrUpgradeSkill = [&added](BattleWorld& w, Actor& owner, std::int32_t id, std::int32_t level, bool init) {
        added.push_back(std::to_string(w.GetEntity<HeroEntity>(owner.uid).heroId) + ":" + std::to_string(id) + "@" +
                        std::to_string(level) + (init ? " init" : ""));
      };
    });
    testkit::BattleHarness h = builder.Build();
    BattleWorld& w = *h.world;
    for (std::size_t i = 0; i < c.heroes.size(); ++i) testkit::AddHero(w, static_cast<std::int32_t>(i), c.heroes[i]);
    SkillData* held = nullptr;
    for (int i = 0; i < w.heroList.Count(); ++i) {
      HeroEntity& hero = w.heroList.Ref(i);
      // With 0 no hero matches, and the record pointer stays null.
      if (hero.heroId != c.heroWith81014) continue;
      testkit::AddSkills(hero.actor, 1, 81014);
      held = &hero.actor.skilList->Ref(0);
      // Any value but 0 would do, so that a reset can be told from an untouched record.
      held->cdRemain = 7;
    }
    PlayerCheatHelper::SpecialCheat(w);
    EXPECT_EQ(added, c.added);
    // No record (-1) where no hero was given the skill; else 7 unless the cheat reset it.
    const float expectedCd = c.heroWith81014 == 0 ? -1.0f : (c.cdRemainOf81014 < 0 ? 7.0f : c.cdRemainOf81014);
    // Hero 81's own record goes from 7 to 0, while hero 7's record stays at 7.
    EXPECT_FLOAT_EQ(held ? held->cdRemain : -1.0f, expectedCd);
    for (int i = 0; i < w.heroList.Count(); ++i) {
      const HeroEntity& hero = w.heroList.Ref(i);
      // The gauge depends on hero 92 being present, not on who holds either skill; the others must
      // stay at zero.
      const bool gauge = hero.heroId == 92;
      EXPECT_EQ(hero.actor.energy.max, gauge ? 1000.0f : 0.0f);
      EXPECT_EQ(hero.actor.energy.val, gauge ? 950.0f : 0.0f);
      EXPECT_EQ(hero.actor.energy.speed, gauge ? 10.0f : 0.0f);
    }
  }
}

}  // namespace
}  // namespace battle
