/*
 * Hands messages to the shared LogStream under the log type of the call, unpacking exceptions into
 * a message and the place they were caught.
 */
#include "platform/engine/Debug.h"

#include "platform/engine/LogStream.h"

namespace platform {

void Debug::Log(std::string_view message) { LogStream::Instance().Log(LogType::Log, message); }

void Debug::LogWarning(std::string_view message) { LogStream::Instance().Log(LogType::Warning, message); }

void Debug::LogError(std::string_view message) { LogStream::Instance().Log(LogType::Error, message); }

void Debug::LogException(const std::exception& e, std::string_view where) {
  LogStream::Instance().Log(LogType::Exception, e.what(), where);
}

void Debug::LogException(std::exception_ptr e, std::string_view where) {
  // Rethrowing a null exception_ptr is undefined, so an empty one logs nothing.
  if (!e) return;
  try {
    // Throwing it again is the way to get at the type behind the pointer.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    LogException(ex, where);
  } catch (...) {
    LogStream::Instance().Log(LogType::Exception, "unknown exception", where);
  }
}

}  // namespace platform
