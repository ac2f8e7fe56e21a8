/*
 * Decides when the purchase entries are unlocked, dotted or popped up. The WaitReady methods load
 * the tables an entry needs, the CheckUnlock methods combine the base test with offers, season or
 * child entries, and the UpdateRedPoint methods set the dot. A refresh that is not forced leaves
 * the dot as it was unless one of the entry's change signals is up. Outside state comes through
 * HomeServices and RedDotSources hooks, which may be unset and are therefore tested before a call
 * or read through Slot.
 */
#include "home/sysfunc/ShopSysFuncs.h"

#include <string>
#include <vector>

#include "commerce/FirstBonusHelper.h"
#include "config/ShopTable.h"
#include "config/SystemUnlock.h"
#include "core/GameAgent.h"
#include "data/TableManager.h"
#include "data/params/Commerce.h"
#include "data/params/HomeSysfunc.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "item/RedDotHelper.h"
#include "net/LoginHelper.h"
#include "net/messages/enums.pb.h"
#include "player/PlayerData.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"

namespace home {

using entry::Slot;

namespace detail_ShopSysFuncs {

// Covers the whole list of first-bonus goods, so a waiting reward of one offer dots the entries of
// the others too. Without an agent the answer is no.
bool BonusRedDot() {
  core::GameAgent* agent = entry::Agent();
  return agent && item::RedDotHelper::CheckFirstBonusRedDot(*agent, config::ClientParameterTable::FirstBonusGoodsId);
}

// The guide of the first bonus, while the main screen is open.
void AskGuide(bool unlocked) {
  if (unlocked && ui::UIHelper::ContainsDialog("MainDialog", true)) {
    unlock::UnlockServices::Get().SetGuideGroup(FirstBonusSysFunc::GuideGroup);
  }
}

// The shop tiers' dot: a day reward, or never tapped.
void MarkedDot(unlock::DefaultSysFunc& handler, bool force, const char* key) {
  if (!force && !entry::CountersChanged()) return;
  // A missing mark reads as 0, so a user who has not tapped yet gets the dot even with nothing to
  // claim.
  handler.SetRedDot(BonusRedDot() || player::UserLocalStorageHelper::GetInt(key, 0) == 0, false);
}

}  // namespace detail_ShopSysFuncs

// ---- First bonus ----

platform::Task<bool> FirstBonusSysFunc::WaitReady() { return entry::LoadReady({"TimeGift", "PayStore"}); }

// The named season itself already counts as in the shop: with a setting of 2, season 1 gives false
// and season 2 gives true.
bool FirstBonusSysFunc::InShop() {
  return net::LoginHelper::GetSeasonID() >= config::ClientParameterTable::FirstBounsInShopSeason;
}

bool FirstBonusSysFunc::FirstBonusUnlock() {
  core::GameAgent* agent = entry::Agent();
  return CheckUnlockBase() && agent && commerce::FirstBonusHelper::CanFirstBonus(*agent, 0) && !InShop();
}

// The same index serves a main-screen tier and its shop twin, which differ only in inShop, so at
// most one of the two is open in a given season. Index 3, for example, is FirstBonus198 with false
// and ShopFirstBonus198 with true.
bool FirstBonusSysFunc::TierUnlock(std::size_t index, bool inShop) {
  core::GameAgent* agent = entry::Agent();
  return CheckUnlockBase() && InShop() == inShop && agent && commerce::FirstBonusHelper::FirstBonusIconShow(*agent, index);
}

bool FirstBonusSysFunc::CheckUnlock() { return FirstBonusUnlock(); }

// Mirrors FirstBonusUnlock with the season test turned round, so the two entries are not open in
// the same season.
bool ShopFirstBonus::CheckUnlock() {
  core::GameAgent* agent = entry::Agent();
  return CheckUnlockBase() && agent && commerce::FirstBonusHelper::CanFirstBonus(*agent, 0) && InShop();
}

void FirstBonusSysFunc::UpdateRedPoint(bool force) {
  // Comes before the change test because the main screen can open without any counter changing;
  // after it, the guide request would be skipped on such refreshes.
  detail_ShopSysFuncs::AskGuide(CheckUnlockBase());
  if (!force && !entry::CountersChanged()) return;
  SetRedDot(detail_ShopSysFuncs::BonusRedDot(), false);
}

bool FirstBonusSysFunc::CanPop(const config::SystemPopup&) {
  const auto& ids = config::ClientParameterTable::FirstBonusGoodsId;
  // The calls to front() below need at least one id.
  if (ids.empty()) return false;
  const auto& payInfos = item::RedDotSources::Get().payInfos;
  // An unset hook and an id without pay information both give no value, which the next line treats
  // like a count of 0: not bought, so the popup may show.
  const std::optional<std::int32_t> count = payInfos ? payInfos(ids.front()) : std::nullopt;
  if (!count || *count < 1) return true;
  core::GameAgent* agent = entry::Agent();
  // Passes the first offer's id alone, unlike the dot, which looks at every offer. With a count of
  // 1 and no reward waiting for that id, the popup stays away.
  return agent && item::RedDotHelper::CheckFirstBonusRedDot(*agent, {ids.front()});
}

void ShopFirstBonus68SysFunc::UpdateRedPoint(bool force) {
  detail_ShopSysFuncs::AskGuide(FirstBonusUnlock());
  detail_ShopSysFuncs::MarkedDot(*this, force, Key);
}

bool ShopFirstBonus68SysFunc::OnClicked(ui::UIDialog::Args arg) {
  // The mark must be stored before the refresh, which reads it back. The refresh is forced because
  // a tap changes no counter. The dot still stays on if a day reward waits.
  player::UserLocalStorageHelper::SetInt(Key, 1, core::DataValidityType::Permanent);
  UpdateRedPoint(true);
  return DefaultSysFunc::OnClicked(std::move(arg));
}

void ShopFirstBonus198SysFunc::UpdateRedPoint(bool force) {
  detail_ShopSysFuncs::AskGuide(FirstBonusUnlock());
  detail_ShopSysFuncs::MarkedDot(*this, force, Key);
}

bool ShopFirstBonus198SysFunc::OnClicked(ui::UIDialog::Args arg) {
  // Takes the same steps as tier 68 but under its own key, so tapping one tier leaves the other's
  // mark alone.
  player::UserLocalStorageHelper::SetInt(Key, 1, core::DataValidityType::Permanent);
  UpdateRedPoint(true);
  return DefaultSysFunc::OnClicked(std::move(arg));
}

// ---- Cash shop ----

namespace detail_ShopSysFuncs {
// The names are taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the caller's temporary list would dangle after the first suspension. The hook runs
// once the tables are loaded.
platform::Task<bool> LoadMoneyShop(std::vector<std::string> names) {
  co_await data::TableManager::Instance().LoadTables(names);
  if (const auto& check = HomeServices::Get().shop.checkActiveOutTime) check();
  co_return true;
}
}  // namespace detail_ShopSysFuncs

platform::Task<bool> MoneyShopSysFunc::WaitReady() { return detail_ShopSysFuncs::LoadMoneyShop({"PayStore", "MonthCard"}); }

platform::Task<bool> ShopGiftSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }

