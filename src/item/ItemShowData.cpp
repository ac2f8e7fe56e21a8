#include "item/ItemShowData.h"

#include <utility>

#include "config/ItemTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/Commerce2.h"
#include "data/params/Item.h"
#include "net/ProtoEvent.h"
#include "net/messages/playervalue.pb.h"
#include "platform/tasks/Delay.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SystemUnlockHelper.h"

namespace item {

ItemShowServices& ItemShowServices::Get() {
  static ItemShowServices services;
  return services;
}

namespace detail_ItemShowData {

const config::Item* Row(std::int32_t id) {
  const config::ItemTable& items = config::ItemTable::Instance();
  return items.IsLoaded() ? items.Get(id) : nullptr;
}

platform::Task<void> OpenRewardsAfter(std::int32_t waitMs, std::vector<pbproto::ItemShowInfo> rewards) {
  if (waitMs > 0) co_await platform::Delay(waitMs / 1000.0);
  co_await ui::UIHelper::OpenGetRewardDialog(std::move(rewards), {});
}

platform::Task<void> OpenTenGoodsAfter(std::int32_t waitMs, std::int32_t count, std::int32_t poolCount) {
  if (waitMs > 0) co_await platform::Delay(waitMs / 1000.0);
  const auto& open = ItemShowServices::Get().openTenGoodsDialog;
  if (open) open(count, poolCount);
}

// The dig's collected rewards in a reward dialog of their own; closing it empties the collection.
platform::Task<void> OpenAutoDigResult(std::vector<pbproto::ItemShowInfo> rewards) {
  auto dialog = co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("GetRewardDialog"), ui::UIDialog::Args{});
  auto* box = dynamic_cast<ui::IGetRewardDialog*>(dialog.get());
  if (!box) co_return;
  box->Assign(rewards, [] {
    const auto& clear = ItemShowServices::Get().clearAutoDigItems;
    if (clear) clear();
  });
}

}  // namespace detail_ItemShowData

std::int32_t ItemShowData::RealDrawWaitTime() const {
  return OtherSetDrawWaitTimeMilliseconds > 0 ? OtherSetDrawWaitTimeMilliseconds
                                              : config::ClientParameterTable::DrawWaitTimeMilliseconds;
}

void ItemShowData::OnItemShowNotify(const pbproto::ItemShowNotify& notify) {
  using T = pbproto::ItemShowType;
  // The clan discount and the turntable show their rewards in their own screens.
  if (notify.showType == T::ItemShowClanDiscount || notify.showType == T::ItemShowTurnable) return;
  ShowInfosCaches.insert(ShowInfosCaches.end(), notify.infoList.begin(), notify.infoList.end());
  LastShowInfos = notify.infoList;
  ShowType = notify.showType;
  IsNew.clear();
  const std::int32_t tenDelay = config::ClientParameterTable::TenDelayTimeMilliseconds;
  switch (notify.showType) {
    case T::ItemShowNone:
    case T::ItemShowNormal:
    case T::ItemShowShop:
      SetIsNew(true, tenDelay);
      OpenGetRewardDialog();
      break;
    case T::ItemShowDraw: {
      const auto& pool = ItemShowServices::Get().currentPool;
      if ((pool ? pool() : 0) < 1) {
        SetIsNew(true, 2 * RealDrawWaitTime());
        OpenWaitGetRewardDialog();
      } else {
        SetIsNew(false, 0);
        OpenGetTenGoodsDialog();
      }
      break;
    }
    case T::ItemShowTreasure:
      SetIsNew(true, tenDelay);
      OnTreasure(notify.infoList);
      break;
    case T::ItemShowGame2048:
      ShowGame2048Tips(notify.infoList);
      break;
    default:
      break;
  }
  SetDirty();
  isWaitDrawAni = true;
}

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
    if (row->Type == pbproto::ItemType::ItemHero && row->Value2 >= 5 &&
        !(services.heroEverOwned && services.heroEverOwned(row->Value1))) {
      if (quickOpenNewHeroDialog) ShowHeroShowDialog(info.ItemID, WaitTime).Forget();
      IsNew.push_back(true);
      if (agent &&
          agent->Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueSeatGuideHeroState, 0) == 1) {
        isNewRed = true;
      }
      SetDirty(ItemShowDataFlag::NewHero);
      continue;
    }
    if (row->Type == pbproto::ItemType::ItemRelic && services.relicNotObtained && services.relicNotObtained(row->Value1)) {
      if (quickOpenNewHeroDialog) ShowRelicShowDialog(info.ItemID, WaitTime).Forget();
      IsNew.push_back(true);
      continue;
    }
    IsNew.push_back(false);
  }
}

