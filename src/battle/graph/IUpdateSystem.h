// The update service a graph is given: the frame's delta and count, and
// callbacks run once per frame (tasks register clocks here; a graph switched
// to per-frame updating registers its tick). A registration answers an id
// that removes it again.
//
//   int id = system.AddUpdateCall(battle::graph::UpdateMode::NormalUpdate, [](int frame) { ... });
//   system.RemoveUpdateCall(battle::graph::UpdateMode::NormalUpdate, id);
#pragma once

#include <cstdint>
#include <functional>

#include "battle/graph/GraphEnums.h"

namespace battle::graph {

class IUpdateSystem {
 public:
  virtual ~IUpdateSystem() = default;
  virtual float deltaTime() const = 0;
  virtual std::int32_t frameCount() const = 0;
  // The call gets the frame count. The answer is never 0.
  virtual int AddUpdateCall(UpdateMode mode, std::function<void(std::int32_t)> call) = 0;
  // An unknown id is ignored.
  virtual void RemoveUpdateCall(UpdateMode mode, int id) = 0;
};

}  // namespace battle::graph
