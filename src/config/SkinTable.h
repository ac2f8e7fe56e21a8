// The hero skins (Skin rows by ID; registered as Tables::Skin): each hero's skins, the heroes that
// have skins, and the point from which a skin fires a skill ("1001;0.5;1.2;0|1002;0;2").
//
//   config::SkinTable::Point p;
//   if (config::SkinTable::Instance().GetSkinShootPoint(skinId, skillId, p)) aimFrom(p.x, p.y, p.z);
//
// A ShootPoint number that does not parse fails the table's load (std::runtime_error).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/Skin.h"
#include "config/gen/SkinTableGen.h"

namespace config {

class SkinTable : public SkinTableGen {
 public:
  struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
  };

  // The hero's skin ids; a hero without skins gets an empty list stored under it.
  std::vector<std::int32_t>& GetHeroSkins(std::int32_t heroID);
  const std::vector<std::int32_t>& GetHeroSkinIDs(std::int32_t heroID) { return GetHeroSkins(heroID); }
  const std::vector<std::int32_t>& GetHeroIDs() const { return HeroIDs; }
  // True with the point when the skin lists one for the skill.
  bool GetSkinShootPoint(std::int32_t skinId, std::int32_t skillId, Point& point) const;

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> HeroSkins;
  std::vector<std::int32_t> HeroIDs;
  std::unordered_map<std::int32_t, std::unordered_map<std::int32_t, Point>> HeroSkinShotPoints;
};

}  // namespace config
