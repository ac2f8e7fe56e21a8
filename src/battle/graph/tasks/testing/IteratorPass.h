// Runs one pass of an iterator graph (IteratorGraph) tick by tick, for tests:
// what the output held after each tick and the tick on which the action ended.
//
//   battle::testkit::GraphRunner run(battle::testkit::IteratorGraph(iter, {{"p", VarDecl("int", 0)}}));
//   battle::testkit::Pass pass = battle::testkit::RunPass(run, "p");
//   EXPECT_EQ(pass.values, (std::vector<int>{a, b, -1}));
//   EXPECT_EQ(pass.endTick, 3);
#pragma once

#include <string>
#include <vector>

namespace battle::testkit {

struct Pass {
  std::vector<int> values;
  // 0 when the pass had not ended after the last tick run.
  int endTick = 0;
};

// Enters the iterator's state (tick 1) and ticks until it ends or `limit` ticks ran;
// `between(tick)` runs after each tick that did not end the pass. The graph
// leaves a finished state on its next update, so the tick that shows "ended"
// is the one after the end (and runs no iterator).
template <class Runner, class Between>
Pass RunPass(Runner& run, const std::string& out, int limit, Between&& between) {
  Pass pass;
  run.template Set<bool>("ended", false);
  run.StartPassByPass(1);
  for (int tick = 1;; ++tick) {
    if (run.template Get<bool>("ended")) {
      pass.endTick = tick - 1;
      return pass;
    }
    pass.values.push_back(run.template Get<int>(out));
    if (tick > limit) return pass;
    between(tick);
    run.fsm().UpdateGraph(0.1f);
  }
}

template <class Runner>
Pass RunPass(Runner& run, const std::string& out = "p", int limit = 30) {
  return RunPass(run, out, limit, [](int) {});
}

}  // namespace battle::testkit
