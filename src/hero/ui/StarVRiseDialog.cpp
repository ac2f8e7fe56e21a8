/*
 * Lets the player choose a target star above the hero's and pays for all steps up to it with one
 * request. Each change of target runs ShowStar, which adds up the material slots of the steps,
 * fills them automatically from the bag and the owned heroes, and then works out the item cost.
 * Slots live in _cardList and the chosen uids in _cardInputs, matched by index; the selection
 * dialog gets one of those shared lists, and UpCards redraws after a change. OnUpdate starts the
 * whole chain again when hero, item or money data is dirty.
 */
#include "hero/ui/StarVRiseDialog.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "config/Hero.h"
#include "config/HeroStar.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/StarRiseCards.h"
#include "hero/ui/StarRiseCost.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {

namespace detail_StarVRiseDialog {
// A null control is skipped, so a missing button costs its action only. Handlers are added, not
// replaced, so wiring a control twice would run the action twice per tap.
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
// Three-way order built on operator< alone: -1, 0 or 1, so that SortAsCandidate can move to the
// next key on 0.
template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
// Narrowest slots come first: Role accepts the same hero only, SameRare the same race, the rest
// any race. Filled the other way round, a wide slot could use up the copies a Role slot needs.
int SourceOrder(StarRiseSource s) { return s == StarRiseSource::Role ? 0 : s == StarRiseSource::SameRare ? 1 : 2; }
// The first star the steps of a rise from `star` walk: the hero's star, refused below 0 (no star
// row lies there; a pushed star near the int's bottom made the walk up to the target billions of
// steps long in one frame). Refused: no step is walked.
std::optional<std::int32_t> FirstStepStar(std::int32_t star) {
  return core::ServerNumber::To<std::int32_t>(star, "hero star of a rise", 0);
}
// Adds (star, count) to the slot of that source and star, or appends a new slot.
void Merge(std::vector<StarRiseCard>& cards, StarRiseSource source, std::int32_t star, std::int32_t count) {
  for (StarRiseCard& card : cards) {
    if (card.source == source && card.star == star) {
      // Two steps that each ask for 1 copy at star 10 become one slot of 2, not two slots.
      card.num += count;
      return;
    }
  }
  cards.push_back(StarRiseCard{source, star, count, {}});
}
// Stands for a single unit of a stack: Num is 1 whatever the stack holds, while the uid stays the
// stack's. Units of one stack therefore share a uid, and the same uid may occur several times in a
// slot.
Data ItemUnit(const HeroOwnedItem& item) {
  auto record = std::make_shared<pbproto::ItemInfo>();
  record->ItemUid = item.uid;
  record->ItemID = item.id;
  record->Num = 1;
  return Data(item::ItemWrapInfo(std::move(record)));
}
}  // namespace detail_StarVRiseDialog

// ---- GreyBtn ----

void StarVRiseDialog::GreyBtn::Register() {
  for (const char* url : {"ui://Common/Btn_Addnew", "ui://Common/Btn_Addnew1"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<GreyBtn>(); });
  }
}

void StarVRiseDialog::GreyBtn::DescribeFields(ui::BindFieldList& f) { f.Controller("grey", grey); }

void StarVRiseDialog::GreyBtn::ConstructFromResource() {
  platform::GButton::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
}

// Changes the look only. The button still takes taps, and AddStar or MinusStar answers them with a
// tip at the limit.
void StarVRiseDialog::GreyBtn::SetGrey(bool value) {
  if (IsDisposed() || !grey) return;
  if (grey->PageCount() > 1) grey->SetSelectedIndex(value ? 1 : 0);
}

// ---- StarVRiseDialog ----

platform::Task<bool> StarVRiseDialog::WaitReady() {
  // The slots, the star limits and the hero cards are read from these tables, so they are loaded
  // before the dialog counts as ready.
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HeroStarTable, config::ItemTable>();
  co_return true;
}

void StarVRiseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_addBtn", _addBtn, "StarVRiseDialog.GreyBtn");
  f.Control("_minusBtn", _minusBtn, "StarVRiseDialog.GreyBtn");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_batchBtn", _batchBtn, "SysFuncButton");
  f.Control("_role", _role, "UnitRole");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_roleList", _roleList, "GList");
  f.Control("_list", _list, "GList");
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Controller("_numItem", _numItem);
  UIDialog::DescribeFields(f);
}

