/*
 * Draws a season's gift chain as a list of cells and turns taps into claims or purchases. Opening
 * the page collects the activity's seasons; Show then copies the gift ids of the current one and
 * Refresh has the list draw each through RenderGiftList and Assign. Page and cells keep ids
 * instead of row pointers and look the row up at each use. A tap leaves the cell as it is: the
 * server's push marks GiftChainData dirty, and OnUpdate redraws from it. Left and Right switch the
 * season and run Show again.
 */
#include "activity/events/GiftChainTemplate.h"

#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/GiftChainData.h"
#include "commerce/PayHelper.h"
#include "config/ActivityLinkGiftTable.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivitySeason.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_GiftChainTemplate {

// Null for a gift without a goods id, for a store table not loaded yet and for goods the table
// lacks, so callers need one check.
const config::PayStore* Store(const std::string& goodsId) {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  return !goodsId.empty() && stores.IsLoaded() ? stores.Get(goodsId) : nullptr;
}

// Gift id 0 stands for a cell that has not been assigned yet and gives null without asking the
// table.
const config::ActivityLinkGift* Gift(std::int32_t seasonId, std::int32_t giftId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityLinkGiftTable* chain = season ? season->ActivityLinkGiftTable() : nullptr;
  return chain && chain->IsLoaded() && giftId != 0 ? chain->Get(giftId) : nullptr;
}

bool Changed() {
  const GiftChainData* data = GiftChainHelper::Data();
  return data && data->IsDirty();
}

}  // namespace detail_GiftChainTemplate

namespace dg = detail_GiftChainTemplate;

// ---- one gift ----

void GiftChainItem::Register(const std::string& url) {
  // Has to run before the list makes its cells: RenderGiftList casts each cell to GiftChainItem
  // and leaves any other type undrawn.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<GiftChainItem>(); });
}

void GiftChainItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_itemList", _itemList);
  f.Wrap("_buyBtn", _buyBtn);
  f.Control("_lockBtn", _lockBtn, "GButton");
  f.Control("_click", _click);
  f.Controller("_arrowState", _arrowState);
  f.Controller("_state", _state);
  f.Controller("_isFree", _isFree);
}

void GiftChainItem::ConstructFromResource() {
  // Binding fills the field pointers, so it comes before the handlers. These are added here and
  // not in Assign, because a cell is assigned again on each redraw and would pile up handlers,
  // sending several claims for one tap.
  ui::UIControlBinding::BindFields(this, this);
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnBuy(); });
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { OnBuy(); });
  if (_lockBtn) _lockBtn->OnClick().Add([this](platform::EventContext&) { OnLockTip(); });
}

void GiftChainItem::Assign(const config::ActivityLinkGift* data, std::int32_t activitySeasonId, bool isMax) {
  // Stored before the rest because SetArrowState reads it further down.
  _isMax = isMax;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(activitySeasonId);
  if (!season) return;
  _activityId = season->ActivityID;
  _turn = season->Turn;
  if (!data) return;
  // Both ids must be set before SetArrowState and ShowPrice, which find the row through Gift() and
  // would otherwise use the cell's former gift.
  _giftId = data->ID;
  _seasonId = activitySeasonId;
  if (_itemList) _itemList->Update(data->Award, true);
  // Page 1 is the free look and needs both an empty goods id and an empty Cost.
  platform::uitk::SelectPage(_isFree, data->PayStoreID.empty() && data->Cost.empty() ? 1 : 0);
  // Taken is asked first, since IsUnlock is true for a taken gift too. The pages are 0 for open, 1
  // for taken and 2 for locked.
  if (GiftChainHelper::RewardGot(_activityId, _turn, data->ID)) {
    platform::uitk::SelectPage(_state, 1);
  } else {
    platform::uitk::SelectPage(_state, GiftChainHelper::IsUnlock(_activityId, _turn, data->ID) ? 0 : 2);
  }
  SetArrowState();
  ShowPrice();
}

const config::ActivityLinkGift* GiftChainItem::Gift() const { return dg::Gift(_seasonId, _giftId); }

