/*
 * Keeps a skill's tag bits in a cache filled on first use. Merging rewrites the cache and leaves
 * TagList unchanged.
 */
#include "config/Skill.h"

namespace config {

SkillTag Skill::Tags() const {
  if (!tags_) {
    std::int32_t bits = 0;
    for (SkillTag tag : TagList) bits |= static_cast<std::int32_t>(tag);
    tags_ = static_cast<SkillTag>(bits);
  }
  return *tags_;
}

Skill Skill::Clone() const {
  Skill copy(*this);
  copy.Bullets = Bullets;
  copy.BuffList = BuffList;
  copy.GlobalCanvas = GlobalCanvas;
  return copy;
}

void Skill::MergeTagList(const std::vector<SkillTag>& tagList) {
  // Calling Tags() first fills the cache, so the skill's own tags are kept.
  std::int32_t bits = static_cast<std::int32_t>(Tags());
  for (SkillTag tag : tagList) {
    if (static_cast<std::int32_t>(tag) > 16) bits |= static_cast<std::int32_t>(tag);
  }
  tags_ = static_cast<SkillTag>(bits);
}

// The mask clears bits 1 to 16: config tags 0x24 add only 0x20, so tag 1 becomes 0x21.
std::int32_t Skill::MergeTagList(std::int32_t tag, const Skill& config) {
  return tag | (static_cast<std::int32_t>(config.Tags()) & ~0x1F);
}

}  // namespace config
