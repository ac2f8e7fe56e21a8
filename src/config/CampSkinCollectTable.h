// The camp-skin collections (CampSkinCollect rows by ID, block form; registered as
// Tables::CampSkinCollect), with the list of every collection stored in the file.
//
//   for (std::int32_t set : config::CampSkinCollectTable::Instance().GetAllSetIndex()) { ... }
#pragma once

#include <cstdint>
#include <vector>

#include "config/gen/CampSkinCollectTableGen.h"

namespace config {

class CampSkinCollectTable : public CampSkinCollectTableGen {
 public:
  const std::vector<std::int32_t>& GetAllSetIndex() const { return Sets; }

 protected:
  void OnLoaded() override;
};

}  // namespace config
