#include "net/testing/NetTestLoop.h"

#include <cstdint>
#include <stdexcept>
#include <thread>

#include "net/NetProtoBridge.h"
#include "net/messages/player.pb.h"
#include "platform/engine/LogStream.h"
#include "platform/net/NetPump.h"
#include "platform/net/NetService.h"
#include "platform/net/testing/TlsTestFiles.h"

namespace net {

namespace detail_NetTestLoop {

void Pause() { std::this_thread::sleep_for(std::chrono::microseconds(200)); }

// Frames of 1/60 s in a stretch of time, rounded up.
std::int64_t FramesIn(std::chrono::milliseconds time) { return (time.count() * 60 + 999) / 1000; }

// The test loop's server keeps what it received: the beds' tests read the client's requests.
devserver::GameServerOptions KeepingReceived(devserver::GameServerOptions options) {
  options.keepReceived = true;
  return options;
}

}  // namespace detail_NetTestLoop

NetTestLoop::NetTestLoop(std::vector<std::string> scripts, devserver::GameServerOptions options, bool tls)
    : trust_(tls ? std::make_unique<platform::ScopedTlsTrust>(platform::NetService::Default()) : nullptr),
      player_(std::make_unique<platform::TestPlayer>()),
      server_(std::make_unique<devserver::GameServer>(platform::NetService::Default(),
                                                      detail_NetTestLoop::KeepingReceived(options))) {
  devserver::GameScript script;
  for (const auto& path : scripts) {
    std::string error;
    auto loaded = devserver::GameScript::LoadFile(path, &error);
    if (!loaded) throw std::runtime_error(error);
    script.Append(*loaded);
  }
  // The server keeps the test player's time: heartbeats, login times and "$now" answers move
  // with the stepped frames, never with the machine's clock, so a verdict on a closing time or a
  // countdown does not change with how fast the frames were stepped.
  server_->SetClock([clock = &player_->Clock()] { return clock->UnixTimeNs(); });
  server_->SetScript(std::move(script));
  std::string error;
  if (tls && !server_->UseTls(platform::TlsTestFiles::Get().server, &error)) throw std::runtime_error(error);
  if (!server_->Listen()) throw std::runtime_error("the local game server cannot listen");
  platform::NetPump::Ensure();
}

NetTestLoop::~NetTestLoop() {
  server_.reset();
  player_.reset();
}

// The limits hold on both clocks: a wait gives up only when the limit has passed in real time
// and in stepped frames alike, so that on a machine too busy to step the frames in time a
// wait for something that takes that much game time still sees it.
bool NetTestLoop::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  const std::int64_t frames = detail_NetTestLoop::FramesIn(limit);
  for (std::int64_t stepped = 0; !done(); ++stepped) {
    if (stepped >= frames && std::chrono::steady_clock::now() > end) return false;
    player_->Step(1.0 / 60);
    if (!done()) detail_NetTestLoop::Pause();
  }
  return true;
}

void NetTestLoop::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    player_->Step(1.0 / 60);
    detail_NetTestLoop::Pause();
  }
}

// A fixed number of frames: game time moves on by the stretch whatever the machine's load. Loopback
// I/O between the client and the in-process server lands within the polls of those frames, since
// both ends run on this thread and a write on loopback is readable when it returns.
void NetTestLoop::Settle(std::chrono::milliseconds time) { StepFrames(static_cast<int>(detail_NetTestLoop::FramesIn(time))); }

devserver::GameSessionId NetTestLoop::LastSession() const {
  const auto sessions = server_->Sessions();
  return sessions.empty() ? 0 : sessions.back();
}

bool NetTestLoop::LogIn(NetConnection& connection, const std::string& token, std::int32_t region,
                        const std::function<bool()>& loggedIn) {
  StepFrames(1);
  auto task = NetProtoBridge::ConnectAsync(connection, server_->Address(token));
  if (!StepUntil([&] { return task.IsCompleted(); }) || !task.Result()) return false;
  pbproto::GameLoginRequest login;
  login.regionID = region;
  NetProtoBridge::Send(connection, login);
  if (!StepUntil(loggedIn)) return false;
  Settle();
  return true;
}

}  // namespace net
