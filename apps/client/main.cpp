// The headless game client: boots the frame loop and runs it.
//
//   client [--frames N]   runs N frames (default 300) at the target frame rate, then exits
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/LogStream.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"

namespace {

int ClientUsage() {
  std::fprintf(stderr, "usage: client [--frames N]   (N > 0, default 300)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (ec != std::errc() || end != value.data() + value.size() || frames <= 0) return ClientUsage();
    } else {
      return ClientUsage();
    }
  }

  platform::Player player;
  platform::LogStream::Instance().Log(platform::LogType::Log, "[Boot] Start!");
  // The boot object's frame rate; it sets it itself once the boot scene exists.
  platform::Application::SetTargetFrameRate(120);
  const auto start = std::chrono::steady_clock::now();
  const int ran = player.Run(frames);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char line[128];
  std::snprintf(line, sizeof line, "[Client] Stopped after %d frames (%.2f s, game time %.2f s)", ran, seconds,
                platform::Time::CurrentTimeAsDouble());
  platform::LogStream::Instance().Log(platform::LogType::Log, line);
  return 0;
}
