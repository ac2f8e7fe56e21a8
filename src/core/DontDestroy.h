// An engine component that marks its object to survive scene loads and then
// removes itself (the component only), for objects set up without code of their own.
//
//   go->AddComponent<core::DontDestroy>();   // go now survives scene loads
#pragma once

#include "platform/engine/Component.h"

namespace core {

class DontDestroy : public platform::Component {
 protected:
  void Awake() override;
};

}  // namespace core
