/*
 * Draws cards one at a time from a simulated card state, then lays them out as a longer list with
 * a stop for each. BuildLuckySkillCard fills the shared Cache and copies it into the world's
 * SkillLuckyResult; ExtendAndMatch reads Cache again, so it has to follow the build it belongs to.
 * An open result blocks another build until Reset clears it.
 */
#include "battle/skill/SkillLuckyHelper.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "core/Log.h"

namespace battle {

SkillLuckyHelper::MakeSimulation& SkillLuckyHelper::Simulation() {
  static MakeSimulation make;
  return make;
}

// One list for the whole program, unlike Result, which belongs to a world.
std::vector<SkillCard>& SkillLuckyHelper::Cache() {
  static std::vector<SkillCard> cache;
  return cache;
}

SkillLuckyResult& SkillLuckyHelper::Result(BattleWorld& world) {
  if (!world.skillLuckyResult) world.skillLuckyResult = std::make_shared<SkillLuckyResult>();
  return *world.skillLuckyResult;
}

void SkillLuckyHelper::Reset(SkillLuckyResult& result) {
  result.cards.clear();
  result.isOpening = false;
  result.showCards.clear();
  result.selectIndexs.clear();
}

bool SkillLuckyHelper::BuildLuckySkillCard(BattleWorld& world, std::int32_t luckyOutputCount, std::int32_t) {
  SkillLuckyResult& result = Result(world);
  if (result.isOpening) return false;
  Reset(result);
  std::vector<SkillCard>& cache = Cache();
  cache.clear();
  std::unique_ptr<ISkillBuildSimulation> sim;
  if (world.skillBuildData && Simulation()) sim = Simulation()(world);
  if (sim && world.random) {
    // The first draw comes before the count is tested, so a luckyOutputCount of 0 still gives one
    // card.
    do {
      std::vector<SkillCard> cards = sim->BuildAllSlotCards(true);
      if (cards.empty()) break;
      std::int32_t least = std::numeric_limits<std::int32_t>::max();
      for (const SkillCard& c : cards) least = std::min(least, c.slotUpCount);
      // Up counts of 0, 0 and 2 leave the two cards at 0, and Next(2) then picks between them.
      std::erase_if(cards, [least](const SkillCard& c) { return c.slotUpCount != least; });
      const SkillCard card = cards[static_cast<std::size_t>(world.random->Next(static_cast<std::int32_t>(cards.size())))];
      cache.push_back(card);
      // Lets the next BuildAllSlotCards see this card as taken and its slot as upgraded.
      sim->ApplyCard(world, card);
    } while (static_cast<std::int32_t>(cache.size()) < luckyOutputCount);
  }
  // isOpening stays false here, so an answer of true does not mean that cards were drawn, and a
  // later build is not blocked.
  if (cache.empty()) return true;
  result.cards = cache;
  result.isOpening = true;
  return true;
}

std::vector<SkillCard> SkillLuckyHelper::ExtendToShow(const std::vector<SkillCard>& inputCard, std::int32_t num,
                                                      IRandomSource& random) {
  std::vector<SkillCard> list = inputCard;
  // Nothing to copy from: an empty list instead of a draw from nothing.
  if (inputCard.empty()) return list;
  const auto n = static_cast<std::int32_t>(inputCard.size());
  while (static_cast<std::int32_t>(list.size()) < num) list.push_back(inputCard[static_cast<std::size_t>(random.Next(n))]);
  // n is still the input size, so each position swaps with one of the first n. Swaps only reorder,
  // so every input card keeps a place for ExtendAndMatch to find.
  for (std::size_t i = 0; i < list.size(); ++i) std::swap(list[i], list[static_cast<std::size_t>(random.Next(n))]);
  return list;
}

void SkillLuckyHelper::ExtendAndMatch(BattleWorld& world, std::int32_t showCount) {
  SkillLuckyResult& result = Result(world);
  const std::vector<SkillCard>& cache = Cache();
  std::vector<SkillCard> shown = ExtendToShow(cache, showCount, world.GlobalRandom());
  result.showCards.insert(result.showCards.end(), shown.begin(), shown.end());
  for (const SkillCard& c : cache) {
    std::vector<std::int32_t> free;
    // Positions already chosen are left out, which gives two cards of the same id different stops.
    for (std::size_t i = 0; i < result.showCards.size(); ++i) {
      const auto index = static_cast<std::int32_t>(i);
      if (result.showCards[i].ID == c.ID &&
          std::find(result.selectIndexs.begin(), result.selectIndexs.end(), index) == result.selectIndexs.end()) {
        free.push_back(index);
      }
    }
    if (free.empty()) {
      core::Log::Error("CounldNot hit here!");
      continue;
    }
    const std::int32_t pick = world.random ? world.random->Next(static_cast<std::int32_t>(free.size())) : 0;
    result.selectIndexs.push_back(free[static_cast<std::size_t>(std::clamp<std::int32_t>(pick, 0, free.size() - 1))]);
  }
}

}  // namespace battle
