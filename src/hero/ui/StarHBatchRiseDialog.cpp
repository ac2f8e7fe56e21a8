/*
 * Lets the player raise many heroes and hero cards by one star in a single request. Refresh builds
 * a plan of heroes and a list of card cells for the current tab and star, and the list shows them
 * as Item rows, heroes first. A row's toggle writes willRise into the dialog's cell and calls back
 * to total the cost again; the confirm button then collects a request entry from each cell still
 * switched on. Rows hold plain pointers to cells, so whenever the cells are rebuilt the list must
 * be drawn again.
 */
#include "hero/ui/StarHBatchRiseDialog.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/HeroData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/StarRiseCards.h"
#include "hero/ui/StarRiseCost.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {

namespace detail_StarHBatchRiseDialog {
// A control that was not bound is skipped, so a layout without one of the buttons still
// initialises.
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
// Gives an empty info when there is no agent, the uid is unknown or its entry is null. Callers use
// HasHero() on the result to tell a hero's uid from an item's.
HeroWrapInfo OwnedHero(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return {};
  auto& heroes = agent->Get<HeroData>().heroDict;
  auto it = heroes.find(uid);
  return it == heroes.end() || !it->second ? HeroWrapInfo() : HeroWrapInfo(it->second);
}
}  // namespace detail_StarHBatchRiseDialog

// ---- ItemCell ----

std::optional<pbproto::CardStarUpParam> StarHBatchRiseDialog::ItemCell::Request() const {
  // A cell stands for one composition, and composeNum is left unset here because OnClicked counts
  // the cells that share a uid.
  if (!willRise) return std::nullopt;
  pbproto::CardStarUpParam param;
  param.cardUid = WrapInfo.UID();
  return param;
}

// ---- Item ----

void StarHBatchRiseDialog::Item::Register(const std::string& url) {
  // Rows created from this URL become Item objects, which the cast in OnRenderItem depends on;
  // rows of another type are left blank there.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Item>(); });
}

void StarHBatchRiseDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("_from", _from, "GLoader");
  f.Control("_to", _to, "GLoader");
  f.Control("_list", _list, "GList");
  f.Control("_btn", _btn, "GButton");
}

void StarHBatchRiseDialog::Item::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_btn) {
    _btn->SetMode(platform::GButton::Mode::Check);  // a toggle: on rises, off stays
    _btn->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
  }
  if (_list) {
    // A material may be a hero or an item, so the component is picked by looking the uid up in the
    // heroes first and then among the items. A uid found in neither gets the list's default
    // component.
    _list->SetItemProvider([this](int index) -> std::string {
      if (index < 0 || static_cast<std::size_t>(index) >= _datas.size()) return _list->DefaultItem();
      const std::string& uid = _datas[static_cast<std::size_t>(index)];
      if (detail_StarHBatchRiseDialog::OwnedHero(uid).HasHero()) return ui::UIHelper::GetComponentUrl<UnitRole>();
      const std::optional<HeroOwnedItem> owned = HeroServices::FindItem(uid);
      const std::string url = owned ? item::UnitItemHelper::GetItemComponentUrl(owned->id) : std::string();
      return url.empty() ? _list->DefaultItem() : url;
    });
    _list->SetItemRenderer([this](int index, platform::GObject* obj) { RenderMaterial(index, obj); });
  }
}

void StarHBatchRiseDialog::Item::Assign(int index, StarRiseCell* cell, std::function<void()> action) {
  _cell = cell;
  _itemCell = nullptr;
  OnClickAction = std::move(action);
  // Every assignment takes a new number, so a delayed fill can tell that the row has since been
  // given something else.
  const int generation = ++generation_;
  // Only a row's first hero fill is delayed; a reused row is filled at once and does not show its
  // previous content for some frames.
  if (filledOnce_) {
    FillCell();
    return;
  }
  // A long list's first build is spread over frames; a newer assignment makes this one moot.
  [](Item* self, std::weak_ptr<int> alive, int frames, int generation) -> platform::Task<> {
    // The wait is index + 1 frames, so row 0 fills after 1 frame and row 4 after 5. The values are
    // passed as parameters because the coroutine keeps its own copies of them, while captures
    // would go away with the temporary lambda.
    co_await platform::DelayFrames(frames);
    // The alive check has to come first: once the row is destroyed, reading self->generation_
    // would touch freed memory.
    if (alive.expired() || self->generation_ != generation) co_return;
    self->FillCell();
  }(this, alive_, index + 1, generation)
                                                                              .Forget();
}

