/*
 * Answers questions about hero skins by joining the SkinInfo records in SkinData, the skin items
 * among the owned items, and the config tables. Nothing is cached here, so an answer reflects the
 * moment of the call. The record and item lookups at the top feed the red dot and the new-skin
 * announcement, and the latter opens its pop-ups one at a time by handing itself on as the finish
 * callback. A table that is not loaded yet behaves like one without rows.
 */
#include "hero/data/SkinHelper.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "config/Skin.h"
#include "config/SkinStar.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/HeroUi.h"
#include "data/params/HomeHousekeeper.h"
#include "hero/data/HeroServices.h"
#include "hero/data/SkinData.h"
#include "item/ItemHelper.h"
#include "net/LoginHelper.h"
#include "platform/tasks/Delay.h"

namespace hero {

namespace detail_SkinHelper {

// Returns null both for an unloaded table and for an unknown id, so callers need a single check.
const config::Skin* SkinRow(std::int32_t id) {
  const config::SkinTable& table = config::SkinTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

const config::Hero* HeroRow(std::int32_t id) {
  const config::HeroTable& table = config::HeroTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

const config::SkinStar* StarRow(std::int32_t skin, std::int32_t star) {
  const config::SkinStarTable& table = config::SkinStarTable::Instance();
  return table.IsLoaded() ? table.Get(skin, star) : nullptr;
}

// Whether every (all) or any one of the summed (id, count) pairs is owned, as the item rules count.
bool Owned(core::GameAgentBase& agent, const std::vector<std::int32_t>& needItems, bool all) {
  // Both item rules take this out-argument; only their yes or no is used here.
  item::ItemHelper::NeedItems need;
  return all ? item::ItemHelper::CalCanUp(agent, needItems, &need) : item::ItemHelper::CalOrjueCanUp(agent, needItems, &need);
}

}  // namespace detail_SkinHelper

// Rescans the owned items on every call. The skin and hero ids come from the item's config row,
// not from the item itself, so an item without a row is skipped.
std::vector<SkinHelper::SkinItem> SkinHelper::SkinItems() {
  std::vector<SkinItem> out;
  const config::ItemTable& table = config::ItemTable::Instance();
  if (!table.IsLoaded()) return out;
  for (HeroOwnedItem& item : HeroServices::OwnedItems()) {
    const config::Item* row = table.Get(item.id);
    if (!row || row->Type != pbproto::ItemType::ItemBag || row->SubType != pbproto::ItemSubType::ItemSubSkin) continue;
    out.push_back(SkinItem{std::move(item), row->Value1, row->Value4});
  }
  return out;
}

// itemInfo may be null when only the answer matters. When given, it is reset on a miss, so a value
// left from an earlier call cannot be mistaken for a match.
bool SkinHelper::HasSkinItem(core::GameAgentBase&, std::int32_t skinID, std::optional<HeroOwnedItem>* itemInfo) {
  for (SkinItem& s : SkinItems()) {
    if (s.skinId == skinID) {
      if (itemInfo) *itemInfo = std::move(s.item);
      return true;
    }
  }
  if (itemInfo) itemInfo->reset();
  return false;
}

// True only when the first item of the skin has isNew unset. No item and a first item flagged
// isNew both give false, which is what IsNewSkin builds on.
bool SkinHelper::HasNewSkinItem(core::GameAgentBase&, std::int32_t skinID) {
  for (const SkinItem& s : SkinItems()) {
    if (s.skinId == skinID) return !s.item.isNew;
  }
  return false;
}

bool SkinHelper::HeroHasSkinItem(core::GameAgentBase&, std::int32_t heroID) {
  const auto items = SkinItems();
  return std::any_of(items.begin(), items.end(), [&](const SkinItem& s) { return s.heroId == heroID; });
}

// A skin counts as owned once its item is in the bag, even before a SkinInfo record exists.
bool SkinHelper::HasSkin(core::GameAgentBase& agent, std::int32_t skinID) {
  return GetSkinInfo(agent, skinID) || HasSkinItem(agent, skinID, nullptr);
}

// The pointer leads into SkinData::dataList. A later SkinNotify can clear, grow or shrink that
// vector, so do not keep the pointer across pushes.
const pbproto::SkinInfo* SkinHelper::GetSkinInfo(core::GameAgentBase& agent, std::int32_t skinID) {
  for (const pbproto::SkinInfo& info : agent.Get<SkinData>().dataList) {
    if (info.SkinID == skinID) return &info;
  }
  return nullptr;
}

// A skin with a SkinInfo record is never new. Without one it is new if no item of it is owned, or
// if the first such item still has isNew set.
bool SkinHelper::IsNewSkin(core::GameAgentBase& agent, std::int32_t skinID) {
  return !GetSkinInfo(agent, skinID) && !HasNewSkinItem(agent, skinID);
}

bool SkinHelper::HeroHasSkin(core::GameAgentBase& agent, std::int32_t heroID) {
  return HeroHasSkinItem(agent, heroID) || GetHeroSkinInfo(agent, heroID);
}

// Returns the first match in dataList order. Records whose skin has no config row are passed over,
// because the hero id is known only from that row.
const pbproto::SkinInfo* SkinHelper::GetHeroSkinInfo(core::GameAgentBase& agent, std::int32_t heroID) {
  for (const pbproto::SkinInfo& info : agent.Get<SkinData>().dataList) {
    const config::Skin* row = detail_SkinHelper::SkinRow(info.SkinID);
    if (row && row->HeroID == heroID) return &info;
  }
  return nullptr;
}

bool SkinHelper::IsHeroConfiguredSkin(std::int32_t heroID) {
  const auto ids = GetConfiguredHeroIDs();
  return std::find(ids.begin(), ids.end(), heroID) != ids.end();
}

// Heroes of a later season are left out: in season 2 a hero whose SeaonId is 3 is dropped and one
// with 2 stays. A hero without a Hero row is dropped too.
std::vector<std::int32_t> SkinHelper::GetConfiguredHeroIDs() {
  std::vector<std::int32_t> out;
  const config::SkinTable& table = config::SkinTable::Instance();
  if (!table.IsLoaded()) return out;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  for (std::int32_t id : table.GetHeroIDs()) {
    const config::Hero* row = detail_SkinHelper::HeroRow(id);
    if (row && row->SeaonId <= season) out.push_back(id);
  }
  return out;
}

std::vector<std::int32_t> SkinHelper::GetHeroSkinIDs(std::int32_t heroID) {
  config::SkinTable& table = config::SkinTable::Instance();
  if (!table.IsLoaded()) return {};
  return table.GetHeroSkinIDs(heroID);
}

// One qualifying skin is enough to light the dot. The season filter comes in through
// IsHeroConfiguredSkin, since GetHeroSkinIDs does not apply it.
bool SkinHelper::CheckHeroRedpoint(core::GameAgentBase& agent, std::int32_t heroID, std::int32_t inputSkinID) {
  if (inputSkinID == 0 || !IsHeroConfiguredSkin(heroID)) return false;
  const std::int32_t maxStar = config::ClientParameterTable::SkinMaxStar;
  for (std::int32_t skinId : GetHeroSkinIDs(heroID)) {
    if (inputSkinID >= 1 && skinId != inputSkinID) continue;
    const config::Skin* skin = detail_SkinHelper::SkinRow(skinId);
    // Timed skins follow their own rule whether or not they are owned: any one payment in
    // NeedItems2 lights the dot. The continue keeps them out of the star rules below.
    if (skin && skin->ExpiredSec >= 1) {
      const config::SkinStar* row = detail_SkinHelper::StarRow(skinId, 0);
      if (row && detail_SkinHelper::Owned(agent, row->NeedItems2, false)) return true;
      continue;
    }
    const pbproto::SkinInfo* owned = GetSkinInfo(agent, skinId);
    if (!owned) {
      // Not owned: the star-0 row holds the unlock cost, and all of it must be held.
      const config::SkinStar* row = detail_SkinHelper::StarRow(skinId, 0);
      if (row && detail_SkinHelper::Owned(agent, row->NeedItems, true)) return true;
    } else if (owned->Star < maxStar) {
      // The row of a star holds the cost of reaching it, so a skin at star 1 is checked against
      // the row of star 2.
      const config::SkinStar* row = detail_SkinHelper::StarRow(skinId, core::ServerNumber::HeldSum(owned->Star, 1));
      if (row && detail_SkinHelper::Owned(agent, row->NeedItems, true)) return true;
    } else {
      // At the top star no further row applies, so the test is a single unit of the first id in
      // the star-0 cost. With 500,2,501,1 that means one of item 500; item 501 is ignored.
      const config::SkinStar* row = detail_SkinHelper::StarRow(skinId, 0);
      if (row && !row->NeedItems.empty() && HeroServices::MoneyNum(row->NeedItems[0]) >= 1) return true;
    }
  }
  return false;
}

// Zero means either not owned or owned at star 0; use GetSkinInfo to tell them apart.
std::int32_t SkinHelper::GetSkinStar(core::GameAgentBase& agent, std::int32_t skinID) {
  const pbproto::SkinInfo* owned = GetSkinInfo(agent, skinID);
  return owned ? owned->Star : 0;
}

std::int32_t SkinHelper::GetSkinMaxStar(std::int32_t) { return config::ClientParameterTable::SkinMaxStar; }

// Two kinds of nothing come back: an empty string when the skin or hero has no row, and nullopt
// when the style is neither Mature nor Cute. Skin id 0 with a hero id means the hero's own model.
std::optional<std::string> SkinHelper::GetShowModelBySkinType(std::int32_t skinID, SkinStyle skinType, std::int32_t heroId) {
  if (skinID == 0 && heroId >= 1) {
    const config::Hero* row = detail_SkinHelper::HeroRow(heroId);
    return row ? row->ShowModel : std::string();
  }
  const config::Skin* skin = detail_SkinHelper::SkinRow(skinID);
  if (!skin) return std::string();
  switch (skinType) {
    case SkinStyle::Mature:
      // Without a ShowModel3, Mature shows the same model as Cute.
      return skin->ShowModel3.empty() ? skin->ShowModel2 : skin->ShowModel3;
    case SkinStyle::Cute:
      return skin->ShowModel2;
    default:
      return std::nullopt;
  }
}

bool SkinHelper::SkinCanShowAdult(std::int32_t skinID) {
  if (skinID < 1) return false;
  const config::Skin* skin = detail_SkinHelper::SkinRow(skinID);
  return skin && !skin->ShowModel3.empty();
}

std::string SkinHelper::GetShowAdultBgRes(std::int32_t skinID) {
  const config::Skin* skin = skinID >= 1 ? detail_SkinHelper::SkinRow(skinID) : nullptr;
  return skin ? skin->SkinBG : std::string();
}

std::string SkinHelper::GetShowQBgRes(std::int32_t skinID) {
  const config::Skin* skin = skinID >= 1 ? detail_SkinHelper::SkinRow(skinID) : nullptr;
  return skin ? skin->QSkinBG : std::string();
}

// A Rank scene falls back to the plain prefab when no rank one is set. A skin id of 1 or more
// never falls back to the hero's prefab: with no row or no prefab it goes straight to the default.
// The hero's own prefab is used only when no skin is given.
std::string SkinHelper::GetSkinPrefabUrl(std::int32_t heroID, std::int32_t skinID, SkinUseScene useScene) {
  const auto pick = [&](const std::string& rank, const std::string& plain) -> std::optional<std::string> {
    if (useScene == SkinUseScene::Rank && !rank.empty()) return rank;
    if (!plain.empty()) return plain;
    return std::nullopt;
  };
  if (skinID >= 1) {
    if (const config::Skin* skin = detail_SkinHelper::SkinRow(skinID)) {
      if (auto url = pick(skin->SkinPrefabRank, skin->SkinPrefab)) return *url;
      return config::ClientParameterTable::HeroDefaultSkinPrefab;
    }
  } else if (heroID >= 1) {
    if (const config::Hero* row = detail_SkinHelper::HeroRow(heroID)) {
      if (auto url = pick(row->SkinPrefabRank, row->SkinPrefab)) return *url;
    }
  }
  return config::ClientParameterTable::HeroDefaultSkinPrefab;
}

void SkinHelper::SendSkinInvertReq(core::GameAgentBase& agent, std::int32_t skinId) {
  pbproto::SkinChangeRequest req;
  req.skinID = skinId;
  agent.Get<SkinData>().SendReq(req);
}

}  // namespace hero

namespace hero {

std::vector<player::AttrCell> SkinHelper::GetAllSkinAttr(core::GameAgentBase& agent) {
  player::AttrConfigHelper::AttrDict dict;
  for (const pbproto::SkinInfo& info : agent.Get<SkinData>().dataList) {
    // The row is null for a skin or star without config; CombinAttrs is called anyway and such a
    // skin adds nothing to the sum.
    const config::SkinStar* row = detail_SkinHelper::StarRow(info.SkinID, info.Star);
    player::AttrConfigHelper::CombinAttrs(row, &dict, player::AttrConfigHelper::AttrSuffix::None, true);
  }
  return player::AttrConfigHelper::GetAttrs(dict);
}

void SkinHelper::CheckHasNewSkin(core::GameAgentBase& agent, const std::vector<std::int32_t>& rewardItemIds) {
  const config::ItemTable& table = config::ItemTable::Instance();
  if (!table.IsLoaded()) return;
  std::vector<NewSkinPair> ids;
  for (std::int32_t itemId : rewardItemIds) {
    const config::Item* row = table.Get(itemId);
    if (!row || row->Type != pbproto::ItemType::ItemBag || row->SubType != pbproto::ItemSubType::ItemSubSkin) continue;
    // Newness is judged per reward entry against what is held now, so two rewards for the same new
    // skin yield two pairs.
    if (IsNewSkin(agent, row->Value1)) ids.push_back(NewSkinPair{row->Value1, itemId});
  }
  if (!ids.empty()) ShowAllNewSkinDialog(std::move(ids));
}

// Shows the first pair and passes the rest along with this same function as callback. For pairs A,
// B it opens A with {B}, then B with an empty list, and the call after that returns at once.
void SkinHelper::ShowAllNewSkinDialog(std::vector<NewSkinPair> ids) {
  if (ids.empty()) return;
  NewSkinPair first = ids.front();
  ids.erase(ids.begin());
  ShowNewSkinDialog(first, &SkinHelper::ShowAllNewSkinDialog, std::move(ids)).Forget();
}

// The task is detached by Forget and resumes after the caller has returned, so the arguments are
// taken by value; references could dangle across the delay.
platform::Task<> SkinHelper::ShowNewSkinDialog(NewSkinPair skinInfo, std::function<void(std::vector<NewSkinPair>)> onFinish,
                                               std::vector<NewSkinPair> ids) {
  co_await platform::Delay(0.2);
  // The hook is looked up after the wait. If none is set, onFinish is not called and the remaining
  // pairs are not shown.
  if (HeroServices::Get().openNewSkinDialog) {
    HeroServices::Get().openNewSkinDialog(skinInfo, std::move(onFinish), std::move(ids));
  }
}

void SkinHelper::OpenSkinInvertDialog(std::int32_t skinId) {
  if (HeroServices::Get().openSkinInvertDialog) HeroServices::Get().openSkinInvertDialog(skinId);
}

}  // namespace hero