platform::Task<bool> ItemShowData::ShowHeroShowDialog(std::int32_t itemId, std::int32_t WaitTime) {
  co_await platform::Delay(WaitTime / 1000.0);
  const auto& open = ItemShowServices::Get().openNewHeroDialog;
  if (!open) co_return false;
  open(itemId);
  co_return true;
}

platform::Task<bool> ItemShowData::ShowRelicShowDialog(std::int32_t itemId, std::int32_t WaitTime) {
  co_await platform::Delay(WaitTime / 1000.0);
  if (!unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::AutoBattle, false)) {
    co_return false;
  }
  const auto& open = ItemShowServices::Get().openNewRelicDialog;
  if (!open) co_return false;
  open(itemId);
  co_return true;
}

void ItemShowData::OpenGetRewardDialog() { ui::UIHelper::OpenGetRewardDialog(LastShowInfos, {}).Forget(); }

void ItemShowData::OpenWaitGetRewardDialog() {
  detail_ItemShowData::OpenRewardsAfter(isWaitDrawAni ? RealDrawWaitTime() : 0, LastShowInfos).Forget();
}

void ItemShowData::OpenGetTenGoodsDialog() {
  // An open ten-draw dialog refreshes itself from this node.
  if (ui::UIHelper::ContainsDialog("TenGoodsDialog", true)) return;
  const auto& poolCount = ItemShowServices::Get().poolCount;
  detail_ItemShowData::OpenTenGoodsAfter(isWaitDrawAni ? RealDrawWaitTime() : 0, static_cast<std::int32_t>(LastShowInfos.size()),
                                         poolCount ? poolCount() : 0)
      .Forget();
}

void ItemShowData::OnTreasure(const std::vector<pbproto::ItemShowInfo>& infos) {
  const ItemShowServices& services = ItemShowServices::Get();
  if (treasureAutoDig && treasureAutoDig()) {
    if (services.addAutoDigItems) services.addAutoDigItems(infos);
    if (_nextAutoDigAction) {
      std::function<void()> next = std::move(_nextAutoDigAction);
      _nextAutoDigAction = nullptr;
      next();
    }
    return;
  }
  const std::vector<pbproto::ItemShowInfo> collected =
      services.autoDigItems ? services.autoDigItems() : std::vector<pbproto::ItemShowInfo>{};
  if (collected.empty()) {
    OpenGetRewardDialog();  // a single dig
    return;
  }
  // An auto dig has just ended with rewards collected.
  if (services.addAutoDigItems) services.addAutoDigItems(infos);
  ShowAutoDigResult();
  _nextAutoDigAction = nullptr;
}

void ItemShowData::ShowAutoDigResult() {
  const auto& items = ItemShowServices::Get().autoDigItems;
  std::vector<pbproto::ItemShowInfo> rewards = items ? items() : std::vector<pbproto::ItemShowInfo>{};
  if (rewards.empty()) return;
  detail_ItemShowData::OpenAutoDigResult(std::move(rewards)).Forget();
}

void ItemShowData::ShowGame2048Tips(const std::vector<pbproto::ItemShowInfo>& infos) {
  for (const pbproto::ItemShowInfo& info : infos) {
    const config::Item* row = detail_ItemShowData::Row(info.ItemID);
    if (!row) {
      core::Log::Warn("[ItemShowData] 2048 reward without an Item row: " + std::to_string(info.ItemID));
      continue;
    }
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("Game2048ItemGain", row->Icon, info.Num)).Forget();
  }
}

void ItemShowData::OnClearDirty() {
  ShowInfosCaches.clear();
  OtherSetDrawWaitTimeMilliseconds = 0;
}

void ItemShowData::ClearNewRed() {
  isNewRed = false;
  SetDirty(ItemShowDataFlag::NewHero);
}

}  // namespace item

NET_PROTO_EVENTS(item::ItemShowData, &item::ItemShowData::OnItemShowNotify)
