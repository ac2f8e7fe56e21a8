// The hero masteries (Master rows, several per MasterType; registered as Tables::Master).
//
//   const config::Master* m = config::MasterTable::Instance().Get(type, 3);   // null when none
#pragma once

#include <cstdint>

#include "config/Master.h"
#include "config/gen/MasterTableGen.h"

namespace config {

class MasterTable : public MasterTableGen {
 public:
  using MasterTableGen::Get;
  // The first row of `type` whose Grade is `grade`; null when none.
  const Master* Get(pbproto::MasterType type, std::int32_t grade) const {
    for (const Master* row : Get(type)) {
      if (row->Grade == grade) return row;
    }
    return nullptr;
  }
};

}  // namespace config
