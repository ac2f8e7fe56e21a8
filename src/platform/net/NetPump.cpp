/*
 * Registers with the running engine on demand and passes each frame start on to the default
 * NetService's Poll.
 */
#include "platform/net/NetPump.h"

#include "platform/net/NetService.h"

namespace platform {

NetPump::NetPump(Engine&) {}

void NetPump::Ensure() {
  if (Engine* engine = Engine::CurrentOrNull(); engine && !engine->IsShutDown()) engine->GetService<NetPump>();
}

void NetPump::OnFrameBegin() {
  ++polls_;
  NetService::Default().Poll();
}

}  // namespace platform
