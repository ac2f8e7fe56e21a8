/*
 * Holds two pickers that write the player's choice into a uid list shared with the caller.
 * HeroSelectDialog offers owned heroes and, for some sources, hero cards, one entry per card;
 * HeroSelectDialog2 offers heroes only, by race tab and caller filter. In both, Assign leads to
 * Refresh, which rebuilds a sorted vector that the list cells address by index. The first dialog
 * also keeps _selectIndex, since cards of one stack share a uid, and a click must update both
 * lists. Leaving either dialog raises its finish handlers once; cancelling the first empties the
 * list beforehand, while the second keeps the picks.
 */
#include "hero/ui/HeroSelectDialog.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/HeroFakeStar.h"
#include "data/params/HeroUi2.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemHelper.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/LiveDialog.h"
#include "ui/UIHelper.h"

namespace hero {

namespace detail_HeroSelectDialog {
// Null also covers a hero table that isn't loaded yet, so callers need a single check.
const config::Hero* HeroRow(std::int32_t id) {
  const auto& table = config::HeroTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
// Needs only operator<, so it serves bools, numbers and strings alike. False sorts before true.
template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
// Builds a new vector on each call, which lets both Refresh methods move heroes out of it. It is
// empty when there is no default agent.
std::vector<HeroWrapInfo> OwnedHeroes() {
  std::vector<HeroWrapInfo> out;
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    for (const auto& record : agent->Get<HeroData>().heroList) {
      if (record) out.emplace_back(record);
    }
  }
  return out;
}
bool HaveArtifact(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && StarRiseHelper::HaveArtifact(*agent, uid);
}
void BindWidget(ui::IBindable* dialog, platform::GComponent* widget) {
  if (widget) ui::UIControlBinding::BindFields(dialog, widget);
}
// Raises the event once: its subscribers are dropped before they run.
void RaiseOnce(std::vector<std::function<void()>>& subscribers) {
  std::vector<std::function<void()>> handlers = std::move(subscribers);
  // A moved-from vector has unspecified contents, so it is cleared explicitly. A handler may then
  // add new subscribers without affecting the loop below.
  subscribers.clear();
  for (auto& handler : handlers) handler();
}
// A control that wasn't bound is skipped, so a layout without that button still works.
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
}  // namespace detail_HeroSelectDialog

// ---- Data ----

Data::Data(HeroWrapInfo hero) : IsHero(true), heroWrapInfo(std::move(hero)) {
  // Reads heroWrapInfo and not the parameter, which was moved from in the initialiser list.
  const config::Hero* row = heroWrapInfo.Config();
  race_ = row ? static_cast<std::int32_t>(row->Race) : 0;
  // Up to MaxInitHeroStar the quality comes from the configured initial star, above it from the
  // hero itself.
  if (heroWrapInfo.Star() > config::ClientParameterTable::MaxInitHeroStar) {
    quality_ = heroWrapInfo.Quality();
  } else {
    quality_ = item::ItemHelper::GetQualityFromStar(row ? row->InitStar : 0);
  }
  // Applies to both branches: a rare hero ranks one quality above a plain one with the same base,
  // and so sorts later as a candidate.
  if (row && row->IsRare > 0) ++quality_;
}

Data::Data(item::ItemWrapInfo itemUnit) : IsHero(false), itemWrapInfo(std::move(itemUnit)) {
  const config::Item* row = itemWrapInfo.ItemConfig();
  if (!row) return;
  quality_ = row->Quality;
  const config::Hero* hero = detail_HeroSelectDialog::HeroRow(row->Value1);
  race_ = hero ? static_cast<std::int32_t>(hero->Race) : 0;
}

// ---- HeroSelectDialog ----

void HeroSelectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Controller("_enough", _enough);
  f.Control("_num", _num, "GTextField");
  UIDialog::DescribeFields(f);
}

