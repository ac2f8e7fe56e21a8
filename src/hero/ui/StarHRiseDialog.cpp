/*
 * Lets the player pick one hero, fill the material cards of its next star step and send a
 * HeroStarUpRequest for that hero alone. Refresh is the centre: it rebuilds and sorts the hero
 * list, finds the selection again by _heroUID and passes it to ShowSelected, which derives the
 * item cost and the cards. _heroUID outlives a rebuild, whereas _heroWrapInfo points into
 * _heroWrapList and must be set again each time. Picks live in _cardInputs, parallel to _cardList.
 * Sending changes nothing locally; OnUpdate notices the changed data and refreshes.
 */
#include "hero/ui/StarHRiseDialog.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroQualityTable.h"
#include "config/HeroStar.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/HeroUi.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroSelectDialog.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/StarHBatchRiseDialog.h"
#include "hero/ui/StarRiseCards.h"
#include "hero/ui/StarRiseCost.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemData.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/ControllerPage.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {

namespace detail_StarHRiseDialog {
// A null control is skipped. The handler is added to those already there, so calling this twice
// for one control would run its action twice per tap.
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
std::string RaceIcon(std::int32_t race) {
  return core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, race);
}
// An empty configured list falls back to 2, 4, 7.
std::vector<std::int32_t> MoneyList() {
  const auto& list = config::ClientParameterTable::HeroDialogMoneyList;
  return list.empty() ? std::vector<std::int32_t>{2, 4, 7} : std::vector<std::int32_t>(list.begin(), list.end());
}
// Gives -1, 0 or 1 using only operator<. For bools false comes before true, which is why Sort
// passes negated flags to put a true answer first.
template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace detail_StarHRiseDialog

// The tables are awaited here because the refresh code reads their rows synchronously, for example
// through Config() and NextStarRow.
platform::Task<bool> StarHRiseDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HeroLevelTable, config::HeroGradeTable, config::HeroStarTable,
                                        config::HeroQualityTable>();
  co_return true;
}

void StarHRiseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Wrap("_loader", _loader);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_upBtn", _upBtn, "GButton");
  f.Control("_batchBtn", _batchBtn, "GButton");
  f.Control("_oneKeyBtn", _oneKeyBtn, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("level", level, "GTextField");
  f.Control("career", career, "GTextField");
  f.Control("_fight", _fight, "GTextField");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("raceIcon", raceIcon, "GLoader");
  f.Control("_rank", _rank, "UnitQualityLabel");
  f.Controller("_seat", _seat);
  f.Controller("_numItem", _numItem);
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Controller("_isMax", _isMax);
  f.Control("_tabList", _tabList, "GList");
  f.Control("_role", _role, "UnitRoleSelect");
  f.Control("_roleList", _roleList, "GList");
  f.Control("_heroList", _heroList, "GList");
  UIDialog::DescribeFields(f);
}

// Runs the one-time wiring. The list renderers must be in place before Refresh sets the item
// counts.
void StarHRiseDialog::InitComponent() {
  using detail_StarHRiseDialog::OnTap;
  if (_money) _money->SetShowList(detail_StarHRiseDialog::MoneyList());
  OnTap(_backBtn, [this] { Close(); });
  OnTap(_helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  OnTap(_upBtn, [this] { OnUpClicked(); });
  OnTap(_batchBtn, [this] { OnBatchClicked(); });
  OnTap(_oneKeyBtn, [this] { OneKeyClicked(); });
  if (_heroList) _heroList->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderItem(i, item); });
  if (_roleList) _roleList->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderRoleItem(i, item); });
  if (_tabList) {
    // All races and the five races, when the package presets no tabs.
    if (_tabList->NumChildren() == 0) _tabList->SetNumItems(6);
    for (int i = 0; i < _tabList->NumChildren(); ++i) {
      OnTap(_tabList->GetChildAt(i), [this, i] {
        // Another tab drops the selection, so Refresh picks the first hero of the new list; a tap
        // on the current tab keeps it. The tab index goes into _page, the race filter of the next
        // full refresh.
        if (i != _page) _heroUID.clear();
        _page = i;
        Refresh(REFRESH_MODE::All);
      });
    }
  }
}

void StarHRiseDialog::OnOpen() {
  if (_money) _money->Refresh(true);
  Refresh(REFRESH_MODE::All);
}

