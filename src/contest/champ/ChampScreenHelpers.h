// Small steps the championship schedule's screen and panels share: whether a node of the default
// agent changed in this frame, and a tap bound to an action.
//
//   if (contest::detail_ChampScreens::Dirty<hero::HeroData>()) RefreshRedDot();
//   contest::detail_ChampScreens::Click(button, [this] { OnSet(); });
#pragma once

#include <functional>
#include <utility>

#include "core/GameAgentBase.h"
#include "platform/uitk/GObject.h"

namespace contest::detail_ChampScreens {

inline core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

template <class Node>
bool Dirty() {
  core::GameAgentBase* agent = Agent();
  return agent && agent->Get<Node>().IsDirty();
}

// Nothing without a control.
inline void Click(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace contest::detail_ChampScreens
