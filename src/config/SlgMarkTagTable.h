// The map-mark tags (SlgMarkTag rows, several per ID; registered as Tables::SlgMarkTag), a tag by
// its position among the rows of its id.
//
//   const config::SlgMarkTag* t = config::SlgMarkTagTable::Instance().Get(3, 1);   // null when none
#pragma once

#include <cstdint>

#include "config/gen/SlgMarkTagTableGen.h"

namespace config {

class SlgMarkTagTable : public SlgMarkTagTableGen {
 public:
  using SlgMarkTagTableGen::Get;
  // The row at position `subId` among the rows of `id`; null when `subId` is outside them.
  const SlgMarkTag* Get(std::int32_t id, std::int32_t subId) const;
};

}  // namespace config
