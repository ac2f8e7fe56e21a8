#include "battle/core/PoolHelper.h"

#include <new>

namespace battle {

namespace detail_PoolHelper {
// Made on first use and never destroyed: the pool registers with the pool
// manager, whose own state may be gone by the time statics are torn down.
struct PoolHolder {
  PoolHolder() { new (&pool) core::ClassPool("BattleClassPool", 30); }
  ~PoolHolder() {}
  union {
    core::ClassPool pool;
  };
};
}  // namespace detail_PoolHelper

core::ClassPool& PoolHelper::Pool() {
  static detail_PoolHelper::PoolHolder holder;
  return holder.pool;
}

}  // namespace battle