void StarVRiseDialog::InitComponent() {
  UIDialog::InitComponent();
  using detail_StarVRiseDialog::OnTap;
  // Fallback for when binding found no controller of that name: it is looked up on _widget.
  if (_widget && !_numItem) _numItem = _widget->GetController("numItem");
  OnTap(_backBtn, [this] { Close(); });
  OnTap(_helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  OnTap(_addBtn, [this] { AddStar(); });
  OnTap(_minusBtn, [this] { MinusStar(); });
  OnTap(_okBtn, [this] { OnUpClicked(); });
  if (_roleList) _roleList->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderRoleItem(i, item); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderInputItem(i, item); });
  if (_batchBtn) _batchBtn->Assign(config::SystemUnlockID::StarHRiseFast);
}

// Only the uid is kept as identity; Refresh looks the record up again each time, so a replaced
// record is picked up.
void StarVRiseDialog::Assign(const std::string& heroUId) {
  _HeroUId = heroUId;
  Refresh();
}

// A refresh fills the slots anew, so cards picked by hand give way to the automatic choice
// whenever this data changes.
void StarVRiseDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || _HeroUId.empty()) return;
  if (agent->Get<HeroData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    Refresh();
  }
}

// An unknown uid is logged and leaves the last shown state in place.
void StarVRiseDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  auto& heroes = agent->Get<HeroData>();
  auto it = heroes.heroDict.find(_HeroUId);
  if (it == heroes.heroDict.end() || !it->second) {
    core::Log::Error("[StarVRiseDialog] no hero " + _HeroUId);
    return;
  }
  _hero = HeroWrapInfo(it->second);
  if (_role) _role->SetInfo(_hero);
  // A target left from before a rise stays while it lies above the new star.
  if (_curStar <= _hero.Star()) _curStar = core::ServerNumber::HeldSum(_hero.Star(), 1);
  ShowStar();
  ShowButtons();
}

// The lowest of three caps wins: the client parameter, the highest star of the table, and the
// hero's own MaxStar if its row exists. The comparison is >= because a hero already at a cap of 15
// starts with target 16, which an equality test would let climb further.
bool StarVRiseDialog::AtUpperLimit() const {
  const config::Hero* row = _hero.Config();
  return _curStar >= config::ClientParameterTable::OneKeyStarUpMax || _curStar >= HomeHeroHelper::GetMaxStar() ||
         (row && _curStar >= row->MaxStar);
}

// Uses the same two conditions as AddStar and MinusStar, so a grey button and its tip agree.
void StarVRiseDialog::ShowButtons() {
  if (_addBtn) _addBtn->SetGrey(AtUpperLimit());
  if (_minusBtn) _minusBtn->SetGrey(_curStar <= core::ServerNumber::HeldSum(_hero.Star(), 1));
}

void StarVRiseDialog::AddStar() {
  if (!_hero.HasHero()) return;
  if (AtUpperLimit()) {
    ui::UIHelper::ShowTipWithKey("MaxStarTip");
    return;
  }
  ++_curStar;
  ShowStar();
  ShowButtons();
}

void StarVRiseDialog::MinusStar() {
  if (!_hero.HasHero()) return;
  // The lowest target is one step: for a hero at star 10 the target cannot go below 11.
  if (_curStar <= core::ServerNumber::HeldSum(_hero.Star(), 1)) {
    ui::UIHelper::ShowTipWithKey("MinStarTip");
    return;
  }
  --_curStar;
  ShowStar();
  ShowButtons();
}

// Order matters: SetRoleList fills _inputDatas, which the list count needs, and the slot inputs,
// which ShowConsume checks for the OK button.
void StarVRiseDialog::ShowStar() {
  if (_stars) _stars->SetStar(_curStar, 0, -1, 0, 0);
  SetRoleList();
  if (_desc) _desc->SetText(player::UITextHelper::GetStr("StarRiseTarget", _curStar));
  if (_list) _list->SetNumItems(static_cast<int>(_inputDatas.size()));
  ShowConsume();
}

