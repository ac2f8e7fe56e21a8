/*
 * Captures log lines through a subscription to the shared stream and checks that each ThrowHelper
 * overload writes one error line.
 */
#include "core/ThrowHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/LogStream.h"

namespace core {
namespace {

TEST(ThrowHelperTest, LogsOneErrorAndReturns) {
  auto& stream = platform::LogStream::Instance();
  stream.SetConsoleOutput(false);
  std::vector<std::pair<std::string, platform::LogType>> lines;
  const int id =
      stream.Subscribe([&](const std::string& m, const std::string&, platform::LogType type) { lines.emplace_back(m, type); });
  // Reaching the statements after these two calls is itself the check that neither throws.
  ThrowHelper::Throw("HudPart already exist at index 2");
  ThrowHelper::Throw(std::out_of_range("cellPos(9,9) is out of range."));
  // The callback refers to a local vector, so it must leave the shared stream before the test
  // ends.
  stream.Unsubscribe(id);
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, platform::LogType>>{
                       {"Exception: HudPart already exist at index 2", platform::LogType::Error},
                       {"Exception: cellPos(9,9) is out of range.", platform::LogType::Error}}));
}

}  // namespace
}  // namespace core
