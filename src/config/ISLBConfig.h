// The read-only view of a building's table row through which the base scene places and shows
// home buildings (Building rows) and camp buildings (Camp rows) alike, and the hook through
// which it answers the skin model the player chose for a building.
//
//   const config::ISLBConfig& building = *config::BuildingTable::Instance().Get(id);
//   std::string model = building.GetModel();   // the chosen skin's model, else the row's Model
//   config::CampSkinModels::SetSource([](std::int32_t id) { return skins.ModelOf(id); });
//
// The properties carry a Get prefix because the rows' columns already use their names.
// Positions are lists of three floats (x, y, z); the base scene reads a shorter list as zero.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/SlbNameOption.h"
#include "config/SystemUnlockID.h"

namespace config {

class ISLBConfig {
 public:
  virtual ~ISLBConfig() = default;

  virtual std::int32_t GetID() const = 0;
  virtual const std::string& GetName() const = 0;
  virtual std::int32_t GetProduceItemID() const = 0;
  virtual const std::vector<float>& GetLockPos() const = 0;
  virtual const std::vector<float>& GetPos() const = 0;
  // Throws std::logic_error for a home building, which has no upgrade position.
  virtual const std::vector<float>& GetUpGradePos() const = 0;
  virtual SystemUnlockID GetSystemID() const = 0;
  virtual SlbNameOption GetNameOption() const = 0;
  virtual const std::string& GetHUD() const = 0;
  virtual const std::string& GetHUDVisit() const = 0;
  // The model of the skin the player set for this building when there is one, else the row's Model.
  virtual std::string GetModel() const = 0;
  virtual const std::string& GetLockModel() const = 0;
  virtual const std::string& GetCampSkinIcon() const = 0;
  virtual const std::string& GetUpGradeModel() const = 0;
  virtual const std::string& GetIcon() const = 0;
  virtual const std::string& GetDesc() const = 0;
  virtual float GetIBoundSize() const = 0;
  virtual std::int32_t GetSkinGroup() const = 0;

 protected:
  ISLBConfig() = default;
  ISLBConfig(const ISLBConfig&) = default;
  ISLBConfig& operator=(const ISLBConfig&) = default;
};

// The camp-skin service of the base scene, which the base scene fills at start-up: the model of
// the skin the player set for a building (an id above 99 is a camp building, any other a home
// building), or "" when none is set. Without a source no skin is set. Main thread only.
class CampSkinModels {
 public:
  using Source = std::function<std::string(std::int32_t buildingId)>;
  static void SetSource(Source source);
  static bool Installed();
  static std::string Get(std::int32_t buildingId);
};

}  // namespace config
