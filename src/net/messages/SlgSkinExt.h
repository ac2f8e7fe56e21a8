// The hand-written halves of the world-map skin and skin-skill records: the
// change mark of the customisation node's merges (OnUpdate and ClearDirty do
// nothing), the pick of a skin's star row, and whether a skill is worn.
//
//   const auto* rows = tables.SlgSkinStar.Get(skin.Skin);     // the skin's star rows, or null
//   if (const auto* row = skin.GetSkinStarCfg(rows)) ShowStar(*row);
//   if (skill.IsWear()) ShowWorn(skill);
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/messages/IDirtyInfo.h"

namespace pbproto {

class SlgSkinInfo;
class SlgSkillInfo;

// A base of SlgSkinInfo only.
class SlgSkinInfoExt : public DirtyInfo {
 public:
  // The row of the skin's current star among its star rows (in table order,
  // star 0 first): null without rows, and null when Star lies outside them.
  template <class Rows>
  const typename Rows::value_type* GetSkinStarCfg(const Rows* rowsOfSkin) const {
    const std::int32_t star = CurrentStar();
    if (!rowsOfSkin || star < 0 || static_cast<std::size_t>(star) >= rowsOfSkin->size()) return nullptr;
    return &(*rowsOfSkin)[static_cast<std::size_t>(star)];
  }

 private:
  friend class SlgSkinInfo;
  SlgSkinInfoExt() = default;
  SlgSkinInfoExt(const SlgSkinInfoExt&) = default;
  SlgSkinInfoExt& operator=(const SlgSkinInfoExt&) = default;
  ~SlgSkinInfoExt() = default;

  std::int32_t CurrentStar() const;
};

// A base of SlgSkillInfo only.
class SlgSkillInfoExt : public DirtyInfo {
 public:
  // Whether some unit wears the skill (SlgSkinUnitID is not 0).
  bool IsWear() const;

 private:
  friend class SlgSkillInfo;
  SlgSkillInfoExt() = default;
  SlgSkillInfoExt(const SlgSkillInfoExt&) = default;
  SlgSkillInfoExt& operator=(const SlgSkillInfoExt&) = default;
  ~SlgSkillInfoExt() = default;
};

}  // namespace pbproto
