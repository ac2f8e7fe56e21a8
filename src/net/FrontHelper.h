// Builds the signed request addresses of the front server's two queries:
// "/svrinfo?" (one game server and the user's character on it) and "/svrlist?"
// (every server and character). The query pairs are written in ascending order of
// their names, values escaped as RFC 3986 data, and signed with the MD5 of the
// escaped query and the shared key (SessionSettings::frontSignKey, never logged).
//
//   std::string url = net::FrontHelper::GenServerInfoRequest(frontUrl, "ann", 0);
//   // http://front/svrinfo?accountName=ann&devicePlatform=3&id=0&ts=...&ver=1.0.0&sign=<32 hex>
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace net {

class FrontHelper {
 public:
  static std::string GenServerInfoRequest(std::string_view frontUrl, std::string_view accountName, std::int32_t serverID);
  static std::string GenServerListRequest(std::string_view frontUrl, std::string_view accountName);
  // The signature of a query text with the configured key: 32 lower-case hex digits.
  static std::string GetSign(std::string_view query);
  static std::string GetSign(std::string_view query, std::string_view key);
  // The text that is signed, without the key ("%2B" as "%20", "=" and "&" escaped).
  static std::string SignedText(std::string_view query);

  // "name=value&..." in ascending order of the names, values escaped as RFC 3986 data.
  static std::string BuildQuery(const std::map<std::string, std::string>& params);
  static std::string EscapeDataString(std::string_view value);

  // The clock the `ts` parameter reads (Unix seconds); the device clock unless set (tests).
  static inline std::int64_t (*clock)() = nullptr;

 private:
  static std::string Build(std::string_view frontUrl, std::string_view path);
  static inline std::map<std::string, std::string> s_params;
};

}  // namespace net
