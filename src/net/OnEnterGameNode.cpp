/*
 * Resets the base node first, then clears two per-user stores through SessionHooks and logs the
 * reset.
 */
#include "net/OnEnterGameNode.h"

#include "core/Log.h"
#include "net/SessionHooks.h"

namespace net {

void OnEnterGameNode::OnReset() {
  core::GameDataNode::OnReset();
  SessionHooks::Ui().ClearPackageReplacements();
  SessionHooks::Player().ClearUserLocalStorage();
  core::Log::Info("OnEnterGameNode-Reset");
}

}  // namespace net
