/*
 * Lets the player pick heroes and single hero cards to break up, previews the items they return
 * and sends the picks to the server. Refresh drops the picks, rebuilds the candidates in SetData
 * and then redraws the counter, the preview and the lists. A pick is kept twice, as a uid for the
 * request and as a position in _dataList for the marks and the preview, so both lists must change
 * together and neither survives a rebuild. Confirm changes nothing on the client; OnUpdate
 * rebuilds the screen once the item or hero data is marked dirty.
 */
#include "hero/ui/HeroBreakDialog.h"

#include <algorithm>
#include <optional>

#include "config/HeroDecomposeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "item/ItemCells.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ListTool.h"
#include "item/SystemJumpHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace hero {

namespace detail_HeroBreakDialog {

// Item stacks of this SubType are the ones SetData turns into card candidates.
constexpr std::int32_t kHeroCardSubType = 6001;

// May be null, so each user in this file tests the result before reading data through it.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Ascending order by type, star, level, force and finally uid; the first difference decides. It
// returns -1, 0 or 1 from comparisons, not from a subtraction, so large values can't overflow.
// Cards split from one stack compare equal.
int Compare(const HeroBreakDialog::Data& x, const HeroBreakDialog::Data& y) {
  auto asc = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
  if (int c = asc(x.TypeSort(), y.TypeSort())) return c;
  if (int c = asc(x.Star(), y.Star())) return c;
  if (int c = asc(x.Level(), y.Level())) return c;
  if (int c = asc(x.Force(), y.Force())) return c;
  return asc(x.UID(), y.UID());
}

}  // namespace detail_HeroBreakDialog

// ---- UnitHeroBreakSelect ----

void UnitHeroBreakSelect::Register(const std::string& url) {
  // Has to run before the list creates cells from this url. Otherwise they are plain components,
  // the cast in RenderCandidate gives null and the rows stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitHeroBreakSelect>(); });
}

void UnitHeroBreakSelect::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "GLoader");
  f.Control("_updesc", _updesc, "GTextField");
  f.Controller("_choose", _choose);
  f.Controller("_state", _state);
}

void UnitHeroBreakSelect::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitHeroBreakSelect::SetUrl(const std::string& url) {
  // Cells are recycled while scrolling, so an unchanged url is not set again.
  if (_role && _role->Url() != url) _role->SetUrl(url);
}

// Fills the component the loader currently holds, so SetUrl has to come first. With nothing
// loaded, or a component that is no role cell, the call does nothing.
void UnitHeroBreakSelect::SetInfo(const HeroWrapInfo& wrapInfo) {
  if (auto* role = CellOf<IUnitRole>(_role ? _role->Component() : nullptr)) role->SetInfo(wrapInfo);
}

void UnitHeroBreakSelect::SetStated(bool value) { platform::uitk::SelectPage(_state, value ? 1 : 0); }

void UnitHeroBreakSelect::SetText(const std::string& desc) {
  if (_updesc) _updesc->SetText(desc);
}

// Uses the same loader as the hero look, so one recycled cell can turn from a hero into a card and
// back.
void UnitHeroBreakSelect::SetItem(const item::ItemWrapInfo& info, bool showNum, bool canClick) {
  if (_role) item::ItemUIHelper::SetGLoaderInfo(_role, info, showNum, canClick);
}

void UnitHeroBreakSelect::SetSelected(bool value) { platform::uitk::SelectPage(_choose, value ? 1 : 0); }

// ---- HeroBreakDialog ----

platform::Task<bool> HeroBreakDialog::WaitReady() {
  // ItemTable is not among the tables awaited here, which is why SetData asks whether it is loaded
  // before reading it.
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HeroLevelTable, config::HeroGradeTable,
                                        config::HeroDecomposeTable>();
  co_return true;
}

void HeroBreakDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Controller("_itemcount", _itemcount);
  f.Controller("_state", _state);
  f.Controller("_quick", _quick);
  f.Control("_widget", _widget, "GComponent");
  f.Control("_listHero", _listHero, "GList");
  f.Control("_listItem", _listItem, "GList");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_batchBtn", _batchBtn, "GButton");
  f.Control("_abandonBtn", _abandonBtn, "GButton");
  f.Control("_quitBtn", _quitBtn, "GButton");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  f.Control("_num", _num, "GTextField");
  UIDialog::DescribeFields(f);
}

