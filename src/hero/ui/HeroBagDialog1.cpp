/*
 * Runs a two-page hero collection dialog, with the player's own heroes on one page and a handbook
 * of the hero table on the other, plus two small notices about a full bag. The selected page and
 * race tab are the shared state: clicks store them, and Refresh then rebuilds the vectors for that
 * page and sets the list counts. The item renderers look up those vectors by index, so the data
 * must be rebuilt before the counts are set. OnUpdate runs the same Refresh when the player's data
 * turns dirty.
 */
#include "hero/ui/HeroBagDialog1.h"

#include <algorithm>

#include "config/CampTable.h"
#include "config/Hero.h"
#include "config/HeroRecommendTable.h"
#include "config/HeroTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"
#include "data/params/HeroFakeStar.h"
#include "data/params/HeroUi2.h"
#include "data/params/ModesLineup.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroRecommendHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/SkinData.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroCollectionCells.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "item/SystemJumpHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"

namespace hero {

namespace detail_HeroBagDialog1 {
// Ignores a null controller and a page it does not have, so callers can pass the result of
// GetController and a computed index without checking either.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
void RedDotOf(platform::GObject* item, bool on) {
  if (auto* com = item ? item->AsCom() : nullptr) SelectIfPage(com->GetController("redDot"), on ? 1 : 0);
}
// Items are rendered again on later refreshes, so the old handlers are cleared first; otherwise
// one click would run an action for each past render. This removes every click handler on the
// item, not just those added here.
void ReplaceClick(platform::GObject* item, std::function<void()> action) {
  if (!item) return;
  item->OnClick().Clear();
  item->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
// The handbook group of a Hero row, or -1 when it fits none.
int HandbookGroup(const config::Hero& row) {
  // Quality 4 is split by IsRare: 1 goes to group 0 and 0 to group 1. Lower qualities ignore
  // IsRare, so a Quality 3 row lands in group 2 and a Quality 1 row in group 4. A row that gets -1
  // is left out of the handbook by ShowHandBook.
  if (row.Quality == 4 && row.IsRare == 1) return 0;
  if (row.Quality == 4 && row.IsRare == 0) return 1;
  if (row.Quality == 3) return 2;
  if (row.Quality == 2) return 3;
  if (row.Quality == 1) return 4;
  return -1;
}
// The order of the returned plans matters, because InitComponent keeps the first plan found for a
// hero. The three coach plans are used only when the configured menu is empty.
std::vector<pbproto::PlanDefine> SlgGroupMenu() {
  const auto& menu = config::ClientParameterTable::SlgGroupMenu;
  if (!menu.empty()) return menu;
  return {pbproto::PlanDefine::PlanDefineCampCoach1, pbproto::PlanDefine::PlanDefineCampCoach2,
          pbproto::PlanDefine::PlanDefineCampCoach3};
}
// Returns 0 for a plan without a camp, which RenderBagCell takes as "no camp row to look up".
std::int32_t CoachCampId(std::int32_t plan) {
  const auto& map = config::ClientParameterTable::CoachCampIDByPlanDefine;
  const auto it = map.find(plan);
  return it == map.end() ? 0 : it->second;
}
}  // namespace detail_HeroBagDialog1

void HeroBagDialog1::Cell::DescribeFields(ui::BindFieldList& f) {
  // Binds list0 to list4, one for each group number that HandbookGroup can return from 0 to 4.
  for (int i = 0; i < 5; ++i) f.Control("list" + std::to_string(i), lists_[static_cast<std::size_t>(i)], "GList");
}

platform::Task<bool> HeroBagDialog1::WaitReady() {
  // RenderBagCell reads CampTable without a loaded check, so the table has to be ready before the
  // dialog shows. HeroTable is not loaded here, and ShowHandBook tests IsLoaded for it.
  co_await data::TableHelper::LoadTable<config::HeroRecommendTable, config::CampTable>();
  co_return true;
}

void HeroBagDialog1::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnList", _btnList, "GList");
  f.Controller("_page", _page);
  f.Control("_tabList", _tabList, "GList");
  f.Control("_list", _list, "GList");
  f.Control("_heroCount", _heroCount, "GTextField");
  f.Control("_showCoachState", _showCoachState, "GButton");
  f.Wrap("_recommendBtn", _recommendBtn);
  f.Wrap("_heroBreakBtn", _heroBreakBtn);
  f.Control("_starHRiseBtn", _starHRiseBtn, "SysFuncButton");
  f.Wrap("_handbooklist", _handbooklist);
  f.Control("_getBtn", _getBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void HeroBagDialog1::InitComponent() {
  // The march teams are read once per opening: the first plan of the menu that seats a hero wins.
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    for (pbproto::PlanDefine plan : detail_HeroBagDialog1::SlgGroupMenu()) {
      const auto seated = HeroPlanHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(plan), false);
      if (!seated) continue;
      for (const auto& hero : *seated) {
        // emplace does not overwrite an existing key, which is what makes the first plan win: a
        // hero seated in both the first and third plan keeps the first.
        if (hero) idHeroInfos.emplace(hero->HeroUid, static_cast<std::int32_t>(plan));
      }
    }
  }
  if (_tabList) _tabList->SetItemRenderer([this](int i, platform::GObject* item) { RenderRaceTab(i, item); });
  if (_btnList) _btnList->SetItemRenderer([this](int i, platform::GObject* item) { RenderPageButton(i, item); });
  if (_list) {
    // Virtual by its package item (the item height lives there).
    _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderBagCell(i, item); });
  }
  if (_handbooklist) {
    for (int g = 0; g < 5; ++g) {
      if (platform::GList* l = _handbooklist->list(g)) {
        // The group number is captured by value, so that one renderer function can tell which of
        // the five lists it is filling.
        l->SetItemRenderer([this, g](int i, platform::GObject* item) { RenderHandbookCell(g, i, item); });
      }
    }
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_recommendBtn && _recommendBtn->Content()) {
    _recommendBtn->Content()->OnClick().Add([](platform::EventContext&) { OpenDialogByName("RecommendDialog").Forget(); });
  }
  if (_heroBreakBtn && _heroBreakBtn->Content()) {
    _heroBreakBtn->Content()->OnClick().Add([](platform::EventContext&) { OpenDialogByName("HeroBreakDialog").Forget(); });
  }
  if (_showCoachState) {
    _showCoachState->OnClick().Add([this](platform::EventContext&) {
      // The toggle changes only how cells are drawn, so the visible cells are redrawn and
      // _wrapInfos is not rebuilt.
      _isShowCoach = !_isShowCoach;
      if (_list) _list->RefreshVirtualList();
    });
  }
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { ClaimAll(); });
  if (_starHRiseBtn) _starHRiseBtn->Assign(config::SystemUnlockID::StarHRiseFast);
}

