/*
 * Folds a bullet's tag and attack-type lists into bit sets on first request and caches them in
 * mutable members, so later edits to either list go unseen once its set exists.
 */
#include "config/Bullet.h"

namespace config {

BulletTag Bullet::Tags() const {
  if (!tags_) {
    std::int32_t bits = 0;
    for (BulletTag tag : TagList) bits |= static_cast<std::int32_t>(tag);
    tags_ = static_cast<BulletTag>(bits);
  }
  return *tags_;
}

AttackType Bullet::AtkType() const {
  if (!atkType_) {
    std::int32_t bits = 0;
    for (AttackType type : AtkTypeList) bits |= static_cast<std::int32_t>(type);
    atkType_ = static_cast<AttackType>(bits);
  }
  return *atkType_;
}

Bullet Bullet::Clone() const {
  Bullet copy(*this);
  copy.Canvas = Canvas;
  copy.ExtraBullets = ExtraBullets;
  copy.HitDebuffList = HitDebuffList;
  copy.PushDebuffList = PushDebuffList;
  return copy;
}

void Bullet::MergeTagList(const std::vector<BulletTag>& tagList) {
  // Going through Tags() fills an empty cache first, so the merge adds to the TagList bits instead
  // of replacing them.
  std::int32_t bits = static_cast<std::int32_t>(Tags());
  for (BulletTag tag : tagList) bits |= static_cast<std::int32_t>(tag);
  tags_ = static_cast<BulletTag>(bits);
}

}  // namespace config