void HeroSelectDialog::InitComponent() {
  using detail_HeroSelectDialog::OnTap;
  // Binds the described fields with _widget as the root. It must come before the OnTap calls,
  // which skip controls that are still null.
  detail_HeroSelectDialog::BindWidget(this, _widget);
  OnTap(_backBtn, [this] { DoClose(); });
  OnTap(_cancelBtn, [this] { DoClose(); });
  OnTap(_okBtn, [this] { OnClickOK(); });
  OnTap(_chooseBtn, [this] { OnClickChoose(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* comp) { OnRenderItem(index, comp); });
}

void HeroSelectDialog::AddOnFinish(std::function<void()> onFinish) {
  // Empty handlers are dropped here because RaiseOnce calls each one without a check.
  if (onFinish) onFinish_.push_back(std::move(onFinish));
}

// The three Assign variants below end here and pass 0 for what their source doesn't use: _heroID
// counts only for Role and _rare only for SameRare, while _star applies to all. A null result gets
// a private list, since the rest of the class dereferences _selectUIDs unchecked.
void HeroSelectDialog::Assign(Source source, const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star,
                              std::int32_t heroID, std::int32_t rare, Uids result) {
  _source = source;
  _butHeroUIDs = butHeroUID;
  _needNum = needNum;
  _star = star;
  _heroID = heroID;
  _rare = rare;
  _selectUIDs = result ? std::move(result) : std::make_shared<std::vector<std::string>>();
  Refresh();
}

void HeroSelectDialog::AssignSameHero(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star,
                                      std::int32_t heroID, Uids result) {
  Assign(Source::Role, butHeroUID, needNum, star, heroID, 0, std::move(result));
}

void HeroSelectDialog::AssignSameRare(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star,
                                      std::int32_t rare, Uids result) {
  Assign(Source::SameRare, butHeroUID, needNum, star, 0, rare, std::move(result));
}

void HeroSelectDialog::AssignAllRare(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star,
                                     Uids result) {
  Assign(Source::ALL, butHeroUID, needNum, star, 0, 0, std::move(result));
}

// Returns a negative number when x goes first. The order is ascending: cards before heroes, then
// lower quality, race, level and creation time, with the uid as the last tie-break. OnClickChoose
// takes entries from the front, so this order also decides what the automatic choice uses up
// first. Cards of one stack compare equal.
int HeroSelectDialog::SortAsCandidate(const Data& x, const Data& y) {
  using detail_HeroSelectDialog::Compare;
  if (int c = Compare(x.IsHero, y.IsHero)) return c;
  if (int c = Compare(x.Quality(), y.Quality())) return c;
  if (int c = Compare(x.Race(), y.Race())) return c;
  if (int c = Compare(x.Level(), y.Level())) return c;
  if (int c = Compare(x.CreateTime(), y.CreateTime())) return c;
  return Compare(x.UID(), y.UID());
}

void HeroSelectDialog::Refresh() {
  auto excluded = [this](const std::string& uid) {
    return std::find(_butHeroUIDs.begin(), _butHeroUIDs.end(), uid) != _butHeroUIDs.end();
  };
  std::vector<Data> heroes;
  for (HeroWrapInfo& hero : detail_HeroSelectDialog::OwnedHeroes()) {
    const config::Hero* row = hero.Config();
    // A hero with a seat above 0 is left out, and the star must equal _star exactly; a higher one
    // doesn't qualify.
    if (excluded(hero.UID()) || !row || !hero.CanSelectStarUpAndBreak() || hero.Seat() > 0 || hero.Star() != _star) {
      continue;
    }
    if (_source == Source::Role && hero.ID() != _heroID) continue;
    // For SameRare, _rare is compared with the hero's race.
    if (_source == Source::SameRare && static_cast<std::int32_t>(row->Race) != _rare) continue;
    if (hero.IsBondRelation()) continue;
    heroes.emplace_back(std::move(hero));
  }
  struct Stack {
    HeroOwnedItem item;
    const config::Item* row;
  };
  std::vector<Stack> stacks;
  const auto& items = config::ItemTable::Instance();
  // Role asks for one particular hero id, so cards are collected for the other sources only.
  if (_source != Source::Role && items.IsLoaded()) {
    for (HeroOwnedItem& owned : HeroServices::OwnedItems()) {
      const config::Item* row = items.Get(owned.id);
      // A card's Value2 is held against the same _star as the heroes.
      if (excluded(owned.uid) || !row || row->SubType != pbproto::ItemSubType::ItemSubHeroCard || row->Value2 != _star) {
        continue;
      }
      if (_source == Source::SameRare && row->Value1 != _rare) continue;
      stacks.push_back(Stack{std::move(owned), row});
    }
    std::stable_sort(stacks.begin(), stacks.end(),
                     [](const Stack& a, const Stack& b) { return item::ItemHelper::SortItems(*a.row, *b.row); });
  }
  _dataList = std::move(heroes);
  for (const Stack& stack : stacks) {
    // Each unit becomes an entry of its own with Num 1 and the stack's uid. A stack of 3 gives
    // three entries that only their index tells apart, which is why marks are kept by index; a
    // count of 0 gives none.
    for (std::int64_t unit = 0; unit < stack.item.num; ++unit) {
      auto record = std::make_shared<pbproto::ItemInfo>();
      record->ItemUid = stack.item.uid;
      record->ItemID = stack.item.id;
      record->Num = 1;
      _dataList.emplace_back(item::ItemWrapInfo(std::move(record)));
    }
  }
  std::stable_sort(_dataList.begin(), _dataList.end(), [](const Data& x, const Data& y) { return SortAsCandidate(x, y) < 0; });
  // The marks follow the caller's list: a hero once, the first k units of a stack picked k times.
  _selectIndex.clear();
  // Works on a copy and uses up one occurrence per match. With picks [s, h, s] and entries s, s,
  // s, h, the marks are 0, 1 and 3: the third s finds nothing left. A picked uid without an entry
  // gets no mark but stays in the caller's list and still counts in RefreshNums.
  std::vector<std::string> remaining = *_selectUIDs;
  for (std::size_t i = 0; i < _dataList.size(); ++i) {
    auto it = std::find(remaining.begin(), remaining.end(), _dataList[i].UID());
    if (it == remaining.end()) continue;
    remaining.erase(it);
    _selectIndex.push_back(static_cast<int>(i));
  }
  // Set after the entries and marks are rebuilt, because OnRenderItem reads both.
  if (_list) _list->SetNumItems(static_cast<int>(_dataList.size()));
  RefreshNums();
}

bool HeroSelectDialog::IsMarked(int index) const {
  return std::find(_selectIndex.begin(), _selectIndex.end(), index) != _selectIndex.end();
}

void HeroSelectDialog::OnRenderItem(int index, platform::GObject* comp) {
  auto* cell = dynamic_cast<UnitItemSelect*>(comp);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _dataList.size()) return;
  const Data& entry = _dataList[static_cast<std::size_t>(index)];
  if (entry.IsHero) {
    cell->SetUrl(ui::UIHelper::GetComponentUrl<UnitRole>());
    cell->SetInfo(entry.heroWrapInfo);
    cell->SetHasName(true);
  } else {
    cell->SetItem(entry.itemWrapInfo, true, false);
  }
  // The same test makes OnClickEntry turn the entry down with a tip, so a greyed cell can't be
  // picked by tapping.
  cell->SetBgIconGray(detail_HeroSelectDialog::HaveArtifact(entry.UID()));
  cell->SetSelected(IsMarked(index) ? 1 : 0);
  // A cell may be rendered repeatedly, for different indices. Without the clear its handlers would
  // pile up, and one tap would act on several entries or toggle the same one twice.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, index](platform::EventContext&) { OnClickEntry(index); });
}

