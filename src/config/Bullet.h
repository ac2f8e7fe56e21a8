// A bullet row of the real-time battle (Bullet rows by ID, block form), with its tag and
// attack-type bit sets computed on first use and the per-battle copy.
//
//   config::Bullet mine = config::BulletTable::Instance().Get(9)->Clone();
//   mine.MergeTagList({config::BulletTag::Air});   // changes the copy only
#pragma once

#include <optional>
#include <vector>

#include "config/AttackType.h"
#include "config/BulletTag.h"
#include "config/IProcessConfig.h"
#include "config/gen/BulletGen.h"

namespace config {

class Bullet : public BulletGen {
 public:
  // Filled and read by the battle rules only.
  mutable ProcessConfigSlot ConfigIns;

  // The OR of TagList / AtkTypeList, computed once.
  BulletTag Tags() const;
  AttackType AtkType() const;

  // A copy for one battle with its own Canvas, ExtraBullets, HitDebuffList and PushDebuffList.
  Bullet Clone() const;
  // ORs every tag of `tagList` into Tags for good: apply it to copies made by Clone.
  void MergeTagList(const std::vector<BulletTag>& tagList);

 private:
  mutable std::optional<BulletTag> tags_;
  mutable std::optional<AttackType> atkType_;
};

}  // namespace config
