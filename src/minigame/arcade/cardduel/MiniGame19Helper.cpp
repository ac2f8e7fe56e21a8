/*
 * Static card lookups, random refills and merges over one table that is built on first use. A
 * merge joins the two ids into one number and looks that up, so the table alone decides which
 * pairs can merge.
 */
#include "minigame/arcade/cardduel/MiniGame19Helper.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "minigame/framework/MiniGameRandom.h"
#include "player/UITextHelper.h"

namespace minigame::mg19 {

void MiniGame19Helper::AttrData::AddDamage(std::int32_t damage) {
  // With 5 shield and 8 damage the shield drops to -3, which comes off the hit points before the
  // shield is set back to 0.
  Shiled -= damage;
  if (Shiled < 0) {
    HP += Shiled;
    Shiled = 0;
  }
}

const std::vector<MiniGame19Helper::CardConfig>& MiniGame19Helper::Config() {
  static const std::vector<CardConfig> config = {
      {1, player::UITextHelper::GetStr("MiniGame19CardName1"), 8},
      {11, player::UITextHelper::GetStr("MiniGame19CardName2"), 12},
  };
  return config;
}

MiniGame19Helper::CardConfig MiniGame19Helper::Drawn() {
  const int n = static_cast<int>(std::size(Define::FillCardIds));
  const std::int32_t id = Define::FillCardIds[MiniGameRandom::Range(0, n)];
  return GetConfig(id).value_or(CardConfig{});
}

void MiniGame19Helper::FillCards(std::vector<CardConfig>& cards) {
  while (static_cast<int>(cards.size()) < Define::MaxCardNum) cards.push_back(Drawn());
}

void MiniGame19Helper::FillCard(std::vector<CardConfig>& cards) {
  if (static_cast<int>(cards.size()) < Define::MaxCardNum) cards.push_back(Drawn());
}

std::optional<MiniGame19Helper::CardConfig> MiniGame19Helper::GetConfig(std::int32_t id) {
  for (const CardConfig& c : Config())
    if (c.ID == id) return c;
  return std::nullopt;
}

std::int32_t MiniGame19Helper::GetUpgradeCardID(std::int32_t id1, std::int32_t id2) {
  // Sorting makes the argument order irrelevant. Ids 1 and 1 give "11", the second card; 1 and 11
  // give "111", which has no row, so GetUpgradeCard returns nothing.
  const std::string text = std::to_string(std::min(id1, id2)) + std::to_string(std::max(id1, id2));
  std::int32_t id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  // A number too large for 32 bits, or text with a minus sign inside, ends here.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return id;
}

std::optional<MiniGame19Helper::CardConfig> MiniGame19Helper::GetUpgradeCard(std::int32_t id1, std::int32_t id2) {
  return GetConfig(GetUpgradeCardID(id1, id2));
}

}  // namespace minigame::mg19
