/*
 * Counts events per type and sub id for skills and bullets, and recycles the cell lists through
 * one pool that all SkillStats objects share. An object takes a list on its first Add and gives it
 * up in Reset, which the destructor also runs. The helper turns a unit id into a skill or a live
 * bullet first, and then goes through Stats(), which makes the object on first use.
 */
#include "battle/core/SkillStats.h"

#include <string>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/StatsData.h"
#include "core/Log.h"

namespace battle {

namespace detail_SkillStats {
// The most idle lists the pool keeps; a list given back beyond that is freed.
constexpr std::size_t kMaxPooled = 1024;

std::vector<std::unique_ptr<std::vector<SkillStats::Cell>>>& Pool() {
  static std::vector<std::unique_ptr<std::vector<SkillStats::Cell>>> pool;
  return pool;
}
}  // namespace detail_SkillStats

// Adding 1 twice under 2001 and once under 2002 leaves 2 and 1 by key and 3 in the sum. Key 0
// reaches the sum alone, so the sum can exceed the total of the keys.
void SkillStats::Cell::Add(std::int32_t key, double value) {
  if (key != 0) {
    if (!dict_) dict_ = std::make_unique<std::map<std::int32_t, double>>();
    (*dict_)[key] += value;
  }
  sum += value;
}

double SkillStats::Cell::GetNum(std::int32_t key) const {
  if (!dict_) return 0;
  const auto it = dict_->find(key);
  return it == dict_->end() ? 0 : it->second;
}

// The map object itself stays, so HasDict() remains true for a recycled cell.
void SkillStats::Cell::Reset() {
  if (dict_) dict_->clear();
  sum = 0;
}

// The counts are cleared in the shared object, so another holder of the same pointer sees them go
// to 0 as well.
void SkillStats::Release(std::shared_ptr<SkillStats>& stats) {
  if (!stats) return;
  stats->Reset();
  stats.reset();
}

void SkillStats::Add(std::int32_t type, std::int32_t subID, double num) {
  if (type < 0) {
    core::Log::Error("[SkillStats] Add with a negative type " + std::to_string(type));
    return;
  }
  if (!cells_) {
    auto& pool = detail_SkillStats::Pool();
    if (pool.empty()) {
      cells_ = std::make_unique<std::vector<Cell>>();
    } else {
      // A pooled list was zeroed by Reset before it went in and may already be longer than this
      // type needs.
      cells_ = std::move(pool.back());
      pool.pop_back();
    }
  }
  while (static_cast<std::size_t>(type) >= cells_->size()) cells_->emplace_back();
  (*cells_)[static_cast<std::size_t>(type)].Add(subID, num);
}

double SkillStats::GetNum(std::int32_t type, std::int32_t subID) const {
  if (!cells_ || type < 0 || static_cast<std::size_t>(type) >= cells_->size()) return 0;
  const Cell& cell = (*cells_)[static_cast<std::size_t>(type)];
  return subID != 0 ? cell.GetNum(subID) : cell.sum;
}

void SkillStats::Reset() {
  if (!cells_) return;
  for (Cell& cell : *cells_) cell.Reset();
  auto& pool = detail_SkillStats::Pool();
  if (pool.size() < detail_SkillStats::kMaxPooled) pool.push_back(std::move(cells_));
  // Frees the list when the pool was full; after a move the pointer is already null.
  cells_.reset();
}

SkillStats& SkillData::Stats() {
  if (!stats) stats = SkillStats::Alloc();
  return *stats;
}

SkillStats& BulletEntity::Stats() {
  if (!stats) stats = SkillStats::Alloc();
  return *stats;
}

void SkillStatsHelper::AddValue(BattleWorld& world, UID uid, std::int32_t type, std::int32_t subID, std::int32_t addValue) {
  // The battle's casts by skill (the sub id of a cast is the skill's id).
  if (type == SkillStats::Cast && world.stats) world.stats->casts[subID] += addValue;
  // The battle-wide total is counted before this lookup, so a cast whose root skill is missing
  // still shows there.
  const UID root = world.GetBelongSkill(uid, 0);
  SkillData& skill = world.GetSkill(root);
  // Must come before Stats(), which would otherwise hang counters on the empty record.
  if (skill.id == 0) return;
  skill.Stats().Add(type, subID, addValue);
}

// Unlike AddValue this does not climb to the root caster: the amount stays with the bullet.
void SkillStatsHelper::AddBulletValue(BattleWorld& world, UID uid, std::int32_t type, std::int32_t subID, double addValue) {
  BulletEntity& bullet = world.GetBullet(uid);
  if (!ActorHelper::CheckValid(bullet, uid)) return;
  bullet.Stats().Add(type, subID, addValue);
}

double SkillStatsHelper::GetNum(BattleWorld& world, UID uid, std::int32_t type, std::int32_t subID) {
  SkillData& skill = world.GetSkill(uid);
  if (skill.id == 0) return 0;
  return skill.Stats().GetNum(type, subID);
}

double SkillStatsHelper::GetTotalNum(BattleWorld& world, UID uid, std::int32_t type, std::int32_t subID) {
  const IDType kind = uid.GetIDType();
  if (kind == IDType::HeroBullet || kind == IDType::EnemyBullet) {
    BulletEntity& bullet = world.GetBullet(uid);
    return ActorHelper::CheckValid(bullet, uid) ? bullet.Stats().GetNum(type, subID) : 0;
  }
  Actor& actor = world.GetActor(uid);
  if (ActorHelper::IsNull(actor) || !actor.skilList) return 0;
  double total = 0;
  for (int i = 0; i < actor.skilList->Count(); ++i) total += actor.skilList->Ref(i).Stats().GetNum(type, subID);
  return total;
}

}  // namespace battle