// The last gift has no arrow, even ids point down, and odd ids above 1 point left below ShowIndex
// and right from it on. With 8 gifts and ShowIndex 6: 1 right, 2 down, 3 left, 4 down, 5 left, 6
// down, 7 right, 8 none.
void GiftChainItem::SetArrowState() {
  const config::ActivityLinkGift* gift = Gift();
  if (!gift) return;
  const std::int32_t id = gift->ID;
  if (_isMax) {
    _arrowStateE = ArrowState::Empty;
  } else if (id <= 1) {
    _arrowStateE = ArrowState::Right;
  } else if (id % 2 == 0) {
    _arrowStateE = ArrowState::Down;
  } else {
    _arrowStateE = id < gift->ShowIndex ? ArrowState::Left : ArrowState::Right;
  }
  // The enum's numbers are used as the controller's page indexes, so the two must be kept in step.
  platform::uitk::SelectPage(_arrowState, static_cast<int>(_arrowStateE));
}

void GiftChainItem::ShowPrice() {
  const config::ActivityLinkGift* gift = Gift();
  const config::PayStore* store = gift ? dg::Store(gift->PayStoreID) : nullptr;
  if (!store) return;
  if (_buyBtn) _buyBtn->Show(store->Price);
  // The lock button shows the stored price divided by 100 in whole numbers: 3000 becomes 30, and
  // 3050 would too.
  if (_lockBtn)
    _lockBtn->SetTitle(player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::Price),
                                                    static_cast<std::int64_t>(store->Price / 100)));
}

void GiftChainItem::OnBuy() {
  const config::ActivityLinkGift* gift = Gift();
  if (!gift) return;
  // The goods id alone picks the way: without one the claim is sent, which names activity and turn
  // but no gift; with one the payment starts.
  if (gift->PayStoreID.empty()) {
    GiftChainHelper::GetItem(_activityId, _turn);
    return;
  }
  if (core::GameAgent* agent = core::GameAgent::Default())
    commerce::PayHelper::MakePay(*agent, gift->PayStoreID, pbproto::PayType::PayDefault, "");
}

void GiftChainItem::OnLockTip() { player::SystemTipHelper::Show(config::SystemTipID::GiftChainLockTip); }

// ---- the page ----

void GiftChainTemplate::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  _activitySeasonId = actParam.seasonID;
}

void GiftChainTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_giftList", _giftList, "GList");
  f.Wrap("_time", _time);
  f.Control("_left", _left);
  f.Control("_right", _right);
  f.Control("_leftBtn", _leftBtn);
  f.Control("_rightBtn", _rightBtn);
  TemplateDialog::DescribeFields(f);
}

void GiftChainTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  _widget = Content.get();
  if (_time) _time->SetBaseFormat("");
  if (_left) _left->OnClick().Add([this](platform::EventContext&) { Left(); });
  if (_right) _right->OnClick().Add([this](platform::EventContext&) { Right(); });
  if (_giftList) _giftList->SetItemRenderer([this](int index, platform::GObject* item) { RenderGiftList(index, item); });
  // The title and the close button belong to the background item, so they are wired in this
  // callback and not with the page's own fields.
  OnBgItemInit = [this](TemplateBgItem& bgItem) { InitUI(bgItem); };
}

void GiftChainTemplate::InitUI(TemplateBgItem& bgItem) {
  _close = bgItem._close;
  if (_close) {
    // Handlers already on the button are dropped first, so that one tap closes the page once.
    _close->OnClick().Clear();
    _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  }
  _title = bgItem._title;
  RefreshTitle();
}

// The name comes from the first row of the season's loop table; if a table is missing or empty,
// the title stays as it was. Left and Right do not call this, so the title set on opening stays
// while paging.
void GiftChainTemplate::RefreshTitle() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_activitySeasonId);
  const config::ActivityLinkGiftTable* chain = season ? season->ActivityLinkGiftTable() : nullptr;
  if (!chain || !chain->IsLoaded() || chain->RawData().empty()) return;
  const config::ActivityLoopTable* loops = season->ActivityLoopTable();
  if (_title && loops && loops->IsLoaded() && !loops->RawData().empty()) _title->SetText(loops->RawData().front().Name);
}

platform::Task<bool> GiftChainTemplate::WaitReady() {
  // The cells read prices while they are drawn, so the store table is loaded before the page is
  // ready; a table already loaded is left alone.
  if (!config::PayStoreTable::Instance().IsLoaded()) {
    platform::Task<> stores = data::TableHelper::LoadTable<config::PayStoreTable>();
    co_await std::move(stores);
  }
  platform::Task<bool> base = TemplateDialog::WaitReady();
  co_await std::move(base);
  co_return true;
}

