// Mini-games 3, 12 and 20 on the auto-shooter engine: each game's own run state, unit classes
// (bound to the items "td_role", "Monster_piggy", "Unit_Bullet" and "Component" of its own
// package) and dialog reading its own level table.
//
//   Mini3Helper::Get().curKill;   // game 3's kills; game 12's are MiniGame12Helper::Get().curKill
#pragma once

#include <cstdint>

#include "minigame/shooters/autoshooter/AutoShooter.h"

namespace minigame {

struct Mini3Helper {
  static AutoShooterHelper& Get();
};
struct MiniGame12Helper {
  static AutoShooterHelper& Get();
};
struct MiniGame20Helper {
  static AutoShooterHelper& Get();
};

// A unit class of one game: the engine's unit on that game's run state.
template <class Unit, class Helper>
class AutoShooterUnitOf : public Unit {
 public:
  AutoShooterUnitOf() : Unit(Helper::Get()) {}
};

using Mini3Hero = AutoShooterUnitOf<AutoShooterHero, Mini3Helper>;
using Mini3Monster = AutoShooterUnitOf<AutoShooterMonster, Mini3Helper>;
using Mini3Bullet = AutoShooterUnitOf<AutoShooterBullet, Mini3Helper>;
using MiniGame12Hero = AutoShooterUnitOf<AutoShooterHero, MiniGame12Helper>;
using MiniGame12Monster = AutoShooterUnitOf<AutoShooterMonster, MiniGame12Helper>;
using MiniGame12Bullet = AutoShooterUnitOf<AutoShooterBullet, MiniGame12Helper>;
using MiniGame20Hero = AutoShooterUnitOf<AutoShooterHero, MiniGame20Helper>;
using MiniGame20Monster = AutoShooterUnitOf<AutoShooterMonster, MiniGame20Helper>;
using MiniGame20Bullet = AutoShooterUnitOf<AutoShooterBullet, MiniGame20Helper>;

// The dialog of one game: its run state and its level table.
template <class Helper, class Table>
class AutoShooterGameDialog : public AutoShooterDialog {
 public:
  AutoShooterGameDialog() : AutoShooterDialog(Helper::Get()) {}
  platform::Task<bool> WaitReady() override;

 protected:
  bool ReadLevel(std::int32_t id, AutoShooterLevel& out) const override;
};

}  // namespace minigame

namespace config {
class MiniGame3LevelTable;
class MiniGame12LevelTable;
class MiniGame20LevelTable;
}  // namespace config

namespace minigame {

class MiniGame3Dialog : public AutoShooterGameDialog<Mini3Helper, config::MiniGame3LevelTable> {
 public:
  std::string BindClassName() const override { return "MiniGame3Dialog"; }
};
class MiniGame12Dialog : public AutoShooterGameDialog<MiniGame12Helper, config::MiniGame12LevelTable> {
 public:
  std::string BindClassName() const override { return "MiniGame12Dialog"; }
};
class MiniGame20Dialog : public AutoShooterGameDialog<MiniGame20Helper, config::MiniGame20LevelTable> {
 public:
  std::string BindClassName() const override { return "MiniGame20Dialog"; }
};

// The unit classes of the three games' package items.
void RegisterAutoShooterItems();

}  // namespace minigame