void StarHRiseDialog::OnClose() {
  if (_loader) _loader->Clear();
}

// Polls the dirty flags. OpenResult has to come before Refresh: it compares the hero as last shown
// with the current record, and Refresh would replace the shown one, leaving no rise to find. The
// item and money test is an else branch because the hero branch already refreshes everything.
void StarHRiseDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<HeroData>().IsDirty()) {
    if (ui::UIHelper::IsAcitveStackTopeast<StarHRiseDialog>(false)) OpenResult();
    Refresh(REFRESH_MODE::All);
  } else if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    Refresh(REFRESH_MODE::All);
  }
}

// Orders heroes that can rise first, then by lower star, lower InitStar and lower IsRare; a
// missing config row counts as 0. A 6-star hero that can rise thus precedes a 4-star one that
// cannot, since the first key already decides.
int StarHRiseDialog::Sort(const HeroStarCell& x, bool xCan, const HeroStarCell& y, bool yCan) {
  using detail_StarHRiseDialog::Compare;
  if (int c = Compare(!xCan, !yCan)) return c;
  if (int c = Compare(x.HeroInfo.Star(), y.HeroInfo.Star())) return c;
  const config::Hero* rx = x.HeroInfo.Config();
  const config::Hero* ry = y.HeroInfo.Config();
  if (int c = Compare(rx ? rx->InitStar : 0, ry ? ry->InitStar : 0)) return c;
  return Compare(rx ? rx->IsRare : 0, ry ? ry->IsRare : 0);
}

// Only the All mode fetches and sorts the heroes again; the other modes keep the list and just
// resolve the selection anew. The selection is stored before ShowSelected, which relies on it.
void StarHRiseDialog::Refresh(REFRESH_MODE mode) {
  _refreshMode = mode;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (mode == REFRESH_MODE::All) {
    _cardStack = std::make_unique<CardStackTemp>();
    _heroWrapList.clear();
    for (HeroWrapInfo& hero : StarRiseHelper::GetShouldRiseHeros(*agent, _page, 0, nullptr)) {
      _heroWrapList.emplace_back(std::move(hero));
    }
  }
  // Clearing the list above leaves the old pointer dangling, so it is reset before the early
  // return. With no heroes it stays null, which the click handlers test.
  _heroWrapInfo = nullptr;
  if (_heroWrapList.empty()) {
    ShowEmpty();
    return;
  }
  if (_name) _name->SetVisible(true);
  if (_loader) _loader->SetVisible(true);
  if (mode == REFRESH_MODE::All) {
    // Every "can star up" answer of this refresh draws on one snapshot of the material pool.
    std::vector<std::pair<bool, HeroStarCell>> ranked;
    ranked.reserve(_heroWrapList.size());
    for (HeroStarCell& cell : _heroWrapList) {
      // Has to run before the cell is moved away on the next line. Keeping the answer beside the
      // cell also means one check per hero and not one per comparison.
      const bool can = cell.CanStarUp(*agent, *_cardStack);
      ranked.emplace_back(can, std::move(cell));
    }
    // A stable sort leaves heroes with equal keys in the order they were fetched.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return Sort(x.second, x.first, y.second, y.first) < 0; });
    _heroWrapList.clear();
    for (auto& entry : ranked) _heroWrapList.push_back(std::move(entry.second));
  }
  for (HeroStarCell& cell : _heroWrapList) {
    if (!_heroUID.empty() && cell.HeroInfo.UID() == _heroUID) _heroWrapInfo = &cell;
  }
  // The selected hero may have left the list, for instance after a tab change; the first one then
  // takes over, and _heroUID is rewritten to match what is shown.
  if (!_heroWrapInfo) _heroWrapInfo = &_heroWrapList.front();
  _heroUID = _heroWrapInfo->HeroInfo.UID();
  // A click leaves the item count alone; OnClickHero then updates just the selection marks of the
  // existing cells.
  if (mode != REFRESH_MODE::ClickSelect && _heroList) _heroList->SetNumItems(static_cast<int>(_heroWrapList.size()));
  ShowSelected();
}

