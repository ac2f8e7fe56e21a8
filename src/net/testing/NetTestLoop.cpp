#include "net/testing/NetTestLoop.h"

#include <stdexcept>
#include <thread>

#include "platform/engine/LogStream.h"
#include "platform/net/NetPump.h"
#include "platform/net/NetService.h"
#include "platform/net/testing/TlsTestFiles.h"

namespace net {

namespace detail_NetTestLoop {

void Pause() { std::this_thread::sleep_for(std::chrono::microseconds(200)); }

}  // namespace detail_NetTestLoop

NetTestLoop::NetTestLoop(std::vector<std::string> scripts, devserver::GameServerOptions options, bool tls)
    : trust_(tls ? std::make_unique<platform::ScopedTlsTrust>(platform::NetService::Default()) : nullptr),
      player_(std::make_unique<platform::TestPlayer>()),
      server_(std::make_unique<devserver::GameServer>(platform::NetService::Default(), options)) {
  devserver::GameScript script;
  for (const auto& path : scripts) {
    std::string error;
    auto loaded = devserver::GameScript::LoadFile(path, &error);
    if (!loaded) throw std::runtime_error(error);
    script.Append(*loaded);
  }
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

bool NetTestLoop::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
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

void NetTestLoop::Settle(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    player_->Step(1.0 / 60);
    detail_NetTestLoop::Pause();
  }
}

devserver::GameSessionId NetTestLoop::LastSession() const {
  const auto sessions = server_->Sessions();
  return sessions.empty() ? 0 : sessions.back();
}

}  // namespace net
