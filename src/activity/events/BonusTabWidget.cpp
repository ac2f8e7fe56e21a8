/*
 * Hosts five tabs and opens a separate dialog for the selected one. Opening the host selects a
 * tab, hides those that do not apply, sets the red dots and then opens the page, in that order,
 * because the hiding step may move the selection. Clicks go the same way: the list selection
 * changes first, and RefreshComp reads it back to choose the page. The tab index ties everything
 * together, so the names, wrappers, red dots and page switch must keep the same order. Pages open
 * asynchronously and may outlast the host, which is why their callbacks hold it weakly.
 */
#include "activity/events/BonusTabWidget.h"

#include <exception>
#include <functional>

#include "activity/events/MonthSignInDialog.h"
#include "activity/events/WelfarePages.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/PayInfoData.h"
#include "commerce/SignInData.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/BattlePassTable.h"
#include "config/SignInTable.h"
#include "config/SystemUnlockID.h"
#include "config/TotalPayTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "item/RedDotHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerValueData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "view/scene/AssetHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {

namespace detail_BonusTabWidget {

// Indexed by tab; the order has to match Tab() and the switch in RefreshComp.
constexpr const char* kTabNames[BonusTabWidget::kTabs] = {"_kilo", "_sign", "_daypay", "_totalpay", "_totalpaySeason"};

// Without an agent this answers false, so a tab that depends on it counts as locked.
bool Unlocked(config::SystemUnlockID id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && unlock::SystemUnlockHelper::CheckUnlock(agent, id, false);
}

// Opens a page and fills it; a failure ends this opening only.
template <class Page, class Fill>
platform::Task<> OpenPage(const char* name, Fill fill) {
  // The callers forget the task, so nobody would receive an exception; it is logged here instead.
  // `fill` is held by value because the caller has returned by the time the page is ready.
  try {
    auto task = ui::UIHelper::OpenDialog<Page>(name);
    std::shared_ptr<Page> page = co_await std::move(task);
    if (page) fill(*page);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Welfare] opening ") + name + " failed: " + e.what());
  }
}

}  // namespace detail_BonusTabWidget

platform::Task<bool> BonusTabWidget::WaitReady() {
  // One missing table is enough to request all three. They are awaited before the base class, so
  // the tab checks in OnOpen can read them.
  if (!config::BattlePassTable::Instance().IsLoaded() || !config::SignInTable::Instance().IsLoaded() ||
      !config::TotalPayTable::Instance().IsLoaded()) {
    platform::Task<> tables = data::TableHelper::LoadTable<config::BattlePassTable, config::SignInTable, config::TotalPayTable>();
    co_await std::move(tables);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void BonusTabWidget::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_tabList", _tabList, "GList");
  UIDialog::DescribeFields(f);
}

void BonusTabWidget::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  // A package without the list still gets a working back button; the later methods test _tabList
  // or the wrappers themselves.
  if (!_tabList) return;
  // The five tab buttons are the list's items, in tab order; each gets its wrapper.
  _tabList->SetNumItems(kTabs);
  std::shared_ptr<widget::ButtonWithRedDot>* wrappers[kTabs] = {&_kilo, &_sign, &_daypay, &_totalpay, &_totalpaySeason};
  for (int i = 0; i < kTabs; ++i) {
    auto* button = dynamic_cast<platform::GButton*>(_tabList->GetItemAt(i));
    // An item that is not a button keeps a null wrapper, and Tab() then returns null for it.
    if (!button) continue;
    button->SetName(detail_BonusTabWidget::kTabNames[i]);
    *wrappers[i] = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(button);
  }
  _tabList->OnClickItem().Add([this](platform::EventContext& ctx) {
    // The pointer form of any_cast gives null for data of another type instead of throwing; the
    // selection then stays as it is and its page is opened again.
    if (const int* index = std::any_cast<int>(&ctx.data)) SelectTab(*index);
    ClickIndex();
  });
}

widget::ButtonWithRedDot* BonusTabWidget::Tab(int index) const {
  switch (index) {
    case 0:
      return _kilo.get();
    case 1:
      return _sign.get();
    case 2:
      return _daypay.get();
    case 3:
      return _totalpay.get();
    case 4:
      return _totalpaySeason.get();
    default:
      return nullptr;
  }
}

