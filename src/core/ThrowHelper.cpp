/*
 * Builds the log text in a local string that lives until Log::Error returns; the exception
 * overload delegates to the text one.
 */
#include "core/ThrowHelper.h"

#include <string>

#include "core/Log.h"

namespace core {

void ThrowHelper::Throw(std::string_view msg) {
  std::string text = "Exception: ";
  text.append(msg);
  Log::Error(std::string_view(text));
}

void ThrowHelper::Throw(const std::exception& exception) { Throw(std::string_view(exception.what())); }

}  // namespace core
