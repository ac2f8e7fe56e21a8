/*
 * Draws the pawn shop's goods widgets and its deal, settlement, shelf and newspaper dialogs, and
 * picks which dialog follows a deal. The dialogs read the node through PawnShopHelper::Data() and
 * hand its goods to GetGoodsInfo for names, icons and quality. OpenSettlement raises
 * IsOpenningSell; closing either deal dialog lowers it and calls CheckNews, so a newspaper waits
 * until the deal is gone. The widget classes have to be registered for their urls before a screen
 * that contains them is built.
 */
#include "activity/events/PawnShopDialogs.h"

#include <any>

#include "activity/events/EventCellParts.h"
#include "activity/events/PawnShopData.h"
#include "config/ActivityPawnShopTabloidItemTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_PawnShopDialogs {

using ui::SetText;

// The factory picks the class at the moment it builds an object, so objects built from the url
// before this call are not of type T.
template <class T>
void RegisterClass(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

bool NodeChanged() {
  const PawnShopData* data = PawnShopHelper::Data();
  return data && data->IsDirty();
}

// A deal or settlement dialog is closing: no deal is on screen any more, so a waiting newspaper
// may open.
void DealClosed() {
  // The flag has to fall before CheckNews runs, since that opens nothing while a deal is marked as
  // on screen.
  if (PawnShopData* data = PawnShopHelper::Data()) data->IsOpenningSell = false;
  PawnShopHelper::CheckNews();
}

// Borrowed from the node: the next item push or a reset replaces the record, so callers use it at
// once and do not keep it.
const pbproto::PawnShopItemNotify* SellInfo() {
  const PawnShopData* data = PawnShopHelper::Data();
  return data && data->SellInfo ? data->SellInfo.get() : nullptr;
}

constexpr const char* kShelfItem = "ui://Activity1023_CarrotPawnshop/Unit_itemshelf";

}  // namespace detail_PawnShopDialogs

namespace dd = detail_PawnShopDialogs;

// ---- goods widgets ----

void PawnShopGoodsIcon::Register(const std::string& url) { dd::RegisterClass<PawnShopGoodsIcon>(url); }

void PawnShopGoodsIcon::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_color", _color);
  f.Control("_icon", _icon, "GLoader");
}

void PawnShopGoodsIcon::SetIcon(const std::string& url) {
  if (_icon) _icon->SetUrl(url);
}

void PawnShopGoodsIcon::SetQuality(std::int32_t quality) {
  // Qualities count from 1 and pages from 0, so quality 3 picks page 2. Quality 0, which a record
  // has without a quality row, leaves the page as it is.
  if (quality >= 1) platform::uitk::SelectPage(_color, quality - 1);
}

void PawnShopGoodsItem::Register(const std::string& url) { dd::RegisterClass<PawnShopGoodsItem>(url); }

void PawnShopGoodsItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_goods", _goods, "PawnShopGoodsIcon");
  f.Control("_txtName", _txtName, "GTextField");
  f.Controller("_pick", _pick);
  f.Controller("_c1", _c1);
  f.Control("_txt", _txt, "GTextField");
}

void PawnShopGoodsItem::Assign(const pbproto::PawnShopItem* item, bool showPrice) {
  if (!item) return;
  const PawnShopGoodsInfo info = PawnShopHelper::GetGoodsInfo(*item);
  if (_goods) {
    _goods->SetIcon(info.IconRes);
    _goods->SetQuality(info.Quality);
  }
  dd::SetText(_txtName, info.Name);
  // Page 1 goes with a shown price and page 0 without. The price text below is filled either way.
  platform::uitk::SelectPage(_c1, showPrice ? 1 : 0);
  if (_txt) {
    _txt->SetVar("price", player::UITextHelper::GetFight(static_cast<std::int64_t>(item->CurrentPrice)));
    // SetVar only stores the value; the text changes when the variables are flushed.
    _txt->FlushVars();
  }
}