// Collects the material needs of each step below the target. From star 10 to target 13 the loop
// visits 10, 11 and 12.
void StarVRiseDialog::SetRoleList() {
  using detail_StarVRiseDialog::Merge;
  _cardList.clear();
  const std::int32_t sub = _hero.SubStar();
  // A refused star falls back to the target itself, which makes the loop empty instead of long.
  for (std::int32_t s = detail_StarVRiseDialog::FirstStepStar(_hero.Star()).value_or(_curStar); s < _curStar; ++s) {
    const config::HeroStar* row = HomeHeroHelper::NextStarRow(s, sub);
    if (!row) continue;
    // This list is read as one pair, star then count; fewer than two entries mean that the step
    // needs no copy of the hero.
    if (row->NeedSameHero.size() >= 2) Merge(_cardList, StarRiseSource::Role, row->NeedSameHero[0], row->NeedSameHero[1]);
    for (auto [list, source] :
         {std::pair{&row->NeedSameRace, StarRiseSource::SameRare}, std::pair{&row->NeedAllRace, StarRiseSource::ALL}}) {
      // These lists are flat pairs of star and count: 5,2,6,1 asks for two at star 5 and one at
      // star 6. An odd length cannot be paired, so the whole list is passed over.
      if (list->empty() || list->size() % 2 != 0) continue;
      for (std::size_t i = 0; i + 1 < list->size(); i += 2) Merge(_cardList, source, (*list)[i], (*list)[i + 1]);
    }
  }
  // Runs before the item count is set, because it reorders _cardList and the cells are drawn by
  // index.
  OneKeySelect();
  if (_roleList) _roleList->SetNumItems(static_cast<int>(_cardList.size()));
}

// Order in which materials are used up: lower type, quality and level first, then the earlier
// created. The uid as last key gives equal heroes a fixed order, whatever order heroDict yields
// them in.
int StarVRiseDialog::SortAsCandidate(const Data& x, const Data& y) {
  using detail_StarVRiseDialog::Compare;
  if (int c = Compare(x.TypeSort(), y.TypeSort())) return c;
  if (int c = Compare(x.Quality(), y.Quality())) return c;
  if (int c = Compare(x.Level(), y.Level())) return c;
  if (int c = Compare(x.CreateTime(), y.CreateTime())) return c;
  return Compare(x.UID(), y.UID());
}

// Fills the slots greedily in one pass. Two things keep a material from being used twice: the
// excluded set for heroes, which starts with the hero being raised, and the left counter for
// stacks. A slot that cannot be filled keeps what it got, and CheckCardFull reports it later.
void StarVRiseDialog::OneKeySelect() {
  using detail_StarVRiseDialog::ItemUnit;
  _inputDatas.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  std::unordered_set<std::string> excluded{_HeroUId};
  // The stable sort keeps slots of the same source in the order of their steps.
  std::stable_sort(_cardList.begin(), _cardList.end(), [](const StarRiseCard& a, const StarRiseCard& b) {
    return detail_StarVRiseDialog::SourceOrder(a.source) < detail_StarVRiseDialog::SourceOrder(b.source);
  });
  const std::int32_t race = RaceOfHero(_hero);
  // The card stacks, read once: a unit taken by one slot is gone for the others.
  struct Stack {
    HeroOwnedItem item;
    const config::Item* row;
    // Units not yet taken by any slot; it carries over from one slot to the next.
    std::int64_t left;
  };
  // The units lists below hold pointers into this vector, so it must not grow or be reordered once
  // the slots are being filled.
  std::vector<Stack> stacks;
  const auto& items = config::ItemTable::Instance();
  if (items.IsLoaded()) {
    for (HeroOwnedItem& owned : HeroServices::OwnedItems()) {
      const config::Item* row = items.Get(owned.id);
      if (!row || row->SubType != pbproto::ItemSubType::ItemSubHeroCard || owned.num < 1) continue;
      const std::int64_t num = owned.num;
      stacks.push_back(Stack{std::move(owned), row, num});
    }
    std::stable_sort(stacks.begin(), stacks.end(),
                     [](const Stack& a, const Stack& b) { return item::ItemHelper::SortItems(*a.row, *b.row); });
  }
  std::vector<HeroWrapInfo> owned;
  if (agent) {
    for (const auto& [uid, info] : agent->Get<HeroData>().heroDict) {
      if (info) owned.emplace_back(info);
    }
  }
  for (StarRiseCard& card : _cardList) {
    card.inputs.clear();
    // Units sort before heroes; the units of one stack are alike, so whole stacks are ordered.
    std::vector<std::pair<Data, Stack*>> units;
    // Cards from the bag never fill a Role slot, which takes heroes only.
    if (card.source != StarRiseSource::Role) {
      for (Stack& stack : stacks) {
        // Value2 of a hero card is compared with the slot's star, and Value1 below with the race.
        if (stack.row->Value2 != card.star || stack.left < 1) continue;
        if (card.source == StarRiseSource::SameRare && stack.row->Value1 != race) continue;
        units.emplace_back(ItemUnit(stack.item), &stack);
      }
      std::stable_sort(units.begin(), units.end(),
                       [](const auto& a, const auto& b) { return SortAsCandidate(a.first, b.first) < 0; });
    }
    std::vector<Data> heroes;
    for (const HeroWrapInfo& hero : owned) {
      // The star must match exactly, so a higher hero is not spent on a lower slot. Seated heroes
      // and those already taken are left out.
      if (excluded.count(hero.UID()) || !hero.Config() || hero.Seat() > 0 || hero.Star() != card.star ||
          !hero.CanStarUpAndBreak2()) {
        continue;
      }
      if (card.source == StarRiseSource::Role && hero.ID() != _hero.ID()) continue;
      if (card.source == StarRiseSource::SameRare && RaceOfHero(hero) != race) continue;
      heroes.emplace_back(hero);
    }
    std::stable_sort(heroes.begin(), heroes.end(), [](const Data& a, const Data& b) { return SortAsCandidate(a, b) < 0; });
    const auto full = [&] { return static_cast<std::int32_t>(card.inputs.size()) >= card.num; };
    for (auto& [unit, stack] : units) {
      // A slot of 3 facing stacks of 2 and 5 takes 2 from the first and 1 from the second, and
      // leaves 4 there for later slots.
      while (!full() && stack->left > 0) {
        --stack->left;
        card.inputs.push_back(unit.UID());
        _inputDatas.push_back(unit);
      }
      if (full()) break;
    }
    for (const Data& hero : heroes) {
      if (full()) break;
      // Heroes held by an artifact are passed over by the automatic choice, even if the slot then
      // stays short.
      if (HomeHeroHelper::IsHeldBy(hero.heroWrapInfo, pbproto::HeroHeldFlag::Artifact)) continue;
      excluded.insert(hero.UID());
      card.inputs.push_back(hero.UID());
      _inputDatas.push_back(hero);
    }
  }
  // Each slot gets a fresh shared list, which the selection dialog is handed later. It is built
  // after the sort, so index i means the same slot in both vectors.
  _cardInputs.clear();
  for (const StarRiseCard& card : _cardList) _cardInputs.push_back(std::make_shared<std::vector<std::string>>(card.inputs));
}

