/*
 * Checks that the start-up fills the skill and buff display slots, and that the skin rules rewrite
 * battle resources in the battle's own channel. The second test builds a small headless battle for
 * each skin case and then asks SkinHelper what one resource name reads as.
 */
#include "game/BattleDisplayWiring.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"
#include "battle/skill/SkillServices.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/units/InstallUnits.h"
#include "battle/units/UnitServices.h"
#include "battle/view/ViewModelFactory.h"
#include "config/Hero.h"
#include "config/Skin.h"
#include "game/testing/BootTestBed.h"
#include "view/model/SkinHelper.h"

namespace game {
namespace {

TEST(BattleDisplayWiringTest, TheStartUpGivesSkillsAndBuffsTheirEffects) {
  // Fresh service sets go in before the bed boots, so a slot found filled below was filled by that
  // start-up.
  battle::ScopedSkillServices skills{battle::SkillServices{}};
  battle::ScopedBulletServices bullets{battle::BulletServices{}};
  battle::ScopedBuffServices buffs{battle::BuffServices{}};
  BootTestBed bed;
  EXPECT_TRUE(battle::SkillServices::Installed().PlayShake);
  EXPECT_TRUE(battle::BuffServices::Installed().SetAttachModel);
  // The battle's units and effects are read through the battle's skin channel.
  auto* display = dynamic_cast<battle::ViewModelFactory*>(battle::BattleManager::DefaultSetup().services.display.get());
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->SkinChannel(), view::SkinHelper::DefaultChanelID);
}

// Each hero the battle makes puts its skin's battle pairs into channel 1 (or takes its own
// away when it wears none) before its model is made.
TEST(BattleDisplayWiringTest, AHerosSkinRewritesTheBattlesResourcesInTheBattleChannel) {
  battle::ScopedUnitServices units;
  // InstallBattleDisplay writes into the process-wide hooks, so a copy is kept and put back at the
  // end.
  const battle::BattleHooks savedHooks = battle::BattleHooks::Installed();
  InstallBattleDisplay();
  constexpr std::uint32_t channel = view::SkinHelper::DefaultChanelID;
  struct Case {
    const char* name;
    std::int32_t skin;
    const char* hit;  // what "SP:hero07a" reads as in the battle
  };
  // Skin 702 maps hero07a to hero07b. Skin 0 takes the branch that unsets the hero's pattern. Skin
  // 701 lists a single name, which makes no pair, and 799 has no row, so an empty optional is
  // passed on; in these last three the name must read as itself.
  const Case cases[] = {
      {"a skin with one pair", 702, "SP:hero07b"},
      {"no skin", 0, "SP:hero07a"},
      {"a skin whose list is odd", 701, "SP:hero07a"},
      {"a skin without a row", 799, "SP:hero07a"},
  };
  for (const Case& c : cases) {
    // The hero's pairs of an earlier battle are still in place.
    view::SkinHelper::ReplacePattern(7, std::vector<std::string>{"SP:hero07a", "SP:hero07b"}, channel);
    battle::testkit::BattleWorldBuilder builder;
    builder.Headless().Hooks([](battle::BattleHooks& hooks) { battle::InstallUnitHooks(hooks); });
    config::Hero hero;
    hero.ID = 7;
    builder.Tables().Add(hero);
    // Both rows belong to hero 7 and are added in every case; 799 is left out on purpose so that
    // its lookup fails.
    for (auto [id, pattern] :
         {std::pair<std::int32_t, std::vector<std::string>>{701, {"SP:hero07"}}, {702, {"SP:hero07a", "SP:hero07b"}}}) {
      config::Skin skin;
      skin.ID = id;
      skin.HeroID = 7;
      skin.BattlePattern = pattern;
      builder.Tables().Add(skin);
    }
    builder.Init([&](battle::BattleInitData& d) {
      d.heroList.resize(1);
      d.heroList[0].heroId = 7;
      d.heroList[0].skin = c.skin;
    });
    battle::testkit::BattleHarness h = builder.Build();
    // The skin is applied while the hero is made, so without a hero the next checks would say
    // nothing.
    ASSERT_EQ(h.world->heroList.Count(), 1) << c.name;
    EXPECT_EQ(view::SkinHelper::GetSkin("SP:hero07a", channel), c.hit) << c.name;
    // Channel 0 must stay untouched: the override belongs to the battle channel.
    EXPECT_EQ(view::SkinHelper::GetSkin("SP:hero07a", 0), "SP:hero07a") << c.name;
  }
  view::SkinHelper::Clear(channel);
  battle::BattleHooks::Installed() = savedHooks;
}

}  // namespace
}  // namespace game
