// The damage summary's records are the wire records the clan boss end sends.
#include "battle/result/GameOverDamageData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/HeroHelper.h"

namespace battle {
namespace {

TEST(GameOverDamageDataTest, TheSummaryOfHeroesAndWallSkillsEncodesAndReadsBackAsIs) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BattleWorld& w = *h.world;
  testkit::AddHero(w, 0, 81);
  HeroEntity& hero = w.heroList.Ref(0);
  hero.name = "Archer";
  hero.level = 12;
  hero.star = 5;
  hero.subStar = 2;
  hero.grade = 3;
  hero.force = 9876543210LL;
  hero.skin = 8101;
  hero.awake = 1;
  testkit::AddSkills(w.player().actor, 1, 501);
  w.player().actor.skilList->Ref(0).tags = FlagValue(config::SkillTag::Wall);

  const std::vector<GameOverDamageEntry> summary = HeroHelper::GetGameOverDamage(w);
  ASSERT_EQ(summary.size(), 2u);
  const GameOverDamageData& heroKey = summary[0].key;
  EXPECT_TRUE(heroKey.isHero);
  EXPECT_EQ(heroKey.name, std::optional<std::string>("Archer"));
  EXPECT_EQ(heroKey.force, 9876543210LL);
  EXPECT_EQ(heroKey.wallSkillId, 0);
  const GameOverDamageData& wallKey = summary[1].key;
  EXPECT_FALSE(wallKey.isHero);
  EXPECT_EQ(wallKey.wallSkillId, 501);
  EXPECT_FALSE(wallKey.name.has_value()) << "a wall skill's source has no name at all";

  std::string bytes;
  ASSERT_TRUE(pbproto::EncodeGameOverDamage(summary, bytes));
  std::vector<GameOverDamageEntry> back;
  ASSERT_TRUE(pbproto::DecodeGameOverDamage(bytes, back));
  EXPECT_EQ(back, summary);

  // A record turned from a hero into a wall skill's keeps its hero fields but no longer counts as a hero.
  GameOverDamageData key;
  SetData(key, hero);
  SetData(key, 777);
  EXPECT_EQ(key.heroId, 81);
  EXPECT_EQ(key.wallSkillId, 777);
  EXPECT_FALSE(key.isHero);
}

}  // namespace
}  // namespace battle
