/*
 * Walks the list of registered pools, lets the active ones trim themselves and keeps count of what
 * went. A tick first stores the elapsed time and resets the statistics, then visits the pools; the
 * percent policy reads that stored time back when asked how many objects may go. The list, the
 * clock, the statistics and the walk counter live in one process-wide state. While a walk is on
 * the stack, removals only null a slot, and the outermost walk squeezes the nulls out at its end.
 */
#include "core/ObjectPoolMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Time.h"

namespace core {

namespace detail_ObjectPoolMgr {
struct State {
  std::vector<IInternalObjectPool*> pools;
  TrimStat trimStat;
  float lastTickTime = 0.0f;
  float delatTime = 0.0f;
  int walking = 0;     // passes on the stack
  bool holes = false;  // pools removed during a pass left null slots
};
State& GetState() {
  static State state;
  return state;
}
// Closes a walk over the registry, also when a pool's step threw.
struct Walk {
  explicit Walk(State& s) : s(s) { ++s.walking; }
  ~Walk() {
    // Only the outermost walk compacts: a nested one that erased slots would shift the indexes the
    // outer loop still uses.
    if (--s.walking == 0 && s.holes) {
      std::erase(s.pools, nullptr);
      s.holes = false;
    }
  }
  State& s;
};
void Drop(State& s, std::size_t i) {
  // Clearing the flag lets OnObjectPoolActive take the pool in again, since it turns away pools
  // still marked active.
  s.pools[i]->SetActive(false);
  if (s.walking > 0) {
    s.pools[i] = nullptr;
    s.holes = true;
  } else {
    s.pools.erase(s.pools.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
}  // namespace detail_ObjectPoolMgr

using detail_ObjectPoolMgr::GetState;

// ---- TrimStat ----

TrimStat::TrimStat() : trimPolicy_(PercentTrimPolicy::Default()) {}

void TrimStat::Start() {
  cell_.Reset();
  for (auto& [type, cell] : dict_) cell.Reset();
}

// Start leaves ModelEmptyAccCount alone, so it adds up over passes until TryPopModelEmptyAccCount
// takes it.
void TrimStat::End() { ModelEmptyAccCount += GetStat(PoolType::ModelObject).PoolEmptyCount; }

void TrimStat::AddRecord(PoolType poolType, int objCount) {
  TrimTriggered = objCount > 0;
  cell_.ObjCount += objCount;
  if (poolType != PoolType::None && objCount > 0) GetStat(poolType).ObjCount += objCount;
}

void TrimStat::AddEmptyRecord(PoolType poolType) {
  TrimTriggered = false;
  cell_.PoolEmptyCount += 1;
  if (poolType != PoolType::None) GetStat(poolType).PoolEmptyCount += 1;
}

TrimStat::Cell& TrimStat::GetStat(PoolType poolType) { return dict_[poolType]; }

std::int32_t TrimStat::GetPoolEmptyCount(PoolType poolType) {
  return poolType == PoolType::None ? cell_.PoolEmptyCount : GetStat(poolType).PoolEmptyCount;
}

bool TrimStat::TryPopModelEmptyAccCount(int threshold) {
  if (ModelEmptyAccCount < threshold) return false;
  // Starts from zero again and drops the surplus: 12 against a threshold of 10 leaves 0, not 2.
  ModelEmptyAccCount = 0;
  return true;
}

// ---- PercentTrimPolicy ----

const std::shared_ptr<PercentTrimPolicy>& PercentTrimPolicy::Default() {
  static const auto policy = std::make_shared<PercentTrimPolicy>(2.0f);
  return policy;
}

namespace detail_ObjectPoolMgr {
int SaturateToInt(float x) {
  if (std::isnan(x)) return 0;
  // The bound is 2^31, which a float holds exactly, unlike the int maximum; casting a value
  // outside int's range is undefined.
  if (x >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (x < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}
// Rounds to the nearest integer, halves to the even neighbour, whatever the FPU's mode.
float RoundHalfEven(float x) {
  const float down = std::floor(x);
  const float diff = x - down;
  if (diff > 0.5f) return down + 1.0f;
  if (diff < 0.5f) return down;
  return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}
}  // namespace detail_ObjectPoolMgr

// Each call adds the last pass's time to the pool, so a second call in one pass counts it twice.
// At speed 2, 10 s and 50 spare objects give 10 * 2 * 0.01 * 50 = 10. The result may exceed
// canTrimCount: 75 s and one spare object make 1.5, which becomes 2 for a typed pool and 1 for
// type None.
int PercentTrimPolicy::CalTrimCount(IObjectPool<>& pool, int canTrimCount) {
  pool.SetTrimAccTime(pool.TrimAccTime() + ObjectPoolMgr::delatTime());
  const float x = ((pool.TrimAccTime() * speed_) * 0.01f) * static_cast<float>(canTrimCount);
  const float rounded = pool.GetPoolType() == PoolType::None ? std::floor(x) : detail_ObjectPoolMgr::RoundHalfEven(x);
  return detail_ObjectPoolMgr::SaturateToInt(rounded);
}

// ---- ObjectPoolMgr ----

void ObjectPoolMgr::Tick() { Tick(platform::Time::TimeSinceLevelLoad()); }

void ObjectPoolMgr::Tick(float now) {
  auto& s = GetState();
  s.delatTime = now - s.lastTickTime;
  s.lastTickTime = now;
  s.trimStat.Start();
  {
    detail_ObjectPoolMgr::Walk walk(s);
    // From the end, so that dropping the visited pool is safe; pools registered
    // during the pass are appended and wait for the next one.
    for (std::size_t i = s.pools.size(); i-- > 0;) {
      IInternalObjectPool* pool = s.pools[i];
      if (!pool) continue;
      if (pool->IsActive()) {
        pool->Trim(s.trimStat);
        pool->TrimEnd(s.trimStat);
      } else {
        detail_ObjectPoolMgr::Drop(s, i);
      }
    }
  }
  s.trimStat.End();
}

void ObjectPoolMgr::TryClearAll() {
  auto& s = GetState();
  detail_ObjectPoolMgr::Walk walk(s);
  for (std::size_t i = s.pools.size(); i-- > 0;) {
    IInternalObjectPool* pool = s.pools[i];
    if (!pool) continue;
    pool->TryClear();
    // TryClear may take the pool out of the registry; the slot is compared first so that a pool
    // already gone is not touched.
    if (s.pools[i] == pool && !pool->IsActive()) detail_ObjectPoolMgr::Drop(s, i);
  }
}

void ObjectPoolMgr::OnObjectPoolActive(IInternalObjectPool* pool) {
  if (!pool || pool->Active()) return;
  GetState().pools.push_back(pool);
  pool->SetActive(true);
}

// Compares the pointer and calls nothing on the pool, so a pool's destructor can use it.
void ObjectPoolMgr::OnObjectPoolDestroyed(IInternalObjectPool* pool) {
  auto& s = GetState();
  auto it = std::find(s.pools.begin(), s.pools.end(), pool);
  if (it == s.pools.end()) return;
  if (s.walking > 0) {
    *it = nullptr;
    s.holes = true;
  } else {
    s.pools.erase(it);
  }
}

float ObjectPoolMgr::delatTime() { return GetState().delatTime; }
void ObjectPoolMgr::SetDelatTime(float seconds) { GetState().delatTime = seconds; }
TrimStat& ObjectPoolMgr::trimStat() { return GetState().trimStat; }

std::size_t ObjectPoolMgr::RegisteredCount() {
  const auto& pools = GetState().pools;
  return static_cast<std::size_t>(std::count_if(pools.begin(), pools.end(), [](auto* p) { return p != nullptr; }));
}

}  // namespace core
