/*
 * Runs two per-frame steps of the idle battle. One fills empty loot entries from the gains held in
 * the training data, using them up, and creates a collection for loot whose item has one. The
 * other turns the time since accumulation began into a stage and plays the matching collector
 * animation.
 */
#include "home/idle/TrainingSystems.h"

#include <algorithm>

#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ItemLootInfo.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/NpcHelper.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "data/params/HomeIdle.h"
#include "home/idle/TrainingData.h"
#include "net/ServerTimeHelper.h"

namespace home {

bool TrainingDropSystem::FillFromNewList(std::map<std::int32_t, std::int32_t>& newList, battle::ItemLootInfo& entry,
                                         battle::IRandomSource& random) {
  if (newList.empty()) return false;
  bool other = false;
  // Each pass overwrites the entry, so the highest id other than gold remains: {2: 4, 5: 3, 6: 1}
  // gives item 6.
  for (const auto& [itemId, amount] : newList) {
    if (itemId == TrainingData::GoldId) continue;
    entry.itemId = itemId;
    entry.count = amount;
    other = true;
  }
  if (other) {
    newList.erase(entry.itemId);
    return true;
  }
  auto gold = newList.find(TrainingData::GoldId);
  const std::int32_t left = gold == newList.end() ? 0 : gold->second;
  if (left < 1) {
    newList.clear();
    return false;
  }
  const std::int32_t most = std::min(left, data::ClientParameterFields::TrainingDropGoldMaxNum);
  entry.itemId = TrainingData::GoldId;
  // The upper bound is exclusive, hence most + 1: with 12 gold and a cap of 5 the draw is 1 to 5.
  // A cap below 1 still gives one coin, so the gold keeps shrinking.
  entry.count = most < 1 ? 1 : random.Next(1, most + 1);
  if (left - entry.count <= 0) {
    newList.clear();
  } else {
    newList[TrainingData::GoldId] = left - entry.count;
  }
  return true;
}

void TrainingDropSystem::OnUpdate(float) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  auto& drops = world_->itemDropList;
  for (int i = 0; i < drops.Count(); ++i) {
    // Taken by reference, so the filled item and count stay in the world's list.
    battle::ItemLootInfo& entry = drops.Ref(i);
    if (entry.itemId <= 0) {
      if (!agent || !world_->random || !FillFromNewList(agent->Get<TrainingData>().newList, entry, *world_->random)) {
        continue;
      }
    }
    const config::Item* row = config::ItemTable::Instance().Get(entry.itemId);
    if (row && row->LootNpcID > 0) {
      battle::NpcHelper::CreateCollection(world_->collectionList, *world_, row->LootNpcID, entry.worldPos);
    }
  }
}

// With {0, 1800, 3600}, 1800 seconds is first below 3600, at index 2, so the stage is 2.
std::int32_t TrainingCollectSystem::Stage(std::int64_t elapsed, const std::vector<std::int32_t>& thresholds) {
  std::int32_t stage = static_cast<std::int32_t>(thresholds.size());
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (elapsed < thresholds[i]) {
      stage = static_cast<std::int32_t>(i);
      break;
    }
  }
  // A longer list than the three animations: the last animation goes on.
  return std::min<std::int32_t>(stage, static_cast<std::int32_t>(IdleActions.size()) - 1);
}

void TrainingCollectSystem::OnUpdate(float) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::vector<std::int32_t>& thresholds = data::ClientParameterFields::TrainingStateTime;
  if (!agent || !world_->collectActor.model.obj || thresholds.empty()) return;
  const std::int64_t start = agent->Get<TrainingData>().startTime;
  if (start <= 0) return;
  const std::int32_t stage = Stage(net::ServerTimeHelper::GetUnixTime(agent) - start, thresholds);
  // Stage 0 has a null name in both animation arrays, so it must not reach PlayAnim.
  if (stage == 0) return;
  if (world_->itemCollect >= 1) {
    battle::ModelHelper::PlayAnim(world_->collectActor.model, ShakeActions[static_cast<std::size_t>(stage)], false,
                                  battle::AniMode::Atomic);
  } else {
    battle::ModelHelper::PlayAnim(world_->collectActor.model, IdleActions[static_cast<std::size_t>(stage)], true,
                                  battle::AniMode::None);
  }
}

}  // namespace home
