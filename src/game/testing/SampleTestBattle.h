// The hero detail screen's test battle on the sample data, for tests that go through the real
// start-up: the sample battle tables in the registry, no companion heroes, wall skin 1 and the
// battle scene registered. Start() starts hero 7 ("Archer") on map 101; the destructor ends
// the battle scene and puts the scene switch and the hero slots back.
//
//   game::BootTestBed bed;
//   game::SampleTestBattle battle(bed.Player());
//   battle.Start();
//   ASSERT_TRUE(bed.StepUntil([] { return game::SampleTestBattle::Running() != nullptr; }, 60));
#pragma once

#include <cstdint>
#include <vector>

#include "config/testing/PackedTables.h"
#include "net/messages/hero.pb.h"

namespace battle {
class BattleManager;
}
namespace platform {
class TestPlayer;
}

namespace game {

class SampleTestBattle {
 public:
  explicit SampleTestBattle(platform::TestPlayer& player);
  ~SampleTestBattle();
  SampleTestBattle(const SampleTestBattle&) = delete;
  SampleTestBattle& operator=(const SampleTestBattle&) = delete;

  // Hero 7 at star 1 and level 12, as the detail screen's record gives it.
  static pbproto::HeroInfo Archer();
  // Starts the test battle of Archer on map 101 through the hero slot the start-up fills.
  void Start();
  // The battle scene's manager once its world is built; none before.
  static battle::BattleManager* Running();

 private:
  platform::TestPlayer& player_;
  config::PackedTables packed_;
  std::vector<std::int32_t> savedCompanions_;
};

}  // namespace game
