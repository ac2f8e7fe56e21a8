#include "battle/skill/SkillLuckyHelper.h"

#include <gtest/gtest.h>

#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/ScriptedRandom.h"

namespace battle {
namespace {

// A card of (skill id, hero id, up count).
SkillCard LuckyCard(std::int32_t id, std::int32_t hero, std::int32_t up) {
  SkillCard c;
  c.ID = id;
  c.heroId = hero;
  c.slotUpCount = up;
  return c;
}

// Offers every card of its slots whose skill is not taken yet; a taken card upgrades its slot.
class LuckyTestSimulation final : public ISkillBuildSimulation {
 public:
  LuckyTestSimulation(std::vector<SkillCard> offer, std::vector<std::int32_t>& applied)
      : offer_(std::move(offer)), applied_(applied) {}
  std::vector<SkillCard> BuildAllSlotCards(bool allowNew) override {
    EXPECT_TRUE(allowNew);
    return offer_;
  }
  void ApplyCard(BattleWorld&, const SkillCard& card) override {
    applied_.push_back(card.ID);
    for (SkillCard& c : offer_) {
      if (c.heroId == card.heroId) ++c.slotUpCount;
    }
    std::erase_if(offer_, [&](const SkillCard& c) { return c.ID == card.ID; });
  }

 private:
  std::vector<SkillCard> offer_;
  std::vector<std::int32_t>& applied_;
};

struct LuckyBed {
  testkit::BulletTestBed bed;
  std::vector<SkillCard> offer;
  std::vector<std::int32_t> applied;
  SkillLuckyHelper::MakeSimulation saved = SkillLuckyHelper::Simulation();

  LuckyBed() {
    bed.World().skillBuildData = std::make_shared<SkillBuildDataBase>();
    SkillLuckyHelper::Simulation() = [this](BattleWorld&) { return std::make_unique<LuckyTestSimulation>(offer, applied); };
  }
  ~LuckyBed() { SkillLuckyHelper::Simulation() = saved; }
};

TEST(SkillLuckyTest, PicksOneAfterAnotherFromTheLeastUpgradedSlots) {
  LuckyBed t;
  // Slot 1 has two skills at 0 upgrades, slot 2 one skill already upgraded twice.
  t.offer = {LuckyCard(11, 1, 0), LuckyCard(12, 1, 0), LuckyCard(21, 2, 2)};
  testkit::ScriptedRandom& random = t.bed.Script({0.99, 0.0, 0.0});
  SkillLuckyResult& result = SkillLuckyHelper::Result(t.bed.World());
  ASSERT_TRUE(SkillLuckyHelper::BuildLuckySkillCard(t.bed.World(), 3, 10));
  // First pick among {11, 12} (index 1 of 2); then slot 1 has 1 upgrade and 11 is
  // left at 1 against 21 at 2; then slot 1 is at 2 like slot 2 but has no card left.
  ASSERT_EQ(result.cards.size(), 3u);
  EXPECT_EQ(result.cards[0].ID, 12);
  EXPECT_EQ(result.cards[1].ID, 11);
  EXPECT_EQ(result.cards[2].ID, 21);
  EXPECT_EQ(t.applied, (std::vector<std::int32_t>{12, 11, 21}));
  EXPECT_TRUE(result.isOpening);
  EXPECT_EQ(random.draws.size(), 3u);
  // While open, no new build.
  EXPECT_FALSE(SkillLuckyHelper::BuildLuckySkillCard(t.bed.World(), 3, 10));
  EXPECT_EQ(result.cards.size(), 3u);

  SkillLuckyHelper::Reset(result);
  t.bed.Script({0.0});
  ASSERT_TRUE(SkillLuckyHelper::BuildLuckySkillCard(t.bed.World(), 0, 10));
  EXPECT_EQ(result.cards.size(), 1u);  // at least one pick

  SkillLuckyHelper::Reset(result);
  t.offer.clear();
  EXPECT_TRUE(SkillLuckyHelper::BuildLuckySkillCard(t.bed.World(), 3, 10));
  EXPECT_TRUE(result.cards.empty());
  EXPECT_FALSE(result.isOpening);
}

TEST(SkillLuckyTest, ShowListsHoldEveryChosenCardAtItsOwnStop) {
  testkit::ScriptedRandom random({0.0, 0.5, 0.5, 0.0, 0.5, 0.0, 0.5, 0.0});  // 3 copies, 5 swaps
  const std::vector<SkillCard> two = {LuckyCard(1, 0, 0), LuckyCard(2, 0, 0)};
  const std::vector<SkillCard> shown = SkillLuckyHelper::ExtendToShow(two, 5, random);
  ASSERT_EQ(shown.size(), 5u);
  for (const SkillCard& c : shown) EXPECT_TRUE(c.ID == 1 || c.ID == 2);
  testkit::ScriptedRandom mix({0.5, 0.0});
  EXPECT_EQ(SkillLuckyHelper::ExtendToShow(two, 1, mix).size(), 2u);
  EXPECT_TRUE(SkillLuckyHelper::ExtendToShow({}, 4, mix).empty());

  // Two chosen cards of one id get two different stops.
  LuckyBed t;
  t.offer = {LuckyCard(7, 1, 0), LuckyCard(7, 2, 0)};
  t.bed.Script({0.0, 0.0, 0.0, 0.0});
  SkillLuckyResult& result = SkillLuckyHelper::Result(t.bed.World());
  ASSERT_TRUE(SkillLuckyHelper::BuildLuckySkillCard(t.bed.World(), 1, 6));
  SkillLuckyHelper::Cache() = {LuckyCard(7, 1, 0), LuckyCard(7, 2, 0)};
  SkillLuckyHelper::ExtendAndMatch(t.bed.World(), 6);
  EXPECT_EQ(result.showCards.size(), 6u);
  ASSERT_EQ(result.selectIndexs.size(), 2u);
  EXPECT_NE(result.selectIndexs[0], result.selectIndexs[1]);
  for (std::int32_t i : result.selectIndexs) EXPECT_EQ(result.showCards[static_cast<std::size_t>(i)].ID, 7);
}

}  // namespace
}  // namespace battle
