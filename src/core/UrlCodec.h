// Percent-encoding of URI query data (RFC 3986), shared by every piece that builds or reads a
// query: the web loader, the front-server requests and the local servers' request parsing.
//
//   core::UrlCodec::Escape("a b&c");            // "a%20b%26c"
//   core::UrlCodec::ParseQuery("k=v%21&flag");  // {{"k", "v!"}, {"flag", ""}}
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class UrlCodec {
 public:
  // Every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~) as "%XX", upper-case hex.
  static std::string Escape(std::string_view value);
  // "%XX" back to its byte; a "%" not followed by two hex digits stays as it is. "+" stays "+".
  static std::string Decode(std::string_view text);
  // "k=v&k2=v2" split in order, keys and values decoded; an empty part is skipped, a part
  // without "=" is a key with an empty value. Repeated keys are all kept.
  static std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query);
};

}  // namespace core
