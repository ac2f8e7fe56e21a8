// The readers of the front server's answers ("/svrinfo?" and "/svrlist?"), in a
// file of their own so that they build without the rest of the login node.
#include "net/LoginNode.h"

#include <nlohmann/json.hpp>

namespace net {

namespace detail_LoginNode {
using Json = nlohmann::json;

// Reads one key into a field; an absent or null key leaves it. A key of the wrong kind throws.
template <class T>
void Read(const Json& obj, const char* key, T& field) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    field = it->template get<std::string>();
  } else if constexpr (std::is_same_v<T, ServerState>) {
    field = static_cast<ServerState>(it->template get<std::int32_t>());
  } else {
    field = it->template get<T>();
  }
}

std::optional<Json> ParseObject(std::string_view text, std::string* error) {
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    if (error) *error = "jsonParseError: not a JSON object";
    return std::nullopt;
  }
  return json;
}
}  // namespace detail_LoginNode

std::optional<LoginNode::PlayerData> LoginNode::ParsePlayerData(std::string_view text, std::string* error) {
  using namespace detail_LoginNode;
  auto json = ParseObject(text, error);
  if (!json) return std::nullopt;
  try {
    PlayerData d;
    Read(*json, "id", d.id);
    Read(*json, "addr", d.addr);
    Read(*json, "state", d.state);
    Read(*json, "notice", d.notice);
    Read(*json, "playerUid", d.playerUid);
    Read(*json, "playerName", d.playerName);
    Read(*json, "decoration", d.decoration);
    return d;
  } catch (const std::exception& e) {
    if (error) *error = std::string("jsonParseError: ") + e.what();
    return std::nullopt;
  }
}

std::optional<LoginNode::ServerData> LoginNode::ParseServerData(std::string_view text, std::string* error) {
  using namespace detail_LoginNode;
  auto json = ParseObject(text, error);
  if (!json) return std::nullopt;
  try {
    ServerData d;
    if (auto it = json->find("svrlist"); it != json->end() && !it->is_null()) {
      for (const Json& row : it->get_ref<const Json::array_t&>()) {
        ServerLine line;
        Read(row, "id", line.id);
        Read(row, "name", line.name);
        Read(row, "state", line.state);
        d.svrlist.push_back(std::move(line));
      }
    }
    if (auto it = json->find("playerlist"); it != json->end() && !it->is_null()) {
      for (const Json& row : it->get_ref<const Json::array_t&>()) {
        ServerPlayer p;
        Read(row, "region", p.region);
        Read(row, "playerUid", p.playerUid);
        Read(row, "playerName", p.playerName);
        Read(row, "decoration", p.decoration);
        Read(row, "force", p.force);
        Read(row, "createTime", p.createTime);
        Read(row, "lastLoginTime", p.lastLoginTime);
        d.playerlist.push_back(std::move(p));
      }
    }
    return d;
  } catch (const std::exception& e) {
    if (error) *error = std::string("jsonParseError: ") + e.what();
    return std::nullopt;
  }
}

}  // namespace net
