// The screen of the first-aid building (camp kind CampIcu): the camp building screen with the
// first-aid level table loaded, whose rows are the first-aid rows of the view rules.
//
//   camp::CampDialogs::Open("SlgFirstAidDialog", 11201).Forget();
#pragma once

#include <string>

#include "camp/buildings/SlgUpgradeDialog2.h"

namespace camp {

class SlgFirstAidDialog : public SlgUpgradeDialog2 {
 public:
  std::string BindClassName() const override { return "SlgFirstAidDialog"; }
  platform::Task<bool> WaitReady() override;
};

}  // namespace camp
