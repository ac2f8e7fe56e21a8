// The speech-bubble queue: chance, row choice and slots.
#include "battle/result/MemeHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/ScriptedRandom.h"

namespace battle {
namespace {

TEST(MemeHelperTest, ABubbleIsQueuedOnItsChanceFromTheRowsOfItsKindUntilTheSlotsAreFull) {
  testkit::BattleWorldBuilder builder;
  builder.Tables().Add(testkit::MemeRowOf(1, 1, 0, "icon_a", "Take that!"));
  builder.Tables().Add(testkit::MemeRowOf(2, 1, 0, "icon_b", "Next!"));
  builder.Tables().Add(testkit::MemeRowOf(3, 3, 0, "icon_c", "Ouch"));
  testkit::BattleHarness h = builder.Build();
  BattleWorld& w = *h.world;
  Actor speaker;
  speaker.tags = FlagValue(config::UnitTag::Enemy);
  speaker.body.pos = {1, 10, 0};
  speaker.body.radius = 0.75f;

  MemeHelper::Add(w, MemeType::OnKill, speaker, 1.0);  // the world has no queue: nothing
  EXPECT_FALSE(w.meme);

  w.meme = std::make_shared<MemeData>(2);
  // Draws: chance 0.4 (kept at 0.5), row pick; chance 0.9 (above 0.5: nothing);
  // chance 0.1 with no OnHurt row; chance 0.2, row pick; then the list is full.
  auto script = std::make_shared<testkit::ScriptedRandom>(std::vector<double>{0.4, 0.6, 0.9, 0.1, 0.2, 0.1});
  w.random = script;
  MemeHelper::Add(w, MemeType::OnKill, speaker, 0.5);
  MemeHelper::Add(w, MemeType::OnKill, speaker, 0.5);
  MemeHelper::Add(w, MemeType::OnHurt, speaker, 0.5);
  MemeHelper::Add(w, MemeType::OnDead, speaker, 0.5);
  MemeHelper::Add(w, MemeType::OnKill, speaker, 1.0);
  ASSERT_EQ(w.meme->showCount, 2);
  const ShowMemeInfo& first = w.meme->showList[0];
  EXPECT_EQ(first.text, "Next!") << "0.6 of two rows picks the second";
  EXPECT_EQ(first.icon, "icon_b");
  EXPECT_EQ(first.type, MemeType::OnKill);
  EXPECT_EQ(first.tags, FlagValue(config::UnitTag::Enemy));
  EXPECT_EQ(first.worldPos, platform::Vector3(1, 10.75f, 0)) << "raised by the body radius";
  EXPECT_EQ(w.meme->showList[1].text, "Ouch");
}

}  // namespace
}  // namespace battle
