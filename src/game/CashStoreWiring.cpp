/*
 * Connects the cash store's rules to the dialog registry and to the slots of the modes, home,
 * battle, activity and red-dot code. Most yes-or-no slots go through two small helpers: Ask runs a
 * rule on the default agent or gives a fallback, and Changed reads a node's dirty mark. Nothing is
 * worked out at install; each slot looks up its agent or node when it is called, so the order of
 * installing and logging in does not matter to the answers. A later assignment to the same slot
 * replaces the one made here.
 */
#include "game/CashStoreWiring.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "battleui/BattleScreenServices.h"
#include "commerce/BagDialog.h"
#include "commerce/BattleVIPBuyDialog.h"
#include "commerce/DailyOfferData.h"
#include "commerce/FirstBonusDialog.h"
#include "commerce/FirstBonusHelper.h"
#include "commerce/MoneyPages.h"
#include "commerce/MonthCardData.h"
#include "commerce/MonthCardItem.h"
#include "commerce/MonthCardNoticePresenter.h"
#include "commerce/PayInfoData.h"
#include "commerce/ShopDialog.h"
#include "commerce/TotalPayData.h"
#include "commerce/VIPLevelUpDialog.h"
#include "config/PayStoreTable.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "core/NodeIns.h"
#include "data/params/ActivityEvents.h"
#include "data/params/Game.h"
#include "game/DialogRegistry.h"
#include "home/CommunityDialog.h"
#include "home/HomeServices.h"
#include "item/RedDotHelper.h"
#include "modes/ModeServices.h"
#include "ui/UIDialogManager.h"

