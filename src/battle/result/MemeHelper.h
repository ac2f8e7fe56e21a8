// The queue of battle speech bubbles ("memes") the HUD shows over units: a
// unit that kills, is hurt or dies may say a random line of its kind. The
// world holds the queue in `meme`; nothing is queued while the world has no
// queue or its list has no slots.
//
//   world.meme = std::make_shared<battle::MemeData>(8);
//   battle::MemeHelper::Add(world, battle::MemeType::OnKill, enemy.actor, 0.2);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/MemeType.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct Actor;

using MemeType = config::MemeType;

struct ShowMemeInfo {
  // config::UnitTag bits of the unit that speaks.
  std::int32_t tags = 0;
  MemeType type = MemeType::None;
  std::string icon;
  std::string text;
  platform::Vector3 worldPos;
};

class MemeData {
 public:
  MemeData() = default;
  // A queue of `slots` bubbles.
  explicit MemeData(std::size_t slots) : showList(slots) {}

  // Fixed length; the first showCount entries are queued.
  std::vector<ShowMemeInfo> showList;
  std::int32_t showCount = 0;
};

class MemeHelper {
 public:
  // With chance `probability` (the world's general generator), queues a random
  // Meme row of `type` over `target`, raised by its body radius.
  static void Add(BattleWorld& world, MemeType type, const Actor& target, double probability);
};

}  // namespace battle
