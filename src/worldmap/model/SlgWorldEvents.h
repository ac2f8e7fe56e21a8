// The game events of the world-map model, fired on the game-event bus.
//
//   core::EventManager::Subscribe(core::EventHandler<worldmap::SlgCombatResultEvent>::Bind<&Screen::OnResult>(this));
#pragma once

#include <cstdint>
#include <memory>

#include "core/IGameEvent.h"

namespace pbproto {
class SlgSearchedUnitNotify;
class SlgCombatResultNotify;
class SlgCombatTinyShowInfoNotify;
class ISlgUnitDetailInfo;
}  // namespace pbproto

namespace worldmap {

// The answer to a unit search.
struct SlgSearchedUnitNotifyEvent : core::IGameEvent {
  std::shared_ptr<const pbproto::SlgSearchedUnitNotify> Notify;
};

// A world-map fight of one of the player's march teams has ended.
struct SlgCombatResultEvent : core::IGameEvent {
  std::shared_ptr<const pbproto::SlgCombatResultNotify> Notify;
};

// The answer to a unit-detail request (the invalid form: the tile holds no unit any more).
struct SlgUnitDetailNotifyEvent : core::IGameEvent {
  std::shared_ptr<const pbproto::ISlgUnitDetailInfo> Info;
};

// A castle's faction changed (its presence included).
struct SlgCastleFactionChangeEvent : core::IGameEvent {
  std::int32_t CastleId = 0;
};

// A short fight to show on a tile of the map.
struct SlgCombatShowEvent : core::IGameEvent {
  std::shared_ptr<const pbproto::SlgCombatTinyShowInfoNotify> Notify;
};

}  // namespace worldmap
