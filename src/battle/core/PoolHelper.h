// The battle's process-wide pool of small plain objects ("BattleClassPool",
// 30 per class), made on first use: property mappings of graphs, skill
// statistics, last-damage records take and give back their objects here.
//
//   std::unique_ptr<SkillStats> s = battle::PoolHelper::Get<SkillStats>();
//   battle::PoolHelper::Release(std::move(s));
#pragma once

#include <memory>

#include "core/ClassPool.h"

namespace battle {

class PoolHelper {
 public:
  static core::ClassPool& Pool();

  template <class T>
  static std::unique_ptr<T> Get() {
    return Pool().Get<T>();
  }
  // Null is ignored.
  template <class T>
  static void Release(std::unique_ptr<T> obj) {
    Pool().Release(std::move(obj));
  }
};

}  // namespace battle