void HeroSelectDialog::OnClickEntry(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _dataList.size()) return;
  const Data entry = _dataList[static_cast<std::size_t>(index)];
  if (detail_HeroSelectDialog::HaveArtifact(entry.UID())) {
    player::SystemTipHelper::Show(config::SystemTipID::EatArtifacHeroTip);
    return;
  }
  // The cell can be null. The picks are updated all the same, and OnRenderItem takes the mark from
  // IsMarked when the entry is next drawn.
  auto* cell = _list ? dynamic_cast<UnitItemSelect*>(_list->GetItemAt(index)) : nullptr;
  if (IsMarked(index)) {
    auto uid = std::find(_selectUIDs->begin(), _selectUIDs->end(), entry.UID());
    // Erases a single occurrence, as other units of the stack may be picked too: from [s, s],
    // unmarking one leaves [s].
    if (uid != _selectUIDs->end()) _selectUIDs->erase(uid);
    _selectIndex.erase(std::find(_selectIndex.begin(), _selectIndex.end(), index));
    if (cell) cell->SetSelected(0);
  } else if (static_cast<std::int32_t>(_selectUIDs->size()) >= _needNum) {
    // Full: the player unmarks an entry first.
  } else if (entry.IsHero) {
    using F = pbproto::HeroHeldFlag;
    static const std::pair<F, const char*> kHolders[] = {{F::AltarCell, "HeroStarUpAltarDesc"},
                                                         {F::Trail, "HeroStarUpTrailDesc"},
                                                         {F::Arena, "HeroStarUpArenaDesc"},
                                                         {F::Champ, "HeroStarUpChampDesc"},
                                                         {F::Lode, "HeroStarUpLodeDesc"}};
    // The flags are tried in table order, and the first one that holds the hero decides the text
    // of the box. The method then returns without a pick; the box's OK makes it later through
    // ChooseHero.
    for (const auto& [flag, key] : kHolders) {
      // The box can outlive this screen: its OK marks the entry of a live screen only.
      if (!CanEat(entry.heroWrapInfo, flag, key, [weak = std::weak_ptr<ui::UIDialog>(weak_from_this()), index] {
            if (auto self = ui::LiveDialog<HeroSelectDialog>(weak)) self->ChooseHero(index);
          }))
        return;
    }
    ChooseHero(index);
    // ChooseHero has already updated the counter, so the RefreshNums at the end serves the unmark
    // and full cases.
    return;
  } else {
    ChooseHero(index);
    return;
  }
  RefreshNums();
}

