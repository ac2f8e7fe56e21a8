// One star of a camp skin (SlgSkinStar rows, several per skin ID, one per Star; registered as
// Tables::SlgSkinStar) and what the player can do with it: whether the skin is owned (the
// player's camp-skin records, TableServices.h), can be unlocked or raised a star.
//
//   if (star->LockAndCanUnlock()) { ... }   // not owned, and enough of ItemId for the first NeedItems pair
#pragma once

#include "config/CachedItemPairs.h"
#include "config/gen/SlgSkinStarGen.h"

namespace pbproto {
class SlgSkinInfo;
}

namespace config {

class SlgSkin;

class SlgSkinStar : public SlgSkinStarGen {
 public:
  // The player's owned record of this skin; null when not owned.
  const pbproto::SlgSkinInfo* SkinInfo() const;
  bool IsLock() const { return SkinInfo() == nullptr; }
  bool LockAndCanUnlock() const;
  // Owned, the next star's row exists, and the player holds enough of this row's ItemId for the
  // next row's first NeedItems pair.
  bool CanUpgrade() const;
  // The SlgSkin row of SkinId; null when none.
  const SlgSkin* GetSkinResCfg() const;
  const std::vector<ItemEntity>& NeedItemPairs() const { return needItems_.Get(NeedItems); }

 private:
  CachedItemPairs needItems_;
};

}  // namespace config
