// The card duel's rules without a screen: the two cards and their merge, the hand's refill from
// the drawn cards, and damage that empties the shield before it reaches the hit points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace minigame::mg19 {

class MiniGame19Helper {
 public:
  struct CardConfig {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Damage = 0;
  };

  struct AttrData {
    std::int32_t HP = 0;
    std::int32_t Shiled = 0;
    // The shield takes the damage first; what it cannot hold comes off the hit points.
    void AddDamage(std::int32_t damage);
  };

  struct Define {
    static constexpr int MaxCardNum = 5;
    static constexpr std::int32_t InitCardIds[] = {1, 1, 1, 1, 1};
    static constexpr std::int32_t FillCardIds[] = {1, 1, 1};
    static constexpr const char* HeroSpine = "SP:hero01";
    static constexpr double OnHitDura = 1.0;
    static constexpr double OnAttackDura = 1.0;
    static constexpr std::int32_t EnemeyDamage = 8;
  };

  // The card list, its names looked up on first use.
  static const std::vector<CardConfig>& Config();
  // Appends drawn cards until the hand holds MaxCardNum.
  static void FillCards(std::vector<CardConfig>& cards);
  // Appends one drawn card unless the hand is full.
  static void FillCard(std::vector<CardConfig>& cards);
  static std::optional<CardConfig> GetConfig(std::int32_t id);
  // The smaller id's digits followed by the larger id's, read as a number; 0 when that fails.
  static std::int32_t GetUpgradeCardID(std::int32_t id1, std::int32_t id2);
  static std::optional<CardConfig> GetUpgradeCard(std::int32_t id1, std::int32_t id2);

 private:
  static CardConfig Drawn();
};

}  // namespace minigame::mg19
