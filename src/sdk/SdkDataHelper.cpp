/*
 * Digs the mini-game id out of a JSON answer step by step and stores it in the static MiniGameId.
 * A missing key or a wrong type ends the search early and keeps the previous id.
 */
#include "sdk/SdkDataHelper.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace sdk {

std::int32_t SdkDataHelper::MiniGameId = -1;

void SdkDataHelper::GetMiniGameId(const platform::AnalyticsProps& value) {
  core::Log::Info(
      [&] { return "GetMiniGameId" + value.dump(-1, ' ', false, platform::AnalyticsProps::error_handler_t::replace); });
  if (!value.is_object()) return;
  auto params = value.find(ad_params);
  if (params == value.end() || !params->is_object()) return;
  auto entry = params->find(MiniGameAutoPermission);
  if (entry == params->end()) return;
  if (entry->is_number_integer()) {
    const auto id = entry->get<std::int64_t>();
    // Compared as 64 bits before narrowing: 3000000000 is dropped instead of wrapping to a
    // negative id.
    if (id >= INT32_MIN && id <= INT32_MAX) MiniGameId = static_cast<std::int32_t>(id);
    return;
  }
  if (!entry->is_string()) return;
  const std::string& text = entry->get_ref<const std::string&>();
  std::int32_t id = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be digits with an optional minus: "12" is stored, "12a" and "" are not.
  if (ec == std::errc() && end == text.data() + text.size()) MiniGameId = id;
}

}  // namespace sdk
