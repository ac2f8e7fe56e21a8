/*
 * Builds the activity tab bar and keeps it in step with the shared ActivityTabData, which says
 * which page is shown. The dialog first loads the config tables and the package in WaitReady,
 * creates the bar in OnOpen, hands it the page argument through Assign, and then drives it from
 * OnUpdate through Step. The bar polls dirty flags in Step instead of subscribing to changes, so
 * code that alters the tab state has to mark it dirty to be seen. A dialog that cannot create its
 * bar closes itself.
 */
#include "activity/ActivityTemplateTabWidget.h"

#include <algorithm>
#include <exception>

#include "activity/ActivityServices.h"
#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/TemplateDialog.h"
#include "config/ActivityLoop.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace {

bool TabRowHas(const config::ActivitySystemUnlock& row, config::ActivitySysTag tag) {
  // One shared bit is enough, so a combined tag matches a row that has either of its parts.
  return (static_cast<std::int32_t>(row.Tags()) & static_cast<std::int32_t>(tag)) != 0;
}

bool TabHasGroup(const std::vector<std::int32_t>& list, std::int32_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

ActivityTabData* TabData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<ActivityTabData>() : nullptr;
}

}  // namespace

// ---- UnitActivityTab ----

void UnitActivityTab::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitActivityTab>(); });
}

void UnitActivityTab::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_tabList", _tabList);
  f.Wrap("_money", _money);
  f.Controller("_state", _state);
  f.Control("_lock", _lock);
}

void UnitActivityTab::ConstructFromResource() {
  // Binding fills the member pointers, so it has to come before the handlers are attached. Parts
  // the component lacks may stay null, hence the checks here and in the refresh methods.
  ui::UIControlBinding::BindFields(this, this);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { OnBackBtnClick(); });
  if (_lock) {
    _lock->SetVisible(false);
    _lock->OnClick().Add([](platform::EventContext&) { ui::UIHelper::ShowTipWithKey(config::SystemTipID::StopAutoDigFirst); });
  }
}

void UnitActivityTab::Assign(ActParam actParam) {
  _actParam = actParam;
  // Sub id 3 selects layout group 3, while sub id 0 falls back to group 15.
  if (_tabList) _tabList->Setup(actParam.subID >= 1 ? actParam.subID : 15, actParam.seasonID, actParam.subID, nullptr);
  Refresh();
  _endTime = ActivityTemplateHelper::GetOverTime(_actParam.seasonID);
}

void UnitActivityTab::Refresh() {
  RefreshTab();
  RefreshMoney();
  RefreshState();
}

bool UnitActivityTab::ListGroupShown() const {
  const ActivityTabData* tab = TabData();
  // True also proves that TabData() is not null; RefreshTab and RefreshMoney dereference it on the
  // strength of this check.
  return tab && _tabList && TabHasGroup(tab->GroupID, _tabList->GroupID());
}

void UnitActivityTab::RefreshTab() {
  if (!_tabList) return;
  _tabList->Refresh();
  platform::GList* list = _tabList->Content();
  if (!list) return;
  if (!ListGroupShown()) {
    list->ClearSelection();
    return;
  }
  const ActivityTabData& tab = *TabData();
  const std::int32_t index = GetTabIndex(tab.SystemID, tab.DialogName, tab.ExtraID);
  if (index != list->SelectedIndex()) list->SetSelectedIndex(index);
  // GetTabIndex can give -1, and then there is no tab to scroll to.
  if (list->SelectedIndex() >= 0) list->ScrollToView(list->SelectedIndex());
}

