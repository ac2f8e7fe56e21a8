#include "gear/pets/PetHelper.h"

#include "config/PetSkillAdditionTable.h"
#include "net/messages/pet.pb.h"

namespace gear {

std::int32_t PetHelper::GetSkillCareer(const pbproto::PetSkillInfo& info) {
  const auto& table = config::PetSkillAdditionTable::Instance();
  const config::PetSkillAddition* row = table.IsLoaded() ? table.Get(info.SkillGroupId) : nullptr;
  if (!row) return -1;
  return (row->Addition.empty() ? 0 : row->Addition[0]) - 305;
}

void PetHelper::ResetTrainParam() {}

}  // namespace gear
