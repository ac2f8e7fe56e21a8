// The views through which the pet rules hand their arguments to the pet screens, which open by
// their UITemplate row names (PetHelper::Open...): a screen implements the view of its Assign.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gear {

class IPetTrainDialog {  // PetTrainDialog.Assign(petId, ids the player browses)
 public:
  virtual ~IPetTrainDialog() = default;
  virtual void Assign(const std::string& petId, const std::vector<std::string>& ids) = 0;
};
class IPetIdDialog {  // PetAwakeDialog.Assign(petId)
 public:
  virtual ~IPetIdDialog() = default;
  virtual void Assign(const std::string& petId) = 0;
};
class IPetIdsDialog {  // PetReleaseOverviewDialog.Assign(ids)
 public:
  virtual ~IPetIdsDialog() = default;
  virtual void Assign(const std::vector<std::string>& ids) = 0;
};
class IPetTrainOverviewDialog {  // PetTrainOverviewDialog.Assign(baseCostNum, highCostNum)
 public:
  virtual ~IPetTrainOverviewDialog() = default;
  virtual void Assign(std::int64_t baseCostNum, std::int64_t highCostNum) = 0;
};
class IPetTrainSettingDialog {  // PetTrainSettingDialog.Assign(petId, skillIndex)
 public:
  virtual ~IPetTrainSettingDialog() = default;
  virtual void Assign(const std::string& petId, std::int32_t skillIndex) = 0;
};
class IPetHeroDialog {  // PetChangeDialog and PetInfoDialog: Assign(heroUid, petId)
 public:
  virtual ~IPetHeroDialog() = default;
  virtual void Assign(const std::string& heroUid, const std::string& petId) = 0;
};

}  // namespace gear