void HeroBagDialog1::OnShow() {
  SelectPageButton(0);
  // The page controller follows the page buttons, so that both show the bag again.
  detail_HeroBagDialog1::SelectIfPage(_page, 0);
  SelectRaceTab(0);
  Refresh();
}

// Polls three data sources and rebuilds the whole page when one of them is dirty. The selected
// page and race tab are kept, so the player stays where they were.
void HeroBagDialog1::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<HeroData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty() || agent->Get<SkinData>().IsDirty()) {
    Refresh();
  }
}

// Switches to a given page, with 0 for the bag and 1 for the handbook, and drops the race filter.
// OnShow selects page 0 again, so this takes effect only when called after it.
void HeroBagDialog1::Assgin(int Index) {
  SelectPageButton(Index);
  detail_HeroBagDialog1::SelectIfPage(_page, Index);
  SelectRaceTab(0);
  Refresh();
}

// Only stores the choice; nothing on screen changes until the caller runs Refresh. The same goes
// for SelectRaceTab.
void HeroBagDialog1::SelectPageButton(int index) { selectedPageButton = index; }
void HeroBagDialog1::SelectRaceTab(int index) { selectedRaceTab = index; }

void HeroBagDialog1::Refresh() {
  if (selectedPageButton == 0) {
    ShowHeroBag();
  } else {
    ShowHandBook();
  }
  // Tab 0 means no race filter, and tabs 1 to 5 are compared directly with a row's Race value. The
  // counts are set again on each refresh so that the red dots and selected states are redrawn too.
  if (_tabList) _tabList->SetNumItems(6);
  if (_btnList) _btnList->SetNumItems(2);
  if (_recommendBtn) {
    _recommendBtn->SetMode(HeroRecommendHelper::CheckRedPoint() ? widget::ButtonWithRedDot::RedDotType::Notice
                                                                : widget::ButtonWithRedDot::RedDotType::None);
  }
}

