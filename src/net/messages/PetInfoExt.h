// The hand-written half of the pet record: the change mark that the pet node's
// merge sets, and what changed in the update it came with (the level, a new
// extra skill, a training result), which the pet screens test to play the
// level effect, show the new skill or refresh the training view. None of it
// travels on the wire.
//
//   received.OnUpdate(held);                 // held: the record it replaces, or null
//   if (received.GetDirty(pbproto::PetInfo::PetFlag::Awake)) ShowNewSkill(received.NewSkillId);
//   received.ClearDirty();                   // end of frame
#pragma once

#include <cstdint>

#include "net/messages/IDirtyInfo.h"

namespace pbproto {

class PetInfo;
class PetSkillInfo;

// A base of PetInfo only.
class PetInfoExt : public IDirtyInfo {
 public:
  // What an update changed, as bits of a mask.
  enum class PetFlag : std::int32_t {
    None = 0,
    Upgrade = 1,  // the level rose
    Awake = 2,    // an extra skill was added
    Train = 4,    // a skill's group, level or training result changed
  };

  bool IsDirty() const override { return isDirty_; }
  void SetIsDirty(bool dirty) override { isDirty_ = dirty; }
  // Works out the PetFlag bits of this record against the one it replaces;
  // nothing when `oldInfo` is null or no pet.
  void OnUpdate(const IDirtyInfo* oldInfo) override;
  // Forgets NewSkillId and the bits.
  void ClearDirty() override;

  void SetDirty(PetFlag flags);
  // Whether any of the bits of `flags` is set.
  bool GetDirty(PetFlag flags) const;
  std::int32_t DirtyMask() const { return _dirtyMask; }

  // Whether the two skills differ in group, level or training result.
  static bool IsSkillChange(const PetSkillInfo& cur, const PetSkillInfo& old);

  // The ID of the extra skill that the latest update added; 0 otherwise.
  std::int32_t NewSkillId = 0;

 private:
  friend class PetInfo;
  PetInfoExt() = default;
  PetInfoExt(const PetInfoExt&) = default;
  PetInfoExt& operator=(const PetInfoExt&) = default;
  ~PetInfoExt() = default;

  const PetInfo& Record() const;

  bool isDirty_ = false;
  std::int32_t _dirtyMask = 0;
};

}  // namespace pbproto
