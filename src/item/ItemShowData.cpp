/*
 * Turns each reward push into entries of Openings, which say what to show, with which rewards and
 * after how many milliseconds. OnItemShowNotify stores the push, has SetIsNew flag its new heroes
 * and relics, then adds the entry for the show type; treasure digs go through OnTreasure. The two
 * dialog tasks wait out a delay and open through the ItemShowServices slots. OnClearDirty empties
 * Openings, so they must be read before it runs.
 */
#include "item/ItemShowData.h"

#include <utility>

#include "config/ItemTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "data/params/Commerce2.h"
#include "data/params/Item.h"
#include "net/ProtoEvent.h"
#include "net/messages/playervalue.pb.h"
#include "platform/tasks/Delay.h"
#include "player/PlayerValueData.h"
#include "unlock/SystemUnlockHelper.h"

namespace item {

ItemShowServices& ItemShowServices::Get() {
  static ItemShowServices services;
  return services;
}

namespace detail_ItemShowData {

// Null while the table is not loaded as well as for an unknown id, so callers have one case to
// check.
const config::Item* Row(std::int32_t id) {
  const config::ItemTable& items = config::ItemTable::Instance();
  return items.IsLoaded() ? items.Get(id) : nullptr;
}

ItemShowOpening Opening(ItemShowOpening::Kind kind, std::int32_t waitMs, std::vector<pbproto::ItemShowInfo> rewards = {}) {
  ItemShowOpening opening;
  opening.kind = kind;
  opening.waitMs = waitMs;
  opening.rewards = std::move(rewards);
  return opening;
}

}  // namespace detail_ItemShowData

// A positive override wins over the client parameter and lasts until OnClearDirty zeroes it.
std::int32_t ItemShowData::RealDrawWaitTime() const {
  return OtherSetDrawWaitTimeMilliseconds > 0 ? OtherSetDrawWaitTimeMilliseconds
                                              : config::ClientParameterTable::DrawWaitTimeMilliseconds;
}

void ItemShowData::OnItemShowNotify(const pbproto::ItemShowNotify& notify) {
  using T = pbproto::ItemShowType;
  // The clan discount and the turntable show their rewards in their own screens.
  if (notify.showType == T::ItemShowClanDiscount || notify.showType == T::ItemShowTurnable) return;
  // The cache grows over several pushes until OnClearDirty, while LastShowInfos holds this push
  // alone. It must be set before SetIsNew, which reads it.
  ShowInfosCaches.insert(ShowInfosCaches.end(), notify.infoList.begin(), notify.infoList.end());
  LastShowInfos = notify.infoList;
  ShowType = notify.showType;
  IsNew.clear();
  const std::int32_t tenDelay = config::ClientParameterTable::TenDelayTimeMilliseconds;
  using Kind = ItemShowOpening::Kind;
  switch (notify.showType) {
    case T::ItemShowNone:
    case T::ItemShowNormal:
    case T::ItemShowShop:
      // Runs before the Rewards entry is added, so the new heroes and relics stand ahead of it in
      // Openings.
      SetIsNew(true, tenDelay);
      Openings.push_back(detail_ItemShowData::Opening(Kind::Rewards, 0, LastShowInfos));
      break;
    case T::ItemShowDraw: {
      // The draw screen's wait is read now: this push resets isWaitDrawAni below.
      const std::int32_t wait = isWaitDrawAni ? RealDrawWaitTime() : 0;
      const auto& pool = ItemShowServices::Get().currentPool;
      if ((pool ? pool() : 0) < 1) {
        // With a draw wait of 500, new heroes carry 1000 and the rewards entry 500 (0 when
        // isWaitDrawAni was off).
        SetIsNew(true, 2 * RealDrawWaitTime());
        Openings.push_back(detail_ItemShowData::Opening(Kind::Rewards, wait, LastShowInfos));
      } else {
        // Only the flags are filled here: no NewHero or NewRelic entries are queued beside
        // TenGoods.
        SetIsNew(false, 0);
        ItemShowOpening tenGoods = detail_ItemShowData::Opening(Kind::TenGoods, wait);
        const auto& poolCount = ItemShowServices::Get().poolCount;
        tenGoods.count = static_cast<std::int32_t>(LastShowInfos.size());
        tenGoods.poolCount = poolCount ? poolCount() : 0;
        Openings.push_back(std::move(tenGoods));
      }
      break;
    }
    case T::ItemShowTreasure:
      SetIsNew(true, tenDelay);
      OnTreasure(notify.infoList);
      break;
    case T::ItemShowGame2048:
      Openings.push_back(detail_ItemShowData::Opening(Kind::Game2048Tips, 0, notify.infoList));
      break;
    default:
      break;
  }
  SetDirty();
  isWaitDrawAni = true;
}

// Leaves one flag per entry of LastShowInfos, in the same order, so every path through the loop
// pushes exactly one. An item without a row counts as not new.
void ItemShowData::SetIsNew(bool quickOpenNewHeroDialog, std::int32_t WaitTime) {
  const ItemShowServices& services = ItemShowServices::Get();
  IsNew.clear();
  IsNew.reserve(LastShowInfos.size());
  for (const pbproto::ItemShowInfo& info : LastShowInfos) {
    const config::Item* row = detail_ItemShowData::Row(info.ItemID);
    if (!row) {
      IsNew.push_back(false);
      continue;
    }
    // An empty heroEverOwned slot makes every hero with Value2 of 5 or more new; an empty
    // relicNotObtained slot below makes no relic new.
    if (row->Type == pbproto::ItemType::ItemHero && row->Value2 >= 5 &&
        !(services.heroEverOwned && services.heroEverOwned(row->Value1))) {
      if (quickOpenNewHeroDialog) {
        Openings.push_back(detail_ItemShowData::Opening(ItemShowOpening::Kind::NewHero, WaitTime));
        Openings.back().itemId = info.ItemID;
      }
      IsNew.push_back(true);
      if (agent &&
          agent->Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueSeatGuideHeroState, 0) == 1) {
        isNewRed = true;
      }
      SetDirty(ItemShowDataFlag::NewHero);
      continue;
    }
    if (row->Type == pbproto::ItemType::ItemRelic && services.relicNotObtained && services.relicNotObtained(row->Value1)) {
      if (quickOpenNewHeroDialog) {
        Openings.push_back(detail_ItemShowData::Opening(ItemShowOpening::Kind::NewRelic, WaitTime));
        Openings.back().itemId = info.ItemID;
      }
      IsNew.push_back(true);
      continue;
    }
    IsNew.push_back(false);
  }
}