void HeroBagDialog1::ShowHeroBag() {
  _wrapInfos.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  std::size_t owned = 0;
  if (agent) {
    const auto& heroes = agent->Get<HeroData>().heroList;
    // Taken before the star and race filters below, so it can be larger than the number of filled
    // cells.
    owned = heroes.size();
    for (const auto& record : heroes) {
      // A hero must have more stars than HeroFakeStar to be listed; one with exactly that many is
      // skipped.
      if (!record || record->Star <= config::ClientParameterTable::HeroFakeStar) continue;
      HeroWrapInfo hero(record);
      if (selectedRaceTab != 0) {
        const config::Hero* row = config::HeroTable::Instance().GetRecord(record->HeroID);
        // A hero without a table row has no known race, so it appears on tab 0 only.
        if (!row || static_cast<int>(row->Race) != selectedRaceTab) continue;
      }
      _wrapInfos.push_back(std::move(hero));
    }
  }
  // Heroes that compare as equal keep their heroList order, so they do not swap places between
  // refreshes.
  std::stable_sort(_wrapInfos.begin(), _wrapInfos.end(),
                   [](const HeroWrapInfo& x, const HeroWrapInfo& y) { return HomeHeroHelper::Sort(x, y) < 0; });
  if (_list) {
    // Pads the bag with empty slots up to BagBaseNum. If that were 50 and 12 heroes passed the
    // filters, indices 12 to 49 would be drawn by the empty branch of RenderBagCell; with 60
    // heroes there would be 60 cells and no padding.
    _list->SetNumItems(std::max(static_cast<int>(_wrapInfos.size()), config::ClientParameterTable::BagBaseNum));
    _list->RefreshVirtualList();
  }
  const std::int32_t max = config::ParameterTable::HeroCountMax;
  const auto shown = static_cast<std::int64_t>(_wrapInfos.size());
  std::string text;
  if (selectedRaceTab != 0) {
    text = player::UITextHelper::GetStr("SingleHeroCount", shown, max);
  } else {
    text = player::UITextHelper::GetStr(shown > max ? "HeroCountOverflow" : "HeroCount", static_cast<std::int64_t>(owned), max);
  }
  if (_heroCount) _heroCount->SetText(text);
}

// A skin notice counts for any hero, while star-up and bond notices count only for a hero with a
// Seat above 0, so unseated heroes do not light up for upgrades.
bool HeroBagDialog1::BagRedDot(const HeroWrapInfo& hero) const {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  if (SkinHelper::CheckHeroRedpoint(*agent, hero.ID(), -1)) return true;
  if (hero.Seat() > 0) return HomeHeroHelper::CanStarUp(*agent, hero) || HeroBondHelper::CheckShowBondRedDot(*agent, hero);
  return false;
}

void HeroBagDialog1::RenderBagCell(int index, platform::GObject* item) {
  CollectionHeroCell cell(item);
  // An index past the heroes is a padding slot. The item may have shown a hero before, so its
  // click, red dot and beastcar are reset as well as its info.
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) {
    cell.SetInfo(HeroWrapInfo());
    cell.SetGetd(3);
    cell.SetOnClick(nullptr);
    cell.SetRedDot(false);
    cell.SetBeastcar(false);
    return;
  }
  const HeroWrapInfo& hero = _wrapInfos[static_cast<std::size_t>(index)];
  cell.SetInfo(hero);
  cell.SetHasName(false);
  if (_isShowCoach) {
    // idHeroInfos is keyed by the hero's UID, not its table ID, so two copies of the same hero are
    // told apart.
    auto it = idHeroInfos.find(hero.UID());
    const bool inTeam = it != idHeroInfos.end();
    if (inTeam) {
      const std::int32_t campId = detail_HeroBagDialog1::CoachCampId(it->second);
      const config::Camp* camp = campId != 0 ? config::CampTable::Instance().GetRecord(campId) : nullptr;
      if (camp) cell.SetCoachName(camp->Name);
    }
    cell.SetBeastcar(inTeam);
  } else {
    cell.SetBeastcar(false);
  }
  cell.SetRedDot(BagRedDot(hero));
  cell.SetOnClick([this, index] { OpenDetail(index); });
}

