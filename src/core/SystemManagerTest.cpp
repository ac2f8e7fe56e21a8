/*
 * Checks how SystemManager hands each phase to the systems added to it. The two fake systems
 * append a line per call to a log owned by the test, so the order of calls can be compared as one
 * list. One fake implements all five phase interfaces and the other only the update, which shows
 * that a system gets just the phases it implements. Each test declares the log before the manager,
 * so the log outlives the raw pointers to it.
 */
#include "core/SystemManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {
namespace {

class SystemTestAll : public IStartSystem,
                      public IDestorySystem,
                      public IUpdateSystem,
                      public IFixedUpdateSystem,
                      public ILateUpdateSystem {
 public:
  SystemTestAll(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnStart() override { log_->push_back(name_ + ".start"); }
  void OnDestroy() override { log_->push_back(name_ + ".destroy"); }
  void OnUpdate(float dt) override {
    // The step is logged in whole hundredths, cut towards zero: 0.5f gives "update50".
    log_->push_back(name_ + ".update" + std::to_string(static_cast<int>(dt * 100)));
    // Runs after the entry is logged, so a test can change the manager in the middle of a pass.
    if (onUpdate) onUpdate();
  }
  // 0.02f lies just below 0.02, but the product rounds to 2 in float, so the entry reads "fixed2".
  void OnFixedUpdate(float dt) override { log_->push_back(name_ + ".fixed" + std::to_string(static_cast<int>(dt * 100))); }
  void OnLateUpdate(float dt) override { log_->push_back(name_ + ".late"); }
  std::function<void()> onUpdate;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

class SystemTestUpdateOnly : public IUpdateSystem {
 public:
  SystemTestUpdateOnly(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnUpdate(float) override {
    log_->push_back(name_ + ".update");
    // Thrown after logging, so the log shows that the failing system was reached.
    if (fail) throw std::runtime_error("system failed");
  }
  bool fail = false;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

using Calls = std::vector<std::string>;

TEST(SystemManagerTest, EachPhaseCallsItsSystemsInOrderOfAdding) {
  Calls log;
  SystemManager systems;
  systems.Add(std::make_shared<SystemTestAll>(&log, "a"))
      .Add(std::make_shared<SystemTestUpdateOnly>(&log, "u"))
      .Add(nullptr)  // ignored
      .Add(std::make_shared<SystemTestAll>(&log, "b"));
  // Four Add calls leave three systems: the null one is not counted.
  EXPECT_EQ(systems.Count(), 3u);
  systems.OnStart();
  systems.OnUpdate(0.5f);
  systems.OnFixedUpdate(0.02f);
  systems.OnLateUpdate(0.5f);
  systems.OnDestory();
  // "u" shows up only between "a" and "b" in the update, the one phase it implements.
  EXPECT_EQ(log, (Calls{"a.start", "b.start", "a.update50", "u.update", "b.update50", "a.fixed2", "b.fixed2", "a.late", "b.late",
                        "a.destroy", "b.destroy"}));
}

TEST(SystemManagerTest, PauseStopsOnlyTheThreeUpdates) {
  Calls log;
  SystemManager systems;
  systems.Add(std::make_shared<SystemTestAll>(&log, "a"));
  systems.SetPause(true);
  systems.OnUpdate(0.1f);
  systems.OnFixedUpdate(0.1f);
  systems.OnLateUpdate(0.1f);
  // Still paused here: start, restart and destroy must get through all the same.
  systems.OnStart();
  systems.RestartSystem<SystemTestAll>();
  systems.OnDestory();
  // The middle two entries come from the restart, which destroys before it starts.
  EXPECT_EQ(log, (Calls{"a.start", "a.destroy", "a.start", "a.destroy"}));
  log.clear();
  systems.SetPause(false);
  systems.OnLateUpdate(0.1f);
  // Only the call made after the pause is logged; the three skipped updates are not made up for.
  EXPECT_EQ(log, (Calls{"a.late"}));
}

TEST(SystemManagerTest, RestartSystemRestartsEveryInstanceOfTheType) {
  Calls log;
  SystemManager systems;
  systems.Add(std::make_shared<SystemTestAll>(&log, "a"))
      .Add(std::make_shared<SystemTestUpdateOnly>(&log, "u"))
      .Add(std::make_shared<SystemTestAll>(&log, "b"));
  systems.RestartSystem<SystemTestAll>();
  // One instance is destroyed and started again before the next is touched, instead of all being
  // destroyed first.
  EXPECT_EQ(log, (Calls{"a.destroy", "a.start", "b.destroy", "b.start"}));

  SystemManager none;
  none.Add(std::make_shared<SystemTestUpdateOnly>(&log, "u"));
  log.clear();
  // With no system of the type, a restart does nothing and raises no error.
  none.RestartSystem<SystemTestAll>();
  EXPECT_TRUE(log.empty());
}

TEST(SystemManagerTest, ASystemAddedDuringAPassRunsLaterInThatPass) {
  Calls log;
  SystemManager systems;
  auto a = std::make_shared<SystemTestAll>(&log, "a");
  bool added = false;
  a->onUpdate = [&] {
    // Keeps the hook to one added system, however often "a" is updated.
    if (added) return;
    added = true;
    systems.Add(std::make_shared<SystemTestUpdateOnly>(&log, "late-comer"));
  };
  systems.Add(a).Add(std::make_shared<SystemTestUpdateOnly>(&log, "u"));
  systems.OnUpdate(0.1f);
  // The list grows while it is being walked; the newcomer stands at its end and still gets this
  // pass's update.
  EXPECT_EQ(log, (Calls{"a.update10", "u.update", "late-comer.update"}));
}

TEST(SystemManagerTest, AFailingSystemEndsThePassAndReachesTheCaller) {
  Calls log;
  SystemManager systems;
  auto failing = std::make_shared<SystemTestUpdateOnly>(&log, "f");
  failing->fail = true;
  systems.Add(failing).Add(std::make_shared<SystemTestUpdateOnly>(&log, "after"));
  EXPECT_THROW(systems.OnUpdate(0.1f), std::runtime_error);
  // "after" has no entry: the exception left OnUpdate before its turn came.
  EXPECT_EQ(log, (Calls{"f.update"}));
}

}  // namespace
}  // namespace core