void ShopGiftSysFunc::UpdateRedPoint(bool force) {
  if (!force && !Slot(HomeServices::Get().welfare.payInfoChanged) && !entry::CountersChanged()) return;
  const auto& free = HomeServices::Get().shop.hadFreeItem;
  bool red = false;
  for (std::int32_t label : {1, 2, 3, 4}) {  // daily, weekly, monthly, battle packs
    if (free && free(label)) {
      red = true;
      break;
    }
  }
  // A locked entry shows no dot even when a free pack waits.
  SetRedDot(IsUnlock() && red, false);
}

platform::Task<bool> ShopPassSysFunc::WaitReady() { return entry::LoadReady({"BattlePass"}); }

void ShopPassSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  if (!force && !Slot(services.passes.changed)) return;
  bool red = false;
  using pbproto::BattlePassType;
  for (BattlePassType type : {BattlePassType::BattlePassLiveness, BattlePassType::BattlePassTrial, BattlePassType::BattlePassMain,
                              BattlePassType::BattlePassBuilding}) {
    if (services.passes.hadFreeItem && services.passes.hadFreeItem(static_cast<std::int32_t>(type))) {
      red = true;
      break;
    }
  }
  // The season item is asked for only when none of the four passes has something free; either
  // source is enough for the dot.
  if (!red) red = Slot(services.shop.hadFreeSeasonItem);
  SetRedDot(IsUnlock() && red, false);
}

