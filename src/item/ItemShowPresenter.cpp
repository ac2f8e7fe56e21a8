/*
 * Empties the node's list of openings in the late step and starts one task or tip for each reward
 * display asked for. LateUpdate takes the list, Start picks the path by kind, and the coroutines
 * in the detail namespace sit out the wait before they open a dialog. The tasks are not awaited,
 * so openings of one frame run side by side and their waits do not add up.
 */
#include "item/ItemShowPresenter.h"

#include <string>
#include <utility>

#include "config/ItemTable.h"
#include "core/Log.h"
#include "core/NodeIns.h"
#include "platform/tasks/Delay.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace item {

namespace detail_ItemShowPresenter {

// The rewards are taken by value because the coroutine outlives the call that started it.
platform::Task<void> OpenRewardsAfter(std::int32_t waitMs, std::vector<pbproto::ItemShowInfo> rewards) {
  // Delay takes seconds, so 300 ms becomes 0.3; a wait of 0 skips the suspension.
  if (waitMs > 0) co_await platform::Delay(waitMs / 1000.0);
  co_await ui::UIHelper::OpenGetRewardDialog(std::move(rewards), {});
}

platform::Task<void> OpenTenGoodsAfter(std::int32_t waitMs, std::int32_t count, std::int32_t poolCount) {
  if (waitMs > 0) co_await platform::Delay(waitMs / 1000.0);
  // Looked up after the wait, so the slot's content at that moment counts; an empty slot opens
  // nothing.
  const auto& open = ItemShowServices::Get().openTenGoodsDialog;
  if (open) open(count, poolCount);
}

// The dig's collected rewards in a reward dialog of their own; closing it empties the collection.
platform::Task<void> OpenAutoDigResult(std::vector<pbproto::ItemShowInfo> rewards) {
  auto dialog = co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("GetRewardDialog"), ui::UIDialog::Args{});
  auto* box = dynamic_cast<ui::IGetRewardDialog*>(dialog.get());
  // Without a dialog that takes rewards the collection is left as it is, since only the close
  // callback clears it.
  if (!box) co_return;
  box->Assign(rewards, [] {
    const auto& clear = ItemShowServices::Get().clearAutoDigItems;
    if (clear) clear();
  });
}

}  // namespace detail_ItemShowPresenter

void ItemShowPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  ItemShowData* shown = core::NodeIns<ItemShowData>::node.Get();
  // Null as long as nothing has made the node yet.
  if (!shown || shown->Openings.empty()) return;
  // The exchange runs once, before the loop, so an opening added while these start goes into the
  // node's new empty list and cannot disturb the iteration.
  for (ItemShowOpening& opening : std::exchange(shown->Openings, {})) Start(std::move(opening));
}

void ItemShowPresenter::Start(ItemShowOpening opening) {
  using Kind = ItemShowOpening::Kind;
  switch (opening.kind) {
    case Kind::Rewards:
      // Both paths end in the same reward dialog; only a positive wait needs the coroutine.
      if (opening.waitMs > 0) {
        OpenWaitGetRewardDialog(opening.waitMs, std::move(opening.rewards));
      } else {
        OpenGetRewardDialog(std::move(opening.rewards));
      }
      break;
    case Kind::TenGoods:
      OpenGetTenGoodsDialog(opening);
      break;
    case Kind::NewHero:
      // The task does the waiting itself, so two new heroes with the same wait get their notices
      // at about the same time.
      ItemShowData::ShowHeroShowDialog(opening.itemId, opening.waitMs).Forget();
      break;
    case Kind::NewRelic:
      ItemShowData::ShowRelicShowDialog(opening.itemId, opening.waitMs).Forget();
      break;
    case Kind::AutoDigResult:
      ShowAutoDigResult(std::move(opening.rewards));
      break;
    case Kind::Game2048Tips:
      ShowGame2048Tips(opening.rewards);
      break;
  }
}

void ItemShowPresenter::OpenGetRewardDialog(std::vector<pbproto::ItemShowInfo> rewards) {
  ui::UIHelper::OpenGetRewardDialog(std::move(rewards), {}).Forget();
}

void ItemShowPresenter::OpenWaitGetRewardDialog(std::int32_t waitMs, std::vector<pbproto::ItemShowInfo> rewards) {
  detail_ItemShowPresenter::OpenRewardsAfter(waitMs, std::move(rewards)).Forget();
}

void ItemShowPresenter::OpenGetTenGoodsDialog(const ItemShowOpening& opening) {
  // Checked when the opening is started, before its wait.
  if (ui::UIHelper::ContainsDialog("TenGoodsDialog", true)) return;
  detail_ItemShowPresenter::OpenTenGoodsAfter(opening.waitMs, opening.count, opening.poolCount).Forget();
}

void ItemShowPresenter::ShowAutoDigResult(std::vector<pbproto::ItemShowInfo> rewards) {
  if (rewards.empty()) return;
  detail_ItemShowPresenter::OpenAutoDigResult(std::move(rewards)).Forget();
}

void ItemShowPresenter::ShowGame2048Tips(const std::vector<pbproto::ItemShowInfo>& infos) {
  const config::ItemTable& items = config::ItemTable::Instance();
  for (const pbproto::ItemShowInfo& info : infos) {
    // A table that is not loaded is treated like a missing row: the entry is logged and skipped,
    // and the remaining ones still get their tips.
    const config::Item* row = items.IsLoaded() ? items.Get(info.ItemID) : nullptr;
    if (!row) {
      core::Log::Warn("[ItemShowData] 2048 reward without an Item row: " + std::to_string(info.ItemID));
      continue;
    }
    // The icon fills {0} and the amount {1}, so four herbs can read as the herb icon followed by
    // x4.
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("Game2048ItemGain", row->Icon, info.Num)).Forget();
  }
}

}  // namespace item
