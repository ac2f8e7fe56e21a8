/*
 * Splits an address from left to right into scheme, authority and target, then the authority into
 * host and port, and formats the parts back for requests. Parse works on views into the input and
 * copies the parts into the result. Each refusal goes through Fail, which fills the optional
 * reason; success leaves *error untouched, so callers must go by the returned optional. Path and
 * Query return views into target, valid only while the NetUrl lives and is unchanged.
 */
#include "platform/net/NetUrl.h"

#include <charconv>

namespace platform {

namespace detail_NetUrl {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool IsHostNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

bool IsIpv6Char(char c) {
  return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9') || c == ':' || c == '.';
}

std::optional<NetUrl> Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return std::nullopt;
}

}  // namespace detail_NetUrl

std::optional<NetUrl> NetUrl::Parse(std::string_view text, std::string* error) {
  using namespace detail_NetUrl;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Without the cast, a signed char would make byte 0xC3 equal to -61 and refuse it as a control
    // character; as 195 it passes this check.
    if (u <= 0x20 || u == 0x7f) return Fail(error, "Malformed URL: blank or control character");
  }
  const auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return Fail(error, "Malformed URL: no scheme");

  NetUrl url;
  for (char c : text.substr(0, schemeEnd)) url.scheme.push_back(LowerAscii(c));
  std::uint16_t defaultPort = 0;
  if (url.scheme == "ws" || url.scheme == "http") {
    defaultPort = 80;
  } else if (url.scheme == "wss" || url.scheme == "https") {
    defaultPort = 443;
  } else {
    return Fail(error, "Malformed URL: unsupported scheme");
  }

  std::string_view rest = text.substr(schemeEnd + 3);
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  // A '?' also ends the authority, so "host?q=1" is not taken as a host name.
  const auto authorityEnd = rest.find_first_of("/?");
  const std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view target = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
  if (authority.find('@') != std::string_view::npos) return Fail(error, "Malformed URL: user info is not supported");

  std::string_view host;
  std::string_view portText;
  // Brackets set the address's own colons apart from the port's: "[::1]:81" gives host "::1" and
  // port text "81".
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return Fail(error, "Malformed URL: unclosed IPv6 literal");
    host = authority.substr(1, close - 1);
    if (host.empty()) return Fail(error, "Malformed URL: empty host");
    for (char c : host) {
      if (!IsIpv6Char(c)) return Fail(error, "Malformed URL: bad IPv6 literal");
    }
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return Fail(error, "Malformed URL: text after the host");
      portText = after.substr(1);
      if (portText.empty()) return Fail(error, "Malformed URL: empty port");
    }
  } else {
    // The first colon ends the host, so an IPv6 address without brackets is refused: "::1" leaves
    // the host empty.
    const auto colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
      portText = authority.substr(colon + 1);
      if (portText.empty()) return Fail(error, "Malformed URL: empty port");
    }
    if (host.empty()) return Fail(error, "Malformed URL: empty host");
    for (char c : host) {
      if (!IsHostNameChar(c)) return Fail(error, "Malformed URL: bad host name");
    }
  }
  url.host.assign(host);

  url.port = defaultPort;
  // Empty port text can only mean that there was no colon, since "host:" was refused above.
  if (!portText.empty()) {
    unsigned value = 0;
    const auto* end = portText.data() + portText.size();
    const auto [ptr, ec] = std::from_chars(portText.data(), end, value);
    // The end test catches trailing text: for "12ab" from_chars yields 12 and stops at 'a'. A
    // number too large for unsigned sets ec instead of wrapping, and 65536 fails the range test.
    if (ec != std::errc{} || ptr != end || value == 0 || value > 65535) {
      return Fail(error, "Malformed URL: bad port");
    }
    url.port = static_cast<std::uint16_t>(value);
  }

  if (target.empty()) {
    url.target = "/";
  } else if (target.front() == '?') {
    url.target = "/";
    url.target.append(target);
  } else {
    url.target.assign(target);
  }
  return url;
}

std::string NetUrl::HostHeader() const {
  // In a parsed URL only an IPv6 host holds a colon. The port is written even when it is the
  // scheme's default.
  std::string out = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  out += ':';
  out += std::to_string(port);
  return out;
}

std::string_view NetUrl::Path() const { return SplitNetTarget(target).first; }

std::string_view NetUrl::Query() const { return SplitNetTarget(target).second; }

std::pair<std::string_view, std::string_view> SplitNetTarget(std::string_view target) {
  // Later question marks stay in the query: "/game?a=1?b" gives "/game" and "a=1?b". "/game?" and
  // "/game" both give an empty query.
  const auto q = target.find('?');
  if (q == std::string_view::npos) return {target, {}};
  return {target.substr(0, q), target.substr(q + 1)};
}

// Returns a copy, so the result does not depend on the headers' lifetime. A field with an empty
// value cannot be told from a missing one.
std::string FindNetHeader(const NetHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (detail_NetUrl::EqualsNoCase(key, name)) return value;
  }
  return {};
}

}  // namespace platform
