// A unit's hit points with its shields and the change collected during the
// frame. Damage and healing go into `change` and are applied once per frame by
// ApplyChange, through the shields first; HP locks hold a unit at a floor.
//
//   actor.hp.change -= 30;
//   actor.hp.ApplyChange();        // the shields absorb first, then val
//   float share = actor.hp.percent();
#pragma once

#include <cstdint>
#include <vector>

namespace battle {

class StateDigest;

enum class ShieldFlag : std::int32_t {
  None = 0,
  // Not shown in the HUD and not counted unless hidden ones are asked for.
  HideUIShow = 1,
  // Added since the last announcement.
  Add = 0x100000,
  // Broken or removed; dropped at the next announcement.
  Remove = 0x200000,
};

struct Shield {
  // Shields with the same id merge.
  std::int32_t id = 0;
  // Remaining absorption; below 0 once broken.
  double value = 0;
  // 0 or less: no cap when created.
  double max = 0;
  std::int32_t flag = 0;

  bool Has(ShieldFlag f) const { return (flag & static_cast<std::int32_t>(f)) != 0; }
};

struct HP {
  // What the HP pass reads for every unit each frame comes first (the
  // shields' begin and end included), 40 bytes that an enemy record puts on
  // one line.
  double val = 0;
  double max = 0;
  // The change collected this frame, applied once by ApplyChange.
  double change = 0;
  // Made with room for 3 at the first shield.
  std::vector<Shield> shields;
  // A pending change has been found lethal this frame.
  bool killed = false;
  // The shield whose add or removal is being announced.
  Shield postShield;

  // val / max as float when max > 0, else 0.
  float percent() const { return max > 0 ? static_cast<float>(val / max) : 0.0f; }

  // Applies `change` through the shields (in order, skipping removed ones),
  // then to val (capped at max, not clamped at 0); change becomes 0. Inline
  // for a unit without shields (most, every frame).
  void ApplyChange() {
    if (!shields.empty()) {
      ApplyChangeThroughShields();
      return;
    }
    val += change;
    change = 0;
    if (val > max) val = max;
  }
  // Empties the shields (kept allocated), clears killed and postShield, val and
  // max to 0; the pending change stays.
  void Reset();

  void Digest(StateDigest& digest) const;

 private:
  void ApplyChangeThroughShields();
};

// A floor that holds a unit's HP (Part of the actor; a graph task sets it).
struct HPLock {
  std::int32_t id = 0;
  // Lock at this fraction of max HP when above 0.
  float PercentHp = 0;
  // Lock at this many HP when 1 or more.
  std::int32_t NumericalHp = 0;

  void Reset() { *this = HPLock(); }
};

}  // namespace battle
