// A test bed for the pet screens: the gear package bed on the pet screens' package
// (testdata/ui/Pet.json) with their dialog types, the pet node and small pet tables. Tests push
// pets, open the screens, tap them as a player would and read back what the server received.
//
//   gear::PetScreenBed bed(petRows);
//   bed.LogIn();
//   bed.Pets(gear::PetScreenBed::Pet("p1", 1, 5, "h1", gear::PetScreenBed::Skill(1, 10)));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gear/testing/GearPackageBed.h"

namespace gear {

class PetScreenBed : public GearPackageBed {
 public:
  // Loads the tables: Pet rows (csv body of ID,Quality,Season,QualityName,Aptitude,MaxLevel,
  // BaseSkillCount,ExtraSkillCount,ItemId,Name,ShowModel), the skill additions (group 10 for
  // career 1, 11 for career 2), five skill levels, awakening rows (csv body of Count,Cost: the
  // awakening reached) and items 6001, 6002 and 7001.
  explicit PetScreenBed(const std::string& petRows, const std::string& unlockRows = {});
  ~PetScreenBed();

  // A pet push of the pets (JSON objects joined by commas); `init` replaces every record.
  void Pets(const std::string& list, bool init = true);
  // One pet skill as push JSON.
  static std::string Skill(std::int32_t id, std::int32_t group, std::int32_t level = 1);
  // One pet as push JSON: id, Pet row, level, wearer, base skills, extra skills (JSON lists' bodies).
  static std::string Pet(std::string_view id, std::int32_t petId, std::int32_t level, std::string_view hero,
                         std::string_view base, std::string_view extra = {}, bool isNew = false);
};

}  // namespace gear