// Shows the state without a hero. The cards and their inputs are cleared together because they
// share indices. CheckCardFull answers true for an empty card list, so it is the null
// _heroWrapInfo that stops OnUpClicked here.
void StarHRiseDialog::ShowEmpty() {
  if (_role) _role->SetGetedTag(0);
  if (_name) _name->SetVisible(false);
  if (_loader) _loader->SetVisible(false);
  if (_rank) _rank->SetStar(0, false);
  if (raceIcon) raceIcon->SetUrl(detail_StarHRiseDialog::RaceIcon(1));
  if (_stars) _stars->SetStar(0, 0, config::ClientParameterTable::StarUpSpcBgLevel, 0, 0);
  if (_heroList) _heroList->SetNumItems(0);
  if (_roleList) _roleList->SetNumItems(0);
  _cardList.clear();
  _cardInputs.clear();
  platform::uitk::SelectPage(_numItem, 0);
}

// Requires a non-null _heroWrapInfo, which Refresh sets just before the call. Derives everything
// that depends on the selection: the texts, the star limit, the item cost and the material cards.
void StarHRiseDialog::ShowSelected() {
  core::GameAgent* agent = core::GameAgent::Default();
  const HeroWrapInfo& hero = _heroWrapInfo->HeroInfo;
  const config::Hero* row = hero.Config();
  if (_loader) _loader->Assign(hero.Skin(), SkinStyle::Cute, hero.ID(), SkinUseScene::None);
  if (_role) _role->SetInfo(hero);
  if (_name) _name->SetText(hero.NameWithGrade());
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(hero.Force()));
  if (_stars) {
    _stars->SetStar(hero.Star(), 0, config::ClientParameterTable::StarUpSpcBgLevel, hero.SubStar(), hero.Awake());
  }
  if (_rank) _rank->SetStar(row ? row->InitStar : 0, row && row->IsRare != 0);
  platform::uitk::SelectPage(_seat, hero.Seat() > 0 ? 1 : 0);
  if (raceIcon) raceIcon->SetUrl(detail_StarHRiseDialog::RaceIcon(RaceOfHero(hero)));
  if (level) level->SetText(player::UITextHelper::GetLevel(hero.Level(), hero.HasAltar()));
  if (career && row) career->SetText(player::UITextHelper::GetCareerName(static_cast<std::int32_t>(row->Career)));
  // Either limit is enough: with a general maximum of 99 and a MaxStar of 5 in its row, a 5-star
  // hero is finished. Without a config row only the general maximum counts.
  _isMaxStar = hero.Star() >= HomeHeroHelper::GetMaxStar() || (row && hero.Star() >= row->MaxStar);
  platform::uitk::SelectPage(_isMax, _isMaxStar ? 1 : 0);
  std::map<std::int32_t, std::int64_t> sums;
  // This call fills sums, so it must come before the cost is built from them below.
  _checkItemsOK = agent && HomeHeroHelper::CalCanStarUpCount(*agent, hero.Star(), hero.SubStar(), sums) > 0;
  // Null when there is no further step; the cost and the card list then come out empty.
  _heroStarCfg = HomeHeroHelper::NextStarRow(hero.Star(), hero.SubStar());
  _needItems = CostInListedOrder(_heroStarCfg ? _heroStarCfg->NeedItems : std::vector<std::int32_t>{}, sums);
  platform::uitk::SelectPage(_numItem, ShowStarRiseCost(_asset1.get(), _asset2.get(), _needItems));
  // Every refresh rebuilds the cards: picks made in the material dialog are dropped.
  _heroInfos = CardStack::FreeHeroes(agent);
  _cardList = _heroStarCfg ? CardsOfStep(*_heroStarCfg) : std::vector<StarRiseCard>{};
  // Only a leading card that asks for the same hero is filled in advance; the other cards wait for
  // the player.
  if (!_cardList.empty() && _cardList.front().source == StarRiseSource::Role) AutoFillHeroCards(_cardList.front());
  _cardInputs.clear();
  // Each card gets a new vector. A material dialog opened before this refresh still shares
  // ownership of the old one, so what it stores there stays valid but no longer reaches the cards.
  for (const StarRiseCard& card : _cardList) _cardInputs.push_back(std::make_shared<std::vector<std::string>>(card.inputs));
  if (_roleList) _roleList->SetNumItems(static_cast<int>(_cardList.size()));
}

