#include "battle/core/Attribute.h"

#include "battle/core/StateDigest.h"

namespace battle {

void Digest(StateDigest& digest, const Attribute& attribute) {
  digest.Add(attribute.SrcSkillID).Add(attribute.SrcCasterUID).Add(attribute.MidCasterUID).Add(attribute.WaveID);
  // The slots in order, by their bytes: one copy of the array.
  digest.AddBytes(attribute.values.data(), sizeof attribute.values);
}

}  // namespace battle