// True means the caller may go on at once. False means a confirmation box was opened; this method
// doesn't wait for it, and callback runs only if the player confirms.
bool HeroSelectDialog::CanEat(const HeroWrapInfo& info, pbproto::HeroHeldFlag flag, const std::string& tipKey,
                              std::function<void()> callback) {
  if (!HomeHeroHelper::IsHeldBy(info, flag)) return true;
  ui::UIHelper::ShowMsgDialog("", player::UITextHelper::GetStr(tipKey), std::move(callback), [] {}).Forget();
  return false;
}

void HeroSelectDialog::ChooseHero(int index) {
  // The index is checked again because the call may come from a box answered after the click. An
  // entry already marked is left alone, so it can't be added twice.
  if (index < 0 || static_cast<std::size_t>(index) >= _dataList.size() || IsMarked(index)) return;
  _selectUIDs->push_back(_dataList[static_cast<std::size_t>(index)].UID());
  _selectIndex.push_back(index);
  if (auto* cell = _list ? dynamic_cast<UnitItemSelect*>(_list->GetItemAt(index)) : nullptr) cell->SetSelected(1);
  RefreshNums();
}

// Counts the uids and not the marks. With 2 picked of 3 needed the text is "2/3" on page 0; a need
// of 0 selects page 1 straight away.
void HeroSelectDialog::RefreshNums() {
  const auto picked = static_cast<std::int32_t>(_selectUIDs->size());
  platform::uitk::SelectPage(_enough, picked >= _needNum ? 1 : 0);
  if (_num) _num->SetText(core::CompositeFormat::Format("{0}/{1}", picked, _needNum));
}

void HeroSelectDialog::RaiseFinish() { detail_HeroSelectDialog::RaiseOnce(onFinish_); }

void HeroSelectDialog::OnClickOK() {
  RaiseFinish();
  Close();
}

void HeroSelectDialog::DoClose() {
  // Emptied before the handlers run, so on a cancel they find no picks. They are raised here as
  // well as on OK, and an empty list is how a subscriber can tell that nothing was chosen.
  _selectUIDs->clear();
  _selectIndex.clear();
  RaiseFinish();
  Close();
}

// Drops the current picks and fills up from the front of the sorted entries until _needNum is
// reached. Entries are passed over, not waited for: with 3 needed and card, card, held hero, free
// hero, it picks 0, 1 and 3. Fewer are picked if the entries run out.
void HeroSelectDialog::OnClickChoose() {
  using F = pbproto::HeroHeldFlag;
  _selectUIDs->clear();
  _selectIndex.clear();
  for (std::size_t i = 0; i < _dataList.size() && static_cast<std::int32_t>(_selectUIDs->size()) < _needNum; ++i) {
    const Data& entry = _dataList[i];
    if (entry.IsHero) {
      if (!entry.heroWrapInfo.CanStarUpAndBreak()) continue;
      bool held = false;
      // No confirmation box is shown here, so a held hero is skipped outright. The list also has
      // LodeUp and Artifact, which the boxes of OnClickEntry don't cover.
      for (F flag : {F::AltarCell, F::Trail, F::Arena, F::Champ, F::Lode, F::LodeUp, F::Artifact}) {
        held = held || HomeHeroHelper::IsHeldBy(entry.heroWrapInfo, flag);
      }
      if (held) continue;
    }
    _selectUIDs->push_back(entry.UID());
    _selectIndex.push_back(static_cast<int>(i));
  }
  // Several marks may have changed at once, so the cells are redrawn through OnRenderItem.
  if (_list) _list->RefreshVirtualList();
  RefreshNums();
}

// ---- HeroSelectDialog2 ----

void HeroSelectDialog2::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GList");
  f.Controller("_enough", _enough);
  f.Control("_num", _num, "GTextField");
  UIDialog::DescribeFields(f);
}