void HeroBreakDialog::InitComponent() {
  UIDialog::InitComponent();
  // The controllers live on the widget the fields bind onto.
  if (_widget) {
    // A controller that was already bound is kept; the lookup on the widget fills just the ones
    // still null.
    if (!_itemcount) _itemcount = _widget->GetController("itemcount");
    if (!_state) _state = _widget->GetController("state");
    if (!_quick) _quick = _widget->GetController("quick");
  }
  // Controls missing from the package are skipped, so a layout without one of these buttons still
  // opens.
  auto tap = [](platform::GObject* obj, std::function<void()> f) {
    if (obj) obj->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
  };
  tap(_backBtn, [this] { Close(); });
  tap(_helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  tap(_okBtn, [this] { Confirm(); });
  tap(_abandonBtn, [this] { QuickPick(); });
  tap(_quitBtn, [this] { ClearPicks(); });
  tap(_batchBtn, [] {
    if (core::GameAgentBase* agent = detail_HeroBreakDialog::Agent()) item::SystemJumpHelper::Jump(*agent, 21).Forget();
  });
  // In check mode a tap toggles the button and it keeps its state, which QuickPick reads later; it
  // needs no click handler.
  if (_chooseBtn) _chooseBtn->SetMode(platform::GButton::Mode::Check);
  if (_tabList) _tabList->SetItemRenderer([this](int i, platform::GObject* tab) { RenderTab(i, tab); });
  if (_listItem) _listItem->SetItemRenderer([this](int i, platform::GObject* cell) { RenderReturn(i, cell); });
  if (_listHero) {
    _listHero->SetItemRenderer([this](int i, platform::GObject* cell) { RenderCandidate(i, cell); });
    // A virtual list has cells for the visible part and reuses them, so a position may have no
    // cell, and RenderCandidate must set every part of a cell again.
    if (!_listHero->IsVirtual()) _listHero->SetVirtual(100);
  }
  if (_money) _money->SetShowList({costId});
}

void HeroBreakDialog::OnOpen() {
  UIDialog::OnOpen();
  // The tab is reset before Refresh because SetData filters by it; a reopened dialog thus starts
  // with all races.
  selectedTab_ = 0;
  Refresh();
}

void HeroBreakDialog::SelectRace(int tab) {
  selectedTab_ = tab;
  Refresh();
}

void HeroBreakDialog::Refresh() {
  if (_money) _money->Refresh(true);
  // The picks must go before the rebuild: a stored position 3 would otherwise point at whatever
  // entry lands there in the new list.
  _selectUIDs.clear();
  _selectIndex.clear();
  SetData();
  RefreshNums();
  ShowReturn();
  // Tab 0 and one tab per race, unless the package's list already holds its tabs.
  if (_tabList) _tabList->SetNumItems(_tabList->NumItems() > 0 ? _tabList->NumItems() : kRaceTabs);
  // Comes after SetData, since the count and the renderer both read the new _dataList.
  if (_listHero) _listHero->SetNumItems(static_cast<int>(_dataList.size()));
}

// Collects the heroes first, then the cards, and sorts them together at the end. Without an agent
// the list stays empty and the state page is left as it was.
void HeroBreakDialog::SetData() {
  _dataList.clear();
  _cardNum.clear();
  core::GameAgentBase* agent = detail_HeroBreakDialog::Agent();
  if (!agent) return;
  const int race = selectedTab_;
  const std::int32_t maxStar = config::ClientParameterTable::HeroBreakStar;
  for (const auto& record : agent->Get<HeroData>().heroList) {
    if (!record) continue;
    HeroWrapInfo hero(record);
    // The star limit is inclusive: with a limit of 3, a three-star hero stays and a four-star hero
    // is left out. Heroes held by other features are still listed; OnClickCandidate deals with
    // them.
    if (hero.Star() > maxStar || !hero.CanStarUpAndBreak2() || hero.IsBondRelation()) continue;
    if (race != 0) {
      const config::Hero* row = hero.Config();
      // A hero without a config row has no known race, so it shows under tab 0 and under no race
      // tab.
      if (!row || static_cast<int>(row->Race) != race) continue;
    }
    Data d;
    d.IsHero = true;
    d.heroWrapInfo = std::move(hero);
    _dataList.push_back(std::move(d));
  }
  // Points into the item data and the item table without owning either, so it must not be kept
  // beyond this call.
  struct Stack {
    const pbproto::ItemInfo* info;
    const config::Item* row;
  };
  std::vector<Stack> stacks;
  const config::ItemTable& items = config::ItemTable::Instance();
  for (const pbproto::ItemInfo& info : agent->Get<item::ItemData>().itemInfos) {
    const config::Item* row = items.IsLoaded() ? items.Get(info.ItemID) : nullptr;
    if (!row || static_cast<std::int32_t>(row->SubType) != detail_HeroBreakDialog::kHeroCardSubType) continue;
    // For a card, Value2 is held against the same star limit as heroes and Value1 against the race
    // tab; a card with Value3 of 0 is never offered.
    if (row->Value3 == 0 || row->Value2 > maxStar) continue;
    if (race != 0 && row->Value1 != race) continue;
    stacks.push_back({&info, row});
  }
  std::stable_sort(stacks.begin(), stacks.end(),
                   [](const Stack& a, const Stack& b) { return item::ItemHelper::SortItems(*a.row, *b.row); });
  for (const Stack& stack : stacks) {
    const std::optional<std::int32_t> cards =
        core::ServerNumber::To<std::int32_t>(stack.info->Num, "[HeroBreakDialog] card stack count", 0, kMaxCardsOfAStack);
    // A count that can't be converted within 0 to kMaxCardsOfAStack drops the whole stack, which
    // also bounds how many entries one stack can add.
    if (!cards) continue;
    // The full count is noted here because each entry below carries a Num of 1; QuickPick needs it
    // to hold cards back.
    _cardNum[stack.info->ItemUid] = stack.info->Num;
    // A stack of 3 becomes three entries with the same uid, so each card can be picked on its own.
    for (std::int32_t n = 0; n < *cards; ++n) {
      // The record is copied before Num is changed, so the stack in ItemData keeps its real count.
      auto one = std::make_shared<pbproto::ItemInfo>(*stack.info);
      one->Num = 1;
      Data d;
      d.itemWrapInfo = item::ItemWrapInfo(std::shared_ptr<const pbproto::ItemInfo>(std::move(one)));
      _dataList.push_back(std::move(d));
    }
  }
  // Sorting must be finished before anything stores a position, since positions in this list
  // identify the picks.
  std::stable_sort(_dataList.begin(), _dataList.end(),
                   [](const Data& a, const Data& b) { return detail_HeroBreakDialog::Compare(a, b) < 0; });
  platform::uitk::SelectPage(_state, _dataList.empty() ? 1 : 0);
}

// Shows the picks against the limit: two picks with a limit of 10 read "2/10".
void HeroBreakDialog::RefreshNums() {
  if (_num) {
    _num->SetText(std::to_string(_selectUIDs.size()) + "/" + std::to_string(config::ClientParameterTable::HeroBreakChooseMax));
  }
}

// Recomputes the preview from all picks each time instead of adding and removing, so it can't
// drift from the selection.
void HeroBreakDialog::ShowReturn() {
  std::vector<std::int32_t> flat;
  const config::HeroDecomposeTable& table = config::HeroDecomposeTable::Instance();
  for (int position : _selectIndex) {
    if (position < 0 || static_cast<std::size_t>(position) >= _dataList.size()) continue;
    const Data& d = _dataList[static_cast<std::size_t>(position)];
    // A card has no hero record, so it is valued with the default star and rare 0; a hero brings
    // its own star and the IsRare of its config row, or 0 without a row.
    std::int32_t star = config::ClientParameterTable::HeroBreakDefaultStar;
    std::int32_t rare = 0;
    if (d.IsHero) {
      star = d.heroWrapInfo.Star();
      const config::Hero* row = d.heroWrapInfo.Config();
      rare = row ? row->IsRare : 0;
    }
    static const std::vector<const config::HeroDecompose*> kNoRows;
    const auto& rows = table.IsLoaded() ? table.Get(star) : kNoRows;
    // The rows of a star are indexed by rare. If a star has one row and the hero's rare is 1, the
    // error is logged and that pick adds nothing, while the other picks still count.
    if (rare < 0 || static_cast<std::size_t>(rare) >= rows.size() || !rows[static_cast<std::size_t>(rare)]) {
      core::Log::Error("[HeroBreakDialog] no HeroDecompose row for star " + std::to_string(star) + " rare " +
                       std::to_string(rare));
      continue;
    }
    const auto& add = rows[static_cast<std::size_t>(rare)]->Items;
    flat.insert(flat.end(), add.begin(), add.end());
  }
  // The items of all picks are joined first, so the conversion works on one list for the whole
  // selection.
  _returnItems = item::ListTool::GetRemovalItemList(flat);
  platform::uitk::SelectPage(_itemcount, _returnItems.empty() ? 1 : 0);
  if (_listItem) _listItem->SetNumItems(static_cast<int>(_returnItems.size()));
}

// Asks by position and not by uid: cards of one stack share a uid, and one picked card would
// otherwise mark all of them.
bool HeroBreakDialog::IsPicked(int position) const {
  return std::find(_selectIndex.begin(), _selectIndex.end(), position) != _selectIndex.end();
}

void HeroBreakDialog::RenderCandidate(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UnitHeroBreakSelect*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _dataList.size()) return;
  const Data& d = _dataList[static_cast<std::size_t>(index)];
  if (d.IsHero) {
    // The url comes before the info, because SetInfo writes into the component that the loader got
    // from this url.
    cell->SetUrl(HeroScreenServices::Get().roleCellUrl);
    cell->SetInfo(d.heroWrapInfo);
    const bool seated = d.heroWrapInfo.Seat() >= 1;
    cell->SetStated(seated || HomeHeroHelper::IsHeldBy(d.heroWrapInfo, pbproto::HeroHeldFlag::LodeUp));
    // A seated hero shows the team text even if the LodeUp flag is set too. When neither holds, a
    // text is still written, but SetStated has chosen page 0.
    cell->SetText(player::UITextHelper::GetStr(seated ? "HeroBreakInMainTeam" : "HeroBreakInLodeTeam"));
  } else {
    cell->SetItem(d.itemWrapInfo, true, false);
    // A recycled cell may still carry the state of a seated hero, so the card case resets it
    // explicitly.
    cell->SetStated(false);
  }
  cell->SetSelected(IsPicked(index));
  // Without the clear, a reused cell would keep the handler of its former position and one tap
  // would pick two entries.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, index](platform::EventContext&) { OnClickCandidate(index); });
}