std::int32_t UnitActivityTab::GetTabIndex(config::SystemUnlockID id, const std::string& dialogName, std::int32_t extraID) const {
  if (!_tabList) return -1;
  const std::vector<const config::ActivitySystemUnlock*> rows = _tabList->CfgList();
  // The result is used as a list position, so skipped rows still count: with a null row first and
  // the Main row second, id None gives 1. The first match wins.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A tab whose row a reload took away matches nothing.
    if (!rows[i]) continue;
    const config::ActivitySystemUnlock& row = *rows[i];
    if (!TabHasGroup(row.LayoutGroup, _tabList->GroupID())) continue;
    // This test ignores the extra id, so OnBackBtnClick can reset the id to None and leave ExtraID
    // as it was.
    if (id == config::SystemUnlockID{} && TabRowHas(row, config::ActivitySysTag::Main)) return static_cast<std::int32_t>(i);
    if (extraID == row.ExtraID && (id == row.ID() || row.Dialog == dialogName)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void UnitActivityTab::RefreshMoney() {
  if (!_money) return;
  if (!ListGroupShown()) {
    if (_money->Content()) _money->Content()->SetVisible(false);
    return;
  }
  const config::ActivitySystemUnlock* row =
      ActivityTemplateHelper::GetSysUnlockConfig(_actParam.seasonID, _actParam.subID, TabData()->SystemID);
  // Without a row the currencies set earlier stay as they are.
  if (!row) return;
  _moneyList = row->Money;
  _money->SetShowList(_moneyList);
  _money->Refresh(true);
  if (_money->Content()) _money->Content()->SetVisible(!_moneyList.empty());
}

void UnitActivityTab::RefreshState() {
  if (!_state) return;
  const std::int32_t page = ActivityTemplateHelper::IsOutTime() ? 1 : 0;
  // A bar whose controller has a single page has no page 1, so it keeps its current one after time
  // runs out.
  if (page < _state->PageCount()) _state->SetSelectedIndex(page);
}

void UnitActivityTab::OnBackBtnClick() {
  ActivityTabData* tab = TabData();
  if (!tab) return;
  const config::ActivitySystemUnlock* row =
      ListGroupShown() && tab->SystemID != config::SystemUnlockID{}
          ? ActivityTemplateHelper::GetSysUnlockConfig(_actParam.seasonID, _actParam.subID, tab->SystemID)
          : nullptr;
  // Only a known row without the Main tag counts as a sub page. Id None, a foreign layout group or
  // a missing row all lead to the full close below, so after a step back to the main page the next
  // press leaves the activity.
  if (row && !TabRowHas(*row, config::ActivitySysTag::Main)) {
    // A sub page: back to the main page, the bar stays and selects the Main row again.
    ActivityTemplateHelper::CloseAllDialog(_actParam.seasonID, _actParam.subID, true);
    tab->SystemID = config::SystemUnlockID{};
    tab->DialogName.clear();
    // The dirty flag makes Step refresh the money and the selection; nothing is redrawn here
    // directly.
    tab->SetDirty();
    return;
  }
  ActivityTemplateHelper::CloseAllDialog(_actParam.seasonID, _actParam.subID, false);
  tab->SetDirty();
}

void UnitActivityTab::LockDialogWhenAutoDig() {
  if (!_lock) return;
  const auto& onAuto = ActivityServices::Get().tab.digOnAutoDig;
  // An unset hook counts as not digging, so the cover stays hidden.
  const bool show = onAuto && onAuto();
  if (_lock->Visible() != show) _lock->SetVisible(show);
}

void UnitActivityTab::Step() {
  // Without a season id, as before the first Assign, the bar does nothing per frame, child updates
  // included.
  if (_actParam.seasonID <= 0) return;
  if (_endTime > 0 && _endTime < net::ServerTimeHelper::unixTime()) {
    // Zero means no close is pending. It is set before the close call so that later frames do not
    // repeat it, until Assign reads a new time. The comparison is strict: an end time of 1000
    // fires at 1001.
    _endTime = 0;
    ActivityTemplateHelper::CloseAllDialog(_actParam.seasonID);
  }
  if (_money) _money->Update();
  if (_tabList) _tabList->Update();
  if (const ActivityTabData* tab = TabData(); tab && tab->IsDirty()) {
    RefreshMoney();
    RefreshTab();
  }
  if (const ActivityTemplateData* data = ActivityTemplateHelper::Data(); data && data->IsDirty()) RefreshState();
  LockDialogWhenAutoDig();
}

// ---- ActivityTemplateTabWidget ----

void ActivityTemplateTabWidget::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _actParam = ActParam::Parse(args);
}

std::int32_t ActivityTemplateTabWidget::SeasonID() const {
  // A page opened without a season uses the current activity season for its table lookups.
  return _actParam.seasonID > 0 ? _actParam.seasonID : ActivityTemplateData::ActivitySeasonId;
}

std::vector<std::string> ActivityTemplateTabWidget::GetPaths() const {
  const auto tags = static_cast<config::ActivitySysTag>(static_cast<std::int32_t>(config::ActivitySysTag::Main) |
                                                        static_cast<std::int32_t>(config::ActivitySysTag::SubMain));
  std::string tab;
  if (const config::ActivitySystemUnlock* row = ActivityTemplateHelper::GetSysUnlockConfig(SeasonID(), SubID(), tags))
    tab = row->TabItem;
  if (tab.empty()) {
    if (const config::ActivityLoop* loop = ActivityTemplateHelper::GetLoopConfig(SeasonID())) tab = loop->TabItem;
  }
  // Both fallbacks give the default pair, so this version returns exactly two names; the size
  // checks in the callers matter for overrides.
  if (tab.empty()) return {DefaultPkg, DefaultComp};
  auto [pkg, comp] = TemplateDialog::SplitBgItem(tab);
  if (comp.empty()) return {DefaultPkg, DefaultComp};
  return {pkg, comp};
}

platform::Task<bool> ActivityTemplateTabWidget::LoadPackage() {
  const std::vector<std::string> paths = GetPaths();
  if (paths.size() != 2) co_return false;
  // The class has to be registered before CreateTab makes the object, or the cast to
  // UnitActivityTab there fails.
  UnitActivityTab::Register("ui://" + paths[0] + "/" + paths[1]);
  const bool loaded = co_await ui::UIHelper::LoadPackage(paths[0], shared_from_this());
  co_return loaded;
}

platform::Task<bool> ActivityTemplateTabWidget::WaitReady() {
  // The order matters: the season row comes from this table, its nested unlock table hangs on that
  // row, and GetPaths, called by LoadPackage, reads both to pick the bar.
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  auto* row = const_cast<config::ActivitySeason*>(seasons.IsLoaded() ? seasons.Get(SeasonID()) : nullptr);
  if (row && !(row->ActivitySystemUnlockTable() && row->ActivitySystemUnlockTable()->IsLoaded())) {
    co_await data::TableHelper::LoadNests(row, false);
  }
  // The package name is table text: an unknown one is logged; CreateTab then finds no bar.
  try {
    const bool loaded = co_await LoadPackage();
    (void)loaded;
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[ActivityTemplateTabWidget] ") + e.what());
  }
  // True is returned even after a failed load, so the dialog goes on to OnOpen, where CreateTab
  // handles the missing bar.
  co_return true;
}

void ActivityTemplateTabWidget::InitComponent() {
  UIDialog::InitComponent();
  loader = Content ? dynamic_cast<platform::GLoader*>(Content->GetChild("loader")) : nullptr;
}

void ActivityTemplateTabWidget::CreateTab() {
  // The bar is made once per dialog; opening again reuses it.
  if (ins) return;
  const std::vector<std::string> paths = GetPaths();
  if (paths.size() != 2) {
    Close();
    return;
  }
  auto tab = std::dynamic_pointer_cast<UnitActivityTab>(platform::UIPackage::CreateObject(paths[0], paths[1]));
  if (!tab || !Content) {
    Close();
    core::Log::Error("UnitActivity " + paths[0] + "/" + paths[1] + " 尚未UIPackageItem注册或资源尚未导出！！！");
    return;
  }
  ins = tab;
  // The bar holds its dialog weakly, since the dialog already owns the bar and two strong
  // references would keep both alive.
  ins->uidialog = std::static_pointer_cast<ui::UIDialog>(shared_from_this());
  // The toolkit passes taps on the bar's empty areas on to the page below.
  Content->AddChild(ins);
  // Centres the bar: in a content 1280 wide, a bar of 1000 starts at x 140.
  ins->SetXY((Content->Width() - ins->Width()) / 2, (Content->Height() - ins->Height()) / 2);
}

void ActivityTemplateTabWidget::OnOpen() {
  UIDialog::OnOpen();
  CreateTab();
  // CreateTab may have closed the dialog and left no bar, so ins is checked here and in the later
  // callbacks.
  if (ins) ins->Assign(_actParam);
}

void ActivityTemplateTabWidget::OnShow() {
  UIDialog::OnShow();
  // Refreshes for the page already assigned; the season and the pending close time stay untouched.
  if (ins) ins->Refresh();
}

void ActivityTemplateTabWidget::ReOpen(const Args& args) {
  UIDialog::ReOpen(args);
  _actParam = ActParam::Parse(args);
  // The existing bar is pointed at the new page and its close time read again. GetPaths is not
  // consulted, so the bar component stays the same even if the new season names another.
  if (ins) ins->Assign(_actParam);
}

void ActivityTemplateTabWidget::OnUpdate() {
  UIDialog::OnUpdate();
  if (ins) ins->Step();
}

}  // namespace activity
