/*
 * Drives a service in the two ways a program can: with bare Poll calls from a frame loop, carrying
 * a WebSocket echo over the loopback, and with PollUntil under a time limit.
 */
#include "platform/net/NetService.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/net/WebSocketClient.h"
#include "platform/net/WebSocketServer.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(NetServiceTest, AFrameLoopThatOnlyPollsCarriesASession) {
  NetService net;
  EXPECT_EQ(net.Poll(), 0u);  // nothing ready: returns at once

  WebSocketServer server(net);
  server.OnMessage([&](WebSocketSessionId id, WebSocketMessage m) { server.SendText(id, "echo " + std::string(m.Text())); });
  ASSERT_TRUE(server.Listen());

  WebSocketClient socket(net, "ws://127.0.0.1:" + std::to_string(server.Port()) + "/");
  int events = 0;
  std::string answer;
  socket.OnOpen([&](WebSocketClient& s) {
    ++events;
    s.SendText("ping");
  });
  socket.OnMessage([&](WebSocketClient&, WebSocketMessage m) {
    ++events;
    answer = std::string(m.Text());
  });
  socket.Connect();
  // Connect only starts the operation; no handler may run before the first Poll.
  EXPECT_EQ(events, 0);

  // Frames of about a millisecond each, as the client's loop runs them.
  for (int frame = 0; frame < 5000 && answer.empty(); ++frame) {
    net.Poll();
    if (answer.empty()) std::this_thread::sleep_for(milliseconds(1));
  }
  EXPECT_EQ(answer, "echo ping");
  // One open and one message; an error would leave the answer empty instead.
  EXPECT_EQ(events, 2);
}

TEST(NetServiceTest, PollUntilGivesUpAtItsLimit) {
  NetService net;
  EXPECT_FALSE(net.PollUntil([] { return false; }, milliseconds(20)));
  // The condition is tested before the deadline, so even a limit of 0 can succeed.
  EXPECT_TRUE(net.PollUntil([] { return true; }, milliseconds(0)));
}

}  // namespace
}  // namespace platform
