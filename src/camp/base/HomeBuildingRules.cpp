/*
 * Keeps the one installed rules object in a function-local static that starts as the neutral base,
 * so `Current` has an object to return before any install.
 */
#include "camp/base/HomeBuildingRules.h"

namespace camp {

namespace detail_HomeBuildingRules {
std::shared_ptr<HomeBuildingRules>& Installed() {
  static std::shared_ptr<HomeBuildingRules> rules = std::make_shared<HomeBuildingRules>();
  return rules;
}
}  // namespace detail_HomeBuildingRules

HomeBuildingRules& HomeBuildingRules::Current() { return *detail_HomeBuildingRules::Installed(); }

// Drops the held reference to the previous rules, so a reference taken from `Current` must not be
// kept across this call.
void HomeBuildingRules::Install(std::shared_ptr<HomeBuildingRules> rules) {
  detail_HomeBuildingRules::Installed() = rules ? std::move(rules) : std::make_shared<HomeBuildingRules>();
}

}  // namespace camp
