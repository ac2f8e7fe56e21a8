/*
 * Joins the summoning, shop, sign-in and gift code of the commerce library to the function slots
 * through which the item, gear, home, mode, activity, hero, camp and battle code reach it.
 * InstallSummonShop first registers the dialogs and the draw result cell, then fills the slots.
 * Slots that are not handed an agent but need one, or a data node, look it up at the moment of the
 * call, so they may be filled before either exists. Without it they answer with false, zero or
 * null, or do nothing. Dialogs open in coroutines, which most opening slots start and leave to run
 * on their own.
 */
#include "game/SummonShopWiring.h"

#include <memory>

#include "activity/ActivityServices.h"
#include "battleui/BattleScreenServices.h"
#include "camp/buildings/CampServices.h"
#include "commerce/BuyCommonDialogs.h"
#include "commerce/BuyDialogs.h"
#include "commerce/DrawCardData.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "commerce/PointDialogs.h"
#include "commerce/ShopData.h"
#include "commerce/SignInData.h"
#include "commerce/SummonPreviews.h"
#include "commerce/TenGoodsDialog.h"
#include "commerce/TimeGiftData.h"
#include "core/GameAgentBase.h"
#include "core/NodeIns.h"
#include "game/DialogRegistry.h"
#include "gear/relics/RelicHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenServices.h"
#include "home/HomeServices.h"
#include "item/ItemCells.h"
#include "item/ItemShowData.h"
#include "item/RedDotHelper.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerServices.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_SummonShopWiring {

// May be null, so each caller below tests it before use.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Backs the change marks that other screens poll. A node that does not exist yet counts as
// unchanged, and the mark is only read here, not cleared.
template <class Node>
bool Changed() {
  const Node* node = core::NodeIns<Node>::node.Get();
  return node && node->IsDirty();
}

void CheckPopGift() {
  if (core::GameAgentBase* agent = Agent()) commerce::TimeGiftHelper::CheckPopGift(*agent);
}

// Zero also stands for having no agent.
std::int64_t GiftMinTime() {
  core::GameAgentBase* agent = Agent();
  return agent ? commerce::TimeGiftHelper::GetGiftMinTime(*agent) : 0;
}

platform::Task<> OpenTenGoods(std::int32_t count, std::int32_t poolCount) {
  auto dialog = co_await ui::UIHelper::OpenDialog<commerce::TenGoodsDialog>();
  // The numbers can only be handed over once the dialog exists; if opening gave none, the task
  // simply ends.
  if (dialog) dialog->Assign(count, poolCount);
}

// Both parameters are taken by value because the coroutine is suspended while the dialog opens.
// References to the caller's objects could dangle by the time they are used.
platform::Task<std::shared_ptr<ui::UIDialog>> OpenTicketPurchase(modes::BabelTicketOffer offer, std::function<void()> onClick) {
  auto dialog = co_await ui::UIHelper::OpenDialog<commerce::BuyCommonDialog>();
  if (dialog) {
    // RemainNow is asked after the wait, so the count is taken when the dialog is ready and not
    // when it was requested.
    dialog->Assign(offer.costId, offer.costNum, offer.awardId, offer.awardNum, offer.maxNum, offer.RemainNow(),
                   std::move(onClick));
  }
  // Null when opening gave no dialog; the awaiting caller has to check.
  co_return dialog;
}

