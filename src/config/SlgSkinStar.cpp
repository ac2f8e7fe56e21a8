/*
 * Joins a star row with the player's state: the owned record and the item total come from
 * TableServices on each call, so the answers follow the player without a table reload.
 */
#include "config/SlgSkinStar.h"

#include <limits>

#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "config/TableServices.h"
#include "net/messages/slgskin.pb.h"

namespace config {

const pbproto::SlgSkinInfo* SlgSkinStar::SkinInfo() const { return TableServices::Get().OwnedCampSkin(ID); }

bool SlgSkinStar::LockAndCanUnlock() const {
  if (!IsLock()) return false;
  const std::vector<ItemEntity>& need = NeedItemPairs();
  return !need.empty() && TableServices::Get().ItemTotal(ItemId) >= need.front().count;
}

bool SlgSkinStar::CanUpgrade() const {
  const pbproto::SlgSkinInfo* owned = SkinInfo();
  if (owned == nullptr) return false;
  // Added in 64 bits: an owned star of 2147483647 becomes 2147483648 and is refused below instead
  // of overflowing.
  const std::int64_t nextStar = std::int64_t{owned->Star} + 1;
  if (nextStar > std::numeric_limits<std::int32_t>::max()) return false;
  // The step starts from the owned star, not from this row's Star, so a skin's star-0 row can be
  // asked whatever star the player has.
  const SlgSkinStar* next = SlgSkinStarTable::Instance().GetSkinCfgBySkinIDAndLv(ID, static_cast<std::int32_t>(nextStar));
  if (next == nullptr) return false;
  const std::vector<ItemEntity>& need = next->NeedItemPairs();
  return !need.empty() && TableServices::Get().ItemTotal(ItemId) >= need.front().count;
}

const SlgSkin* SlgSkinStar::GetSkinResCfg() const { return SlgSkinTable::Instance().Get(SkinId); }

}  // namespace config
