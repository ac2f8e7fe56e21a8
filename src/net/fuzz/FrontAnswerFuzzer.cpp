// Feeds arbitrary text to the readers of the front server's answers, as the
// login reads them (the web loader's JSON reading into the record): the
// player's server ("/svrinfo?") and the server list ("/svrlist?"). Text the
// front loader would not take as JSON, or that is not an object of the
// answer's form, gives no answer and the reader's message; any other gives one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/WebLoaderHelper.h"
#include "net/LoginNode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool json = nlohmann::json::accept(text);

  std::string error;
  net::LoginNode::PlayerData player;
  const bool playerRead = core::detail_WebLoaderHelper::ReadJson(text, player, error);
  if (playerRead != error.empty() || (!json && playerRead)) __builtin_trap();

  error.clear();
  net::LoginNode::ServerData servers;
  const bool serversRead = core::detail_WebLoaderHelper::ReadJson(text, servers, error);
  if (serversRead != error.empty() || (!json && serversRead)) __builtin_trap();
  if (serversRead) {
    for (const auto& line : servers.svrlist) (void)line.name.size();
  }
  return 0;
}