void HeroSelectDialog2::InitComponent() {
  using detail_HeroSelectDialog::OnTap;
  detail_HeroSelectDialog::BindWidget(this, _widget);
  // Back, cancel and OK all do the same: picks go into the caller's list as they are made, and
  // none of these buttons takes them back.
  OnTap(_backBtn, [this] { Finish(); });
  OnTap(_cancelBtn, [this] { Finish(); });
  OnTap(_okBtn, [this] { Finish(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* comp) { OnRenderItem(index, comp); });
  InitTabs();
}

void HeroSelectDialog2::InitTabs() {
  if (!_tabList) return;
  // All races and the five races, when the package presets no tabs.
  if (_tabList->NumChildren() == 0) _tabList->SetNumItems(6);
  // The tab's position is the page, and Refresh compares it with the race number: tab 0 shows all
  // races, tab 2 only race 2.
  for (int i = 0; i < _tabList->NumChildren(); ++i) {
    platform::GObject* tab = _tabList->GetChildAt(i);
    if (!tab) continue;
    tab->OnClick().Add([this, i](platform::EventContext&) {
      _page = i;
      Refresh();
    });
  }
}

void HeroSelectDialog2::Assign(std::int32_t needNum, std::shared_ptr<std::vector<std::string>> selectUIDs,
                               std::function<bool(const HeroWrapInfo&)> func) {
  _needNum = needNum;
  _selectUIDs = selectUIDs ? std::move(selectUIDs) : std::make_shared<std::vector<std::string>>();
  _wrapInfoFunc = std::move(func);
  Refresh();
}

void HeroSelectDialog2::Refresh() {
  _wrapInfos.clear();
  for (HeroWrapInfo& hero : detail_HeroSelectDialog::OwnedHeroes()) {
    const config::Hero* row = hero.Config();
    // A hero without a config row has no race to match, so it is listed on page 0 only.
    if (_page != 0 && (!row || static_cast<std::int32_t>(row->Race) != _page)) continue;
    // The star must be above HeroFakeStar; one equal to it is left out.
    if (hero.Star() <= config::ClientParameterTable::HeroFakeStar) continue;
    if (_wrapInfoFunc && !_wrapInfoFunc(hero)) continue;
    _wrapInfos.push_back(std::move(hero));
  }
  std::stable_sort(_wrapInfos.begin(), _wrapInfos.end(),
                   [](const HeroWrapInfo& x, const HeroWrapInfo& y) { return HomeHeroHelper::Sort(x, y) < 0; });
  if (_list) _list->SetNumItems(static_cast<int>(_wrapInfos.size()));
  RefreshNums();
}

void HeroSelectDialog2::RefreshNums() {
  const auto picked = static_cast<std::int32_t>(_selectUIDs->size());
  // Unlike in HeroSelectDialog, a need below 1 never selects page 1.
  platform::uitk::SelectPage(_enough, _needNum >= 1 && picked >= _needNum ? 1 : 0);
  if (_num) _num->SetText(core::CompositeFormat::Format("{0}/{1}", picked, _needNum));
  // Redraws the marks, since a replaced pick also changes a cell that wasn't clicked.
  if (_list) _list->RefreshVirtualList();
}

void HeroSelectDialog2::OnRenderItem(int index, platform::GObject* comp) {
  auto* cell = dynamic_cast<UnitRole*>(comp);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) return;
  const HeroWrapInfo& hero = _wrapInfos[static_cast<std::size_t>(index)];
  cell->SetInfo(hero);
  cell->SetHasName(true);
  const bool marked = std::find(_selectUIDs->begin(), _selectUIDs->end(), hero.UID()) != _selectUIDs->end();
  cell->SetSelected(marked ? 1 : 0);
  // The uid is copied into the handler because a later Refresh rebuilds _wrapInfos, which would
  // leave a reference to hero dangling.
  const std::string uid = hero.UID();
  cell->SetClickEnable(true, [this, uid](item::UnitItem&) { OnClickHero(uid); });
}

// Clicking a picked hero removes it. With a need of 1 a new click replaces the pick, [a] becoming
// [b]; with 2 needed and [a, b] picked, clicking c does nothing until one is removed.
void HeroSelectDialog2::OnClickHero(const std::string& uid) {
  auto it = std::find(_selectUIDs->begin(), _selectUIDs->end(), uid);
  if (it != _selectUIDs->end()) {
    _selectUIDs->erase(it);
  } else if (_needNum == 1) {
    _selectUIDs->clear();
    _selectUIDs->push_back(uid);
  } else if (_needNum > 0 && static_cast<std::int32_t>(_selectUIDs->size()) < _needNum) {
    _selectUIDs->push_back(uid);
  }
  RefreshNums();
}

void HeroSelectDialog2::Finish() {
  // The handlers run before Close, and RaiseOnce drops them, so a second Finish notifies no one
  // again.
  detail_HeroSelectDialog::RaiseOnce(onFinish_);
  Close();
}

}  // namespace hero
