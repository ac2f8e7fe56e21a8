/*
 * Fills the dialog of recommended teams from the recommendation table and the player's ownership
 * and claim state. Opening draws the tabs first, which finds the first tab with teams, and then
 * selects it; a selection collects the row ids of that tab, and the list hands them by index to
 * reusable cells. A cell keeps just its team's id and hero ids and looks the rest up again when
 * drawn. Claiming only sends a request: the screen changes when player values or items are marked
 * dirty and the update step redraws list and tabs.
 */
#include "hero/ui/RecommendDialog.h"

#include "config/HeroRecommend.h"
#include "config/HeroRecommendTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi.h"
#include "hero/data/HeroRecommendHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemData.h"
#include "net/LoginHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"

namespace hero {

namespace detail_RecommendDialog {

// Binding again replaces the earlier handler, so that a redrawn row never taps twice.
void SetTap(platform::GObject* control, std::function<void()> action) {
  // A control that the layout lacks is skipped, so callers need not check it.
  if (!control) return;
  control->OnClick().Clear();
  control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Gives null while the table is not loaded, as for an unknown id, so callers have one case to
// handle.
const config::HeroRecommend* RowOf(std::int32_t id) {
  const config::HeroRecommendTable& table = config::HeroRecommendTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

// The rows offered this season for one tab value, in table order.
std::vector<const config::HeroRecommend*> RowsOfTab(std::int32_t belong) {
  // The pointers lead into the table's own rows. Use them at once and keep ids instead, as
  // OnClickTab does.
  std::vector<const config::HeroRecommend*> rows;
  const config::HeroRecommendTable& table = config::HeroRecommendTable::Instance();
  if (!table.IsLoaded()) return rows;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  for (const config::HeroRecommend& row : table.RawData()) {
    // Seasons is the first season in which a row is offered: a row with 1 still shows in season 3,
    // while one with 99 stays out until then.
    if (row.Seasons <= season && row.Belong == belong) rows.push_back(&row);
  }
  return rows;
}

// Without a game agent no hero counts as owned.
bool EverOwned(std::int32_t heroId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && HomeHeroHelper::IsEverOwned(*agent, heroId);
}

// Applies the rule of the row's red dot, complete and not claimed, directly to a table row,
// because teams of unselected tabs have no cell to ask. A team without heroes passes the loop and
// is claimable until it is claimed.
bool Claimable(const config::HeroRecommend& row) {
  for (std::int32_t id : row.Heros) {
    if (!EverOwned(id)) return false;
  }
  return !HeroRecommendHelper::IsGetByRecommendId(row.ID);
}

}  // namespace detail_RecommendDialog

// ---- RecommendItem ----

void RecommendItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(Url, [] { return std::make_shared<RecommendItem>(); });
}

void RecommendItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RecommendItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("roleList", roleList, "GList");
  f.Control("reddot", reddot);
  f.Control("barNum", barNum);
  f.Control("bar", bar, "GProgressBar");
  f.Control("icon", icon);
  f.Control("num", num);
  f.Controller("state", state);
  f.Control("btnReward", btnReward, "GButton");
  f.Control("title", title);
  f.Control("desc", desc);
  f.Control("btnArrow", btnArrow, "GButton");
}

const config::HeroRecommend* RecommendItem::Row() const { return detail_RecommendDialog::RowOf(_recommendTeamId); }

// Init has to come before Show: it fills the hero ids and finds the reward controller that the
// drawing steps read.
void RecommendItem::Assign(std::int32_t id) {
  _recommendTeamId = id;
  Init();
  Show();
}

void RecommendItem::Init() {
  using detail_RecommendDialog::SetTap;
  if (const config::HeroRecommend* row = Row()) _roleIdList = row->Heros;
  // The handlers hold the cell, not a team id. A cell reused for another team therefore claims for
  // the team it shows at the time of the tap.
  SetTap(btnReward, [this] { ClickGet(); });
  SetTap(btnArrow, [this] { ClickArrow(); });
  if (roleList) roleList->SetItemRenderer([this](int i, platform::GObject* item) { RenderRoleIcon(i, item); });
  // This controller sits on the child barItem and not on the row itself, so it is fetched by hand
  // and not bound in DescribeFields.
  if (platform::GObject* barItem = GetChildByPath("barItem"); barItem && barItem->AsCom()) {
    rewardState = barItem->AsCom()->GetController("rewardState");
  }
}

void RecommendItem::Show() {
  // Without its row only the size follows the expanded state.
  if (Row()) {
    ShowRoleList();
    ShowBar();
    ShowReward();
    ShowTitle();
  }
  ShowState();
  if (Row()) {
    ShowDesc();
    ShowRewardIcon();
  }
}

// Counts list entries, so an id listed twice would count twice here and twice in the team's size,
// and the team could still become complete.
std::size_t RecommendItem::OwnedCount() const {
  std::size_t owned = 0;
  for (std::int32_t id : _roleIdList) {
    if (detail_RecommendDialog::EverOwned(id)) ++owned;
  }
  return owned;
}

bool RecommendItem::IsClaimed() const { return HeroRecommendHelper::IsGetByRecommendId(_recommendTeamId); }

void RecommendItem::ShowRoleList() {
  if (!roleList) return;
  roleList->SetNumItems(static_cast<int>(_roleIdList.size()));
  roleList->RefreshVirtualList();
}

void RecommendItem::RenderRoleIcon(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitRole*>(item);
  // The index is checked against the current ids before it is used, so a draw call for a position
  // outside the team does nothing.
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _roleIdList.size()) return;
  const std::int32_t heroId = _roleIdList[static_cast<std::size_t>(index)];
  cell->SetInfo(HeroWrapInfo(heroId));
  cell->SetGrayed(!detail_RecommendDialog::EverOwned(heroId));
  cell->SetHasLevelTag(false);
  cell->SetHasName(true);
  const config::HeroRecommend* row = Row();
  cell->SetIsCoreTag(row && row->CoreHero == heroId ? 1 : 0);
}

