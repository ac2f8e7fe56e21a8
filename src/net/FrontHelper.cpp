/*
 * Turns a few parameters into a signed request address. Each public Gen method clears and refills
 * the one static map, and Build writes it as a query, signs that text and appends the signature.
 * As the map is shared and has no lock, calls must not overlap.
 */
#include "net/FrontHelper.h"

#include "core/HashHelper.h"
#include "core/RealTime.h"
#include "core/UrlCodec.h"
#include "net/LoginHelper.h"
#include "net/SessionSettings.h"

namespace net {

namespace detail_FrontHelper {
// `from` must not be empty. The search resumes after the inserted text, so a replacement is never
// itself replaced.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
}
}  // namespace detail_FrontHelper

std::string FrontHelper::EscapeDataString(std::string_view value) { return core::UrlCodec::Escape(value); }

std::string FrontHelper::BuildQuery(const std::map<std::string, std::string>& params) {
  std::string out;
  // The map's order gives the sorted names. Names are written unescaped, so they must already be
  // fit for a URL.
  for (const auto& [name, value] : params) {
    if (!out.empty()) out.push_back('&');
    out += name;
    out.push_back('=');
    out += EscapeDataString(value);
  }
  return out;
}

// "id=0&ts=5" becomes "id%3D0%26ts%3D5". Only the signed copy changes; the address keeps its
// "%2B".
std::string FrontHelper::SignedText(std::string_view query) {
  std::string text(query);
  detail_FrontHelper::ReplaceAll(text, "%2B", "%20");
  detail_FrontHelper::ReplaceAll(text, "=", "%3D");
  detail_FrontHelper::ReplaceAll(text, "&", "%26");
  return text;
}

std::string FrontHelper::GetSign(std::string_view query, std::string_view key) {
  std::string text = SignedText(query);
  // Joined after the escaping, so this "&" stays raw: "id=0" with key "k" is hashed as "id%3D0&k".
  text.push_back('&');
  text += key;
  return core::HashHelper::MD5(text);
}

std::string FrontHelper::GetSign(std::string_view query) { return GetSign(query, SessionSettings::Current().frontSignKey); }

// `path` must bring its own "?", as none is added here. The signature comes last and is not part
// of the signed text.
std::string FrontHelper::Build(std::string_view frontUrl, std::string_view path) {
  const std::string query = BuildQuery(s_params);
  std::string url(frontUrl);
  url += path;
  url += query;
  url += "&sign=";
  url += GetSign(query);
  return url;
}

std::string FrontHelper::GenServerInfoRequest(std::string_view frontUrl, std::string_view accountName, std::int32_t serverID) {
  s_params.clear();
  s_params["ver"] = LoginHelper::ShortVersion();
  s_params["ts"] = std::to_string(clock ? clock() : core::RealTime::unixTime());
  s_params["accountName"] = std::string(accountName);
  s_params["id"] = std::to_string(serverID);
  s_params["devicePlatform"] = std::to_string(static_cast<int>(LoginHelper::GetDevicePlatform()));
  return Build(frontUrl, "/svrinfo?");
}

std::string FrontHelper::GenServerListRequest(std::string_view frontUrl, std::string_view accountName) {
  // Without this, an `id` left by GenServerInfoRequest would slip into the list query and its
  // signature.
  s_params.clear();
  s_params["ver"] = LoginHelper::ShortVersion();
  s_params["ts"] = std::to_string(clock ? clock() : core::RealTime::unixTime());
  s_params["accountName"] = std::string(accountName);
  s_params["devicePlatform"] = std::to_string(static_cast<int>(LoginHelper::GetDevicePlatform()));
  return Build(frontUrl, "/svrlist?");
}

}  // namespace net
