// A row of the Camp table (the camp buildings of the world-map layer, one row per key ID;
// registered as Tables::Camp): the generated columns, and the building view of the base scene.
//
//   const config::Camp* c = config::CampTable::Instance().Get(id);
//   const std::vector<float>& at = c->GetUpGradePos();   // where the upgrade model stands
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ISLBConfig.h"
#include "config/gen/CampGen.h"

namespace config {

class Camp : public CampGen, public ISLBConfig {
 public:
  std::int32_t GetID() const override { return ID; }
  const std::string& GetName() const override { return Name; }
  std::int32_t GetProduceItemID() const override { return ProduceId; }
  const std::vector<float>& GetLockPos() const override { return LockPos; }
  const std::vector<float>& GetPos() const override { return Pos; }
  const std::vector<float>& GetUpGradePos() const override { return UpGradePos; }
  SystemUnlockID GetSystemID() const override { return SystemID; }
  SlbNameOption GetNameOption() const override { return NameOption; }
  const std::string& GetHUD() const override { return HUD; }
  const std::string& GetHUDVisit() const override { return HUDVisit; }
  std::string GetModel() const override;
  const std::string& GetLockModel() const override { return LockModel; }
  const std::string& GetCampSkinIcon() const override { return campSkinIcon; }
  const std::string& GetUpGradeModel() const override { return UpGradeModel; }
  const std::string& GetIcon() const override { return Icon; }
  const std::string& GetDesc() const override { return Desc; }
  float GetIBoundSize() const override { return BoundSize; }
  std::int32_t GetSkinGroup() const override { return CampSkinGroup; }

  // A copy of the row, member by member.
  std::unique_ptr<Camp> Clone() const { return std::make_unique<Camp>(*this); }
};

}  // namespace config
