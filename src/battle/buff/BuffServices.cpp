/*
 * Keeps the process-wide slot set, built on first use with the graph's slots installed; a scope
 * moves it aside and back, so nested scopes must end in reverse order.
 */
#include "battle/buff/BuffServices.h"

#include <utility>

#include "battle/graph/FSMManager.h"

namespace battle {

BuffServices& BuffServices::Installed() {
  static BuffServices installed = [] {
    BuffServices services;
    InstallGraphBuffServices(services);
    return services;
  }();
  return installed;
}

ScopedBuffServices::ScopedBuffServices(BuffServices services) : saved_(std::move(BuffServices::Installed())) {
  BuffServices::Installed() = std::move(services);
}

ScopedBuffServices::~ScopedBuffServices() { BuffServices::Installed() = std::move(saved_); }

}  // namespace battle
