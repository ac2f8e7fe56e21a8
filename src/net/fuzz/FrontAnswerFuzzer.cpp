// Feeds arbitrary text to the readers of the front server's answers, as the
// login reads them: the player's server ("/svrinfo?") and the server list
// ("/svrlist?"). Text the front loader would not take as JSON, or that is not
// an object of the answer's form, gives no answer and a "jsonParseError"; any
// other gives one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "net/LoginNode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool json = nlohmann::json::accept(text);

  std::string error;
  const auto player = net::LoginNode::ParsePlayerData(text, &error);
  if (player.has_value() != error.empty() || (!json && player)) __builtin_trap();
  if (!player && error.rfind("jsonParseError", 0) != 0) __builtin_trap();

  error.clear();
  const auto servers = net::LoginNode::ParseServerData(text, &error);
  if (servers.has_value() != error.empty() || (!json && servers)) __builtin_trap();
  if (!servers && error.rfind("jsonParseError", 0) != 0) __builtin_trap();
  if (servers) {
    for (const auto& line : servers->svrlist) (void)line.name.size();
  }
  return 0;
}