void HeroBreakDialog::RenderTab(int index, platform::GObject* tab) {
  if (!tab) return;
  tab->OnClick().Clear();
  tab->OnClick().Add([this, index](platform::EventContext&) { SelectRace(index); });
}

void HeroBreakDialog::RenderReturn(int index, platform::GObject* obj) {
  if (index < 0 || static_cast<std::size_t>(index) >= _returnItems.size()) return;
  if (item::IItemCell* cell = item::ItemCells::Get().CellOf(obj ? obj->AsCom() : nullptr)) {
    cell->SetInfo(_returnItems[static_cast<std::size_t>(index)]);
    cell->SetClickDefault(true);
  }
}

void HeroBreakDialog::RedrawCandidates() {
  if (_listHero) _listHero->RefreshVirtualList();
}

// A card goes straight to ChooseHero. A hero may first need an answered message, or is refused
// with a tip when it has the LodeUp flag.
void HeroBreakDialog::OnClickCandidate(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= _dataList.size()) return;
  const Data& d = _dataList[static_cast<std::size_t>(position)];
  // Copied, because the callback below can run after _dataList was rebuilt and the reference d is
  // gone.
  const std::string uid = d.UID();
  auto* cell = _listHero ? dynamic_cast<UnitHeroBreakSelect*>(_listHero->GetItemAt(position)) : nullptr;
  if (d.IsHero) {
    using pbproto::HeroHeldFlag;
    const std::pair<HeroHeldFlag, const char*> holders[] = {{HeroHeldFlag::AltarCell, "HeroBreakAltarDesc"},
                                                            {HeroHeldFlag::Trail, "HeroBreakTrailDesc"},
                                                            {HeroHeldFlag::Arena, "HeroBreakArenaDesc"},
                                                            {HeroHeldFlag::Champ, "HeroBreakChampDesc"},
                                                            {HeroHeldFlag::Lode, "HeroBreakLodeDesc"}};
    // The order of the table decides: a hero held by both Trail and Arena gets the Trail message
    // alone, since the loop returns after the first match.
    for (const auto& [flag, key] : holders) {
      if (!HomeHeroHelper::IsHeldBy(d.heroWrapInfo, flag)) continue;
      // The message can outlast this dialog, so its callback holds a weak pointer and does nothing
      // once the dialog is gone.
      std::weak_ptr<ui::UIDialog> weak = weak_from_this();
      ui::UIHelper::ShowMsgDialog("", player::UITextHelper::GetStr(key), [weak, uid, position] {
        auto self = std::dynamic_pointer_cast<HeroBreakDialog>(weak.lock());
        if (!self || static_cast<std::size_t>(position) >= self->_dataList.size() ||
            self->_dataList[static_cast<std::size_t>(position)].UID() != uid) {
          return;  // the list was rebuilt meanwhile: the position names another entry
        }
        // Looked up again rather than captured, since the cell seen at tap time may by now show
        // another position.
        auto* c = self->_listHero ? dynamic_cast<UnitHeroBreakSelect*>(self->_listHero->GetItemAt(position)) : nullptr;
        self->ChooseHero(c, uid, position);
      }).Forget();
      return;
    }
    if (HomeHeroHelper::IsHeldBy(d.heroWrapInfo, HeroHeldFlag::LodeUp)) {
      HeroServices::ShowTip("HeroBreakLodeUpDesc");
      return;
    }
  }
  ChooseHero(cell, uid, position);
}

