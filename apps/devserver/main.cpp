// The local peers as a program, for the demo and for trying the client by hand.
//
//   devserver [--port N] [--script FILE]...
//
// Serves the game server on ws://127.0.0.1:N/game (N 0: a free port, printed on
// start) with the answers of the given script files, until interrupted.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/GameServer.h"
#include "platform/net/NetService.h"

namespace {

volatile std::sig_atomic_t devserverStop = 0;

void DevserverOnSignal(int) { devserverStop = 1; }

int DevserverUsage() {
  std::fprintf(stderr, "usage: devserver [--port N] [--script FILE]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 9100;
  std::vector<std::string> scripts;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) return DevserverUsage();
    } else if (arg == "--script" && i + 1 < argc) {
      scripts.emplace_back(argv[++i]);
    } else {
      return DevserverUsage();
    }
  }

  devserver::GameScript script;
  for (const std::string& path : scripts) {
    std::string error;
    auto loaded = devserver::GameScript::LoadFile(path, &error);
    if (!loaded) {
      std::fprintf(stderr, "devserver: %s\n", error.c_str());
      return 1;
    }
    script.Append(*loaded);
  }

  std::signal(SIGINT, DevserverOnSignal);
  std::signal(SIGTERM, DevserverOnSignal);
  platform::NetService& net = platform::NetService::Default();
  devserver::GameServer game(net);
  game.SetScript(std::move(script));
  if (!game.Listen(static_cast<std::uint16_t>(port))) {
    std::fprintf(stderr, "devserver: cannot listen on port %d\n", port);
    return 1;
  }
  std::printf("devserver: game server on %s\n", game.Address().c_str());
  std::fflush(stdout);

  while (!devserverStop) net.Wait(std::chrono::milliseconds(100));
  std::printf("devserver: stopped\n");
  return 0;
}