void HeroBagDialog1::OpenDetail(int index) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Hands over a copy of the filtered and sorted list, so index keeps pointing at the clicked hero
  // even after Refresh rebuilds _wrapInfos.
  agent->Get<HeroData>().SetUID(std::make_shared<std::vector<HeroWrapInfo>>(_wrapInfos), index);
  // The detail screen with its tab bar, as the hero list opens it: its star-up, artifact and gem
  // pages are reached from the tabs.
  OpenHeroDetail();
}

void HeroBagDialog1::ShowHandBook() {
  _oneRewardHeroList.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  std::vector<HeroWrapInfo> shown;
  const auto& table = config::HeroTable::Instance();
  if (table.IsLoaded()) {
    for (const config::Hero& row : table.RawData()) {
      // Heroes of a later season are neither shown nor claimable.
      if (row.SeaonId > season) continue;
      // Rewards are collected before the race filter, so the claim button covers every race. On
      // tab 2, a Race 1 hero with a reward is not shown, but its ID still goes into the claim
      // list.
      if (agent && HomeHeroHelper::GetHereOwnedState(*agent, row.ID) == HeroOwnRewardState::CanReward) {
        _oneRewardHeroList.push_back(row.ID);
      }
      if (selectedRaceTab != 0 && static_cast<int>(row.Race) != selectedRaceTab) continue;
      shown.emplace_back(row);
    }
  }
  // Sorts by race rank alone. The sort is stable, so heroes of one race stay in table order, and
  // the groups filled below inherit this order.
  std::stable_sort(shown.begin(), shown.end(), [](const HeroWrapInfo& x, const HeroWrapInfo& y) {
    const config::Hero* rx = x.Config();
    const config::Hero* ry = y.Config();
    return HomeHeroHelper::RaceSortRank(rx ? static_cast<int>(rx->Race) : 0) <
           HomeHeroHelper::RaceSortRank(ry ? static_cast<int>(ry->Race) : 0);
  });
  for (auto& group : _handbookGroups) group.clear();
  for (const HeroWrapInfo& hero : shown) {
    const config::Hero* row = hero.Config();
    const int group = row ? detail_HeroBagDialog1::HandbookGroup(*row) : -1;
    if (group >= 0) _handbookGroups[static_cast<std::size_t>(group)].push_back(hero);
  }
  // Joins the groups in the order they are displayed, giving the preview one list to browse. Rows
  // that fit no group are absent from it.
  _allwrapInfos.clear();
  for (const auto& group : _handbookGroups) _allwrapInfos.insert(_allwrapInfos.end(), group.begin(), group.end());
  if (_handbooklist) {
    for (int g = 0; g < 5; ++g) {
      if (platform::GList* l = _handbooklist->list(g)) {
        // Each group's list takes the height of its cells, so the five stack without gaps.
        l->SetNumItems(static_cast<int>(_handbookGroups[static_cast<std::size_t>(g)].size()));
        l->ResizeToFit();
      }
    }
  }
  if (_getBtn) _getBtn->SetGrayed(_oneRewardHeroList.empty());
}

// group is used unchecked as an array index and must be 0 to 4; the renderers set in InitComponent
// keep to that range.
void HeroBagDialog1::RenderHandbookCell(int group, int index, platform::GObject* item) {
  const auto& heroes = _handbookGroups[static_cast<std::size_t>(group)];
  if (index < 0 || static_cast<std::size_t>(index) >= heroes.size()) return;
  const HeroWrapInfo& hero = heroes[static_cast<std::size_t>(index)];
  core::GameAgent* agent = core::GameAgent::Default();
  CollectionHeroCell cell(item);
  cell.SetInfo(hero);
  // State 0 is for a hero the player has ever owned, even if it is gone now; 1 is for the rest,
  // and for all heroes when there is no agent.
  cell.SetState(agent && HomeHeroHelper::IsEverOwned(*agent, hero.ID()) ? 0 : 1);
  cell.SetNum(hero.Name());
  cell.SetHasLevelTag(false);
  cell.SetHasName(false);
  const bool red = agent && (HomeHeroHelper::GetHereOwnedState(*agent, hero.ID()) == HeroOwnRewardState::CanReward ||
                             SkinHelper::CheckHeroRedpoint(*agent, hero.ID(), -1));
  cell.SetRedDot(red);
  // Copied out because hero refers into _handbookGroups, which ShowHandBook clears, while the
  // click handler lives on.
  const std::int32_t heroId = hero.ID();
  cell.SetOnClick([this, heroId] {
    auto list = _allwrapInfos;
    // Opening the dialog is asynchronous, so the id and list are passed as parameters, which are
    // stored in the coroutine frame. Captures would be lost, since this temporary lambda is
    // destroyed while the task is still waiting.
    [](std::int32_t id, std::vector<HeroWrapInfo> browse) -> platform::Task<> {
      auto dialog = co_await OpenDialogByName("PreviewDialog");
      if (auto* preview = dynamic_cast<IHeroPreviewDialog*>(dialog.get())) preview->Assign(id, browse);
    }(heroId, std::move(list))
                                                                 .Forget();
  });
}