// Toggles one position. The cell may be null when it isn't on screen; the pick still counts and
// the mark follows at the next render.
void HeroBreakDialog::ChooseHero(UnitHeroBreakSelect* cell, const std::string& uid, int position) {
  auto picked = std::find(_selectIndex.begin(), _selectIndex.end(), position);
  if (picked != _selectIndex.end()) {
    // Cards of one stack have equal uids, so removing the first match is enough. With positions 4
    // and 5 picked from one stack, unpicking 5 leaves position 4 and one copy of the uid.
    auto first = std::find(_selectUIDs.begin(), _selectUIDs.end(), uid);
    if (first != _selectUIDs.end()) _selectUIDs.erase(first);
    _selectIndex.erase(picked);
    if (cell) cell->SetSelected(false);
  } else {
    // Checked in the adding branch alone, so a full selection can still be reduced.
    if (static_cast<std::int32_t>(_selectUIDs.size()) >= config::ClientParameterTable::HeroBreakChooseMax) {
      HeroServices::ShowTip("HeroBreakMaxDesc");
      RefreshNums();
      return;
    }
    _selectUIDs.push_back(uid);
    _selectIndex.push_back(position);
    if (cell) cell->SetSelected(true);
  }
  RefreshNums();
  ShowReturn();
}

// Replaces the current picks, chosen heroes included, with cards taken in list order up to the
// limit. Heroes are never picked this way.
void HeroBreakDialog::QuickPick() {
  _selectUIDs.clear();
  _selectIndex.clear();
  const bool keep = _chooseBtn && _chooseBtn->Selected();
  const std::int32_t max = config::ClientParameterTable::HeroBreakChooseMax;
  const std::int64_t hold = config::ClientParameterTable::HeroBreakHoldNum;
  std::map<std::string, std::int64_t> pickedOf;
  for (std::size_t i = 0; i < _dataList.size(); ++i) {
    if (static_cast<std::int32_t>(_selectUIDs.size()) >= max) break;
    const Data& d = _dataList[i];
    if (d.IsHero) continue;
    const std::string uid = d.UID();
    std::int64_t& picked = pickedOf[uid];
    // With the check button on, each stack keeps hold cards: of 5 cards and a hold of 2, three are
    // picked and the rest skipped. A single card gives 1 - 2 = -1, so it is skipped at once.
    if (keep && picked >= _cardNum[uid] - hold) continue;
    ++picked;
    _selectUIDs.push_back(uid);
    _selectIndex.push_back(static_cast<int>(i));
  }
  if (_selectUIDs.empty()) HeroServices::ShowTip("HeroBreakNotCardDesc");
  // Many marks may have changed, so the visible cells are rendered again instead of being set one
  // by one.
  RedrawCandidates();
  RefreshNums();
  ShowReturn();
}

