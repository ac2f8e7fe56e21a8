// A receiver of every line of the engine's log stream (the remote error log, the
// developer console). The logger calls Write one message at a time, on whatever
// thread logged the line, so a target must tolerate calls off the main thread.
//
//   class Recorder : public core::ILogTarget {
//     void Write(core::LogLevel level, std::string_view message) override { ... }
//   };
//   core::Log::logger().AddTarget(std::make_shared<Recorder>());
#pragma once

#include <string_view>

#include "core/LogLevel.h"

namespace core {

class ILogTarget {
 public:
  virtual ~ILogTarget() = default;

  // One message: its level and its text (a stack trace, when the engine gave one,
  // follows the message after a newline character).
  virtual void Write(LogLevel level, std::string_view message) = 0;

  // End of use. Nothing calls it today; targets keep it empty.
  virtual void Close() {}
};

}  // namespace core
