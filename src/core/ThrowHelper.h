// Reports a broken expectation without stopping the caller: the error is written
// to the log at level Error and the call returns; nothing is thrown.
//
//   if (!InRange(cell)) { core::ThrowHelper::Throw("cellPos is out of range."); return; }
#pragma once

#include <exception>
#include <string_view>

namespace core {

class ThrowHelper {
 public:
  // Logs "Exception: <msg>".
  static void Throw(std::string_view msg);
  // Logs "Exception: <what()>".
  static void Throw(const std::exception& exception);
};

}  // namespace core