// A shelf cell takes page 0, the one without a price, and its price text is not touched. A null
// item leaves the cell as it was.
void PawnShopGoodsItem::Assign(const pbproto::PawnShopInventoryItem* item) {
  if (!item) return;
  const PawnShopGoodsInfo info = PawnShopHelper::GetGoodsInfo(item);
  if (_goods) {
    _goods->SetIcon(info.IconRes);
    _goods->SetQuality(info.Quality);
  }
  dd::SetText(_txtName, info.Name);
  platform::uitk::SelectPage(_c1, 0);
}

void PawnShopGoodsItem::SetSelect(int i) { platform::uitk::SelectPage(_pick, i); }

void PawnShopLabel::Register(const std::string& url) { dd::RegisterClass<PawnShopLabel>(url); }

void PawnShopLabel::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_c1", _c1);
  f.Controller("_color", _color);
  f.Control("_txt", _txt, "GTextField");
}

// One label serves three uses, told apart by the page of _c1: 0 for quality, 1 for state, 2 for
// weight. Each Assign method picks its page, so a label can change its use.
void PawnShopLabel::AssignQuality(std::int32_t qualityID, const std::string& qualityName) {
  platform::uitk::SelectPage(_c1, 0);
  platform::uitk::SelectPage(_color, qualityID - 1);
  dd::SetText(_txt, qualityName);
}

void PawnShopLabel::AssignState(const std::string& state, std::int32_t stateID) {
  platform::uitk::SelectPage(_c1, 1);
  dd::SetText(_txt, state);
  // The page is the condition id plus one, so id 2 picks page 3. The sum is formed in 64 bits,
  // because adding 1 to the largest 32-bit id would overflow before the conversion to int.
  platform::uitk::SelectPage(_color, core::ServerNumber::Or<int>(std::int64_t{stateID} + 1, -1, "pawn shop state page"));
}

// Sets no colour page; a label used for something else before keeps its last colour.
void PawnShopLabel::AssignWeight(std::int32_t weight) {
  platform::uitk::SelectPage(_c1, 2);
  dd::SetText(_txt, PawnShopHelper::FormatWeight(weight));
}

// ---- the deal dialog ----

void PawnShopDealDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_goods", _goods, "PawnShopGoodsIcon");
  f.Control("_txt", _txt, "GRichTextField");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void PawnShopDealDialog::InitComponent() { _widget = Content.get(); }

void PawnShopDealDialog::OnOpen() {
  UIDialog::OnOpen();
  Assign();
}

void PawnShopDealDialog::Assign() {
  const pbproto::PawnShopItemNotify* sell = dd::SellInfo();
  if (!sell) return;
  // Stands in when the deal carries no item, giving empty texts. It is a named local because
  // `goods` may refer to it until the end of the method.
  const pbproto::PawnShopItem none;
  const pbproto::PawnShopItem& goods = sell->Item ? *sell->Item : none;
  const PawnShopGoodsInfo info = PawnShopHelper::GetGoodsInfo(goods);
  const std::string price = player::UITextHelper::GetFight(static_cast<std::int64_t>(sell->Price()));
  // A buyer at the counter means that the player sold. Any other merchant, or none, gives the
  // wording for a purchase.
  const bool sold = sell->Merchant && sell->Merchant->Type() == pbproto::PawnShopMerchantType::PawnShopMerchant_Buyer;
  if (_txt) {
    // The two texts take their arguments in opposite order: name then price for a sale, price then
    // name for a purchase.
    _txt->SetText(sold ? player::UITextHelper::GetStr("PawnShopTips2", info.Name, price)
                       : player::UITextHelper::GetStr("PawnShopTips1", price, info.Name));
  }
  if (_goods) {
    _goods->SetIcon(info.BigIconRes);
    _goods->SetQuality(info.Quality);
  }
}

void PawnShopDealDialog::OnClose() {
  // Runs before the base class closes the dialog, so a waiting newspaper is asked for while this
  // one is still closing.
  dd::DealClosed();
  UIDialog::OnClose();
}

// ---- the settlement dialog ----

void PawnShopSettlementDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_name", _name, "GTextField");
  f.Control("_title", _title, "GTextField");
  f.Control("_rare", _rare, "PawnShopLabel");
  f.Control("_state", _state, "PawnShopLabel");
  f.Control("_weight", _weight, "PawnShopLabel");
  f.Control("_txtPrice", _txtPrice, "GTextField");
  f.Control("_loader", _loader, "GLoader3D");
  f.Control("_icon", _icon, "GLoader");
  UIDialog::DescribeFields(f);
}

void PawnShopSettlementDialog::InitComponent() {
  // The result stays hidden while the animation plays; Play's second delayed call shows it.
  if (_widget) _widget->SetVisible(false);
}

void PawnShopSettlementDialog::OnOpen() {
  UIDialog::OnOpen();
  _dt = 0;
  // Only asks for the animation. OnUpdate starts it, since the loader may not have its skeleton
  // yet.
  _startPlay = true;
}

void PawnShopSettlementDialog::ReOpen(const Args&) { _startPlay = true; }

void PawnShopSettlementDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_startPlay) {
    // Asked again each frame until the loader has an animation; Play then lowers _startPlay and
    // ends the polling.
    if (!_skeletonAnimation && _loader) _skeletonAnimation = _loader->Animation();
    if (_skeletonAnimation) Play();
  }
  _dt += platform::Time::DeltaTime();
  // A way out when the animation never comes: after more than 10 seconds of added frame times the
  // mask closes the dialog anyway.
  if (_dt > 10) _canClose = true;
}

// Both delayed calls capture this dialog, so they must be stopped before it goes away. The
// pointers are emptied afterwards, which makes a second call do nothing.
void PawnShopSettlementDialog::KillCalls() {
  if (_tweener) _tweener->Kill();
  if (_tweener2) _tweener2->Kill();
  _tweener.reset();
  _tweener2.reset();
}

void PawnShopSettlementDialog::Play() {
  _startPlay = false;
  // _isPlayed keeps the animation to a single run, even when _startPlay is raised again.
  if (_isPlayed || !_skeletonAnimation) return;
  _isPlayed = true;
  KillCalls();
  _skeletonAnimation->state().SetAnimation(0, "attack", false);
  _tweener = platform::GTween::DelayedCall(2.2, [this] {
    if (_skeletonAnimation) _skeletonAnimation->state().SetAnimation(0, "idle", false);
  });
  // Counted from the same start as the call above, so it fires 0.2 seconds after "idle" begins. It
  // swaps the animation for the result, allows closing and only then fills the widgets from the
  // latest deal.
  _tweener2 = platform::GTween::DelayedCall(2.4, [this] {
    if (_loader) _loader->SetVisible(false);
    if (_widget) _widget->SetVisible(true);
    _canClose = true;
    Assign();
  });
}

void PawnShopSettlementDialog::Assign() {
  const pbproto::PawnShopItemNotify* sell = dd::SellInfo();
  if (!sell) return;
  const pbproto::PawnShopItem none;
  const pbproto::PawnShopItem& goods = sell->Item ? *sell->Item : none;
  const PawnShopGoodsInfo info = PawnShopHelper::GetGoodsInfo(goods);
  if (_weight) _weight->AssignWeight(info.Weight);
  // Shows the item's current price, whereas the deal dialog shows the price of the deal itself.
  dd::SetText(_txtPrice, player::UITextHelper::GetFight(static_cast<std::int64_t>(goods.CurrentPrice)));
  if (_state) _state->AssignState(info.State, goods.CurrentCondition);
  if (_rare) _rare->AssignQuality(info.Quality, info.QualityName);
  dd::SetText(_name, info.Name);
  dd::SetText(_title, info.Name);
  if (_icon) _icon->SetUrl(info.BigIconRes);
}

void PawnShopSettlementDialog::OnClickMask() {
  // Clicks are ignored until the result is shown or the 10 seconds have passed.
  if (_canClose) Close();
}

void PawnShopSettlementDialog::OnClose() {
  KillCalls();
  // The animation comes from the loader, so the pointer is dropped before the loader is cleared.
  // The delayed calls that use it were stopped just above.
  _skeletonAnimation = nullptr;
  if (_loader) _loader->Clear();
  dd::DealClosed();
  UIDialog::OnClose();
}

// ---- the shelf ----

void PawnShopShelfDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The argument may hold the uid of the item to show first. Another type, or no argument, makes
  // any_cast give null and leaves _tarUid unchanged.
  if (const std::string* uid = std::any_cast<std::string>(&args)) _tarUid = *uid;
}

void PawnShopShelfDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_txtDesc", _txtDesc, "GTextField");
  f.Control("_rare", _rare, "PawnShopLabel");
  f.Control("_state", _state, "PawnShopLabel");
  f.Control("_weight", _weight, "PawnShopLabel");
  f.Control("_txtPrice1", _txtPrice1, "GTextField");
  f.Control("_txtPrice2", _txtPrice2, "GTextField");
  f.Controller("_c1", _c1);
  f.Controller("_c2", _c2);
  f.Control("_close", _close, "GButton");
  UIDialog::DescribeFields(f);
}

std::string PawnShopShelfDialog::ItemProvider(int) const { return dd::kShelfItem; }

void PawnShopShelfDialog::InitComponent() {
  _widget = Content.get();
  if (_list) {
    // Provider and renderer have to be in place before RefreshView sets the item count, because
    // that is when the list asks for cells and has them drawn.
    _list->SetItemProvider([this](int index) { return ItemProvider(index); });
    _list->SetItemRenderer([this](int index, platform::GObject* item) { OnListRender(index, item); });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const int* index = std::any_cast<int>(&ctx.data)) OnSelect(*index);
    });
  }
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void PawnShopShelfDialog::RefreshView() {
  const PawnShopData* data = PawnShopHelper::Data();
  // A copy and not a reference: a push may replace the node's shelf while the dialog still renders
  // and selects by index.
  _pawnShopItems = data ? data->Items() : std::vector<pbproto::PawnShopInventoryItem>{};
  if (!_pawnShopItems.empty()) {
    platform::uitk::SelectPage(_c2, 0);
    if (_list) _list->SetNumItems(static_cast<int>(_pawnShopItems.size()));
  } else {
    platform::uitk::SelectPage(_c2, 1);
    if (_list) _list->SetNumItems(0);
  }
}

void PawnShopShelfDialog::OnOpen() {
  UIDialog::OnOpen();
  RefreshView();
  if (_tarUid.empty()) {
    // On an empty shelf index 0 is out of range and OnSelect returns without doing anything.
    OnSelect(0);
    return;
  }
  // A uid that is no longer on the shelf matches nothing, so no item is selected and the lower
  // part is not filled.
  for (std::size_t i = 0; i < _pawnShopItems.size(); ++i) {
    if (_pawnShopItems[i].UID == _tarUid) {
      OnSelect(static_cast<int>(i));
      return;
    }
  }
}

void PawnShopShelfDialog::OnListRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<PawnShopGoodsItem*>(item);
  if (!cell || index < 0 || index >= static_cast<int>(_pawnShopItems.size())) return;
  cell->Assign(&_pawnShopItems[static_cast<std::size_t>(index)]);
  // Set at every render, so a cell that is drawn again or reused for another item does not keep an
  // old mark.
  cell->SetSelect(index == _selected ? 1 : 0);
}

void PawnShopShelfDialog::OnSelect(int index) {
  if (index < 0 || index >= static_cast<int>(_pawnShopItems.size())) return;
  _selected = index;
  if (_list) {
    // Changes the marks on the existing cells without rendering the list again. It takes child i
    // to show item i, so it depends on a list that keeps one child for each item.
    for (int i = 0; i < _list->NumChildren(); ++i) {
      if (auto* cell = dynamic_cast<PawnShopGoodsItem*>(_list->GetChildAt(i))) cell->SetSelect(i == index ? 1 : 0);
    }
  }
  RefreshBottom(_pawnShopItems[static_cast<std::size_t>(index)]);
}

