// Loot groups of the Loot table turned into produces by weighted draws with a
// battle's reproducible generator, and the server's map drop rules turned
// into per-battle synthetic groups. Draws follow the server's simulation: the
// produces come out in order, each draw made when its produce is reached.
//
//   battle::LootHelper::UnpackLoots(world, npc.lootList, world.tsRandom,
//                                   [&](const battle::LootProduce& p) { ... });
//   auto pairs = battle::LootHelper::ParseBoosDropStr(map->EnemyDrop + "|" +
//   map->BossDrop);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "battle/core/BattleRows.h"
#include "battle/loot/DropItem.h"
#include "config/Loot.h"

namespace pbproto {
class BattleDropRule;
}

namespace battle {

class BattleWorld;
class TSRandom;

// The unit of every loot sequence.
struct LootProduce {
  config::LootType lootType = config::LootType::None;
  std::int32_t id = 0;
  std::int32_t num = 0;
  std::int64_t newLootID = 0;

  bool operator==(const LootProduce&) const = default;
};

// The synthetic loot groups of one battle's map drop rules. They live with
// the battle (never in the shared table) and are addressed by handles above
// kSyntheticLootBase, so that an enemy rule and a boss rule whose server keys
// coincide keep their own rows; the key the server knows stays with each group.
class BattleLootData {
 public:
  static constexpr std::int64_t kSyntheticLootBase = std::int64_t{1} << 62;

  // The world's store, made on first use.
  static BattleLootData& Of(BattleWorld& world);

  // The handle of the drop group (or, with `itemGroup`, the item group) of
  // (map, type, rule, chance); `made` tells whether it was made by this call.
  std::int64_t GroupHandle(std::int32_t mapID, std::int32_t type, std::int32_t rule, std::int32_t chance, bool itemGroup,
                           std::int64_t serverKey, bool& made);
  std::vector<config::Loot>* Rows(std::int64_t handle);
  // The key the server knows for a handle; other keys are their own.
  std::int64_t ServerKey(std::int64_t key) const;
  std::size_t GroupCount() const { return groups_.size(); }

  // Drops waiting for their collection unit, in order of settlement.
  std::vector<DropItem> dropItems;
  // The settlement's scratch list of pending drops.
  std::vector<DropItem> cacheDrops;

 private:
  struct Group {
    std::int64_t serverKey = 0;
    std::vector<config::Loot> rows;
  };
  std::vector<Group> groups_;
  std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool>, std::int64_t> byRule_;
};

class LootHelper {
 public:
  using Sink = std::function<void(const LootProduce&)>;

  // How deep nested groups may draw from nested groups; deeper draws are logged
  // and skipped.
  static constexpr int kMaxNestDepth = 8;
  // The most chances one drop rule may ask for: a chance's item group is keyed 1000 above it,
  // so more would give two chances one key.
  static constexpr std::int32_t kMaxChancesPerRule = 1000;

  // The loot keys of the server's drop rules (type 1 enemies, 2 bosses), one
  // per chance, in order; each chance's groups are made in the battle's store.
  static std::vector<std::int64_t> ParseMapDropStr(BattleWorld& world, const std::vector<pbproto::BattleDropRule>& dropRules,
                                                   std::int32_t mapID, std::int32_t type);

  // Every key in order, each as one single-pick draw.
  static void UnpackLoots(BattleWorld& world, const std::vector<std::int64_t>& lootIDs, TSRandom& random, const Sink& sink);
  static std::vector<LootProduce> UnpackLoots(BattleWorld& world, const std::vector<std::int64_t>& lootIDs, TSRandom& random);
  // Up to `selectOut` different rows of one group (at least one pick).
  static void UnpackLoot(BattleWorld& world, std::int64_t lootID, TSRandom& random, std::int32_t selectOut, const Sink& sink,
                         int depth = 0);
  static void HandleConfig(BattleWorld& world, const config::Loot& config, TSRandom& random, const Sink& sink, int depth = 0);
  // A row's produce; a row whose Type is no loot type is logged and yields a produce of type None.
  static LootProduce GenProduce(const config::Loot& config, TSRandom& random);
  // A loot row made at run time (synthetic groups and tests).
  static config::Loot MakeRow(std::int32_t style, std::int64_t newLootId, std::int64_t id, config::LootType type,
                              std::int32_t produceId, std::int32_t min, std::int32_t max, std::int32_t weight);

  // The rows of a group (table or synthetic), in order.
  static std::vector<const config::Loot*> GetRows(BattleWorld& world, std::int64_t lootID);
  // The first row of a group, or null.
  static const config::Loot* GetFirsetLoot(BattleWorld& world, std::int64_t lootID);

  // The item ids and counts of a map's drop texts, alternately; first entry of
  // an id wins.
  static std::vector<std::int32_t> ParseBoosDropStr(std::string_view str);
};

}  // namespace battle
