// The marker of game event types: small records fired through EventManager to
// whoever subscribed for that type.
//
//   struct LoginSuccessEvent : core::IGameEvent { int64_t playerId = 0; };
#pragma once

namespace core {

struct IGameEvent {};

}  // namespace core
