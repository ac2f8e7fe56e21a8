/*
 * Frames two relic screens that are dialogs of their own. A tab tap or a jump index sets the
 * list's selection, and Refresh turns that selection into an opened dialog. The red dots run
 * separately: OnOpen sets them once, and OnUpdate sets them again when relic, bag or money data
 * changed while the frame is visible. Closing has to take the tab screens along, since they are
 * not children of the frame.
 */
#include "commerce/RelicDialog.h"

#include <any>
#include <charconv>
#include <optional>

#include "config/DrawPoolTable.h"
#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "gear/GearUi.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemData.h"
#include "platform/uitk/GList.h"
#include "player/MoneyData.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace commerce {

void RelicDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_tabList", _tabList, "GList");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> RelicDialog::WaitReady() {
  // The tables are awaited before the base's own wait, so they are loaded by the time the dialog
  // reports ready.
  co_await data::TableHelper::LoadTable<config::DrawPoolTable, config::RelicTable, config::RelicStarTable,
                                        config::RelicLevelTable, config::RelicSuitTable>();
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void RelicDialog::InitComponent() {
  gear::OnGearTap(_backBtn, [this] { DoClose(); });
  if (!_tabList) return;
  // The two tab buttons are the list's items: 0 the information tab, 1 the draw tab.
  _tabList->SetDefaultItem(kTabItem);
  _tabList->SetNumItems(2);
  // Pointers to the two members in tab order let the loop fill them by index. An item that is not
  // a button leaves its member null, and SetRedDot tests for that.
  std::shared_ptr<widget::ButtonWithRedDot>* tabs[] = {&_relic, &_relicdraw};
  for (int i = 0; i < 2; ++i) {
    if (auto* button = dynamic_cast<platform::GButton*>(_tabList->GetItemAt(i))) {
      *tabs[i] = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(button);
    }
  }
  _tabList->OnClickItem().Add([this](platform::EventContext& ctx) {
    // The pointer form of any_cast gives null for another type instead of throwing; the selection
    // then stays and its screen is opened.
    if (const int* index = std::any_cast<int>(&ctx.data)) _tabList->SetSelectedIndex(*index);
    Refresh();
  });
}

void RelicDialog::OnOpen() {
  UIDialog::OnOpen();
  // A tab that was already selected is kept; the information tab is the fallback for no selection.
  if (_tabList && _tabList->SelectedIndex() < 0) _tabList->SetSelectedIndex(0);
  SetRedDot();
}

void RelicDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && (agent->Get<gear::RelicData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() ||
                agent->Get<player::MoneyData>().IsDirty())) {
    SetRedDot();
  }
}

void RelicDialog::JumpIndex(const std::string& index) {
  int tab = 0;
  const char* end = index.data() + index.size();
  auto [ptr, ec] = std::from_chars(index.data(), end, tab);
  // The whole text must be a number: "1" passes, while "", "1a" and "+1" are logged and change
  // nothing.
  if (ec != std::errc() || ptr != end) {
    core::Log::Error("[RelicDialog] jump index \"" + index + "\" is not a tab number");
    return;
  }
  if (_tabList) _tabList->SetSelectedIndex(tab);
  Refresh();
}

void RelicDialog::Refresh() {
  // Without a list the index is -1, which matches neither tab, so nothing opens.
  const int index = _tabList ? _tabList->SelectedIndex() : -1;
  if (index == 0) {
    hero::OpenDialogByName(kInfoDialog).Forget();
  } else if (index == 1) {
    core::GameAgent* agent = core::GameAgent::Default();
    const std::optional<std::int32_t> pool = agent ? gear::RelicHelper::SeasonDrawPool(*agent) : std::nullopt;
    if (!pool) {
      core::Log::Error("[RelicDialog] RelicDrawId names no draw pool");
      return;
    }
    // The id is copied into the callback, so it does not rely on the local pool, which is gone
    // once Refresh returns.
    hero::OpenDialogAs<IRelicDrawView>(kDrawDialog, [id = *pool](IRelicDrawView& d) { d.Assign(id); });
  }
}

void RelicDialog::SetRedDot() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (_relicdraw) _relicdraw->SetMode(gear::RelicHelper::GetRelicDrawRed(*agent));
  if (!_relic) return;
  const gear::RelicHelper::RelicUpDots dots = gear::RelicHelper::RelicRedDots(*agent);
  _relic->SetMode(dots.starUp);
  // The level-up mark gives way to the star-up dot: with both due the page is 0, with level-up
  // alone it is 1.
  gear::SelectGearPage(_relic->upgrade, !dots.starUp && dots.levelUp ? 1 : 0);
}

void RelicDialog::DoClose() {
  ui::UIHelper::CloseDialog(kInfoDialog);
  ui::UIHelper::CloseDialog(kDrawDialog);
  Close();
}

std::vector<ui::DialogType> RelicDialogTypes() { return {ui::MakeDialogType<RelicDialog>("RelicDialog")}; }

}  // namespace commerce
