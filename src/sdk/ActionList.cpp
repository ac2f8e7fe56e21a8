/*
 * Holds the parts of the listener list that don't depend on its argument types: logging what a
 * listener threw and numbering listeners.
 */
#include "sdk/ActionList.h"

#include <atomic>
#include <string>

#include "core/Log.h"

namespace sdk::detail_ActionList {

void ReportFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[SDK] listener failed: ") + e.what());
  } catch (...) {
    core::Log::Error("[SDK] listener failed: unknown exception");
  }
}

ListenerId NextId() {
  // Incremented before use, so the first id is 1.
  static std::atomic<ListenerId> next{0};
  return ++next;
}

}  // namespace sdk::detail_ActionList
