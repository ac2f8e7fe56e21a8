/*
 * Turns a handle drag into a swap of two plans, and fills seat cells that are reused from hero to
 * hero. Drag events move the tab, the drop point is tested against the other tabs, and both tab
 * indices are looked up in a parallel plan list before HeroPlanHelper swaps the plans.
 * BindComponent must come first, then Init, then a drag, because dragging works from the resting
 * positions Init records. A seat cell is filled by SetInfo, which reveals it through a coroutine
 * two frames later.
 */
#include "modes/lineup/GroupTabs.h"

#include <memory>

#include "config/HeroTable.h"
#include "core/CompositeFormat.h"
#include "data/params/HeroRaceIconFormat.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/lineup/GroupWidgets.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace modes {

namespace detail_GroupTabs {

// A plan line-up as the plan swap reads it.
class PlanEdit final : public hero::IPlanEditData {
 public:
  // The view keeps a reference, so it must not outlive the line-up it reads.
  explicit PlanEdit(const CombatGroupOperateData& data) : data_(data) {}
  std::int32_t EditedPlan() const override { return static_cast<std::int32_t>(data_.GetPlan()); }
  std::vector<std::string> GetSortedUIDs() const override { return data_.GetSortedUIDs(); }
  std::vector<std::int32_t> WallSkills() const override { return data_.GetWallSkills(); }

 private:
  const CombatGroupOperateData& data_;
};

// The page follows the hero the cell holds after the wait, not the one it had at the call: a cell
// emptied in the meantime ends on page 1. The weak pointer neither keeps the cell alive nor
// touches one that is gone.
platform::Task<> ShowHideLater(std::weak_ptr<platform::GObject> weak) {
  co_await platform::DelayFrames(2);
  auto self = std::dynamic_pointer_cast<RoleLevel>(weak.lock());
  if (self) SetPage(self->hide, self->Info() ? 0 : 1);
}

}  // namespace detail_GroupTabs

// ---- GroupTab ----

void GroupTab::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<GroupTab>(); });
}

void GroupTab::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void GroupTab::DescribeFields(ui::BindFieldList& f) {
  f.Controller("team", team);
  f.Controller("switch", switch_);
  f.Control("switchbtn", switchbtn);
  f.Control("icon", icon);
  f.Control("num", num);
  f.Control("slider", slider);
}

void GroupTab::SetState(int value) { SetPage(team, value); }
void GroupTab::SetSwtich(int value) { SetPage(switch_, value); }
void GroupTab::SetIcon(const std::string& url) {
  if (icon) icon->SetUrl(url);
}
void GroupTab::SetNum(const std::string& text) {
  if (num) num->SetText(text);
}
void GroupTab::SetSlider(float fill) {
  if (slider) sliderFill = fill;
}

// ---- GroupTabOpeArea ----

void GroupTabOpeArea::BindComponent(std::vector<GroupTab*> pages, std::vector<pbproto::PlanDefine> pageMenu) {
  _pages = std::move(pages);
  _pageMenu = std::move(pageMenu);
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    GroupTab* tab = _pages[i];
    // A tab without a handle can't be dragged but keeps its index, so it can still be dropped on
    // and the two lists stay aligned.
    if (!tab || !tab->switchbtn) continue;
    const int index = static_cast<int>(i);
    tab->switchbtn->SetDraggable(true);
    // The handlers hold this area's bare address, so it must neither move nor be destroyed while
    // they can still fire.
    tab->switchbtn->OnDragStart().Add([this, index](platform::EventContext&) { OnDragStart(index); });
    tab->switchbtn->OnDragMove().Add([this, index](platform::EventContext&) { OnDragMove(index); });
    tab->switchbtn->OnDragEnd().Add([this, index](platform::EventContext&) { OnDragEnd(index); });
    tab->SetSwtich(1);
  }
}

// Must run while the tabs are at rest, since a drop puts them back at these positions. data is not
// owned and may be null.
void GroupTabOpeArea::Init(IGroupOperateData* data) {
  _data = data;
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    GroupTab* tab = _pages[i];
    if (!tab) continue;
    tab->Index = static_cast<int>(i);
    tab->uiInitPos = {tab->X(), tab->Y()};
    if (tab->switchbtn) tab->btnPos = {tab->switchbtn->X(), tab->switchbtn->Y()};
  }
}

void GroupTabOpeArea::OnDragStart(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _pages.size() || !_pages[static_cast<std::size_t>(index)]) return;
  GroupTab* tab = _pages[static_cast<std::size_t>(index)];
  tab->SetSortingOrder(1);
  tab->SetScale(1.1f, 1.1f);
}

void GroupTabOpeArea::OnDragMove(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _pages.size() || !_pages[static_cast<std::size_t>(index)]) return;
  GroupTab* tab = _pages[static_cast<std::size_t>(index)];
  platform::GButton& handle = *tab->switchbtn;
  // The pointer in the tab's parent; the handle stays where it sits in its tab.
  const float pointerX = tab->X() + handle.X();
  // pointerX is taken before either object moves, so the tab's own shift does not add up over
  // several moves. With a tab 100 wide and a handle 20 wide resting at 70, a pointerX of 300 gives
  // 300 + (50 - 70 - 10) = 270. The tab slides sideways only.
  handle.SetXY(tab->btnPos.x, tab->btnPos.y);
  tab->SetXY(pointerX + (tab->Width() / 2 - tab->btnPos.x - handle.Width() / 2), tab->uiInitPos.y);
}

