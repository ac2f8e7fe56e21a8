// Sends a request on the default agent's main connection, fire and forget (nothing without an
// agent; the transport drops it while the connection is closed).
//
//   activity::SendOnMain(request);
#pragma once

#include "net/messages/Message.h"

namespace activity {

void SendOnMain(const pbproto::Message& msg);

}  // namespace activity