platform::Task<bool> ShopCardSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }

void ShopCardSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  if (!force && !Slot(services.welfare.monthCardChanged) && !Slot(services.welfare.payInfoChanged)) return;
  SetRedDot(IsUnlock() && Slot(services.shop.hadRewardMonthCard), false);
}

void ShopVipSysFunc::UpdateRedPoint(bool force) {
  if (!force && !entry::ProfileChanged() && !entry::CountersChanged()) return;
  core::GameAgent* agent = entry::Agent();
  // The player's level is the upper limit: at level 3 an unclaimed gift of level 3 gives the dot,
  // one of level 4 does not.
  const bool red = agent && commerce::MoneyShopHelper::HadVipReward(*agent, agent->Get<player::PlayerData>().info.vipLevel);
  SetRedDot(IsUnlock() && red, false);
}

platform::Task<bool> ShopCostSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }
platform::Task<bool> ShopCashSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }

void GachaCombineSysFunc::UpdateRedPoint(bool force) {
  if (!force && !entry::BagOrMoneyChanged()) return;
  const auto& dot = HomeServices::Get().shop.drawHasRedDot;
  // One positive answer is enough, and an unset hook clears the dot.
  SetRedDot(dot && (dot(0) || dot(1)), false);
}

// ---- Currency shops ----

bool CoinSysFunc::OnClicked(ui::UIDialog::Args) { return false; }

void CoinSysFunc::UpdateRedPoint(bool force) {
  const HomeServices::Shop& shop = HomeServices::Get().shop;
  if (!force && !Slot(shop.changed) && !entry::CountersChanged()) return;
  if (!Config() || Config()->Param.empty()) return;  // keeps its last value
  // An unset hook clears the dot, whereas a row without Param leaves it untouched.
  SetRedDot(shop.hadFreeFreshNum && shop.hadFreeFreshNum(Config()->Param.front()), false);
}

// Asks the other entries of the shop's tab group and stops at the first unlocked one. A row
// without Param, an unknown shop or a call made while the group is already being asked counts as
// locked.
bool CoinCoinGamePlaySysFunc::CheckUnlock() {
  if (!Config() || Config()->Param.empty() || asking_) return false;
  const config::Shop* shop = config::ShopTable::Instance().Get(Config()->Param.front());
  if (!shop) return false;
  // Stays set while the children are asked, so a child that leads back to this group gets false
  // instead of recursing without end. Do not return between here and the reset: the group would
  // then answer false from that point on.
  asking_ = true;
  bool unlocked = false;
  for (const config::SystemUnlock* row : unlock::SystemUnlockHelper::GetLayoutGroupDatas(shop->ChildTabGroupID)) {
    if (!row || row == Config()) continue;
    auto child = unlock::SysFuncHelper::GetFuncImplt(row);
    if (child && child->IsUnlock()) {
      unlocked = true;
      break;
    }
  }
  asking_ = false;
  return unlocked;
}

}  // namespace home