// Checks, drawing and the request take their slots from here, since the inputs inside _cardList
// are just the automatic choice.
std::vector<StarRiseCard> StarVRiseDialog::CardsWithInputs() const { return WithInputs(_cardList, _cardInputs); }

void StarVRiseDialog::ShowConsume() {
  core::GameAgent* agent = core::GameAgent::Default();
  // Without an agent the cost counts as unpaid, so the OK button stays grey.
  _checkItemsOK = agent && HomeHeroHelper::CalCanStarUpCount(*agent, _hero.Star(), _hero.SubStar(), _curStar, _needItems) > 0;
  // The steps' rows, chosen as for the slots, name the items in the order they are shown.
  std::vector<std::int32_t> listed;
  for (std::int32_t s = detail_StarVRiseDialog::FirstStepStar(_hero.Star()).value_or(_curStar); s < _curStar; ++s) {
    if (const config::HeroStar* row = HomeHeroHelper::NextStarRow(s, _hero.SubStar())) {
      listed.insert(listed.end(), row->NeedItems.begin(), row->NeedItems.end());
    }
  }
  _needItemsInOrder = CostInListedOrder(listed, _needItems);
  if (_okBtn) _okBtn->SetGrayed(!CheckCardFull() || !_checkItemsOK);
  const int shown = SetConsumeItems();
  // The number returned for the cost display serves as page index; a layout without that page
  // keeps its current one.
  if (_numItem && shown < _numItem->PageCount()) _numItem->SetSelectedIndex(shown);
}

int StarVRiseDialog::SetConsumeItems() { return ShowStarRiseCost(_asset1.get(), _asset2.get(), _needItemsInOrder); }

// Besides its answer this sets needTips: true when a hero with the same ID as the raised one sits
// in a slot that did not ask for copies. A short slot returns early, so needTips is complete only
// when the result is true.
bool StarVRiseDialog::CheckCardFull() {
  needTips = false;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::vector<StarRiseCard> cards = CardsWithInputs();
  for (const StarRiseCard& card : cards) {
    if (static_cast<std::int32_t>(card.inputs.size()) < card.num) return false;
    if (card.source == StarRiseSource::Role || !agent) continue;
    for (const std::string& uid : card.inputs) {
      const pbproto::HeroInfo* info = HomeHeroHelper::GetHeroInfo(*agent, uid);
      // Uids of bag items have no hero record and are ignored here.
      if (info && info->HeroID == _hero.ID()) needTips = true;
    }
  }
  return true;
}

