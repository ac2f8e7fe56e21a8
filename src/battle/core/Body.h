// A unit's place and collision shape on the battle plane (x across, y toward
// the enemies, z 0): a circle of `radius`, or a box of half width `radius`
// and half height `halfHeight` when that is above 0. Angles are degrees.
//
//   actor.body.pos = {0, 12, 0};
//   bool box = actor.body.IsRect();
#pragma once

#include <cstdint>

#include "platform/engine/Vector.h"

namespace battle {

class StateDigest;

struct Body {
  // The place and size come first: the walk, the hit tests and the grids
  // read them every step, and an enemy record puts them on one line.
  platform::Vector3 pos;
  float radius = 0;
  // 0 or less: the body is a circle.
  float halfHeight = 0;
  float mass = 0;
  // Facing angle in degrees.
  float rotation = 0;
  // 1 + the ScalePct attribute.
  float scale = 0;
  float aniScale = 0;
  float scaleX = 0;
  float scaleY = 0;
  std::int32_t avoidObsOfHorizontal = 0;
  // Display facing; negative draws the sprite flipped.
  float facing = 0;

  bool IsCircle() const { return halfHeight <= 0; }
  bool IsRect() const { return halfHeight > 0; }
  float GetHalfHeight() const { return halfHeight > 0 ? halfHeight : radius; }
  // Clears only the animation scale and the avoidance state.
  void Reset() {
    aniScale = 0;
    avoidObsOfHorizontal = 0;
  }

  void Digest(StateDigest& digest) const;
};

// A rotated rectangle: long axis (sin, cos), an angle measured from +y toward +x.
struct LineCollision {
  float sin = 0;
  float cos = 0;
  // x: half width across the axis, y: half length along it, z: 0.
  platform::Vector3 ext;
  platform::Vector3 center;
};

}  // namespace battle
