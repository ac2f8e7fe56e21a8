// The static rules of pets: the career a pet skill is for, the debug hook of the pet rules
// (which writes nothing), and the training settings that live for the process.
//
//   std::int32_t career = gear::PetHelper::GetSkillCareer(skill);   // −1 without its row
#pragma once

#include <cstdint>
#include <string>

namespace pbproto {
class PetSkillInfo;
}

namespace gear {

class PetHelper {
 public:
  // Entry 0 of the skill's PetSkillAddition Addition (0 when empty) minus 305; −1 without the row.
  static std::int32_t GetSkillCareer(const pbproto::PetSkillInfo& info);
  // The pet rules' debug output; nothing is written.
  static void DebugLog(const std::string&) {}
  // The training settings back to their start, before each game login.
  static void ResetTrainParam();
};

}  // namespace gear
