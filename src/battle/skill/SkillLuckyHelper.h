// Chooses the skill cards of a lucky chest: card by card on a simulated copy
// of the battle's card state (so later picks see earlier ones), favouring the
// least upgraded hero slots; and stretches the chosen cards into a longer
// mixed list for the slot-machine presentation, marking where each stops.
//
//   if (battle::SkillLuckyHelper::BuildLuckySkillCard(world, 3, showCount)) {
//     battle::SkillLuckyHelper::ExtendAndMatch(world, showCount);
//   }
//   battle::SkillLuckyHelper::Reset(*world.skillLuckyResult);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/skill/SkillCard.h"

namespace battle {

class BattleWorld;
class IRandomSource;

class SkillLuckyResult {
 public:
  std::vector<SkillCard> cards;
  bool isOpening = false;
  std::vector<SkillCard> showCards;
  std::vector<std::int32_t> selectIndexs;
};

// A separate copy of the card state that cards can be applied to (the card
// offer rules' SimulateSkillBuildData).
class ISkillBuildSimulation {
 public:
  virtual ~ISkillBuildSimulation() = default;
  virtual std::vector<SkillCard> BuildAllSlotCards(bool allowNew) = 0;
  virtual void ApplyCard(BattleWorld& world, const SkillCard& card) = 0;
};

class SkillLuckyHelper {
 public:
  // The card offer rules' simulation of the world's build data; none without build data.
  using MakeSimulation = std::function<std::unique_ptr<ISkillBuildSimulation>(BattleWorld&)>;
  static MakeSimulation& Simulation();

  static void Reset(SkillLuckyResult& result);
  // False while a result is open; otherwise builds (possibly no card) and answers true.
  static bool BuildLuckySkillCard(BattleWorld& world, std::int32_t luckyOutputCount, std::int32_t showCount);
  static void ExtendAndMatch(BattleWorld& world, std::int32_t showCount);
  // At least `num` cards drawn from the input and mixed; empty for an empty input.
  static std::vector<SkillCard> ExtendToShow(const std::vector<SkillCard>& inputCard, std::int32_t num, IRandomSource& random);
  // The world's result, made on first use.
  static SkillLuckyResult& Result(BattleWorld& world);
  // The cards of the latest build.
  static std::vector<SkillCard>& Cache();
};

}  // namespace battle