// The bar runs from 0 to 1 and takes the owned share: one of two heroes gives the text "1/2" and
// the value 0.5. The empty team is handled apart because 0/0 is not a number.
void RecommendItem::ShowBar() {
  const std::size_t owned = OwnedCount();
  const std::size_t count = _roleIdList.size();
  if (barNum) barNum->SetText(std::to_string(owned) + "/" + std::to_string(count));
  if (bar) {
    bar->SetMax(1);
    // A team without heroes is complete: its bar is full.
    bar->SetValue(count == 0 ? 1.0 : static_cast<double>(owned) / static_cast<double>(count));
  }
}

void RecommendItem::ShowReward() {
  const bool claimed = IsClaimed();
  const bool complete = IsComplete();
  if (reddot) reddot->SetVisible(complete && !claimed);
  // Claimed is tested first because a claimed team is normally complete too. Page 2 is claimed,
  // page 1 complete and open to claim, page 0 incomplete.
  platform::uitk::SelectPage(rewardState, claimed ? 2 : complete ? 1 : 0);
}

void RecommendItem::ShowTitle() {
  if (const config::HeroRecommend* row = Row(); row && title) title->SetText(row->Name);
}

// An expanded row grows with its description: a text 100 high gives 100 - 42 + 419 = 477. A
// collapsed row has a fixed height.
void RecommendItem::ShowState() {
  platform::uitk::SelectPage(state, _isExpend ? 1 : 0);
  if (_isExpend) {
    const float descHeight = desc ? desc->Height() : 0;
    SetSize(CollapsedWidth, descHeight - 42 + 419);
  } else {
    SetSize(CollapsedWidth, CollapsedHeight);
  }
}

void RecommendItem::ShowDesc() {
  if (const config::HeroRecommend* row = Row(); row && desc) desc->SetText(row->Desc);
}

void RecommendItem::ShowRewardIcon() {
  const config::HeroRecommend* row = Row();
  // CollectAward holds an item id and then its count, so "7,50" shows the icon of item 7 and the
  // text 50. A shorter list has no reward to draw.
  if (!row || row->CollectAward.size() < 2) return;
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(row->CollectAward[0]) : nullptr;
  if (!item) return;
  const std::string count = std::to_string(row->CollectAward[1]);
  platform::GComponent* button = btnReward ? btnReward->AsCom() : nullptr;
  // The same icon and count appear on the row and inside the claim button. The cast turns an
  // absent or different child into null, which is skipped.
  for (platform::GObject* loader : {static_cast<platform::GObject*>(icon), button ? button->GetChild("icon") : nullptr}) {
    if (auto* l = dynamic_cast<platform::GLoader*>(loader)) l->SetUrl(item->Icon);
  }
  for (platform::GObject* field : {static_cast<platform::GObject*>(num), button ? button->GetChild("num") : nullptr}) {
    if (auto* t = dynamic_cast<platform::GTextField*>(field)) t->SetText(count);
  }
}

// Changes nothing in the row. It moves to the claimed page only when a later redraw finds the team
// marked as claimed.
void RecommendItem::ClickGet() { HeroRecommendHelper::SendHeroRecommendRequest(_recommendTeamId); }

