// The registry of pools that hold something and the periodic trim pass that
// destroys idle objects nobody needed. Pools register themselves when they
// start holding something; a pass (or a clear-all) that finds one empty drops
// it, and it registers again when it holds something. Main thread only.
//
//   core::ObjectPoolMgr::Tick();          // every ObjectPoolTickInterval seconds, outside battles
//   core::ObjectPoolMgr::TryClearAll();   // before unused assets are unloaded
#pragma once

#include <vector>

#include "core/IObjectPool.h"
#include "core/TrimStat.h"

namespace core {

class ObjectPoolMgr {
 public:
  // One trim pass: the time since the last pass is read from the scene clock
  // (seconds since the current scene was loaded), then every registered pool,
  // from the last registered to the first, is trimmed when active and dropped otherwise.
  static void Tick();
  // The same with the scene clock's reading given.
  static void Tick(float now);
  // TryClear on every registered pool (last to first); pools left inactive are dropped.
  static void TryClearAll();
  // Registers the pool unless it is registered.
  static void OnObjectPoolActive(IInternalObjectPool* pool);
  // Takes a pool that is going away out of the registry.
  static void OnObjectPoolDestroyed(IInternalObjectPool* pool);

  // Seconds between the last two passes.
  static float delatTime();
  static void SetDelatTime(float seconds);
  static TrimStat& trimStat();
  static std::size_t RegisteredCount();
};

}  // namespace core
