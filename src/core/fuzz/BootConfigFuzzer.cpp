// Feeds arbitrary text to the boot configuration reader. A text that is not a
// JSON object gives no configuration and says why; any other gives one, with
// the defaults where a field is missing or of the wrong kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BootConfig.h"
#include "platform/engine/LogStream.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::LogStream::Instance().SetConsoleOutput(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto config = core::BootConfig::FromJson(text, &error);
  if (config == nullptr) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  // What start-up reads of it.
  (void)core::GameCodeNameName(config->CodeName);
  if (config->appVersion != nullptr) (void)config->appVersion->buildVersion.size();
  return 0;
}
