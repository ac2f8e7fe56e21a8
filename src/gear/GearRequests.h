// How the gear rules send a request: on the agent's main connection, fire and forget
// (dropped by the connection layer while it is closed).
//
//   gear::SendOnMain(agent, request);
#pragma once

#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"

namespace gear {

template <class M>
void SendOnMain(core::GameAgentBase& agent, const M& req) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace gear
