// The replay's pool of plain objects (skill records, buff and bullet parameters):
// the rules take objects from it and the components give them back when they
// are cleared, so a long fight makes no new objects once warm.
//
//   std::unique_ptr<replay::SwingBulletParams> p = replay::ClassPoolHelper::Get<replay::SwingBulletParams>();
//   replay::ClassPoolHelper::Recycle(std::move(p));
#pragma once

#include <memory>
#include <utility>

#include "core/ClassPool.h"

namespace replay {

class ClassPoolHelper {
 public:
  static core::ClassPool& Pool();
  // An idle or new T, cleared.
  template <class T>
  static std::unique_ptr<T> Get() {
    return Pool().Get<T>();
  }
  // Null is ignored; the object goes back to the sub-pool of its own class.
  template <class T>
  static void Recycle(std::unique_ptr<T> obj) {
    Pool().Release(std::move(obj));
  }
};

}  // namespace replay