void PawnShopShelfDialog::RefreshBottom(const pbproto::PawnShopInventoryItem& item) {
  platform::uitk::SelectPage(_c1, item.Type == pbproto::PawnShopItemType::PawnShopItemType_Figures ? 1 : 0);
  const PawnShopGoodsInfo info = PawnShopHelper::GetGoodsInfo(&item);
  if (_weight) _weight->AssignWeight(info.Weight);
  if (_state) _state->AssignState(info.State, item.CurrentCondition);
  if (_rare) _rare->AssignQuality(info.Quality, info.QualityName);
  // Both prices are read from the stored item, because the record built from it carries none.
  dd::SetText(_txtPrice1, player::UITextHelper::GetFight(static_cast<std::int64_t>(item.CurrentPrice)));
  dd::SetText(_txtPrice2, player::UITextHelper::GetFight(static_cast<std::int64_t>(item.PurchasePrice)));
  dd::SetText(_txtDesc, info.Desc);
}

void PawnShopShelfDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // Polled each frame, so a push that marks the node renews the list while the dialog is open.
  if (dd::NodeChanged()) RefreshView();
}

// ---- the newspaper ----

PawnShopNewspaperDialog::PawnShopNewspaperDialog() : _data(PawnShopHelper::Data()) {}

void PawnShopNewspaperDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_desc1", _desc1, "GTextField");
  f.Control("_desc2", _desc2, "GTextField");
  f.Control("_desc3", _desc3, "GTextField");
  f.Control("_desc4", _desc4, "GTextField");
  UIDialog::DescribeFields(f);
}

void PawnShopNewspaperDialog::InitComponent() { _widget = Content.get(); }

void PawnShopNewspaperDialog::OnOpen() {
  UIDialog::OnOpen();
  // Lowered on opening, before Assign can close the dialog again, so CheckNews does not bring the
  // same newspaper back.
  if (_data) _data->RecordOpenNewsDialog = false;
  Assign();
}

void PawnShopNewspaperDialog::Assign() {
  // A newspaper with no boosts left, or none at all, has nothing to show, and the dialog closes
  // itself.
  if (!_data || !_data->TabloidInfo || _data->TabloidInfo->RemainingBoostTimes() < 1) {
    Close();
    return;
  }
  const config::ActivityPawnShopTabloidItem* row =
      PawnShopHelper::GetActivityPawnShopTabloidItem(_data->TabloidInfo->TabloidConfId());
  if (!row) return;
  dd::SetText(_desc1, row->Tips1);
  dd::SetText(_desc4, row->Tips2);
  dd::SetText(_desc2, row->Tips3);
  dd::SetText(_desc3, row->Tips4);
}

// ---- routing to the dialogs (PawnShopHelper's, beside the screens it opens) ----

void PawnShopHelper::OpenSettlement() {
  PawnShopData* data = PawnShopHelper::Data();
  if (!data) return;
  if (!data->SellInfo) {
    // Without a deal no dialog will open whose closing could lower the flag, so a mark left by a
    // caller is cleared here; otherwise it would hold back the newspaper.
    data->IsOpenningSell = false;
    return;
  }
  // Raised before the dialog is asked for, so a CheckNews in between already sees a deal.
  data->IsOpenningSell = true;
  const pbproto::PawnShopItemNotify& sell = *data->SellInfo;
  // A deal without a merchant is no blind box bought from a seller: it shows as a plain deal.
  const bool boxOpened = sell.OriginItemType() == pbproto::PawnShopItemType::PawnShopItemType_BlindBoxes && sell.Merchant &&
                         sell.Merchant->Type() == pbproto::PawnShopMerchantType::PawnShopMerchant_Seller;
  // Both conditions have to hold: a trinket bought from a seller, or a blind box in a deal with a
  // buyer, gets the deal dialog.
  const char* name = boxOpened ? "PawnShopSettlementDialog" : "PawnShopDealDialog";
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(name), ui::UIDialog::Args{}).Forget();
}

// Leaves RecordOpenNewsDialog raised; the dialog lowers it in its own OnOpen, so a newspaper that
// has not opened yet is still waiting at the next check.
void PawnShopHelper::CheckNews() {
  const PawnShopData* data = PawnShopHelper::Data();
  if (data && data->RecordOpenNewsDialog && !data->IsOpenningSell) {
    ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("PawnShopNewspaperDialog"), ui::UIDialog::Args{}).Forget();
  }
}

}  // namespace activity
