// Systems and features: phase filing, order, nesting and duplicates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "replay/core/Systems.h"

namespace {

using Log = std::vector<std::string>;

// Writes its name and the phase to a shared log, so the order of entries is the order of calls.
class AllPhases : public replay::IInitializeSystem,
                  public replay::IUpdateSystem,
                  public replay::ICleanupSystem,
                  public replay::IShutdownSystem {
 public:
  AllPhases(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void Initialize() override { log_.push_back(name_ + ".init"); }
  // The cast drops the fraction, so 16 is logged as "update16" without the decimals std::to_string
  // gives a float.
  void Update(float dt) override { log_.push_back(name_ + ".update" + std::to_string(static_cast<int>(dt))); }
  void Cleanup(float dt) override { log_.push_back(name_ + ".cleanup" + std::to_string(static_cast<int>(dt))); }
  void Shutdown() override { log_.push_back(name_ + ".shutdown"); }

 private:
  std::string name_;
  Log& log_;
};

// Has only two of the four phases, so a test can show that Initialize and Shutdown pass it by.
class UpdateAndCleanup : public replay::IUpdateSystem, public replay::ICleanupSystem {
 public:
  explicit UpdateAndCleanup(Log& log) : log_(log) {}
  void Update(float) override { log_.push_back("uc.update"); }
  void Cleanup(float) override { log_.push_back("uc.cleanup"); }

 private:
  Log& log_;
};

TEST(SystemsTest, PhasesRunInInsertionOrderWithNestedFeatures) {
  Log log;
  auto inner = std::make_shared<replay::Feature>();
  inner->Add(std::make_shared<AllPhases>("b", log));
  replay::Feature feature;
  // The nested feature is itself a system with all four phases, so "b" runs at the place where
  // inner was added, after the other two.
  feature.Add(std::make_shared<AllPhases>("a", log)).Add(std::make_shared<UpdateAndCleanup>(log)).Add(inner);
  feature.Initialize();
  feature.Update(16);
  feature.Cleanup(16);
  feature.Shutdown();
  EXPECT_EQ(log, (Log{"a.init", "b.init", "a.update16", "uc.update", "b.update16", "a.cleanup16", "uc.cleanup", "b.cleanup16",
                      "a.shutdown", "b.shutdown"}));
}

TEST(SystemsTest, ASystemAddedTwiceRunsTwice) {
  Log log;
  auto once = std::make_shared<AllPhases>("x", log);
  replay::Systems systems;
  // Each Add files the same pointer again, giving two entries in every phase list.
  systems.Add(once).Add(once);
  systems.Update(1);
  systems.Shutdown();
  EXPECT_EQ(log, (Log{"x.update1", "x.update1", "x.shutdown", "x.shutdown"}));
}

class Spawner : public replay::IUpdateSystem {
 public:
  Spawner(replay::Systems& host, Log& log) : host_(host), log_(log) {}
  void Update(float) override {
    log_.push_back("spawner");
    // Without the flag each further Update would add one more system.
    if (!spawned_) {
      spawned_ = true;
      // The host is at index 0 of its update list here; the push makes the length 2, so its loop
      // goes on to the new system.
      host_.Add(std::make_shared<UpdateAndCleanup>(log_));
    }
  }

 private:
  replay::Systems& host_;
  Log& log_;
  bool spawned_ = false;
};

TEST(SystemsTest, ASystemAddedDuringAPassRunsInThatPass) {
  Log log;
  replay::Systems systems;
  systems.Add(std::make_shared<Spawner>(systems, log));
  systems.Update(0);
  EXPECT_EQ(log, (Log{"spawner", "uc.update"}));
}

}  // namespace