// Offers every non-null hero record as a candidate; without an agent the candidate list is empty.
void StarHRiseDialog::AutoFillHeroCards(StarRiseCard& card) {
  core::GameAgent* agent = core::GameAgent::Default();
  std::vector<HeroWrapInfo> heroes;
  if (agent) {
    for (const auto& record : agent->Get<HeroData>().heroList) {
      if (record) heroes.emplace_back(record);
    }
  }
  AutoFillSameHero(card, _heroWrapInfo->HeroInfo, heroes, FillFlagOf::Selected);
}

// Fills one cell of the hero list. The index is checked against the current list, as a cell can be
// drawn for an entry that is gone.
void StarHRiseDialog::OnRenderItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitRoleSelect*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _heroWrapList.size()) return;
  HeroStarCell& hero = _heroWrapList[static_cast<std::size_t>(index)];
  cell->SetInfo(hero.HeroInfo);
  // Shows the star the hero would reach, so a 5-star hero appears here with 6.
  cell->SetStar(core::ServerNumber::HeldSum(hero.HeroInfo.Star(), 1), 0, 0);
  cell->SetSelected(hero.HeroInfo.UID() == _heroUID ? 1 : 0);
  cell->SetBar(hero.report.Value, hero.report.Max);
  const std::string uid = hero.HeroInfo.UID();
  // Cells are filled repeatedly, so old handlers are removed first or one tap would run several.
  // The new one holds the UID and not the index, because sorting can move the hero before the tap.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, uid](platform::EventContext&) { OnClickHero(uid); });
}

// Stores the UID first, since Refresh finds the selection through it.
void StarHRiseDialog::OnClickHero(const std::string& uid) {
  _heroUID = uid;
  Refresh(REFRESH_MODE::ClickSelect);
  if (!_heroList) return;
  for (int i = 0; i < _heroList->NumChildren(); ++i) {
    // The children of a scrolled list need not start at its first entry: child 0 may show item 10.
    // The index is translated before the hero is looked up.
    const int index = _heroList->ChildIndexToItemIndex(i);
    auto* cell = dynamic_cast<UnitRoleSelect*>(_heroList->GetChildAt(i));
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= _heroWrapList.size()) continue;
    cell->SetSelected(_heroWrapList[static_cast<std::size_t>(index)].HeroInfo.UID() == _heroUID ? 1 : 0);
  }
}

// _cardList keeps the inputs as they were at the last refresh, while _cardInputs holds the current
// picks; code that needs the real fill state has to go through this merge.
std::vector<StarRiseCard> StarHRiseDialog::CardsWithInputs() const { return WithInputs(_cardList, _cardInputs); }

void StarHRiseDialog::OnRenderRoleItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitRoleSelect*>(item);
  if (!cell || !_heroWrapInfo || index < 0 || static_cast<std::size_t>(index) >= _cardList.size()) return;
  const std::size_t i = static_cast<std::size_t>(index);
  const std::vector<StarRiseCard> cards = CardsWithInputs();
  const StarRiseCard& card = cards[i];
  const HeroWrapInfo& hero = _heroWrapInfo->HeroInfo;
  ShowMaterialCard(*cell, hero, card);
  bool red = false;
  // A full card gets no red point. With num 2 and one input the free heroes are searched for
  // another: by hero ID for Role, by race for SameRare, and across all races for the remaining
  // sources.
  if (static_cast<std::int32_t>(card.inputs.size()) < card.num) {
    switch (card.source) {
      case StarRiseSource::Role:
        red = HomeHeroHelper::CanStarUpOfSelfCard(cards, card, _heroUID, hero.ID(), _heroInfos);
        break;
      case StarRiseSource::SameRare:
        red = HomeHeroHelper::CanStarUpOfSameRace(cards, card, _heroUID, RaceOfHero(hero), _heroInfos);
        break;
      default:
        red = HomeHeroHelper::CanStarUpOfALLRace(cards, card, _heroUID, _heroInfos);
        break;
    }
  }
  cell->SetRedPoint(red);
  cell->OnClick().Clear();
  cell->OnClick().Add([this, i](platform::EventContext&) { OpenHeroSelectDialog(i); });
}

