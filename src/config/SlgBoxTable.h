// The boxes of a world-map version (SlgBox rows, several per ID, nested in SlgVersion), with the
// distinct box ids.
//
//   std::vector<std::int32_t> ids = version.SlgBoxTable()->IDList();
#pragma once

#include <cstdint>
#include <vector>

#include "config/gen/SlgBoxTableGen.h"

namespace config {

class SlgBoxTable : public SlgBoxTableGen {
 public:
  // A new list of the distinct box ids, in order of first appearance.
  std::vector<std::int32_t> IDList() const;
};

}  // namespace config
