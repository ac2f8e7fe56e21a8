// A frame loop for tests of the client's network code against the local game
// server on loopback, in one thread: a TestPlayer whose frames poll the
// program's network service (the client's sockets and the server alike), and a
// game server on that service with the given scripts. With `tls` the server
// serves wss:// with the test certificate, which the service's clients trust
// while the loop lives.
//
//   net::NetTestLoop loop;                                   // testdata/server/login.json
//   net::NetConnection main("main");
//   auto attempt = main.Connect(loop.Server().Address("t-ann"));
//   ASSERT_TRUE(loop.StepUntil([&] { return attempt->IsCompleted(); }));
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
class ScopedTlsTrust;
}

namespace net {

class NetConnection;

class NetTestLoop {
 public:
  // Loads the script files (paths from the source tree's root) and listens.
  explicit NetTestLoop(std::vector<std::string> scripts = {"testdata/server/login.json"},
                       devserver::GameServerOptions options = {std::chrono::milliseconds(200)}, bool tls = false);
  ~NetTestLoop();

  platform::TestPlayer& Player() { return *player_; }
  devserver::GameServer& Server() { return *server_; }

  // Steps frames of 1/60 s until `done` holds; false when it still does not after
  // `limit` of real time. Between frames it gives loopback I/O a moment to land.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
  // Steps `frames` frames, with the same pause between them.
  void StepFrames(int frames);
  // Steps the frames of a stretch of game time (1/60 s each), so that anything on its way has arrived.
  void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(30));

  // Connects `connection` to the server as `token`, sends the game login for `region` and steps
  // until `loggedIn` holds, then settles; false when the connection or the wait fails.
  bool LogIn(NetConnection& connection, const std::string& token, std::int32_t region, const std::function<bool()>& loggedIn);

  // The open session that connected last (0 when none).
  devserver::GameSessionId LastSession() const;

 private:
  std::unique_ptr<platform::ScopedTlsTrust> trust_;
  std::unique_ptr<platform::TestPlayer> player_;
  std::unique_ptr<devserver::GameServer> server_;
};

}  // namespace net
