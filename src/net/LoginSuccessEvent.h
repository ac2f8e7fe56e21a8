// The game event of a successful game login answered to the session keeper, that
// is after every successful silent relogin: features that keep requests across the
// lost connection (the world's area report) send them again when it fires.
//
//   core::EventManager::Subscribe(core::EventHandler<net::LoginSuccessEvent>::Bind<&Report::OnLoginSuccess>(this));
#pragma once

#include "core/IGameEvent.h"

namespace net {

struct LoginSuccessEvent : core::IGameEvent {};

}  // namespace net
