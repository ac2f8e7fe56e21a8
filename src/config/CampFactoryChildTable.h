// The factory children of the camp (CampFactoryChild rows by CampId; registered as
// Tables::CampFactoryChild), grouped by their main factory.
//
//   const std::vector<std::int32_t>* children = config::CampFactoryChildTable::Instance().GetMainIdList(301);
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/gen/CampFactoryChildTableGen.h"

namespace config {

class CampFactoryChildTable : public CampFactoryChildTableGen {
 public:
  // The CampIds of the children of main camp building `id`, in table order; null when none.
  const std::vector<std::int32_t>* GetMainIdList(std::int32_t id) const;

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> _mainIdList;
};

}  // namespace config
