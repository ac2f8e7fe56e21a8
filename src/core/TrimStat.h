// The statistics of one trim pass over the pools (objects destroyed, pools
// emptied, in total and per pool kind), the count of emptied model pools
// carried across passes for the memory watcher, and the trim policy. The
// default policy destroys, per accumulated second, 2 % of the idle objects that
// no Get reached since the last pass.
//
//   auto& stat = core::ObjectPoolMgr::trimStat();
//   if (stat.TryPopModelEmptyAccCount(maxUnused)) UnloadUnusedAssets();
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/IObjectPool.h"

namespace core {

class TrimStat {
 public:
  struct Cell {
    std::int32_t ObjCount = 0;        // objects destroyed
    std::int32_t PoolEmptyCount = 0;  // pools emptied
    void Reset() { ObjCount = PoolEmptyCount = 0; }
  };

  TrimStat();

  // Zeroes the totals and every kind's cell.
  void Start();
  // Adds the emptied model pools of this pass to ModelEmptyAccCount.
  void End();
  // TrimTriggered := objCount > 0; counted in the totals, and for a kind other than None in its cell.
  void AddRecord(PoolType poolType, int objCount);
  // TrimTriggered := false; one emptied pool in the totals, and in the kind's cell.
  void AddEmptyRecord(PoolType poolType);
  // The kind's cell, made on first request.
  Cell& GetStat(PoolType poolType);
  // For None the totals' count, else the kind's.
  std::int32_t GetPoolEmptyCount(PoolType poolType);
  // When ModelEmptyAccCount reached the threshold: zero it and return true.
  bool TryPopModelEmptyAccCount(int threshold);

  std::int32_t ObjCount() const { return cell_.ObjCount; }
  std::int32_t PoolEmptyCount() const { return cell_.PoolEmptyCount; }
  // May be null: then a trim destroys max(2, ceil(20 %)) of the spare objects.
  const std::shared_ptr<ITrimPolicy>& TrimPolicy() const { return trimPolicy_; }
  void SetTrimPolicy(std::shared_ptr<ITrimPolicy> policy) { trimPolicy_ = std::move(policy); }
  std::int32_t ModelEmptyAccCount = 0;
  // Hand-over from one pool's Trim to its TrimEnd.
  bool TrimTriggered = false;

 private:
  Cell cell_;
  std::map<PoolType, Cell> dict_;
  std::shared_ptr<ITrimPolicy> trimPolicy_;
};

class PercentTrimPolicy : public ITrimPolicy {
 public:
  // `speed`: percent of the never-needed idle objects per accumulated second.
  explicit PercentTrimPolicy(float speed) : speed_(speed) {}
  // Speed 2.
  static const std::shared_ptr<PercentTrimPolicy>& Default();

  // Adds the time since the last pass to the pool's accumulated time; then
  // x = acc × speed × 0.01 × canTrimCount in single precision, rounded down for
  // a None pool and half to even for the others, saturated to 32 bits.
  int CalTrimCount(IObjectPool<>& pool, int canTrimCount) override;

 private:
  float speed_;
};

}  // namespace core
