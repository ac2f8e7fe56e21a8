// The halidom levels (HalidomLevel rows, one per level, by ID; block form; registered as
// Tables::HalidomLevel), with each halidom's highest level stored in the file.
//
//   std::int32_t top = config::HalidomLevelTable::Instance().GetMaxLevel(7);   // 0 when unknown
#pragma once

#include <cstdint>

#include "config/gen/HalidomLevelTableGen.h"

namespace config {

class HalidomLevelTable : public HalidomLevelTableGen {
 public:
  std::int32_t GetMaxLevel(std::int32_t id) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