void HeroBreakDialog::ClearPicks() {
  _selectUIDs.clear();
  _selectIndex.clear();
  RedrawCandidates();
  RefreshNums();
  ShowReturn();
}

void HeroBreakDialog::Confirm() {
  if (_selectUIDs.empty()) {
    HeroServices::ShowTip("HeroBreakNotDesc");
    return;
  }
  core::GameAgentBase* agent = detail_HeroBreakDialog::Agent();
  if (!agent) return;
  pbproto::HeroDecomposeRequest req;
  // Holds one uid per picked card, so three cards of one stack send the same uid three times.
  req.uidList = _selectUIDs;
  // The picks stay as they are after sending; they are cleared by the Refresh that follows when
  // the data changes.
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void HeroBreakDialog::OnUpdate() {
  core::GameAgentBase* agent = detail_HeroBreakDialog::Agent();
  if (!agent) return;
  // Any change to items or heroes rebuilds the list, so it also drops picks the player had made
  // but not yet confirmed.
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<HeroData>().IsDirty()) Refresh();
  // Page 1 is shown while something is picked. The page count is checked first because a
  // controller with fewer than two pages has no such page to select.
  if (_quick && _quick->PageCount() > 1) _quick->SetSelectedIndex(_selectUIDs.empty() ? 0 : 1);
}

}  // namespace hero