void GiftChainTemplate::OnOpen() {
  TemplateDialog::OnOpen();
  if (const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_activitySeasonId)) {
    // Taken once per opening: a season that closes while the page is open stays in the paging
    // order.
    _seasonIds = GiftChainHelper::GetSeasonIds(season->ActivityID);
  }
  Show();
  const std::shared_ptr<TemplateBgItem>& bg = BgItem();
  if (platform::Transition* in = bg && bg->Content() ? bg->Content()->GetTransition("in") : nullptr) in->Play();
}

// Refresh sets the item count before the scroll, which needs the target item in the list. When the
// season's chain is not loaded, the former list stays on screen.
void GiftChainTemplate::Show() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_activitySeasonId);
  const config::ActivityLinkGiftTable* chain = season ? season->ActivityLinkGiftTable() : nullptr;
  if (!chain || !chain->IsLoaded()) return;
  _ids.clear();
  for (const config::ActivityLinkGift& gift : chain->RawData()) _ids.push_back(gift.ID);
  Refresh();
  if (_giftList)
    _giftList->ScrollToView(GiftChainHelper::ShowId(season->ActivityID, season->Turn, static_cast<std::int32_t>(_ids.size())));
}

// Also runs after a push. It neither rebuilds the ids nor scrolls, so the player keeps their place
// in the list.
void GiftChainTemplate::Refresh() {
  RefreshList();
  if (_time) _time->SetEndTime(ActivityTemplateHelper::GetEndTime(_activitySeasonId), {});
  RefreshBtnState();
}

void GiftChainTemplate::RefreshList() {
  // Setting the count redraws the items even when the number is the same, which is how a push
  // reaches the cells.
  if (_giftList) _giftList->SetNumItems(static_cast<int>(_ids.size()));
}

int GiftChainTemplate::Position() const {
  int p = 0;
  for (std::size_t i = 0; i < _seasonIds.size(); ++i) {
    if (_seasonIds[i] == _activitySeasonId) p = static_cast<int>(i);
  }
  return p;
}

// With seasons 41 and 42, season 41 is at position 0 and shows only the right side, season 42 at
// position 1 only the left. An empty list hides both.
void GiftChainTemplate::RefreshBtnState() {
  const bool any = !_seasonIds.empty();
  const int p = Position();
  const int count = static_cast<int>(_seasonIds.size());
  for (platform::GObject* o : {_left, _leftBtn}) {
    if (o) o->SetVisible(any && p > 0);
  }
  for (platform::GObject* o : {_right, _rightBtn}) {
    if (o) o->SetVisible(any && p < count - 1);
  }
}

void GiftChainTemplate::Left() {
  const int p = Position();
  if (p < 1 || _seasonIds.empty()) return;
  _activitySeasonId = _seasonIds[static_cast<std::size_t>(p - 1)];
  Show();
}

void GiftChainTemplate::Right() {
  const int p = Position();
  // The size is made an int before the subtraction: an empty list gives -1 and returns here, where
  // an unsigned size would wrap to a huge number.
  if (p >= static_cast<int>(_seasonIds.size()) - 1) return;
  _activitySeasonId = _seasonIds[static_cast<std::size_t>(p + 1)];
  Show();
}

void GiftChainTemplate::RenderGiftList(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<GiftChainItem*>(item);
  if (!cell || index < 0 || index >= static_cast<int>(_ids.size())) return;
  // A gift a reload took away since the list was counted leaves its cell as it is.
  const config::ActivityLinkGift* gift = dg::Gift(_activitySeasonId, _ids[static_cast<std::size_t>(index)]);
  // The end of the chain is told by position in the list, not by id, so it holds for chains of any
  // length.
  if (gift) cell->Assign(gift, _activitySeasonId, index == static_cast<int>(_ids.size()) - 1);
}

void GiftChainTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  if (dg::Changed()) Refresh();
}

void GiftChainTemplate::Close() {
  const std::shared_ptr<TemplateBgItem>& bg = BgItem();
  // The closing transition is skipped when OverrideAni() is true; the base close follows in both
  // cases.
  if (platform::Transition* out = bg && bg->Content() && !OverrideAni() ? bg->Content()->GetTransition("out") : nullptr)
    out->Play();
  TemplateDialog::Close();
}

}  // namespace activity
