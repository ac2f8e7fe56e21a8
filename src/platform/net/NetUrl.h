// An address of a network peer, split into the parts a connection needs:
// "ws://127.0.0.1:9000/game?x=1" gives scheme "ws", host "127.0.0.1", port
// 9000 and target "/game?x=1". Addresses often come from outside (a front
// server's answer), so parsing refuses anything it does not fully understand.
//
//   std::string error;
//   auto url = platform::NetUrl::Parse("http://localhost:8080/svrinfo?id=1", &error);
//   if (!url) Log(error);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct NetUrl {
  std::string scheme;  // lower case: "ws", "wss", "http" or "https"
  std::string host;    // a name, an IPv4 literal or an IPv6 literal without its brackets
  std::uint16_t port = 0;
  std::string target;  // path and query as sent on the wire, never empty ("/" at least); no fragment

  // Parses "scheme://host[:port][/path][?query][#fragment]". The port defaults to 80
  // (ws, http) or 443 (wss, https). Refused, with a reason in *error: other schemes,
  // user info ("user@host"), an empty or malformed host, a port outside 1..65535,
  // and control characters or blanks anywhere (they could split a request line).
  static std::optional<NetUrl> Parse(std::string_view text, std::string* error = nullptr);

  // "host:port" as the Host header wants it (IPv6 literals in brackets).
  std::string HostHeader() const;
  // The target before its '?' and after it (without the '?'); the query stays escaped.
  std::string_view Path() const;
  std::string_view Query() const;
};

// Splits a request target into path and query at the first '?'.
std::pair<std::string_view, std::string_view> SplitNetTarget(std::string_view target);

// Header fields in the order they arrived; names compare case-insensitively.
using NetHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of the first field called `name`, or the empty text.
std::string FindNetHeader(const NetHeaders& headers, std::string_view name);

}  // namespace platform
