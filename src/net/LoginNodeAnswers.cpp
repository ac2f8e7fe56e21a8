// The readers of the front server's answers ("/svrinfo?" and "/svrlist?"), in a
// file of their own so that they build without the rest of the login node.
#include "net/LoginNode.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace net {

namespace detail_LoginNode {
using Json = nlohmann::json;

// The number of `value` as an integer of type T. Throws for a value that is
// no number, not a whole number or outside T's range: converting such a value
// would give a wrong number (or, from a floating-point one, none at all).
template <class T>
T WholeNumber(const Json& value, const char* key) {
  auto fail = [&] { throw std::out_of_range(std::string(key) + " is not a whole number that fits its field: " + value.dump()); };
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) fail();
    return static_cast<T>(v);
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
      fail();
    }
    return static_cast<T>(v);
  }
  if (value.is_number_float()) {
    const double v = value.get<double>();
    // 2^63 and -2^63 are exact doubles; the bounds compare as doubles without rounding.
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!(v >= low && v < high) || std::trunc(v) != v) fail();
    return static_cast<T>(v);
  }
  return value.get<T>();  // throws the library's type error
}

// Reads one key into a field; an absent or null key leaves it. A key of the
// wrong kind, or a number that is not a whole number fitting the field, throws.
template <class T>
void Read(const Json& obj, const char* key, T& field) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    field = it->template get<std::string>();
  } else if constexpr (std::is_same_v<T, ServerState>) {
    field = static_cast<ServerState>(WholeNumber<std::int32_t>(*it, key));
  } else {
    field = WholeNumber<T>(*it, key);
  }
}

}  // namespace detail_LoginNode

void from_json(const nlohmann::json& json, LoginNode::PlayerData& d) {
  using namespace detail_LoginNode;
  if (!json.is_object()) throw std::invalid_argument("not a JSON object");
  d = {};
  Read(json, "id", d.id);
  Read(json, "addr", d.addr);
  Read(json, "state", d.state);
  Read(json, "notice", d.notice);
  Read(json, "playerUid", d.playerUid);
  Read(json, "playerName", d.playerName);
  Read(json, "decoration", d.decoration);
}

void from_json(const nlohmann::json& json, LoginNode::ServerData& d) {
  using namespace detail_LoginNode;
  if (!json.is_object()) throw std::invalid_argument("not a JSON object");
  d = {};
  if (auto it = json.find("svrlist"); it != json.end() && !it->is_null()) {
    for (const Json& row : it->get_ref<const Json::array_t&>()) {
      LoginNode::ServerLine line;
      Read(row, "id", line.id);
      Read(row, "name", line.name);
      Read(row, "state", line.state);
      d.svrlist.push_back(std::move(line));
    }
  }
  if (auto it = json.find("playerlist"); it != json.end() && !it->is_null()) {
    for (const Json& row : it->get_ref<const Json::array_t&>()) {
      LoginNode::ServerPlayer p;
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
}

}  // namespace net
