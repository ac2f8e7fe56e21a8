/*
 * Folds the tag lists into bit sets on demand and makes the copies that battles may change.
 */
#include "config/Buff.h"

#include "config/AttribTable.h"
#include "config/BattleRefType.h"

namespace config {

BuffTag Buff::Tags() const {
  // The optional tells "not computed" from a computed 0. Changes to TagList after the first call
  // are not seen.
  if (!tags_) {
    std::int32_t bits = 0;
    for (BuffTag tag : TagList) bits |= static_cast<std::int32_t>(tag);
    tags_ = static_cast<BuffTag>(bits);
  }
  return *tags_;
}

AttackType Buff::AtkType() const {
  if (!atkType_) {
    std::int32_t bits = 0;
    for (AttackType type : AtkTypeList) bits |= static_cast<std::int32_t>(type);
    atkType_ = static_cast<AttackType>(bits);
  }
  return *atkType_;
}

Buff Buff::Clone() const {
  // This copies the cachedAttribute pointer too, so it is replaced below to avoid sharing.
  Buff copy(*this);
  copy.ExtendId = ExtendId;
  auto attribute = std::make_shared<Attribute>(AttribTable::Instance().GetAttrib(BattleRefType::Buff, ID));
  attribute->SrcSkillID = 0;
  attribute->SrcCasterUID = 0;
  attribute->MidCasterUID = 0;
  attribute->WaveID = 0;
  copy.cachedAttribute = std::move(attribute);
  return copy;
}

}  // namespace config