// Turns the chosen uids back into display data, one entry per uid, so two units of a stack show as
// two cells. Heroes are looked up first, then the bag.
void StarVRiseDialog::RebuildInputDatas() {
  _inputDatas.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  for (const StarRiseCard& card : CardsWithInputs()) {
    for (const std::string& uid : card.inputs) {
      if (agent) {
        auto& dict = agent->Get<HeroData>().heroDict;
        auto it = dict.find(uid);
        if (it != dict.end() && it->second) {
          _inputDatas.emplace_back(HeroWrapInfo(it->second));
          continue;
        }
      }
      // An entry that left the bag while the selection was open is left out.
      if (auto item = HeroServices::FindItem(uid)) _inputDatas.push_back(detail_StarVRiseDialog::ItemUnit(*item));
    }
  }
}

// Follows a change in the selection dialog. It must not call SetRoleList, whose automatic fill
// would overwrite the picks; the item cost depends on the target alone, so _checkItemsOK is
// reused.
void StarVRiseDialog::UpCards() {
  if (_roleList) _roleList->RefreshVirtualList();
  if (_okBtn) _okBtn->SetGrayed(!CheckCardFull() || !_checkItemsOK);
  RebuildInputDatas();
  if (_list) _list->SetNumItems(static_cast<int>(_inputDatas.size()));
}

// Checks items, then slots, then the warning, and stops at the first that applies. CheckCardFull
// has to run right before needTips is read, because it sets it.
void StarVRiseDialog::OnUpClicked() {
  if (!_hero.HasHero()) return;
  if (!_checkItemsOK) {
    OpenFirstLackingSource(_needItemsInOrder);
    return;
  }
  if (!CheckCardFull()) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NoEnoughHeros")).Forget();
    return;
  }
  if (needTips) {
    // The answer may come after the dialog is gone; the weak pointer then has expired and this is
    // not touched.
    std::weak_ptr<int> alive = alive_;
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                                player::UITextHelper::GetStr("OneKeyStarUpEatSelfTip"),
                                [this, alive] {
                                  if (!alive.expired()) CallSer();
                                })
        .Forget();
    return;
  }
  CallSer();
}

// Sends one request that names the final star, however many steps lie between. Nothing is changed
// locally; new values are shown when OnUpdate finds the data dirty.
void StarVRiseDialog::CallSer() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::HeroStarUpRequest req;
  req.IsBatch = false;
  pbproto::HeroStarUpParam param = MaterialParam(_HeroUId, CardsWithInputs());
  param.SettargetStar(_curStar);
  req.HeroParamList.push_back(std::move(param));
  agent->Get<HeroData>().SendReq(req);
}

void StarVRiseDialog::OnRenderRoleItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitRoleSelect*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _cardList.size()) return;
  const std::size_t i = static_cast<std::size_t>(index);
  ShowMaterialCard(*cell, _hero, CardsWithInputs()[i]);
  // A cell is drawn more than once, and without the clear each drawing would add another handler,
  // so one tap would open several selections.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, i](platform::EventContext&) { OpenHeroSelectDialog(i); });
}

void StarVRiseDialog::OpenHeroSelectDialog(std::size_t cardIndex) {
  // The index was captured when the cell was drawn, and the slots may have become fewer since.
  if (cardIndex >= _cardList.size()) return;
  OpenMaterialSelection(alive_, ExcludedForCard(_HeroUId, _cardInputs, cardIndex), _cardList[cardIndex], _cardInputs[cardIndex],
                        _hero.ID(), RaceOfHero(_hero), [this] { UpCards(); });
}

void StarVRiseDialog::OnRenderInputItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitItemSelect*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _inputDatas.size()) return;
  const Data& data = _inputDatas[static_cast<std::size_t>(index)];
  // One list shows both kinds of material: heroes need the UnitRole component set as the cell's
  // url, items go through SetItem.
  if (data.IsHero) {
    cell->SetUrl(ui::ComponentUrlOf<UnitRole>::value);
    cell->SetInfo(data.heroWrapInfo);
  } else {
    cell->SetItem(data.itemWrapInfo, false, false);
  }
}

}  // namespace hero
