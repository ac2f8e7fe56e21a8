/*
 * Holds one process-wide source function, which SetSource replaces and Get calls on each query.
 */
#include "config/ISLBConfig.h"

#include <utility>

namespace config {

namespace detail_ISLBConfig {
CampSkinModels::Source& SkinSource() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static CampSkinModels::Source source;
  return source;
}
}  // namespace detail_ISLBConfig

void CampSkinModels::SetSource(Source source) { detail_ISLBConfig::SkinSource() = std::move(source); }

bool CampSkinModels::Installed() { return static_cast<bool>(detail_ISLBConfig::SkinSource()); }

std::string CampSkinModels::Get(std::int32_t buildingId) {
  const Source& source = detail_ISLBConfig::SkinSource();
  // Calling an empty std::function would throw, hence the test.
  return source ? source(buildingId) : std::string();
}

}  // namespace config
