// A row of the Building table (home buildings, one row per key ID; registered as
// Tables::Building): the generated columns, and the building view of the base scene.
//
//   const config::Building* b = config::BuildingTable::Instance().Get(id);
//   std::string model = b->GetModel();   // the chosen skin's model, else the Model column
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ISLBConfig.h"
#include "config/gen/BuildingGen.h"

namespace config {

class Building : public BuildingGen, public ISLBConfig {
 public:
  std::int32_t GetID() const override { return ID; }
  const std::string& GetName() const override { return Name; }
  std::int32_t GetProduceItemID() const override { return ProduceItemID; }
  const std::vector<float>& GetLockPos() const override { return LockPos; }
  const std::vector<float>& GetPos() const override { return Pos; }
  // Home buildings have no upgrade position: always throws std::logic_error.
  const std::vector<float>& GetUpGradePos() const override;
  SystemUnlockID GetSystemID() const override { return SystemID; }
  SlbNameOption GetNameOption() const override { return NameOption; }
  const std::string& GetHUD() const override { return HUD; }
  const std::string& GetHUDVisit() const override { return HUDVisit; }
  std::string GetModel() const override;
  const std::string& GetLockModel() const override { return LockModel; }
  const std::string& GetCampSkinIcon() const override { return campSkinIcon; }
  // The Model column, never the skin.
  const std::string& GetUpGradeModel() const override { return Model; }
  const std::string& GetIcon() const override { return Icon; }
  const std::string& GetDesc() const override { return Desc; }
  float GetIBoundSize() const override { return 1.0f; }
  std::int32_t GetSkinGroup() const override { return ID; }

  // The Pos list.
  const std::vector<float>& BuildingPos() const { return Pos; }

  // A copy of the row, member by member.
  std::unique_ptr<Building> Clone() const { return std::make_unique<Building>(*this); }
};

}  // namespace config
