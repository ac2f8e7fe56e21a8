// The trial tower's milestone rewards (TrialAward rows by ID; registered as Tables::TrialAward),
// with the ID of the last row.
//
//   std::int32_t last = config::TrialAwardTable::Instance().MaxTrialAward;
#pragma once

#include <cstdint>

#include "config/TrialAward.h"
#include "config/gen/TrialAwardTableGen.h"

namespace config {

class TrialAwardTable : public TrialAwardTableGen {
 public:
  std::int32_t MaxTrialAward = 0;

 protected:
  void OnLoaded() override {
    TrialAwardTableGen::OnLoaded();
    MaxTrialAward = _data.empty() ? 0 : _data.back().ID;
  }
};

}  // namespace config
