/*
 * Looks up the agent and its main connection anew on every call, so callers keep no handle and
 * learn no outcome.
 */
#include "activity/ActivitySend.h"

#include "core/GameAgent.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"

namespace activity {

void SendOnMain(const pbproto::Message& msg) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, msg);
}

}  // namespace activity