// Opens the picker for one card, leaving out the heroes ExcludedForCard returns. The index is
// checked again because a refresh may have shortened the card list since the cell was drawn.
void StarHRiseDialog::OpenHeroSelectDialog(std::size_t cardIndex) {
  if (!_heroWrapInfo || cardIndex >= _cardList.size()) return;
  const HeroWrapInfo& hero = _heroWrapInfo->HeroInfo;
  // The lambda captures nothing on purpose: it is a temporary that ends with this statement, while
  // the coroutine runs on. Parameters are copied into the coroutine's frame and stay valid across
  // the await.
  [](StarHRiseDialog* self, std::weak_ptr<int> alive, std::vector<std::string> but, StarRiseCard card,
     std::shared_ptr<std::vector<std::string>> inputs, std::int32_t heroId, std::int32_t race) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<HeroSelectDialog>();
    // This dialog may be destroyed while the picker opens, so self must not be used before alive
    // has been tested.
    if (!dialog || alive.expired()) co_return;
    AssignMaterialCard(*dialog, but, card, std::move(inputs), heroId, race);
    // The finish callback runs later still, so it tests the weak pointer again before touching
    // self.
    dialog->AddOnFinish([self, alive] {
      if (!alive.expired()) self->UpCards();
    });
  }(this, alive_, ExcludedForCard(_heroUID, _cardInputs, cardIndex), _cardList[cardIndex], _cardInputs[cardIndex], hero.ID(),
    RaceOfHero(hero))
                                                                                                      .Forget();
}

// Runs when the picker finishes: redraws the cards with their new picks and greys the button
// unless both heroes and items suffice. The grey state is only a display; OnUpClicked makes its
// own checks.
void StarHRiseDialog::UpCards() {
  if (_roleList) _roleList->RefreshVirtualList();
  if (_upBtn) _upBtn->SetGrayed(!CheckCardFull() || !_checkItemsOK);
}

// A step without cards counts as full.
bool StarHRiseDialog::CheckCardFull() const {
  for (const StarRiseCard& card : CardsWithInputs()) {
    if (static_cast<std::int32_t>(card.inputs.size()) < card.num) return false;
  }
  return true;
}

// The checks run in order: a finished hero or no selection ends silently, a lacking item opens its
// source, and only then do missing heroes give a tip. So a player short of both is led to the
// items first.
void StarHRiseDialog::OnUpClicked() {
  if (_isMaxStar || !_heroWrapInfo) return;
  if (OpenFirstLackingSource(_needItems)) return;
  if (!CheckCardFull()) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NoEnoughHeros")).Forget();
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::HeroStarUpRequest req;
  req.IsBatch = false;
  req.HeroParamList.push_back(MaterialParam(_heroUID, CardsWithInputs()));
  // The dialog stays open, and the selected hero is not touched here; the outcome is picked up by
  // OnUpdate when HeroData turns dirty.
  agent->Get<HeroData>().SendReq(req);
}

void StarHRiseDialog::OnBatchClicked() { ui::UIHelper::OpenDialog<StarHBatchRiseDialog>().Forget(); }

void StarHRiseDialog::OneKeyClicked() { ui::UIHelper::ShowTipWithKey("UnderConstruction"); }

// Compares the hero as last shown with its current record under the same UID. Going from 5 to 6
// opens the result; a missing record opens nothing.
void StarHRiseDialog::OpenResult() {
  if (!_heroWrapInfo) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // Copied by value, because the Refresh that follows in OnUpdate clears the list this entry lives
  // in.
  const HeroWrapInfo before = _heroWrapInfo->HeroInfo;
  pbproto::HeroInfo* now = agent ? HomeHeroHelper::GetHeroInfo(*agent, _heroUID) : nullptr;
  if (!now || now->Star <= before.Star()) return;  // a sub-step opens no result
  const HeroWrapInfo after(agent->Get<HeroData>().heroDict.at(_heroUID));
  // Takes both states as parameters and never uses this dialog, so it may finish after the dialog
  // is gone. The yield lets the current OnUpdate, including its Refresh, complete before the
  // result opens.
  [](HeroWrapInfo b, HeroWrapInfo a) -> platform::Task<> {
    co_await platform::Yield();
    auto dialog = co_await ui::UIHelper::OpenDialog<RoleUpStarResultDialog>();
    if (dialog) dialog->Assgin(b, a, nullptr);
  }(before, after)
                                            .Forget();
}

}  // namespace hero