// Sends all claimable IDs in one request. The list and the grayed state of the button change only
// when ShowHandBook next runs. The empty check stands here as well, so claiming does not depend on
// the button being grayed.
void HeroBagDialog1::ClaimAll() {
  if (_oneRewardHeroList.empty()) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::HeroHandbookAwardRequest req;
  req.heroIDList = _oneRewardHeroList;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void HeroBagDialog1::RenderRaceTab(int index, platform::GObject* item) {
  core::GameAgent* agent = core::GameAgent::Default();
  bool red = false;
  // The open tab gets no red dot, as its heroes are already in view. For the other tabs the check
  // depends on the page, so the same tab can be lit in the bag and unlit in the handbook.
  if (index != selectedRaceTab && agent) {
    red = selectedPageButton == 1 ? HomeHeroHelper::CheckHandbookRedPoint(*agent, index)
                                  : HomeHeroHelper::CheckBagHeroRedPoint(*agent, index);
  }
  if (item && !item->IsDisposed()) detail_HeroBagDialog1::RedDotOf(item, red);
  if (auto* button = dynamic_cast<platform::GButton*>(item)) button->SetSelected(index == selectedRaceTab);
  detail_HeroBagDialog1::ReplaceClick(item, [this, index] {
    SelectRaceTab(index);
    Refresh();
  });
}

void HeroBagDialog1::RenderPageButton(int index, platform::GObject* item) {
  core::GameAgent* agent = core::GameAgent::Default();
  // Asks with race 0, the unfiltered tab, so the button's dot does not depend on the selected race
  // tab.
  const bool red =
      agent && (index == 0 ? HomeHeroHelper::CheckBagHeroRedPoint(*agent, 0) : HomeHeroHelper::CheckHandbookRedPoint(*agent, 0));
  detail_HeroBagDialog1::RedDotOf(item, red);
  // The pages of this controller are offset by one: the bag button uses page 1 and the handbook
  // button page 2. Page 0 is not selected here.
  if (auto* com = item ? item->AsCom() : nullptr) detail_HeroBagDialog1::SelectIfPage(com->GetController("state"), index + 1);
  if (auto* button = dynamic_cast<platform::GButton*>(item)) button->SetSelected(index == selectedPageButton);
  detail_HeroBagDialog1::ReplaceClick(item, [this, index] {
    SelectPageButton(index);
    detail_HeroBagDialog1::SelectIfPage(_page, index);
    // A race filter does not carry over to the other page. Refresh comes last because it reads
    // both selections.
    SelectRaceTab(0);
    Refresh();
  });
}

// ---- the bag-full notices ----

void HeroBagMaxDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_break", _break, "GComponent");
  f.Control("_starup", _starup, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void HeroBagMaxDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // Wires the "btn" child of one panel to close the notice and then jump. If the panel or its
  // button is missing, nothing is wired. jumpId is captured by value because the handler outlives
  // this call.
  auto jump = [this](platform::GComponent* owner, std::int32_t jumpId) {
    platform::GObject* btn = owner ? owner->GetChild("btn") : nullptr;
    if (!btn) return;
    btn->OnClick().Add([this, jumpId](platform::EventContext&) {
      Close();
      if (core::GameAgent* agent = core::GameAgent::Default()) item::SystemJumpHelper::Jump(*agent, jumpId).Forget();
    });
  };
  jump(_break, 113);   // GoHeroBreak
  jump(_starup, 114);  // GoHeroStarUp
}

void HeroBagMaxtipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_enterBtn", _enterBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void HeroBagMaxtipDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // Both buttons only close this notice; unlike those of HeroBagMaxDialog, neither leads to
  // another screen.
  if (_enterBtn) _enterBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

}  // namespace hero
