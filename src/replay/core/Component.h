// A component of an entity: dirty-tracked plain data with a Clear operation
// that returns it to its empty state. A rule that changes a component calls
// its SetDirty, which tells the owning entity (and through it the matcher
// groups) at once.
//
//   class Health : public replay::Component {
//    public:
//     int Value = 0;
//     void Clear() override { Value = 0; }
//   };
#pragma once

#include "core/DirtyData.h"
#include "core/IClear.h"

namespace replay {

class IComponent : public core::DirtyData, public core::IClear {};

class Component : public IComponent {
 public:
  void Clear() override = 0;
};

}  // namespace replay