void StarHBatchRiseDialog::Item::Assign(ItemCell* itemCell, std::function<void()> action) {
  _cell = nullptr;
  _itemCell = itemCell;
  OnClickAction = std::move(action);
  // Makes a hero fill still waiting from an earlier assignment give up. Card rows themselves fill
  // at once and leave filledOnce_ alone, so a row that has shown only cards still delays its first
  // hero.
  ++generation_;
  FillItemCell();
}

void StarHBatchRiseDialog::Item::FillCell() {
  if (!_cell) return;
  filledOnce_ = true;
  const std::string& url = ui::UIHelper::GetComponentUrl<UnitRole>();
  for (platform::GLoader* loader : {_from, _to}) {
    // The URL has to be set before Component() is asked for below, since the loader creates the
    // UnitRole from it.
    if (loader) loader->SetUrl(url);
  }
  const HeroWrapInfo& hero = _cell->heroWrapInfo;
  if (auto* from = _from ? dynamic_cast<UnitRole*>(_from->Component()) : nullptr) from->SetInfo(hero);
  if (auto* to = _to ? dynamic_cast<UnitRole*>(_to->Component()) : nullptr) {
    to->SetInfo(hero);
    // Comes after SetInfo, which would otherwise put the hero's present star back; the right-hand
    // side shows the same hero one star higher.
    to->SetStar(core::ServerNumber::HeldSum(hero.Star(), 1), 0, 0);
  }
  // The provider and renderer read _datas, so it must hold the new uids before SetNumItems makes
  // the list ask for its cells.
  _datas = _cell->selecteds;
  if (_list) _list->SetNumItems(static_cast<int>(_datas.size()));
  if (_btn) _btn->SetSelected(_cell->willRise);
}

void StarHBatchRiseDialog::Item::FillItemCell() {
  if (!_itemCell) return;
  const std::string& url = ui::UIHelper::GetComponentUrl<item::UnitItem>();
  for (platform::GLoader* loader : {_from, _to}) {
    if (loader) loader->SetUrl(url);
  }
  const item::ItemWrapInfo& stack = _itemCell->WrapInfo;
  if (auto* from = _from ? dynamic_cast<item::UnitItem*>(_from->Component()) : nullptr) {
    from->SetInfo(stack);
    from->SetHasNum(false);
  }
  const config::Item* row = stack.ItemConfig();
  // Value4 is the id of the item that the cards compose into. Without a config row the result side
  // is left as it is.
  if (auto* to = _to ? dynamic_cast<item::UnitItem*>(_to->Component()) : nullptr; to && row) to->SetInfo(row->Value4, 0);
  // The left side already shows one of the cards, so the materials are the other Compose - 1, all
  // with the same uid: Compose 3 gives 2 cells, and 1 or less gives none.
  _datas.assign(row && row->Compose > 1 ? static_cast<std::size_t>(row->Compose - 1) : 0, stack.UID());
  if (_list) _list->SetNumItems(static_cast<int>(_datas.size()));
  if (_btn) _btn->SetSelected(_itemCell->willRise);
}

void StarHBatchRiseDialog::Item::RenderMaterial(int index, platform::GObject* obj) {
  if (index < 0 || static_cast<std::size_t>(index) >= _datas.size()) return;
  const std::string& uid = _datas[static_cast<std::size_t>(index)];
  if (auto* role = dynamic_cast<UnitRole*>(obj)) {
    // The hero is looked up again at each draw. If it is no longer owned, the code falls through
    // to the item path, where the cast fails for a UnitRole and the cell is left untouched.
    const HeroWrapInfo hero = detail_StarHBatchRiseDialog::OwnedHero(uid);
    if (hero.HasHero()) {
      role->SetInfo(hero);
      return;
    }
  }
  auto* cell = dynamic_cast<item::UnitItem*>(obj);
  const std::optional<HeroOwnedItem> owned = HeroServices::FindItem(uid);
  if (!cell || !owned) return;
  cell->SetInfo(item::ItemWrapInfo(owned->id, owned->num));
  // Each cell stands for a single piece, so the stack's total passed in the line above must not be
  // displayed.
  cell->SetHasNum(false);
}