platform::Task<bool> ItemShowData::ShowHeroShowDialog(std::int32_t itemId, std::int32_t WaitTime) {
  // Dividing by 1000.0 keeps the fraction: 1500 waits 1.5 seconds, where integer division would
  // give 1.
  co_await platform::Delay(WaitTime / 1000.0);
  const auto& open = ItemShowServices::Get().openNewHeroDialog;
  if (!open) co_return false;
  open(itemId);
  co_return true;
}

platform::Task<bool> ItemShowData::ShowRelicShowDialog(std::int32_t itemId, std::int32_t WaitTime) {
  co_await platform::Delay(WaitTime / 1000.0);
  // Checked after the wait, so an unlock that happens during the delay still counts.
  if (!unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::AutoBattle, false)) {
    co_return false;
  }
  const auto& open = ItemShowServices::Get().openNewRelicDialog;
  if (!open) co_return false;
  open(itemId);
  co_return true;
}

void ItemShowData::OnTreasure(const std::vector<pbproto::ItemShowInfo>& infos) {
  const ItemShowServices& services = ItemShowServices::Get();
  // While auto dig runs, rewards are only collected and nothing more is queued here.
  if (treasureAutoDig && treasureAutoDig()) {
    if (services.addAutoDigItems) services.addAutoDigItems(infos);
    if (_nextAutoDigAction) {
      // Moved out and cleared before the call, so an action that next() registers for the
      // following dig is not wiped.
      std::function<void()> next = std::move(_nextAutoDigAction);
      _nextAutoDigAction = nullptr;
      next();
    }
    return;
  }
  const std::vector<pbproto::ItemShowInfo> collected =
      services.autoDigItems ? services.autoDigItems() : std::vector<pbproto::ItemShowInfo>{};
  if (collected.empty()) {
    Openings.push_back(detail_ItemShowData::Opening(ItemShowOpening::Kind::Rewards, 0, LastShowInfos));  // a single dig
    return;
  }
  // An auto dig has just ended with rewards collected: they show in one dialog, as they stand now.
  if (services.addAutoDigItems) services.addAutoDigItems(infos);
  // Read again because collected was taken before this push's items were added.
  std::vector<pbproto::ItemShowInfo> rewards =
      services.autoDigItems ? services.autoDigItems() : std::vector<pbproto::ItemShowInfo>{};
  if (!rewards.empty()) {
    Openings.push_back(detail_ItemShowData::Opening(ItemShowOpening::Kind::AutoDigResult, 0, std::move(rewards)));
  }
  _nextAutoDigAction = nullptr;
}

// LastShowInfos, IsNew and isNewRed survive; the red mark goes only through ClearNewRed.
void ItemShowData::OnClearDirty() {
  ShowInfosCaches.clear();
  Openings.clear();
  OtherSetDrawWaitTimeMilliseconds = 0;
}

void ItemShowData::ClearNewRed() {
  isNewRed = false;
  SetDirty(ItemShowDataFlag::NewHero);
}

}  // namespace item

NET_PROTO_EVENTS(item::ItemShowData, &item::ItemShowData::OnItemShowNotify)