void RecommendItem::ClickArrow() {
  // Only the page and size change here; the team's contents are already drawn.
  _isExpend = !_isExpend;
  ShowState();
}

// ---- RecommendDialog ----

platform::Task<bool> RecommendDialog::WaitReady() {
  // RowsOfTab gives nothing while the table is not loaded, so it has to be there before the dialog
  // opens and picks its tab.
  co_await data::TableHelper::LoadTable<config::HeroRecommendTable>();
  co_return true;
}

void RecommendDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("list", list, "GList");
  f.Control("btnList", btnList, "GList");
  f.Control("backBtn", backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void RecommendDialog::InitComponent() {
  UIDialog::InitComponent();
  if (list) list->SetItemRenderer([this](int i, platform::GObject* item) { RendererItem(i, item); });
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { ClickClose(); });
}

// ShowTab must run before SelectTab, since notEmptyIndex is found while the tabs are drawn. If no
// tab has teams it stays -1, and SelectTab then leaves the list empty.
void RecommendDialog::OnOpen() {
  _selectedTab = 0;
  ShowList();
  ShowTab();
  SelectTab(notEmptyIndex);
}

void RecommendDialog::SelectTab(int index) {
  _selectedTab = index;
  OnClickTab();
}

void RecommendDialog::OnClickTab() {
  _tableIds.clear();
  const auto& tabs = config::ClientParameterTable::HeroRecommendTab;
  // An index outside the tab list, such as -1, leaves the ids empty and so clears the list.
  if (_selectedTab >= 0 && static_cast<std::size_t>(_selectedTab) < tabs.size()) {
    for (const config::HeroRecommend* row : detail_RecommendDialog::RowsOfTab(tabs[static_cast<std::size_t>(_selectedTab)])) {
      _tableIds.push_back(row->ID);
    }
  }
  ShowList();
  ShowTab();
}

// The cells read _tableIds by index, so the ids must be up to date before this call. The refresh
// matters even when the count is unchanged, as the teams or their progress may differ.
void RecommendDialog::ShowList() {
  if (!list) return;
  list->SetNumItems(static_cast<int>(_tableIds.size()));
  list->RefreshVirtualList();
}

void RecommendDialog::RendererItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<RecommendItem*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _tableIds.size()) return;
  cell->Assign(_tableIds[static_cast<std::size_t>(index)]);
}

void RecommendDialog::ShowTab() {
  if (!btnList) return;
  btnList->SetNumItems(static_cast<int>(config::ClientParameterTable::HeroRecommendTab.size()));
  CheckRedDot();
}

// Does more than its name says: it binds the tab taps, sets the red dots, hides tabs without teams
// and finds the first tab that has some.
void RecommendDialog::CheckRedDot() {
  const auto& tabs = config::ClientParameterTable::HeroRecommendTab;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // tabBtn is a member used as the loop variable; after the loop it holds whatever the last tab
    // gave, which may be null.
    tabBtn = btnList ? dynamic_cast<platform::GButton*>(btnList->GetChildAt(static_cast<int>(i))) : nullptr;
    if (!tabBtn) continue;
    const int tab = static_cast<int>(i);
    detail_RecommendDialog::SetTap(tabBtn, [this, tab] { SelectTab(tab); });
    platform::Controller* redDot = tabBtn->GetController("redDot");
    int n = 0;
    for (const config::HeroRecommend* row : detail_RecommendDialog::RowsOfTab(tabs[i])) {
      // The loop stops at the first claimable team, so n is not the full count; it only tells
      // whether the tab has a team at all.
      ++n;
      if (detail_RecommendDialog::Claimable(*row)) {
        // The page count is checked first, so a button whose controller has fewer pages is left as
        // it is.
        if (redDot && redDot->PageCount() >= 2) redDot->SetSelectedIndex(1);
        break;
      }
      if (redDot && redDot->PageCount() >= 1) redDot->SetSelectedIndex(0);
    }
    tabBtn->SetVisible(n > 0);
    // Set once and then kept. With tabs 20, 10, 30 and no team for tab 20, it becomes 1.
    if (n > 0 && notEmptyIndex == -1) notEmptyIndex = tab;
  }
}

// Redraws with the ids already collected and keeps the selected tab: ownership and claims change
// how a team looks, not which tab it belongs to.
void RecommendDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<player::PlayerValueData>().IsDirty() || agent->Get<item::ItemData>().IsDirty()) {
    ShowList();
    ShowTab();
  }
}

}  // namespace hero
