// Counters of what a skill or a bullet has done (casts, kills, buffs given,
// NPCs summoned, bullets made, damage), each cell split by a sub id, and the
// helper that writes and reads them by unit id. The cell lists come from a
// pool and go back to it when the statistics are reset or released.
//
//   skill.Stats().Add(battle::SkillStats::Cast, 2001, 1);
//   double casts = skill.Stats().GetNum(battle::SkillStats::Cast, 0);   // all sub ids
//   battle::SkillStatsHelper::AddValue(world, bulletUid, battle::SkillStats::Kill, 0, 1);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/core/UID.h"

namespace battle {

class BattleWorld;

class SkillStats {
 public:
  enum Type : std::int32_t { Kill = 0, Cast = 1, Buffs = 2, Npcs = 3, Bullets = 4, Damage = 5 };

  class Cell {
   public:
    // A key other than 0 is also counted under that key; every add counts in the sum.
    void Add(std::int32_t key, double value);
    // The amount of the key; 0 when it has none.
    double GetNum(std::int32_t key) const;
    // Empties the keys (kept for reuse) and the sum.
    void Reset();
    bool HasDict() const { return dict_ != nullptr; }

    double sum = 0;

   private:
    std::unique_ptr<std::map<std::int32_t, double>> dict_;
  };

  SkillStats() = default;
  ~SkillStats() { Reset(); }
  SkillStats(const SkillStats&) = delete;
  SkillStats& operator=(const SkillStats&) = delete;

  static std::shared_ptr<SkillStats> Alloc() { return std::make_shared<SkillStats>(); }
  // Resets and lets go; nothing for none.
  static void Release(std::shared_ptr<SkillStats>& stats);

  // Cells are made up to `type` on demand; a negative type is logged and ignored.
  void Add(std::int32_t type, std::int32_t subID, double num);
  // Sub id 0 reads the cell's sum; 0 for a cell never made.
  double GetNum(std::int32_t type, std::int32_t subID) const;
  // Zeroes the cells and gives the list back to the pool.
  void Reset();
  // The cells made so far; none before the first Add.
  const std::vector<Cell>* Cells() const { return cells_.get(); }

 private:
  std::unique_ptr<std::vector<Cell>> cells_;
};

class SkillStatsHelper {
 public:
  // Follows uid up to its root caster, then adds to the statistic of the skill
  // that id names (a unit's own id names its first skill); nothing when none.
  static void AddValue(BattleWorld& world, UID uid, std::int32_t type, std::int32_t subID, std::int32_t addValue);
  // Adds to the bullet's statistic when the bullet of uid is live.
  static void AddBulletValue(BattleWorld& world, UID uid, std::int32_t type, std::int32_t subID, double addValue);
  // The statistic of the skill uid names; 0 for none.
  static double GetNum(BattleWorld& world, UID uid, std::int32_t type, std::int32_t subID);
  // A bullet's own statistic, or the sum over every skill of the unit uid names.
  static double GetTotalNum(BattleWorld& world, UID uid, std::int32_t type, std::int32_t subID);
};

}  // namespace battle
