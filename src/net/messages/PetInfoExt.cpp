#include "net/messages/PetInfoExt.h"

#include <cstddef>
#include <vector>

#include "net/messages/pet.pb.h"

namespace pbproto {

namespace detail_PetInfoExt {

// Pairwise by index over the new list; a new entry without an old one at the
// same index is a change (a skill the old record did not have yet).
bool AnySkillChanged(const std::vector<PetSkillInfo>& cur, const std::vector<PetSkillInfo>& old) {
  for (std::size_t i = 0; i < cur.size(); ++i) {
    if (i >= old.size() || PetInfoExt::IsSkillChange(cur[i], old[i])) return true;
  }
  return false;
}

}  // namespace detail_PetInfoExt

const PetInfo& PetInfoExt::Record() const { return static_cast<const PetInfo&>(*this); }

void PetInfoExt::OnUpdate(const IDirtyInfo* oldInfo) {
  const auto* old = dynamic_cast<const PetInfo*>(oldInfo);
  if (!old) return;
  const PetInfo& cur = Record();
  if (old->Level < cur.Level) SetDirty(PetFlag::Upgrade);
  if (old->ExtraSkills.size() < cur.ExtraSkills.size()) {
    NewSkillId = cur.ExtraSkills.back().ID;
    SetDirty(PetFlag::Awake);
    return;
  }
  if (detail_PetInfoExt::AnySkillChanged(cur.BaseSkills, old->BaseSkills) ||
      detail_PetInfoExt::AnySkillChanged(cur.ExtraSkills, old->ExtraSkills)) {
    SetDirty(PetFlag::Train);
  }
}

void PetInfoExt::ClearDirty() {
  NewSkillId = 0;
  _dirtyMask = 0;
}

void PetInfoExt::SetDirty(PetFlag flags) { _dirtyMask |= static_cast<std::int32_t>(flags); }

bool PetInfoExt::GetDirty(PetFlag flags) const { return (_dirtyMask & static_cast<std::int32_t>(flags)) != 0; }

bool PetInfoExt::IsSkillChange(const PetSkillInfo& cur, const PetSkillInfo& old) {
  return cur.SkillGroupId != old.SkillGroupId || cur.SkillLevel != old.SkillLevel ||
         cur.TrainedSkillGroupId != old.TrainedSkillGroupId || cur.TrainedSkillLevel != old.TrainedSkillLevel;
}

}  // namespace pbproto