void StarHBatchRiseDialog::Item::OnClicked() {
  const bool on = _btn && _btn->Selected();
  // Assign sets one of the two pointers and clears the other, so one cell receives the choice. It
  // has to be stored before the callback runs, because the callback totals the cost from willRise.
  if (_cell) _cell->willRise = on;
  if (_itemCell) _itemCell->willRise = on;
  if (OnClickAction) OnClickAction();
}

// ---- StarHBatchRiseDialog ----

void StarHBatchRiseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_title", _title, "GTextField");
  f.Controller("_numItem", _numItem);
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Controller("_isMax", _isMax);
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GList");
  UIDialog::DescribeFields(f);
}

void StarHBatchRiseDialog::InitComponent() {
  using detail_StarHBatchRiseDialog::OnTap;
  // Binding comes first, as the handlers below attach only to controls that are already filled in.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  OnTap(_helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  OnTap(_backBtn, [this] { DoClose(); });
  OnTap(_okBtn, [this] { OnClicked(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderItem(index, item); });
  if (_tabList) {
    // All races and the five races, when the package presets no tabs.
    if (_tabList->NumChildren() == 0) _tabList->SetNumItems(6);
    for (int i = 0; i < _tabList->NumChildren(); ++i) {
      auto* tab = dynamic_cast<platform::GButton*>(_tabList->GetChildAt(i));
      if (!tab) continue;
      tab->SetSelected(i == _page);
      tab->OnClick().Add([this, i](platform::EventContext&) {
        // The tab's index is used directly as the race number, with 0 for all races. _star is
        // kept, so changing tabs does not choose the star again.
        _page = i;
        Refresh();
      });
    }
  }
}

// The result is never null: without an agent it is the plan as constructed, which lets callers use
// it without a check.
std::unique_ptr<StarRiseData> StarHBatchRiseDialog::Plan(std::int32_t star) {
  auto plan = std::make_unique<StarRiseData>(_page, star);
  if (core::GameAgent* agent = core::GameAgent::Default()) StarRiseHelper::CalCanRiseHero(*agent, *plan);
  return plan;
}

void StarHBatchRiseDialog::RefreshData() {
  const std::int32_t star1 = config::ClientParameterTable::StarHRiseStar1;
  const std::int32_t star2 = config::ClientParameterTable::StarHRiseStar2;
  _cardList.clear();
  // Once a star has been settled it stays for later refreshes. Cards are listed only for the
  // second star, because RefreshItemData accepts no others.
  if (_star != 0) {
    _data = Plan(_star);
    if (_star == star2) RefreshItemData();
    return;
  }
  _data = Plan(star1);
  // The second star is tried only when no hero can rise from the first. Its plan replaces the
  // first only if it has heroes, but cards alone are also enough to settle on the second star.
  // With neither, the empty first plan stays and gives the star.
  if (_data->IsEmpty()) {
    if (auto second = Plan(star2); !second->IsEmpty()) _data = std::move(second);
    RefreshItemData();
    if (!_cardList.empty()) {
      _star = star2;
      return;
    }
  }
  _star = _data->Star;
}

void StarHBatchRiseDialog::RefreshItemData() {
  _cardList.clear();
  const auto& items = config::ItemTable::Instance();
  if (!items.IsLoaded()) return;
  for (const HeroOwnedItem& owned : HeroServices::OwnedItems()) {
    const config::Item* row = items.Get(owned.id);
    if (!row || row->Type != pbproto::ItemType::ItemBag || row->SubType != pbproto::ItemSubType::ItemSubHeroCard) continue;
    // Compose must be above zero because it divides the stack's count below, and Value4 must name
    // a result to compose into.
    if ((_page != 0 && row->Value1 != _page) || row->Compose <= 0 || row->Value4 <= 0) continue;
    if (row->Value2 != config::ClientParameterTable::StarHRiseStar2) continue;
    // The cells keep their own record of the stack, so they do not depend on the entry of the
    // owned items being looped over.
    auto record = std::make_shared<pbproto::ItemInfo>();
    record->ItemUid = owned.uid;
    record->ItemID = owned.id;
    record->Num = owned.num;
    const item::ItemWrapInfo stack(std::move(record));
    // One cell for each whole set: 7 cards with Compose 3 make 7 / 3 = 2 cells and leave 1 card
    // over. All of them carry the stack's uid.
    for (std::int64_t n = 0; n < owned.num / row->Compose; ++n) _cardList.push_back(std::make_unique<ItemCell>(stack));
  }
}

void StarHBatchRiseDialog::Refresh() {
  RefreshData();
  if (_title) _title->SetText(player::UITextHelper::GetStr("BatchRiseTitle", _star, _star + 1));
  if (_desc) _desc->SetText(player::UITextHelper::GetStr("BatchRiseDesc", config::ClientParameterTable::StarHRiseStar2 + 1));
  // Both lists must be complete before SetNumItems, since drawing a row indexes into them. The old
  // pointers in _dataList are replaced here along with the plan they came from.
  _dataList = _data ? _data->ToList() : std::vector<StarRiseCell*>{};
  _finalItemCount = static_cast<int>(_dataList.size() + _cardList.size());
  if (_list) _list->SetNumItems(_finalItemCount);
  RefreshNeedItems();
}

void StarHBatchRiseDialog::CalNeedItems() {
  _needItems.clear();
  for (const StarRiseCell* cell : _dataList) {
    if (!cell->willRise) continue;
    // Costs are added up by item id, so two rows needing 100 and 150 of the same item ask for 250.
    // Card cells add no cost.
    for (const auto& [id, count] : cell->needItems) _needItems[id] += count;
  }
}

void StarHBatchRiseDialog::RefreshNeedItems() {
  CalNeedItems();
  _checkItemsOK = true;
  for (const auto& [id, count] : _needItems) {
    // The check uses the summed need, so rows that are each affordable alone can still fail
    // together. With nothing switched on the result stays true.
    if (HeroServices::MoneyNum(id) < count) _checkItemsOK = false;
  }
  const int shown = SetConsumeItems();
  // The number of costs shown doubles as the page index; a count the controller has no page for
  // leaves the page unchanged.
  if (_numItem && shown < _numItem->PageCount()) _numItem->SetSelectedIndex(shown);
}

int StarHBatchRiseDialog::SetConsumeItems() { return ShowStarRiseCost(_asset1.get(), _asset2.get(), _needItems); }

void StarHBatchRiseDialog::OnRenderItem(int index, platform::GObject* obj) {
  auto* row = dynamic_cast<Item*>(obj);
  if (!row || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  // With 5 heroes and 3 cards, index 6 is card 6 - 5 = 1. The subtraction cannot wrap, as it is
  // reached only when i is at least the number of heroes.
  if (i < _dataList.size()) {
    row->Assign(index, _dataList[i], [this] { RefreshNeedItems(); });
  } else if (i - _dataList.size() < _cardList.size()) {
    row->Assign(_cardList[i - _dataList.size()].get(), [this] { RefreshNeedItems(); });
  }
}

void StarHBatchRiseDialog::OnClicked() {
  // If something is short, its source is opened instead; nothing is sent and the dialog stays with
  // its choices.
  if (OpenFirstLackingSource(_needItems)) return;
  pbproto::HeroStarUpRequest req;
  req.IsBatch = true;
  for (const StarRiseCell* cell : _dataList) {
    if (auto param = cell->Request()) req.HeroParamList.push_back(std::move(*param));
  }
  for (const auto& cell : _cardList) {
    std::optional<pbproto::CardStarUpParam> param = cell->Request();
    if (!param) continue;
    // Cells from one stack become a single entry with a count: three of them switched on give one
    // cardUid with composeNum 3, while another stack gets its own entry.
    auto same = std::find_if(req.CardParamList.begin(), req.CardParamList.end(),
                             [&](const pbproto::CardStarUpParam& p) { return p.cardUid == param->cardUid; });
    if (same == req.CardParamList.end()) {
      param->composeNum = 1;
      req.CardParamList.push_back(std::move(*param));
    } else {
      ++same->composeNum;
    }
  }
  // With every row off the tap does nothing and the dialog stays open.
  if (req.HeroParamList.empty() && req.CardParamList.empty()) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // The dialog closes right after sending and does not wait for the answer.
  agent->Get<HeroData>().SendReq(req);
  Close();
}

}  // namespace hero
