// Feeds arbitrary text to the reader of the stored audio settings. A text that
// is not the settings' JSON gives none; one that reads writes back to a text
// that reads back to the same settings and writes the same again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/LogStream.h"
#include "view/audio/AudioSetting.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::LogStream::Instance().SetConsoleOutput(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto setting = view::AudioSetting::FromJson(text);
  if (!setting) return 0;
  const std::string written = setting->ToJson();
  const auto again = view::AudioSetting::FromJson(written);
  if (!again || !(*again == *setting) || again->ToJson() != written) __builtin_trap();
  return 0;
}
