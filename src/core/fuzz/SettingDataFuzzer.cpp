// Feeds arbitrary text to the reader of the stored display settings. A text
// that is not the settings' JSON gives none; one that reads writes back to a
// text that reads back to the same settings and writes the same again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/SettingData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto settings = core::SettingData::FromJson(text);
  if (!settings) return 0;
  const std::string written = settings->ToJson();
  const auto again = core::SettingData::FromJson(written);
  if (!again || !(*again == *settings)) __builtin_trap();
  if (again->ToJson() != written) __builtin_trap();
  return 0;
}
