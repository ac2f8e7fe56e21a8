// The walk every unit iterator of the graph tasks shares: one pick per graph
// tick from the position the previous tick reached, -1 at the start of every
// tick, and after the list's end -1 with the end of the action. A stop other
// than a stacked jump starts the next pass from the list's first entry.
//
//   class IterAllEnemy final : public UnitIterator {
//     void OnUpdate() override { Walk(TaskWorld(*this).enemyList, outPickedUID, [&](NpcEntity& e) { ... }); }
//   };
#pragma once

#include <cstdint>

#include "battle/core/Actor.h"
#include "battle/graph/Task.h"

namespace battle::tasks {

class UnitIterator : public graph::ActionTask {
 protected:
  // One tick of the walk over `list` (its count read at every step, entries
  // in place): the first entry from `_index` on that `picks` accepts writes
  // `valueOf(entry)` to `out`.
  template <class List, class Picks, class ValueOf>
  void Walk(List& list, graph::BBParameter<std::int32_t>& out, Picks&& picks, ValueOf&& valueOf) {
    if (_index >= list.Count()) {
      _index = 0;
      out.SetValue(-1);
      EndAction();
      return;
    }
    out.SetValue(-1);
    for (int i = _index; i < list.Count(); ++i) {
      _index = i + 1;
      auto& entry = list.Ref(i);
      if (picks(entry)) {
        out.SetValue(valueOf(entry));
        return;
      }
    }
  }
  // A pass whose centre unit is missing delivers nothing: -1 and the end on its entry tick.
  void EndEmptyPass(graph::BBParameter<std::int32_t>& out) {
    _index = 0;
    out.SetValue(-1);
    EndAction();
  }
  void OnStop(bool interrupted, graph::RESET flag) override {
    (void)interrupted;
    if (!CheckStopFlag(flag, graph::RESET::STACK_JUMP)) ResetPass();
  }
  virtual void ResetPass() { _index = 0; }

 public:
  std::int32_t _index = 0;
};

// The enemy iterators' filter: not dead, HP above 0 (exactly 0 fails), not
// NpcOnly, and on the ground unless air units are let through.
inline bool PassesEnemyFilter(const Actor& a, bool air) {
  return !a.status.IsDead() && a.hp.val > 0 && a.status.Get(config::StatusTag::NpcOnly) <= 0 && (air || !a.IsAir());
}

}  // namespace battle::tasks