// The strings are the row names by which the dialogs are looked up, so renaming a class must not
// change them.
void RegisterDialogs() {
  DialogRegistry::Add(ui::MakeDialogType<commerce::BuyDialog>("BuyDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::BuyItemDialog>("BuyItemDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::BuyConfirmDialog>("BuyConfirmDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::BuyCommonDialog>("BuyCommonDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::BuyCommonMoreDialog>("BuyCommonMoreDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::CommonRedeemDialog>("CommonRedeemDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::GachaCombineDialog>("GachaCombineDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::TenGoodsDialog>("TenGoodsDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::PointDialog>("PointDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::PointStoreDialog>("PointStoreDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::ChanceDialog>("ChanceDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::RolePreviewDialog>("RolePreviewDialog"));
  // The draw result cell for drawn heroes turned into items and spare relic pieces.
  commerce::DrawCardItem::Register("ui://Gacha/Unit_GachaItem");
  // Has to stay the same URL as in the registration above, so that the component made for this
  // cell kind is a DrawCardItem.
  item::ItemCells::Get().urls[item::ItemCellKind::DrawCard] = "ui://Gacha/Unit_GachaItem";
}

void FillDrawSlots() {
  item::ItemShowServices& shown = item::ItemShowServices::Get();
  // Reads the helper's value at each call; assigning the value itself would freeze it at start-up.
  shown.currentPool = [] { return commerce::DrawCardHelper::CurrentPool; };
  shown.poolCount = [] { return commerce::DrawCardHelper::PoolCount; };
  shown.openTenGoodsDialog = [](std::int32_t count, std::int32_t poolCount) { OpenTenGoods(count, poolCount).Forget(); };
  // The caller supplies the agent here, so no null test is needed, and the stated return type
  // widens the count to 64 bits.
  gear::RelicHelper::HadDrawNum = [](core::GameAgentBase& agent, std::int32_t poolId) -> std::int64_t {
    return commerce::DrawCardHelper::GetHadDrawNum(agent, poolId);
  };
  // Any kind other than 0 asks for the same red dot: 1 and 2 both become true.
  home::HomeServices::Get().shop.drawHasRedDot = [](std::int32_t kind) {
    core::GameAgentBase* agent = Agent();
    return agent && commerce::DrawCardHelper::HasRedDot(*agent, kind != 0);
  };
  modes::ModeServices::Get().openBuyDialog = [](std::int32_t consumeId, std::int32_t count, std::int32_t made,
                                                std::int32_t allowed) {
    // The null sits between the arguments: (5, 10, 2, 20) goes on as (5, 10, nullptr, 2, 20).
    commerce::DrawCardHelper::OpenBuyDialog(consumeId, count, nullptr, made, allowed).Forget();
  };
  // Unlike the other opening slots, this one returns its task, so the caller can await the dialog.
  // The offer is copied into the coroutine and need not outlive the call.
  modes::BabelTowerServices::Get().openBuyDialog = [](const modes::BabelTicketOffer& offer, std::function<void()> onClick) {
    return OpenTicketPurchase(offer, std::move(onClick));
  };

  // The season activities' draw pools read the summoning model.
  activity::ActivityServices::Draw& draw = activity::ActivityServices::Get().draw;
  // Null when there is no agent, so test the result before reading the pool.
  draw.getInfo = [](std::int32_t poolId) -> const pbproto::DrawInfo* {
    core::GameAgentBase* agent = Agent();
    return agent ? agent->Get<commerce::DrawCardData>().Find(poolId) : nullptr;
  };
  draw.hadDrawNum = [](std::int32_t poolId) {
    core::GameAgentBase* agent = Agent();
    return agent ? commerce::DrawCardHelper::GetHadDrawNum(*agent, poolId) : 0;
  };
  // Passes on the helper's own result, with both later arguments fixed at 1.
  draw.consumeRowOf = [](std::int32_t itemId) { return commerce::DrawCardHelper::IsEnoughConsume(itemId, 1, 1); };
  draw.openBuyDialog = [](std::int32_t drawCount) {
    // The consume id is fixed at 1 and the last two arguments at 0, so only the draw count varies:
    // 10 becomes (1, 10, nullptr, 0, 0).
    commerce::DrawCardHelper::OpenBuyDialog(1, drawCount, nullptr, 0, 0).Forget();
  };
}

void FillShopSlots() {
  home::HomeServices& home = home::HomeServices::Get();
  home.shop.hadFreeFreshNum = [](std::int32_t shopId) {
    core::GameAgentBase* agent = Agent();
    return agent && commerce::ShopHelper::HadFreeFreshNum(*agent, shopId);
  };
  home.shop.changed = [] { return Changed<commerce::ShopData>(); };
  home.pay.signInChanged = [] { return Changed<commerce::SignInData>(); };
  // A missing node and a type without a record both give an empty optional. Otherwise the
  // message's fields are repacked into the item library's own record type.
  item::RedDotSources::Get().signIn = [](std::int32_t type) -> std::optional<item::SignInRecord> {
    const commerce::SignInData* data = core::NodeIns<commerce::SignInData>::node.Get();
    const pbproto::SignInInfo* info = data ? data->GetValue(type) : nullptr;
    if (!info) return std::nullopt;
    return item::SignInRecord{info->StartTime, info->DrawList, info->IsUnlock};
  };
}

void FillGiftSlots() {
  hero::HeroScreenServices& heroes = hero::HeroScreenServices::Get();
  // The hero, home, camp and mode slots all point to this one function, so a change to it reaches
  // all four.
  heroes.checkPopGift = &CheckPopGift;
  heroes.triggerPop = [](core::GameAgentBase& agent, std::int32_t popType, std::int32_t param) {
    // The plain number is cast without a range check, so callers must pass a value of PopGiftType.
    commerce::TimeGiftHelper::TriggerPop(agent, static_cast<pbproto::PopGiftType>(popType), param);
  };
  home::HomeServices& home = home::HomeServices::Get();
  home.panels.checkPopGift = &CheckPopGift;
  camp::CampServices::Get().checkPopGift = &CheckPopGift;
  home.gifts.giftMinTime = &GiftMinTime;
  home.gifts.changed = [] { return Changed<commerce::TimeGiftData>(); };
  // A lost battle offers the hero-level gift.
  battle::BattleScreenServices::Get().triggerHeroLevelGift = [] {
    if (core::GameAgentBase* agent = Agent()) {
      commerce::TimeGiftHelper::TriggerPop(*agent, pbproto::PopGiftType::PopGiftHeroLevel, 0);
    }
  };
  modes::ModeServices& modes = modes::ModeServices::Get();
  modes.checkPopGift = &CheckPopGift;
  // The same function as the home screen's slot, so both show the same time.
  modes.giftMinTime = &GiftMinTime;
  modes.openPopGift = [] { hero::OpenDialogByName("PopGiftDialog").Forget(); };
}

}  // namespace detail_SummonShopWiring

// The order of the steps is free, since none reads what another has stored and the slots'
// functions run only when called later.
void InstallSummonShop() {
  detail_SummonShopWiring::RegisterDialogs();
  detail_SummonShopWiring::FillDrawSlots();
  detail_SummonShopWiring::FillShopSlots();
  detail_SummonShopWiring::FillGiftSlots();
}

}  // namespace game