// Returns -1 without a list, which falls into the default case of RefreshComp and opens nothing.
int BonusTabWidget::SelectedTab() const { return _tabList ? _tabList->SelectedIndex() : -1; }

// Moves the selection only; callers follow it with RefreshComp to bring up the page.
void BonusTabWidget::SelectTab(int index) {
  if (_tabList) _tabList->SetSelectedIndex(index);
}

void BonusTabWidget::OnOpen() {
  UIDialog::OnOpen();
  SelectTab(0);
  // Has to come before RefreshComp: when tab 0 is hidden it selects tab 1, and the page must be
  // opened for that final choice.
  CheckBtn();
  CheckRedDot();
  RefreshComp(false);
}

void BonusTabWidget::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Any one changed node is enough to recompute all the dots. The page is left alone, so a data
  // push does not reopen it.
  if (agent->Get<commerce::BattlePassData>().IsDirty() || agent->Get<commerce::TotalPayData>().IsDirty() ||
      agent->Get<commerce::SignInData>().IsDirty() || agent->Get<commerce::PayInfoData>().IsDirty() ||
      agent->Get<player::PlayerValueData>().IsDirty() || agent->Get<commerce::TotalPaySeasonData>().IsDirty()) {
    CheckRedDot();
  }
}

void BonusTabWidget::ClickIndex() {
  CheckRedDot();
  RefreshComp(false);
}

// With `force` set, only tab 0 opens its page again; the other tabs just get their red dots
// updated.
void BonusTabWidget::Refresh(bool force) {
  CheckRedDot();
  RefreshComp(force);
}

void BonusTabWidget::DoClose() {
  // Every page a tab can open is listed, not just the current one, since switching tabs opens a
  // new page without closing the last. A new tab needs its dialog name added here.
  for (const char* name :
       {"KiloRakedDialog", "MonthSignInDialog", "DayPriceDialog", "TotalPriceDialog", "TotalPriceSeasonDialog"}) {
    if (ui::UIDialogManager::Instance().GetDialog(name)) ui::UIHelper::CloseDialog(name);
  }
  Close();
  view::AssetHelper::TryUnload(false);
}

// The button is made invisible but stays in the list, so the indices of the other tabs do not
// shift.
void BonusTabWidget::Hide(int index) {
  if (widget::ButtonWithRedDot* tab = Tab(index); tab && tab->Content()) tab->Content()->SetVisible(false);
}

void BonusTabWidget::CheckBtn() {
  if (_tabList && _tabList->NumItems() != kTabs) _tabList->SetNumItems(kTabs);
  CheckKiol();
  CheckMonthSign();
  CheckTotalPay();
  CheckDayPay();
  CheckTotalPaySeason();
}

void BonusTabWidget::CheckKiol() {
  // The conditional yields a temporary vector, and binding it to a const reference keeps it alive
  // to the end of the method.
  const auto& ids = config::BattlePassTable::Instance().IsLoaded()
                        ? config::BattlePassTable::Instance().GetListIdByType(
                              static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassThousandDraw))
                        : std::vector<std::int32_t>{};
  if (ids.empty()) {
    Hide(0);
    SelectTab(1);
    return;
  }
  // Only the first id of this type is looked at, and of its rows only the last. If that row's
  // reward state is 2 the tab goes away and tab 1 is selected; with states 2, 2, 1 over three rows
  // it stays. Without rows or an agent it stays too.
  const auto rows = config::BattlePassTable::Instance().Get(ids.front());
  core::GameAgent* agent = core::GameAgent::Default();
  bool visible = true;
  if (!rows.empty() && agent) {
    const config::BattlePass* last = rows.back();
    visible = commerce::BattlePassHelper::GetRewardState(
                  *agent, last->ID, last->Index, last->Value,
                  static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassThousandDraw)) != 2;
  }
  if (widget::ButtonWithRedDot* tab = Tab(0); tab && tab->Content()) tab->Content()->SetVisible(visible);
  if (!visible) SelectTab(1);
}

void BonusTabWidget::CheckMonthSign() {
  if (!detail_BonusTabWidget::Unlocked(config::SystemUnlockID::FreeSignIn)) Hide(1);
}

