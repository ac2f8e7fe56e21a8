/*
 * Turns loot keys into produces by weighted draws and builds the per-battle groups that map drop
 * rules need. A key goes through GetRows, which picks the battle's store or the shared table, then
 * UnpackLoot chooses rows and HandleConfig either recurses into a nested group or sends one
 * produce to the sink. The sink runs between draws, so one that uses the same generator changes
 * everything drawn after it. ParseMapDropStr has to run before its handles can be drawn, because
 * GetRows finds no rows for a handle the store never made.
 */
#include "battle/loot/LootHelper.h"

#include <charconv>
#include <set>
#include <string>

#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/TSRandom.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "net/messages/battle.pb.h"

namespace battle {

namespace detail_LootHelper {

// Parses a run of decimal digits as int32; false on overflow.
bool ParseInt32(std::string_view digits, std::int32_t& out) {
  // Digits too large for int32, such as "2147483648", give an error code here and leave `out`
  // unchanged.
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return ec == std::errc() && ptr == digits.data() + digits.size();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t Digits(std::string_view s, std::size_t at) {
  std::size_t end = at;
  while (end < s.size() && IsDigit(s[end])) ++end;
  return end;
}

// One match of "(\d+);([\d.]+);(\d+)(_\d+)?(\*\d+)?" starting at `at`: the end
// of the match, or npos. Greedy runs never need to give back: the character
// after each run is not one the run takes.
std::size_t MatchDropEntry(std::string_view s, std::size_t at, std::string_view& id, std::string_view& count) {
  // For "101;0.5;3_2*4" the id is "101", the count is "3" and the returned end is 13, past both
  // suffixes. The middle number is only stepped over, never converted, so "1.2.3" passes there
  // too.
  std::size_t p = Digits(s, at);
  if (p == at || p >= s.size() || s[p] != ';') return std::string_view::npos;
  id = s.substr(at, p - at);
  const std::size_t ratioStart = ++p;
  while (p < s.size() && (IsDigit(s[p]) || s[p] == '.')) ++p;
  if (p == ratioStart || p >= s.size() || s[p] != ';') return std::string_view::npos;
  const std::size_t countStart = ++p;
  p = Digits(s, countStart);
  if (p == countStart) return std::string_view::npos;
  count = s.substr(countStart, p - countStart);
  // The suffixes are taken in this order only: after "3*4_2" the match ends before "_2". A mark
  // without a digit behind it stays outside the match.
  for (char mark : {'_', '*'}) {
    if (p + 1 < s.size() && s[p] == mark && IsDigit(s[p + 1])) p = Digits(s, p + 1);
  }
  return p;
}

}  // namespace detail_LootHelper

BattleLootData& BattleLootData::Of(BattleWorld& world) {
  if (!world.loot) world.loot = std::make_shared<BattleLootData>();
  return *world.loot;
}

std::int64_t BattleLootData::GroupHandle(std::int32_t mapID, std::int32_t type, std::int32_t rule, std::int32_t chance,
                                         bool itemGroup, std::int64_t serverKey, bool& made) {
  const auto key = std::make_tuple(mapID, type, rule, chance, itemGroup);
  // Asking again for the same rule and chance returns the first handle and ignores serverKey, so a
  // caller must fill the rows only when `made` is true.
  if (const auto it = byRule_.find(key); it != byRule_.end()) {
    made = false;
    return it->second;
  }
  // The handle is the base plus the group's index, so groups must never be removed or reordered
  // while handles are in use.
  const std::int64_t handle = kSyntheticLootBase + static_cast<std::int64_t>(groups_.size());
  groups_.push_back(Group{serverKey, {}});
  byRule_.emplace(key, handle);
  made = true;
  return handle;
}

// The pointer holds only until GroupHandle makes another group, which may reallocate groups_.
std::vector<config::Loot>* BattleLootData::Rows(std::int64_t handle) {
  if (handle < kSyntheticLootBase) return nullptr;
  const std::int64_t index = handle - kSyntheticLootBase;
  if (index >= static_cast<std::int64_t>(groups_.size())) return nullptr;
  return &groups_[static_cast<std::size_t>(index)].rows;
}

std::int64_t BattleLootData::ServerKey(std::int64_t key) const {
  if (key < kSyntheticLootBase) return key;
  const std::int64_t index = key - kSyntheticLootBase;
  if (index >= static_cast<std::int64_t>(groups_.size())) return key;
  return groups_[static_cast<std::size_t>(index)].serverKey;
}

std::vector<std::int64_t> LootHelper::ParseMapDropStr(BattleWorld& world, const std::vector<pbproto::BattleDropRule>& dropRules,
                                                      std::int32_t mapID, std::int32_t type) {
  std::vector<std::int64_t> keys;
  BattleLootData& store = BattleLootData::Of(world);
  for (std::size_t i = 0; i < dropRules.size(); ++i) {
    const pbproto::BattleDropRule& rule = dropRules[i];
    const auto ruleNo = static_cast<std::int32_t>(i);
    // Each chance is a group of its own (and its item's group), keyed by its place in the rule:
    // a rule asking for more chances than its keys can tell apart is refused.
    if (rule.Ratio > kMaxChancesPerRule) {
      core::Log::Error("[LootHelper] drop rule " + std::to_string(ruleNo) + " of map " + std::to_string(mapID) + " asks for " +
                       std::to_string(rule.Ratio) + " chances, more than " + std::to_string(kMaxChancesPerRule) +
                       "; the rule drops nothing");
      continue;
    }
    // A weight is a chance in ten-thousandths: a negative one is no chance, and its "nothing" row
    // (10000 less the weight) would overflow for the most negative numbers.
    if (rule.Weight < 0) {
      core::Log::Error("[LootHelper] drop rule " + std::to_string(ruleNo) + " of map " + std::to_string(mapID) +
                       " has the weight " + std::to_string(rule.Weight) + ", below 0; the rule drops nothing");
      continue;
    }
    for (std::int32_t k = 0; k < rule.Ratio; ++k) {
      // Map 12, type 1, rule 3, chance 4 gives 1216004, and its item group 1217004. Rule 5 of type
      // 1 shares its keys with rule 0 of type 2, which is why rows are found by handle and not by
      // this key.
      const std::int64_t serverKey = std::int64_t{mapID} * 100000 + std::int64_t{type} * 10000 + std::int64_t{ruleNo} * 2000 + k;
      bool made = false;
      const std::int64_t drop = store.GroupHandle(mapID, type, ruleNo, k, false, serverKey, made);
      keys.push_back(drop);
      if (!made) continue;
      bool itemMade = false;
      const std::int64_t item = store.GroupHandle(mapID, type, ruleNo, k, true, serverKey + 1000, itemMade);
      // Taken after both GroupHandle calls, since making the item group could move the drop group
      // and leave this reference dangling.
      std::vector<config::Loot>& dropRows = *store.Rows(drop);
      dropRows.push_back(LootHelper::MakeRow(0, item, drop, config::LootType::MapDrop, rule.ID, 0, 0, rule.Weight));
      // A weight of 2500 gets a "nothing" row of 7500, so draws from 0 to 2499 hit the drop. From
      // 10000 up the drop row stands alone, and UnpackLoot takes it without a draw.
      if (rule.Weight <= 9999)
        dropRows.push_back(LootHelper::MakeRow(0, 0, drop, config::LootType::MapDrop, 0, 0, 0, 10000 - rule.Weight));
      if (itemMade) {
        store.Rows(item)->push_back(
            LootHelper::MakeRow(rule.Style, 0, item, config::LootType::Item, rule.ID, rule.Num, 0, 10000));
      }
    }
  }
  return keys;
}

std::vector<const config::Loot*> LootHelper::GetRows(BattleWorld& world, std::int64_t lootID) {
  if (lootID >= BattleLootData::kSyntheticLootBase) {
    std::vector<const config::Loot*> rows;
    if (world.loot) {
      if (const std::vector<config::Loot>* own = world.loot->Rows(lootID)) {
        for (const config::Loot& row : *own) rows.push_back(&row);
      }
    }
    return rows;
  }
  return world.Tables().GetLoot(lootID);
}

const config::Loot* LootHelper::GetFirsetLoot(BattleWorld& world, std::int64_t lootID) {
  const std::vector<const config::Loot*> rows = GetRows(world, lootID);
  return rows.empty() ? nullptr : rows.front();
}

void LootHelper::UnpackLoots(BattleWorld& world, const std::vector<std::int64_t>& lootIDs, TSRandom& random, const Sink& sink) {
  for (std::int64_t key : lootIDs) UnpackLoot(world, key, random, 1, sink);
}

std::vector<LootProduce> LootHelper::UnpackLoots(BattleWorld& world, const std::vector<std::int64_t>& lootIDs, TSRandom& random) {
  std::vector<LootProduce> out;
  UnpackLoots(world, lootIDs, random, [&](const LootProduce& p) { out.push_back(p); });
  return out;
}

void LootHelper::UnpackLoot(BattleWorld& world, std::int64_t lootID, TSRandom& random, std::int32_t selectOut, const Sink& sink,
                            int depth) {
  // Each draw has its own candidate list: a nested draw inside HandleConfig
  // never disturbs the candidates of the draw around it.
  std::vector<const config::Loot*> candidates = GetRows(world, lootID);
  if (candidates.empty()) return;
  // A lone row is taken whatever its weight, even 0, and without touching the generator. A row
  // left alone by earlier picks does go through a draw below.
  if (candidates.size() == 1) {
    HandleConfig(world, *candidates.front(), random, sink, depth);
    return;
  }
  std::int32_t picks = 0;
  do {
    std::int32_t total = 0;
    for (const config::Loot* row : candidates) total += row->Weight;
    // The server's simulation draws before it looks at the total, so the draw
    // is made either way and the generators stay in step.
    const std::int32_t r = random.Next(0, total);
    if (total <= 0) {
      core::Log::Warn("[LootHelper] loot " + std::to_string(world.loot ? world.loot->ServerKey(lootID) : lootID) +
                      " has candidates whose weights sum to " + std::to_string(total) + "; nothing picked");
      return;
    }
    std::size_t picked = candidates.size();
    float running = 0;
    // With weights 10, 30 and 60, a draw of 0 to 9 picks the first row, 10 to 39 the second and 40
    // to 99 the third. The test is strict so that a row of weight 0 is passed over.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      running += static_cast<float>(candidates[i]->Weight);
      if (running > static_cast<float>(r)) {
        picked = i;
        break;
      }
    }
    if (picked == candidates.size()) return;
    ++picks;
    const config::Loot* row = candidates[picked];
    // Removing the pick keeps it from being chosen twice; the next pass sums the remaining weights
    // anew.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(picked));
    HandleConfig(world, *row, random, sink, depth);
  } while (picks < selectOut && !candidates.empty());
}

void LootHelper::HandleConfig(BattleWorld& world, const config::Loot& config, TSRandom& random, const Sink& sink, int depth) {
  if (config.Type == config::LootType::NestLoot || config.Type == config::LootType::NestPickOut) {
    // Top-level groups have depth 0, so groups down to depth 8 are drawn; the limit also ends a
    // group that nests itself.
    if (depth >= kMaxNestDepth) {
      core::Log::Error("[LootHelper] loot " + std::to_string(config.ID) + " nests deeper than " + std::to_string(kMaxNestDepth) +
                       " groups (nested group " + std::to_string(config.ProduceID) + "); the deeper draws are skipped");
      return;
    }
    // The nested group is the one the row's ProduceID names.
    if (config.Type == config::LootType::NestLoot) {
      // These are Min separate draws that may repeat a row, and none when Min is 0. NestPickOut
      // makes one draw of different rows: with Min 3 on a group of two rows it stops after two
      // picks.
      for (std::int32_t n = 0; n < config.Min; ++n) UnpackLoot(world, config.ProduceID, random, 1, sink, depth + 1);
    } else {
      UnpackLoot(world, config.ProduceID, random, std::max(1, config.Min), sink, depth + 1);
    }
    return;
  }
  sink(GenProduce(config, random));
}

LootProduce LootHelper::GenProduce(const config::Loot& config, TSRandom& random) {
  std::int32_t count = config.Min;
  // When Max is not above Min there is no draw: Min 3 with Max 0 yields 3 and leaves the generator
  // where it was.
  if (config.Min < config.Max) count = random.Next(config.Min, core::ServerNumber::HeldSum(config.Max, 1));
  config::LootType type = config.Type;
  const auto raw = static_cast<std::int32_t>(type);
  // The range test runs after the count is drawn, so a bad type does not shift later draws. Only
  // the type is replaced; id, count and newLootID still reach the sink.
  if (raw < static_cast<std::int32_t>(config::LootType::None) || raw > static_cast<std::int32_t>(config::LootType::MapDrop)) {
    core::Log::Error([&] {
      return "[Battle] Loot " + std::to_string(config.ID) + " Type " + std::to_string(raw) +
             " is no loot type; the row yields nothing";
    });
    type = config::LootType::None;
  }
  return LootProduce{type, config.ProduceID, count, config.newLootId};
}

config::Loot LootHelper::MakeRow(std::int32_t style, std::int64_t newLootId, std::int64_t id, config::LootType type,
                                 std::int32_t produceId, std::int32_t min, std::int32_t max, std::int32_t weight) {
  config::Loot row;
  row.Style = style;
  row.newLootId = newLootId;
  row.ID = id;
  row.Type = type;
  row.ProduceID = produceId;
  row.Min = min;
  row.Max = max;
  row.Weight = weight;
  return row;
}

std::vector<std::int32_t> LootHelper::ParseBoosDropStr(std::string_view str) {
  std::vector<std::int32_t> out;
  std::set<std::int32_t> seen;
  std::size_t start = 0;
  while (start <= str.size()) {
    std::size_t bar = str.find('|', start);
    if (bar == std::string_view::npos) bar = str.size();
    const std::string_view entry = str.substr(start, bar - start);
    std::size_t at = 0;
    while (at < entry.size()) {
      std::string_view idText;
      std::string_view countText;
      const std::size_t end = detail_LootHelper::MatchDropEntry(entry, at, idText, countText);
      if (end == std::string_view::npos) {
        ++at;
        continue;
      }
      // Moved on before the numbers are checked, because the `continue` for a refused entry would
      // otherwise match the same text for ever.
      at = end;
      std::int32_t id = 0;
      std::int32_t count = 0;
      if (!detail_LootHelper::ParseInt32(idText, id) || !detail_LootHelper::ParseInt32(countText, count)) {
        core::Log::Error("[LootHelper] drop entry \"" + std::string(entry) + "\" has a number out of range; skipped");
        continue;
      }
      // The set spans all segments: "101;1;3|102;1;2|101;1;9" gives 101, 3, 102, 2. An id is
      // entered only after both numbers parse, so a refused entry does not block a later good one.
      if (!seen.insert(id).second) continue;
      out.push_back(id);
      out.push_back(count);
    }
    // For the last segment bar equals the text's size, so start passes it and the loop ends.
    start = bar + 1;
  }
  return out;
}

}  // namespace battle
