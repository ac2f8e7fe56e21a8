/*
 * Settles one enemy's loot in a single pass and sets up the motion of dropped units. MakeLoot
 * unpacks the loot groups, credits what counts at once and gathers pending drops in the battle's
 * cacheDrops; PlaceDrops then gives an elite's or boss's drops targets and delays, and moves the
 * whole batch to dropItems. cacheDrops is scratch space: MakeLoot empties it first and PlaceDrops
 * leaves it empty. The two SetJumpStyle methods work on an existing unit and reuse its Move fields
 * as hop parameters.
 */
#include "battle/loot/LootPosHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "battle/core/BattleRandom.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/loot/LootHelper.h"
#include "battle/units/PlayerHelper.h"
#include "config/Npc.h"
#include "core/Log.h"
#include "net/messages/battle.pb.h"

namespace battle {

namespace detail_LootPosHelper {

pbproto::ReportDropItem Report(std::int32_t lootType, std::int32_t produceID, std::int64_t num) {
  pbproto::ReportDropItem item;
  item.lootType = lootType;
  item.produceID = produceID;
  item.num = num;
  return item;
}

// Keeps a coordinate on a map centred on 0: with size 10, 9 becomes 5. A negative size means no
// bounds and must return early, because std::clamp needs a low bound that is not above the high
// one.
float ClampAxis(float v, float size) {
  if (size < 0) return v;
  return std::clamp(v, -size / 2, size / 2);
}

}  // namespace detail_LootPosHelper

void LootPosHelper::MakeLoot(BattleWorld& world, NpcEntity& npc, std::vector<pbproto::ReportDropItem>* dropItemList) {
  BattleLootData& store = BattleLootData::Of(world);
  store.cacheDrops.clear();
  if (dropItemList) dropItemList->clear();
  double exp = npc.dropExp;
  double gold = 0;
  PlayerEntity& wall = world.player();
  const platform::Vector3 pos = npc.actor.body.pos;

  LootHelper::UnpackLoots(world, npc.lootList, world.tsRandom, [&](const LootProduce& p) {
    // A count below 1 is not enough to skip a produce: a map drop row may have count 0 and still
    // name a follow-up group that holds the real item and count.
    if (p.num < 1 && p.newLootID == 0) return;
    if (p.newLootID >= 1) {
      if (const config::Loot* follow = LootHelper::GetFirsetLoot(world, p.newLootID)) {
        if (dropItemList) {
          dropItemList->push_back(
              detail_LootPosHelper::Report(static_cast<std::int32_t>(follow->Type), follow->ProduceID, follow->Min));
        }
        // The follow-up row supplies the count, but the credit goes under the outer produce's id.
        PlayerHelper::CollectItem(wall, p.id, follow->Min, false);
      }
    } else if (dropItemList) {
      dropItemList->push_back(detail_LootPosHelper::Report(static_cast<std::int32_t>(p.lootType), p.id, p.num));
    }
    switch (p.lootType) {
      case config::LootType::None:
        core::Log::Info("Error : " + std::to_string(npc.npcId) + " 配了一个不存在的东西！");
        break;
      case config::LootType::NestLoot:
      case config::LootType::NestPickOut:
      case config::LootType::Skill:
        break;
      case config::LootType::Npc:
        if (p.id >= 1 && p.num >= 1) {
          const config::Npc* row = world.Tables().GetNpc(p.id);
          // The dropped unit's own loot is credited now, at its first row's minimum for each unit:
          // 2 units with a minimum of 3 credit 6.
          const config::Loot* first = row && !row->LootList.empty() && row->LootList.front() >= 1
                                          ? LootHelper::GetFirsetLoot(world, row->LootList.front())
                                          : nullptr;
          for (std::int32_t n = 0; n < p.num; ++n) {
            DropItem drop;
            drop.id = p.id;
            drop.pos = pos;
            store.cacheDrops.push_back(drop);
            if (first) PlayerHelper::CollectItem(wall, p.id, first->Min, false);
          }
        }
        break;
      case config::LootType::Gold:
        gold += p.num;
        break;
      case config::LootType::Exp:
        exp += p.num;
        break;
      case config::LootType::Item:
        world.itemDropList.Add(ItemLootInfo{p.id, p.num, pos});
        break;
      case config::LootType::MapDrop:
        if (p.id >= 1) {
          DropItem drop;
          drop.id = p.id;
          drop.mapDrop = true;
          drop.pos = platform::Vector3(detail_LootPosHelper::ClampAxis(pos.x, world.map.mapSize.x),
                                       detail_LootPosHelper::ClampAxis(pos.y, world.map.mapSize.y), pos.z);
          drop.loopID = p.newLootID;
          store.cacheDrops.push_back(drop);
        }
        break;
    }
  });

  if (exp > 0) wall.exp += static_cast<float>(exp);
  if (gold > 0) wall.gold += static_cast<float>(gold);
  PlaceDrops(world, npc);
}

// An ordinary enemy's drops pass through with the values MakeLoot gave them.
void LootPosHelper::PlaceDrops(BattleWorld& world, NpcEntity& npc) {
  BattleLootData& store = BattleLootData::Of(world);
  if (store.cacheDrops.empty()) return;
  const Actor& actor = npc.actor;
  if (HasFlag(actor.tags, config::UnitTag::Elite) || HasFlag(actor.tags, config::UnitTag::Boss)) {
    const BattleClientParameters& p = world.Params();
    const auto n = static_cast<std::int32_t>(store.cacheDrops.size());
    const std::int32_t extra = ExtraGroups(n);
    // More drops shrink the divisor and so widen the disc. With 25 drops extra is 2; a base of 3
    // and a step of 0.5 give 2, so a map 20 wide gets radius 5. The minimum of 1 prevents a
    // division by zero and caps the radius at half the map's width.
    const float c = p.DropBaseCrclie - p.DropBaseAddCrclie * static_cast<float>(extra);
    const float radius = world.map.mapSize.x * 0.5f / std::max(c, 1.0f);
    const platform::Vector3 center = actor.body.pos;
    const std::vector<platform::Vector3> targets = GetPos(world, center, radius, 0, world.player().actor.body.pos, n);
    const double maxDelay = p.DropDelayMaxNum + static_cast<double>(p.DropDelayAddMaxNum) * extra;
    const std::unique_ptr<IRandomSource> random = world.NewRandom();
    for (std::int32_t i = 0; i < n; ++i) {
      DropItem& drop = store.cacheDrops[static_cast<std::size_t>(i)];
      drop.delay = p.DropDelayOpen == 1 ? static_cast<float>(maxDelay * random->NextDouble()) : 0.0f;
      drop.to2 = targets[static_cast<std::size_t>(i)];
      // This point lies a tenth of the way back from to2 to the centre: centre 0 and to2 5 give
      // 4.5.
      drop.to = drop.to2 + (center - drop.to2) * 0.1f;
      drop.style = 1;
    }
  }
  store.dropItems.insert(store.dropItems.end(), store.cacheDrops.begin(), store.cacheDrops.end());
  store.cacheDrops.clear();
}

std::vector<platform::Vector3> LootPosHelper::GetPos(BattleWorld& world, platform::Vector3 circleCenter, float radius,
                                                     float /*spacing*/, platform::Vector3 limit, std::int32_t needNum) {
  std::vector<platform::Vector3> points;
  if (needNum <= 0) return points;
  points.reserve(static_cast<std::size_t>(needNum));
  const std::unique_ptr<IRandomSource> random = world.NewRandom();
  // Points under this height are lifted to it with x unchanged, so they gather along the line when
  // the disc reaches below it.
  const float floorY = limit.y + world.Params().DropModifyLimitY;
  for (std::int32_t i = 0; i < needNum; ++i) {
    const double u = random->NextDouble();
    const double v = random->NextDouble();
    // The square root keeps the points even over the area: u below 0.25 falls within half the
    // radius, which is a quarter of the disc.
    const float distance = static_cast<float>(std::sqrt(u)) * radius;
    const float angle = static_cast<float>(v * 2 * std::numbers::pi);
    points.emplace_back(circleCenter.x + distance * std::cos(angle),
                        std::max(circleCenter.y + distance * std::sin(angle), floorY), circleCenter.z);
  }
  return points;
}

template <class T>
void LootPosHelper::Shuffle(BattleWorld& world, std::vector<T>& list) {
  if (list.size() < 2) return;
  const std::unique_ptr<IRandomSource> random = world.NewRandom();
  // Fisher-Yates from the back: k must be below n, so a place swaps with itself or an earlier one,
  // and places already passed stay settled.
  for (auto n = static_cast<std::int32_t>(list.size()); n >= 2; --n) {
    const std::int32_t k = random->Next(n);
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
  }
}

// The template's body is in this source file, so another element type needs its own instantiation
// here to link.
template void LootPosHelper::Shuffle<platform::Vector3>(BattleWorld&, std::vector<platform::Vector3>&);

void LootPosHelper::SetJumpStyle1Param(BattleWorld& world, NpcEntity& e, IRandomSource& random) {
  const BattleClientParameters& p = world.Params();
  Body& body = e.actor.body;
  const auto u = static_cast<float>(random.NextDouble());
  const auto v = static_cast<float>(random.NextDouble());
  body.pos.x += p.LootRandomOffset * (2 * u - 1);
  body.pos.y += p.LootRandomOffset * (2 * v - 1);
  Move& move = e.actor.move;
  move.acceleration = p.CollectionPopVSpeed;
  // Stores the start height, not a velocity, so it must follow the random shift of pos.y.
  move.speed = body.pos.y;
  const auto w = static_cast<float>(random.NextDouble());
  move.dir.x = p.CollectionPopHSpeed * (2 * w - 1);
  move.dir.y = p.CollectionPopVSpeed;
  move.dir.z = 0;
  move.distLimit = std::numeric_limits<float>::max();
  e.dropStyle = 1;
}

void LootPosHelper::SetJumpStyle2Param(BattleWorld& world, NpcEntity& e, platform::Vector3 from, platform::Vector3 to,
                                       std::int32_t style) {
  const BattleClientParameters& p = world.Params();
  const float t = style == 2 ? p.DropFirstDropTime : p.DropSecDropTime;
  const float a = style == 2 ? p.DropFirstAcceSpeedY : p.DropSecAcceSpeedY;
  if (t <= 0) {
    // A hop of no duration lands at once instead of dividing by zero.
    core::Log::Error("[LootPosHelper] drop hop time " + std::to_string(t) + " for style " + std::to_string(style) +
                     "; the drop lands at once");
    e.actor.body.pos = platform::Vector3(to.x, to.y, e.actor.body.pos.z);
  }
  e.dropStyle = style;
  Move& move = e.actor.move;
  // For these hops speed holds the duration, and distLimit further down holds the style number.
  move.speed = t;
  move.acceleration = a;
  if (t > 0) {
    move.dir.x = (to.x - from.x) / t;
    // Solves dy = v*t + a*t*t/2 for v. Rising 2 in time 0.5 with a = -8 gives 4 + 2 = 6, and 6*0.5
    // - 1 is 2 again.
    move.dir.y = (to.y - from.y) / t - 0.5f * t * a;
  } else {
    move.dir.x = 0;
    move.dir.y = 0;
  }
  move.distLimit = static_cast<float>(style);
}

}  // namespace battle