void BonusTabWidget::CheckTotalPay() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // The end time itself already counts as expired: with ExpireTime 1000 the tab is kept at 999 and
  // hidden at 1000. An ExpireTime of 0 hides it as well.
  if (!detail_BonusTabWidget::Unlocked(config::SystemUnlockID::TotalPay) ||
      net::ServerTimeHelper::unixTime() >= agent->Get<commerce::TotalPayData>().ExpireTime) {
    Hide(3);
  }
}

void BonusTabWidget::CheckDayPay() {
  if (!detail_BonusTabWidget::Unlocked(config::SystemUnlockID::DayPay)) Hide(2);
}

void BonusTabWidget::CheckTotalPaySeason() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Same boundary as in CheckTotalPay, but against the season node's own ExpireTime.
  if (!detail_BonusTabWidget::Unlocked(config::SystemUnlockID::TotalPaySeason) ||
      net::ServerTimeHelper::unixTime() >= agent->Get<commerce::TotalPaySeasonData>().ExpireTime) {
    Hide(4);
  }
}

void BonusTabWidget::CheckRedDot() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Entry i belongs to tab i, so the order must follow the tab order. Every check runs on each
  // call, even for a tab without a wrapper.
  const bool dots[kTabs] = {
      item::RedDotHelper::CheckKiolRedDot(*agent),
      item::RedDotHelper::CheckSignHighInRedDot(*agent, 2, 5),
      item::RedDotHelper::CheckTotalPayRedDot(*agent, static_cast<std::int32_t>(pbproto::PayTotalType::PayTotalDay)),
      item::RedDotHelper::CheckTotalPayRedDot(*agent, static_cast<std::int32_t>(pbproto::PayTotalType::PayTotalTotal)),
      item::RedDotHelper::CheckTotalPaySeasonRedDot(*agent),
  };
  for (int i = 0; i < kTabs; ++i) {
    if (widget::ButtonWithRedDot* tab = Tab(i))
      tab->SetMode(dots[i] ? widget::ButtonWithRedDot::RedDotType::Notice : widget::ButtonWithRedDot::RedDotType::None, 0);
  }
}

// Passing true still opens the draw-count page, because case 0 of RefreshComp ignores `force`.
void BonusTabWidget::FallBack() {
  SelectTab(0);
  CheckRedDot();
  RefreshComp(true);
}

void BonusTabWidget::RefreshComp(bool force) {
  using detail_BonusTabWidget::OpenPage;
  // A page keeps the callback for as long as it likes, so a shared pointer would hold the host in
  // memory. Once the host is gone, lock() gives null, the cast gives null and the callback does
  // nothing.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  auto fallBack = [self] {
    if (auto host = std::dynamic_pointer_cast<BonusTabWidget>(self.lock())) host->FallBack();
  };
  // Each page is opened without waiting, so this returns before the dialog is ready. Only the two
  // pages with an expiry, tabs 3 and 4, are handed the way back to tab 0.
  switch (SelectedTab()) {
    case 0:
      OpenPage<KiloRakedDialog>("KiloRakedDialog", [](KiloRakedDialog& p) {
        p.Assign(pbproto::BattlePassType::BattlePassThousandDraw);
      }).Forget();
      break;
    case 1:
      if (!force)
        OpenPage<MonthSignInDialog>("MonthSignInDialog", [](MonthSignInDialog& p) {
          p.Assign(pbproto::SignInAwardType::SignInAwardFree);
        }).Forget();
      break;
    case 2:
      if (!force)
        OpenPage<DayPriceDialog>("DayPriceDialog", [](DayPriceDialog& p) {
          p.Assign(pbproto::PayTotalType::PayTotalDay);
        }).Forget();
      break;
    case 3:
      if (!force) {
        OpenPage<TotalPriceDialog>("TotalPriceDialog", [fallBack](TotalPriceDialog& p) {
          p.Assign(pbproto::PayTotalType::PayTotalTotal, fallBack);
        }).Forget();
      }
      break;
    case 4:
      if (!force) {
        OpenPage<TotalPriceSeasonDialog>("TotalPriceSeasonDialog", [fallBack](TotalPriceSeasonDialog& p) {
          p.Assign(pbproto::PayTotalType::PayTotalSeason, fallBack);
        }).Forget();
      }
      break;
    default:
      break;
  }
}

}  // namespace activity