void GroupTabOpeArea::OnDragEnd(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _pages.size() || !_pages[static_cast<std::size_t>(index)]) return;
  GroupTab* tab = _pages[static_cast<std::size_t>(index)];
  tab->SetScale(1, 1);
  tab->SetSortingOrder(0);
  const platform::Vector2 center = ui::UIHelper::GetLocalCenter(*tab);
  // The hit test needs the dropped position, so it runs before the tab goes back; the reset below
  // follows whether or not another tab was hit.
  hitIndex = TestCollide(tab->Index, {tab->X() + center.x, tab->Y() + center.y});
  if (hitIndex >= 0) SwitchGroup(tab->Index, _pages[static_cast<std::size_t>(hitIndex)]->Index);
  tab->SetXY(tab->uiInitPos.x, tab->uiInitPos.y);
  if (tab->switchbtn) tab->switchbtn->SetXY(tab->btnPos.x, tab->btnPos.y);
}

// Only x counts, so a drop above or below the row still hits. Both edges are included: a tab at
// 250 with width 100 holds 250 and 350.
bool GroupTabOpeArea::Contains(const platform::GObject& obj, platform::Vector2 pos) {
  return pos.x >= obj.X() && pos.x <= obj.X() + obj.Width();
}

int GroupTabOpeArea::TestCollide(int butIndex, platform::Vector2 pos) const {
  int best = -1;
  float bestDist = 0;
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    const GroupTab* tab = _pages[i];
    if (static_cast<int>(i) == butIndex || !tab || !Contains(*tab, pos)) continue;
    const platform::Vector2 c = ui::UIHelper::GetLocalCenter(*tab);
    const float dx = tab->X() + c.x - pos.x;
    const float dy = tab->Y() + c.y - pos.y;
    const float d = dx * dx + dy * dy;
    // On a tie the lower index wins: at x = 100, tabs of equal height spanning 0 to 100 and 100 to
    // 200 are equally near, and the first is kept.
    if (best < 0 || d < bestDist) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

void GroupTabOpeArea::SwitchGroup(int oneIndex, int twoIndex) {
  if (oneIndex < 0 || twoIndex < 0 || static_cast<std::size_t>(oneIndex) >= _pageMenu.size() ||
      static_cast<std::size_t>(twoIndex) >= _pageMenu.size()) {
    return;
  }
  const pbproto::PlanDefine one = _pageMenu[static_cast<std::size_t>(oneIndex)];
  const pbproto::PlanDefine two = _pageMenu[static_cast<std::size_t>(twoIndex)];
  // A combat line-up goes along as a view, so that the swap can read its current heroes and wall
  // skills; other data, or null, takes the call with the two plans alone.
  if (const auto* combat = dynamic_cast<const CombatGroupOperateData*>(_data)) {
    hero::HeroPlanHelper::SwitchGroup(one, two, detail_GroupTabs::PlanEdit(*combat));
  } else {
    hero::HeroPlanHelper::SwitchGroup(one, two);
  }
}

// ---- RoleLevel ----

void RoleLevel::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RoleLevel>(); });
}

void RoleLevel::DescribeFields(ui::BindFieldList& f) {
  f.Control("modelLoader", modelLoader);
  f.Control("num", num);
  f.Control("num2", num2);
  f.Control("icon", icon);
  f.Controller("hide", hide);
  f.Control("select", select);
  f.Control("soldiersIcon", soldiersIcon);
  f.Control("soldiersClick", soldiersClick);
}

void RoleLevel::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (select) select->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
  if (soldiersClick) soldiersClick->OnClick().Add([this](platform::EventContext&) { OnClickSoldierIcon(); });
}

void RoleLevel::SetInfo(const HeroRef& info, std::int32_t seat) {
  _seat = seat;
  Seat = seat;
  // The callback runs before _info changes, so Info() still gives the previous hero inside it; the
  // new one arrives as the uid, empty for an empty seat.
  if (OnRenderHero) OnRenderHero(*this, info ? info->HeroUid : std::string(), seat);
  // Without this a reused cell would gain one more handler per SetInfo and report a single tap
  // several times.
  if (modelLoader) modelLoader->OnClick().Clear();
  if (!info) {
    _info = nullptr;
    SetPage(hide, 1);
    SetTouchable(false);
    return;
  }
  SetTouchable(true);
  _info = info;
  if (modelLoader) modelLoader->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
  if (num) num->SetText(player::UITextHelper::GetLevel(hero::HomeHeroHelper::GetLevel(*info), info->AltarCellID != 0));
  const config::HeroTable& heroes = config::HeroTable::Instance();
  const config::Hero* row = heroes.IsLoaded() ? heroes.Get(info->HeroID) : nullptr;
  // With no table row the level and the tap handler are already in place, while icon, model and
  // page stay as they were.
  if (!row) return;
  if (icon) {
    icon->SetUrl(
        core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, static_cast<std::int32_t>(row->Race)));
  }
  if (modelLoader) ui::UIHelper::LoadSpineModel(modelLoader, hero::HomeHeroHelper::GetModel(*info), 0.5f).Forget();
  detail_GroupTabs::ShowHideLater(weak_from_this()).Forget();
}

void RoleLevel::SetNum2(const std::string& text) {
  if (num2) num2->SetText(text);
}

// Serves both the model and the select area; an empty seat reports nothing.
void RoleLevel::OnClicked() {
  if (_info && OnClickHero) OnClickHero(_info->HeroUid, _seat);
}

void RoleLevel::OnClickSoldierIcon() {
  if (_info && OnClickSoldiersIcon) OnClickSoldiersIcon(*this, _info->HeroUid, _seat);
}

}  // namespace modes