namespace game {

namespace detail_CashStoreWiring {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Finds the node by its type and reads its dirty mark without clearing it, so several screens can
// ask about one change. A node that is not there counts as unchanged.
template <class Node>
bool Changed() {
  const Node* node = core::NodeIns<Node>::node.Get();
  return node && node->IsDirty();
}

// A question on the default agent; `otherwise` without one.
template <class F>
auto Ask(F&& f, decltype(f(std::declval<core::GameAgentBase&>())) otherwise) {
  // The type of `otherwise` is taken from what f returns, so result and fallback always agree;
  // decltype only names that call and does not run it. f runs before Ask returns, which is why
  // callers may capture their arguments by reference.
  core::GameAgentBase* agent = Agent();
  return agent ? f(*agent) : otherwise;
}

}  // namespace detail_CashStoreWiring

void InstallCashStore() {
  using namespace detail_CashStoreWiring;
  using commerce::MoneyShopHelper;
  using commerce::MonthCardHelper;

  // The expiry notice of the month cards, for a card push while the main screen is up.
  core::AgentModule::Game().AddNode<commerce::MonthCardNoticePresenter>();
  // The string is the name the dialog is looked up by, so it must stay the same as the row's name
  // even if the class is renamed.
  DialogRegistry::Add(ui::MakeDialogType<commerce::Money2Component>("Money2Component"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::MoneyComponent>("MoneyComponent"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::FirstBonusDialog>("FirstBonusDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::BattleVIPBuyDialog>("BattleVIPBuyDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::VIPLevelUpDialog>("VIPLevelUpDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::BagDialog>("BagDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::ShopDialog>("ShopDialog"));

  // The cells other screens fill.
  modes::ModeServices::Get().assignMonthCard = [](platform::GComponent& widget, std::int32_t cardId, const std::string& goodsId) {
    commerce::MonthCardItem::Fill(widget, cardId, goodsId);
  };
  home::CommunityServices::Get().showBonus = [](platform::GObject& cell, const item::ItemWrapInfo& reward, int state) {
    auto bonus = ui::UIObjectWrap<platform::GComponent>::Create<commerce::BonusItem>(&cell);
    bonus->SetItem(reward, true, false);
    bonus->ShowState(state);
  };

  // Gives a pointer to the node's own list and not a copy, so it follows later changes of the
  // list. nullptr means the node is missing, which is not the same as an empty list.
  commerce::MonthCardServices::Get().activityLoops = []() -> const std::vector<pbproto::ActivityLoopInfo>* {
    const activity::ActivityTemplateData* data = core::NodeIns<activity::ActivityTemplateData>::node.Get();
    return data ? &data->ActivityLoopInfos : nullptr;
  };

  modes::ModeServices& mode = modes::ModeServices::Get();
  mode.monthCardActive = [] { return Ask(MonthCardHelper::InActiveBuyMonthCard, false); };
  mode.foreverCardActive = [] { return Ask(MonthCardHelper::InActiveBuyForeverCard, false); };
  mode.templePrivilegeActive = [] { return Ask(MonthCardHelper::InActiveTemplePrivilegeCard, false); };
  mode.monthCardChanged = [] { return Changed<commerce::MonthCardData>(); };
  // Either node is enough: a push that touches only the month cards also reports the pay info as
  // changed.
  mode.payInfoChanged = [] { return Changed<commerce::PayInfoData>() || Changed<commerce::MonthCardData>(); };
  // The goods id is read inside the lambda, so a parameter table loaded after the install still
  // counts.
  mode.templeCardRewardWaiting = [] {
    return Ask(
        [](core::GameAgentBase& a) {
          return MoneyShopHelper::HadRewardMonthCard(a, config::ClientParameterTable::MonthTempleCardGoodId);
        },
        false);
  };

  battle::BattleScreenServices::Get().monthCardChanged = [] { return Changed<commerce::MonthCardData>(); };
  // The same rule as the modes' foreverCardActive; a change to one must be made to the other, or
  // the two features will disagree about the card.
  activity::ActivityServices::Get().card.foreverCardActive = [] { return Ask(MonthCardHelper::InActiveBuyForeverCard, false); };

  home::HomeServices& home = home::HomeServices::Get();
  home.welfare.monthCardChanged = [] { return Changed<commerce::MonthCardData>(); };
  home.pay.totalChanged = [] { return Changed<commerce::TotalPayData>(); };
  home.welfare.hadRewardMonthCard = [](const std::string& goodsId) {
    return Ask([&](core::GameAgentBase& a) { return MoneyShopHelper::HadRewardMonthCard(a, goodsId); }, false);
  };
  home.shop.hadFreeItem = [](std::int32_t label) {
    return Ask([label](core::GameAgentBase& a) { return MoneyShopHelper::HadFreeItem(a, label); }, false);
  };
  home.shop.hadRewardMonthCard = [] {
    return Ask([](core::GameAgentBase& a) { return MoneyShopHelper::HadRewardMonthCard(a); }, false);
  };
  // An action and not a question, so there is no fallback to give: without an agent it does
  // nothing.
  home.shop.checkActiveOutTime = [] {
    if (core::GameAgentBase* agent = Agent()) MonthCardHelper::CheckActiveOutTime(*agent);
  };
  home.daily.seasonCardUnlock = [] { return Ask(MonthCardHelper::SeasonCardUnlock, false); };
  home.daily.hadSeasonCardMonthCard = [] { return Ask(MoneyShopHelper::HadSeasonCardMonthCard, false); };

  item::RedDotSources& dots = item::RedDotSources::Get();
  // The fallback is an empty list, so a caller can loop over it without a check of its own.
  dots.dailyOfferIds = [] {
    return Ask([](core::GameAgentBase& a) { return commerce::DailyOfferHelper::DailyOfferIds(a); }, std::vector<std::string>{});
  };
  // The rule wants the store's row and not the id, so the id is looked up first, copied into a
  // string for the table. The captured view only has to last for this call.
  dots.dailyOfferHadBuy = [](std::string_view goodsId) {
    return Ask(
        [goodsId](core::GameAgentBase& a) {
          return commerce::DailyOfferHelper::HadBuy(a, config::PayStoreTable::Instance().Get(std::string(goodsId)));
        },
        false);
  };
}

}  // namespace game
