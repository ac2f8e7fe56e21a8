/*
 * Runs the pawn shop's play screen from the shared shop data that _data borrows. A tap goes out as
 * a PawnShopHelper request, and its result comes back as dirty flags that OnUpdate polls.
 * RefreshView then picks the page and hands the merchant, goods and options to the title,
 * information and list widgets. It tests _data and CurGoods before calling page refreshers that
 * use them without a check, so those should be reached through it. The greeting and patience
 * tweens hold a raw this, so OnClose kills them before the dialog goes.
 */
#include "activity/events/PawnShopMainDialog.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>

#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/PawnShopData.h"
#include "activity/events/PawnShopDialogs.h"
#include "config/ActivityPawnShopMerchantTable.h"
#include "config/ActivityPawnShopMerchantTypeTable.h"
#include "config/ActivitySeason.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityEvents.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ItemUseDialog.h"
#include "item/ItemWrapInfo.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/LiveDialog.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_PawnShopMainDialog {

using ui::SetText;

// Formats money and prices through GetFight, so both read alike on this screen.
std::string Fight(std::int64_t value) { return player::UITextHelper::GetFight(value); }

// A number as short text: no trailing zeros ("3", "2.5").
std::string NumberText(double value) {
  // %g keeps six significant digits, so 12.34 gives "12.34" and 100.0 gives "100", while 1000000
  // would turn into "1e+06". The longest such text is well under 32 bytes.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A null merchant counts as a seller here, so callers may pass CurMerchant.get() unchecked.
bool IsBuyer(const pbproto::PawnShopMerchant* merchant) {
  return merchant && merchant->Type() == pbproto::PawnShopMerchantType::PawnShopMerchant_Buyer;
}

// The first n characters of UTF-8 text (a character is a lead byte and its continuations).
std::string FirstChars(const std::string& text, std::int32_t n) {
  // Counts in characters but cuts in bytes, so a multi-byte character is not split. For "né!" and
  // n = 2 it steps over one byte, then over two, and returns the first three bytes. A zero or
  // negative n gives an empty text, and an n past the end gives the whole text.
  std::size_t at = 0;
  for (std::int32_t k = 0; k < n && at < text.size(); ++k) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

// Counts the bytes that are not continuation bytes (10xxxxxx), which matches how FirstChars steps
// through valid UTF-8. The typed greeting relies on the two agreeing about its length.
std::int32_t CharCount(const std::string& text) {
  std::int32_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Returns a pointer to the held stamina item, or null when there is no agent or GetInfo finds
// none. The caller does not own it.
const pbproto::ItemInfo* StaminaItem() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetInfo(*agent, PawnShopHelper::StaminaItemID()) : nullptr;
}

// The uid is taken by value because the coroutine suspends while the dialog opens and the caller
// does not wait. A reference into the item data might be gone by the time Assign runs.
platform::Task<> OpenItemUse(std::string uid, std::int32_t itemId, std::int64_t num) {
  auto dialog = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>("ItemUseDialog");
  if (dialog) dialog->Assign(uid, itemId, num, false, nullptr);
}

}  // namespace detail_PawnShopMainDialog

namespace dm = detail_PawnShopMainDialog;

// ---- widgets ----

void PawnShopTitle::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtFavorability", _txtFavorability, "GTextField");
  f.Control("_txtFavorability2", _txtFavorability2, "GTextField");
  f.Control("_txtName", _txtName, "GTextField");
}

// The patience float calls back into the title: it goes with it.
PawnShopTitle::~PawnShopTitle() {
  if (_float) _float->Kill();
}

// Chooses between showing the patience at once and floating the loss first. A _curvalue of 0 means
// there is no earlier figure to fall from, so the number is simply set; a rise or an equal value
// is set directly too. Negative patience is shown as 0, though _curvalue keeps the raw number.
void PawnShopTitle::Assign(const pbproto::PawnShopMerchant* merchant) {
  if (!merchant) return;
  const std::int32_t patience = merchant->CurrentPatience();
  platform::GComponent* root = Content();
  if (_curvalue == 0) {
    _curvalue = patience;
    dm::SetText(_txtFavorability, std::to_string(std::max(0, patience)));
    if (_txtFavorability2) _txtFavorability2->SetVisible(false);
  } else if (patience < _curvalue && _txtFavorability2 && _txtFavorability) {
    if (platform::Transition* t = root ? root->GetTransition("aixin") : nullptr) t->Play();
    // A fall that arrives during an earlier float replaces it. The killed float has not updated
    // _curvalue, so the new difference is still measured from the figure on display: 5 to 3 and
    // then to 1 floats -4 the second time.
    if (_float) _float->Kill();
    _txtFavorability2->SetVisible(true);
    // New minus old, so a fall from 5 to 3 shows "-2". HeldDifference stops at the end of the
    // integer range where a plain subtraction could overflow.
    _txtFavorability2->SetText(std::to_string(core::ServerNumber::HeldDifference(patience, _curvalue)));
    const platform::Vector2 from{_txtFavorability->X(), _txtFavorability->Y()};
    // The float starts exactly over the patience figure, then moves 50 units along y in 0.3
    // seconds.
    _txtFavorability2->SetXY(from.x, from.y);
    _float = platform::GTween::To(from, platform::Vector2{from.x, from.y + 50}, 0.3);
    _float->OnUpdate([this](platform::Vector2 p) {
      if (_txtFavorability2) _txtFavorability2->SetXY(p.x, p.y);
    });
    // The patience is captured by value, since the merchant object may have been replaced when the
    // float ends. Until then the figure and _curvalue both keep the old number.
    _float->OnComplete([this, patience] {
      platform::GComponent* content = Content();
      if (platform::Transition* t = content ? content->GetTransition("aixin2") : nullptr) t->Play();
      if (_txtFavorability2) _txtFavorability2->SetVisible(false);
      _curvalue = patience;
      dm::SetText(_txtFavorability, std::to_string(std::max(0, patience)));
    });
  } else {
    _curvalue = patience;
    dm::SetText(_txtFavorability, std::to_string(std::max(0, patience)));
    if (_txtFavorability2) _txtFavorability2->SetVisible(false);
  }
  const config::ActivityPawnShopMerchantType* type = PawnShopHelper::GetMerchantType(merchant->ID());
  const bool buyer = dm::IsBuyer(merchant);
  // The merchant's type row supplies the word put into the title text, with separate columns for
  // buyers and sellers. Without a row the word is empty and the rest of the text still shows.
  const std::string kind = type ? (buyer ? type->BuyerType : type->SellerType) : std::string();
  dm::SetText(_txtName, player::UITextHelper::GetStr(buyer ? "PawnShopTips5" : "PawnShopTips4", kind));
}

void PawnShopInformation::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rare", _rare, "PawnShopLabel");
  f.Control("_state", _state, "PawnShopLabel");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_txtPrice", _txtPrice, "GTextField");
  f.Control("_txtPrice2", _txtPrice2, "GTextField");
  f.Control("_txtDetail", _txtDetail, "GTextField");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_clickarea", _clickarea, "GLoader");
  f.Controller("_c1", _c1);
}

void PawnShopInformation::InitComponent() {
  if (_clickarea) {
    _clickarea->OnClick().Add([this](platform::EventContext&) {
      // The detail text doubles as the sign that the piece is in the store, because Assign shows
      // it on that condition. A tap on goods the player does not hold therefore opens nothing. The
      // UID passed along tells the shelf which piece to show.
      if (!_hasItem || !_txtDetail || !_txtDetail->Visible()) return;
      ui::UIHelper::OpenDialog<PawnShopShelfDialog>("PawnShopShelfDialog", std::any(_item.UID)).Forget();
    });
  }
}

// A null item leaves the previous goods on display. With isSell, which callers set when the
// merchant is a buyer, page 1 adds what the player paid for the piece; otherwise page 0 shows the
// asking price alone.
void PawnShopInformation::Assign(const pbproto::PawnShopItem* item, bool isSell) {
  if (!item) return;
  // Kept as a copy because the click handler reads the UID later, when the shop data may hold
  // other goods.
  _item = *item;
  _hasItem = true;
  const PawnShopGoodsInfo info = PawnShopHelper::GetGoodsInfo(*item);
  if (_rare) _rare->AssignQuality(info.Quality, info.QualityName);
  if (_state) _state->AssignState(info.State, item->CurrentCondition);
  dm::SetText(_txtPrice, dm::Fight(info.Price));
  dm::SetText(_txtName, info.Name);
  if (_icon) _icon->SetUrl(info.BigIconRes);
  // Looked up by UID, which tells one piece from another of the same kind. The result is null for
  // goods not in the player's store.
  const pbproto::PawnShopInventoryItem* stored = PawnShopHelper::GetStoreItem(item->UID);
  if (isSell) {
    platform::uitk::SelectPage(_c1, 1);
    if (stored) dm::SetText(_txtPrice2, dm::Fight(stored->PurchasePrice));
  } else {
    platform::uitk::SelectPage(_c1, 0);
  }
  SetDetailVisible(stored != nullptr);
}

void PawnShopInformation::SetDetailVisible(bool v) {
  if (_txtDetail) _txtDetail->SetVisible(v);
}

// Makes the UI factory build this class for the given package item. It has to run before the list
// creates its cells, since OnListRender skips a cell of another type.
void PawnShopListItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PawnShopListItem>(); });
}

void PawnShopListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtRate", _txtRate, "GTextField");
  f.Control("_txtFavoribility", _txtFavoribility, "GTextField");
  f.Control("_txtPrice", _txtPrice, "GTextField");
  f.Control("_icon", _icon, "GLoader");
}

void PawnShopListItem::Assign(const pbproto::PawnShopTradeOption& option) {
  _op = option;
  if (_txtRate) {
    // Floored to two decimals of a per cent: 0.12345 shows 12.34. The product is taken in single
    // precision, as the server's rate is kept: 0.29f x 10000 is 2900 there (2899.9999 in double,
    // which showed 28.99).
    _txtRate->SetVar("rate", dm::NumberText(static_cast<double>(std::floor(option.SuccessRate * 10000.0f)) / 100.0));
    // SetVar only records the value; FlushVars puts it into the text template. The same pair is
    // needed wherever a template is filled.
    _txtRate->FlushVars();
  }
  dm::SetText(_txtFavoribility, "-" + dm::NumberText(option.ReducePatience));
  dm::SetText(_txtPrice, dm::Fight(option.Price));
}

// ---- the screen ----

PawnShopMainDialog::PawnShopMainDialog() {
  // Both data pointers are borrowed and may be null, so the entry points test them before use.
  _data = PawnShopHelper::Data();
  core::GameAgent* agent = core::GameAgent::Default();
  _itemData = agent ? &agent->Get<item::ItemData>() : nullptr;
}

void PawnShopMainDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _prm = ActParam::Parse(args);
  // The season is written to a value shared by the helper's users, so opening a screen for another
  // season overwrites it.
  PawnShopHelper::ActSeasonId = _prm.seasonID;
}

void PawnShopMainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_stage", _stage);
  f.Control("_staminanum", _staminanum, "GTextField");
  f.Control("_cd", _cd, "GTextField");
  f.Control("_btnStamina", _btnStamina, "GButton");
  f.Control("_txtCost", _txtCost, "GTextField");
  f.Control("_money", _money, "MoneyResItem");
  f.Control("_money2", _money2, "MoneyResItem");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_btnStart", _btnStart, "GButton");
  // Wrapped parts are held by shared_ptr, while the plain controls above are raw pointers that
  // this class does not own.
  f.Wrap("_title", _title);
  f.Control("_goods", _goods, "PawnShopGoodsItem");
  f.Control("_goods2", _goods2, "PawnShopGoodsItem");
  f.Control("_goods3", _goods3, "PawnShopGoodsItem");
  f.Control("_btnShelf", _btnShelf, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_btnAuto", _btnAuto, "GButton");
  f.Control("_serverbtn", _serverbtn, "GButton");
  f.Control("_tipsBtn", _tipsBtn, "GButton");
  f.Control("_btnNews", _btnNews, "GButton");
  f.Control("_timeTitle", _timeTitle, "GTextField");
  f.Wrap("_time", _time);
  f.Wrap("_info", _info);
  f.Control("_btnAccept", _btnAccept, "GButton");
  f.Control("_btnAccept2", _btnAccept2, "GButton");
  f.Control("_model", _model, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void PawnShopMainDialog::InitComponent() {
  _widget = Content.get();
  if (_widget) {
    // The greeting's text field sits inside the "talk" child, so it is fetched by hand here and
    // not by name in DescribeFields.
    if (auto* talk = dynamic_cast<platform::GComponent*>(_widget->GetChild("talk")))
      _talk = dynamic_cast<platform::GTextField*>(talk->GetChild("txt"));
  }
  // Skips a button the layout lacks, so one missing control does not stop the rest from being
  // wired.
  auto click = [](platform::GButton* button, std::function<void()> action) {
    if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
  };
  click(_btnStart, [this] { OnClickStart(); });
  click(_btnStamina, [this] { OnClickStamina(); });
  click(_btnClose, [this] { Close(); });
  click(_btnAccept, [this] { OnClickAccept(); });
  // Both accept buttons share one handler; OnClickAccept looks at IsEnd to tell a finished visit
  // from a blind-box choice.
  click(_btnAccept2, [this] { OnClickAccept(); });
  click(_btnShelf, [this] { OnClickShelf(); });
  click(_btnAuto, [this] { OnClickAuto(); });
  click(_btnNews, [this] { OnClickNews(); });
  click(_serverbtn, [this] { OnClickServer(); });
  click(_tipsBtn, [] { ui::UIHelper::ShowHelp("PawnShopMainDialog"); });
  if (_goods2) _goods2->OnClick().Add([this](platform::EventContext&) { SelectBlindBox(1); });
  if (_goods3) _goods3->OnClick().Add([this](platform::EventContext&) { SelectBlindBox(2); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnListRender(index, item); });
  if (_time) _time->SetBaseFormat("");
  // Restores the automatic stamina switch from local storage, where a value above 0 means on and a
  // missing value counts as off.
  if (_btnAuto) _btnAuto->SetSelected(player::UserLocalStorageHelper::GetInt(PawnShopHelper::StorageKey, 0) > 0);
}

// Boxes are numbered from 1, with 0 for no choice, so box n is CurGoods[n - 1]. Both highlights
// are set on each tap, which leaves just the tapped one lit.
void PawnShopMainDialog::SelectBlindBox(int box) {
  if (_goods2) _goods2->SetSelect(box == 1 ? 1 : 0);
  if (_goods3) _goods3->SetSelect(box == 2 ? 1 : 0);
  _selectBlindBoxId = box;
  RefreshBlindBoxDesc();
}

void PawnShopMainDialog::OnOpen() {
  UIDialog::OnOpen();
  RefreshView();
}

// Opening the screen again refreshes the money alone: the new arguments are ignored and the season
// parsed in OnCreate stays.
void PawnShopMainDialog::ReOpen(const Args&) { RefreshMoney(); }

void PawnShopMainDialog::OnClose() {
  // The greeting tween captures a raw this, so it must stop before the dialog can be destroyed.
  // The slides hold their cells weakly and are stopped here as well.
  if (_tweener) _tweener->Kill();
  for (const auto& t : _slides) {
    if (t) t->Kill();
  }
  _slides.clear();
  if (_title && _title->_float) _title->_float->Kill();
  UIDialog::OnClose();
}

// Picks one of four pages: 3 for a finished visit, 2 for blind boxes, 1 for a haggle and 0 for the
// idle counter. IsEnd is tested first because the goods can still be listed after the deal closes.
void PawnShopMainDialog::RefreshView() {
  RefreshTime();
  if (!_data) return;
  if (_data->IsEnd) {
    platform::uitk::SelectPage(_stage, 3);
    RefreshEnd();
    // Leaves before the shared RefreshMoney call below, which is why RefreshEnd makes that call
    // itself.
    return;
  }
  if (!_data->CurGoods.empty()) {
    // The first item's type decides the page for the whole offer.
    if (_data->CurGoods.front().Type == pbproto::PawnShopItemType::PawnShopItemType_BlindBoxes) {
      // The choice is dropped on each refresh of this page, since the same box number could now
      // mean other goods. RefreshFigures then hides the accept button again.
      _selectBlindBoxId = 0;
      if (_goods2) _goods2->SetSelect(0);
      if (_goods3) _goods3->SetSelect(0);
      platform::uitk::SelectPage(_stage, 2);
      RefreshFigures();
    } else {
      platform::uitk::SelectPage(_stage, 1);
      RefreshTrinkets();
    }
  } else {
    platform::uitk::SelectPage(_stage, 0);
    RefreshEmpty();
  }
  RefreshMoney();
  const bool news = _data->TabloidInfo && _data->TabloidInfo->RemainingBoostTimes() > 0;
  if (_btnNews) {
    _btnNews->SetVisible(news);
    if (news) {
      if (auto* txt = dynamic_cast<platform::GTextField*>(_btnNews->GetChild("txt"))) {
        txt->SetVar("num", std::to_string(_data->TabloidInfo->RemainingBoostTimes()));
        txt->FlushVars();
      }
    }
  }
}

void PawnShopMainDialog::RefreshTime() {
  dm::SetText(_timeTitle,
              player::UITextHelper::GetStr(ActivityTemplateHelper::IsOutTime() ? config::SystemTipID::ActivityShowTime
                                                                               : config::SystemTipID::ActivityOverTime));
  // Kept for OnUpdate, which closes the screen when the server time reaches it. Zero or less means
  // no automatic close.
  _endTime = PawnShopHelper::GetPawnShopEndTime(0);
  if (_time) _time->SetEndTime(_endTime, {});
}

void PawnShopMainDialog::RefreshEnd() {
  const pbproto::PawnShopMerchant* merchant = _data->CurMerchant.get();
  // Page 2 is for a merchant with at least 1 patience left. Patience 0 or a missing merchant gives
  // page 3.
  if (_btnAccept2)
    platform::uitk::SelectPage(_btnAccept2->GetController("Options"), merchant && merchant->CurrentPatience() >= 1 ? 2 : 3);
  RefreshMoney();
  RefreshMerchant();
  if (_data->CurGoods.empty()) return;
  const pbproto::PawnShopItem& first = _data->CurGoods.front();
  if (_info) _info->Assign(&first, dm::IsBuyer(merchant));
  if (_goods) _goods->Assign(&first, first.Type == pbproto::PawnShopItemType::PawnShopItemType_BlindBoxes);
}

// Fills the two box slots from the first two goods; the size checks keep a shorter offer from
// being read past its end.
void PawnShopMainDialog::RefreshFigures() {
  RefreshMerchant();
  if (_goods2 && !_data->CurGoods.empty()) _goods2->Assign(&_data->CurGoods[0], true);
  if (_goods3 && _data->CurGoods.size() > 1) _goods3->Assign(&_data->CurGoods[1], true);
  RefreshBlindBoxDesc();
}

// Shows the accept button and its description for the chosen box. With box 2 chosen out of two
// goods the index is 1; a number beyond the list leaves the description as it was.
void PawnShopMainDialog::RefreshBlindBoxDesc() {
  if (!_btnAccept) return;
  _btnAccept->SetVisible(_selectBlindBoxId > 0);
  if (_selectBlindBoxId <= 0 || !_data || static_cast<std::size_t>(_selectBlindBoxId) > _data->CurGoods.size()) return;
  const PawnShopGoodsInfo info = PawnShopHelper::GetGoodsInfo(_data->CurGoods[static_cast<std::size_t>(_selectBlindBoxId - 1)]);
  dm::SetText(dynamic_cast<platform::GTextField*>(_btnAccept->GetChild("desc")), info.Desc);
}

void PawnShopMainDialog::RefreshTrinkets() {
  RefreshMerchant();
  // front() needs a non-empty list, which RefreshView has checked before choosing this page.
  const pbproto::PawnShopItem& first = _data->CurGoods.front();
  if (_info) _info->Assign(&first, dm::IsBuyer(_data->CurMerchant.get()));
  if (_goods) _goods->Assign(&first, false);
  RefreshOptions();
}

void PawnShopMainDialog::RefreshOptions() {
  // The copy must be in place before SetNumItems, because the renderer reads _options for each
  // cell it fills. It also keeps the rows steady if the shared data changes in between.
  _options = _data ? _data->Options : std::vector<pbproto::PawnShopTradeOption>{};
  if (_list) _list->SetNumItems(static_cast<int>(_options.size()));
}

void PawnShopMainDialog::RefreshEmpty() {
  RefreshStamina();
  RefreshMerchant();
  if (_title) _title->Assign(_data->CurMerchant.get());
}

// Two different keys are used: ClientId finds the row with the model and idle greeting, while ID
// finds the type row with the lines spoken over goods. A buyer speaks Talk2 and a seller Talk1.
void PawnShopMainDialog::RefreshMerchant() {
  const pbproto::PawnShopMerchant* merchant = _data ? _data->CurMerchant.get() : nullptr;
  if (!merchant) return;
  const config::ActivityPawnShopMerchant* row = PawnShopHelper::GetMerchantConfig(merchant->ClientId());
  std::string talk = row ? row->Talk : std::string();
  if (!_data->CurGoods.empty()) {
    const config::ActivityPawnShopMerchantType* type = PawnShopHelper::GetMerchantType(merchant->ID());
    talk = type ? (dm::IsBuyer(merchant) ? type->Talk2 : type->Talk1) : std::string();
  }
  _talkIndex = 0;
  // Refreshes come with many pushes, so the same greeting is not typed again. Only a changed text
  // restarts the tween.
  if (talk != _talkContent) {
    _talkContent = talk;
    if (_tweener) _tweener->Kill();
    dm::SetText(_talk, "");
    const std::int32_t length = dm::CharCount(_talkContent);
    const platform::Vector2 at = _talk ? platform::Vector2{_talk->X(), _talk->Y()} : platform::Vector2{};
    // The tween runs from a point to that same point, so it moves nothing and serves as a
    // half-second clock for the typing.
    _tweener = platform::GTween::To(at, at, 0.5);
    // Each update reveals one more character and stops at the length, so the speed follows the
    // frame rate: 30 updates show up to 30 characters.
    _tweener->OnUpdate([this, length](platform::Vector2) {
      _talkIndex = std::min(_talkIndex + 1, length);
      dm::SetText(_talk, dm::FirstChars(_talkContent, _talkIndex));
    });
    // A greeting longer than the tween's steps is shown whole at its end.
    _tweener->OnComplete([this, length] {
      _talkIndex = length;
      dm::SetText(_talk, _talkContent);
    });
  }
  if (_model) _model->TrySetResource(row ? row->Model : std::string());
  if (_title) _title->Assign(merchant);
}

void PawnShopMainDialog::RefreshStamina() {
  if (_txtCost) {
    _txtCost->SetVar("num", std::to_string(PawnShopHelper::StaminaCost()));
    _txtCost->FlushVars();
  }
  const std::int64_t stamina = _data ? _data->Stamina : 0;
  const std::int32_t max = PawnShopHelper::StaminaMax(0);
  dm::SetText(_staminanum, std::to_string(stamina) + "/" + std::to_string(max));
  // The countdown shows only below the maximum, as with 10 of 120. OnUpdate uses this visibility
  // to decide whether the time needs working out.
  if (_cd) _cd->SetVisible(stamina < max);
}

void PawnShopMainDialog::RefreshMoney() {
  if (_money) {
    if (_money->icon) _money->icon->SetUrl(config::ClientParameterTable::PawnShopIconUrl);
    if (_money->num) _money->num->SetText(dm::Fight(_data && _data->CurState ? _data->CurState->Money : 0));
  }
  // The second money field shows the stamina item, so a change in the item data has to trigger
  // this refresh too.
  if (_money2) _money2->SetData(PawnShopHelper::StaminaItemID());
}

// Handles the view refresh first, then the dialogs, the stamina, the countdown and finally the end
// time. Without shop data none of these run.
void PawnShopMainDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (!_data) return;
  if (_data->IsDirty(PawnShopDirtyFlag::Normal)) RefreshView();
  if (_data->IsDirty(PawnShopDirtyFlag::Sell)) {
    // Set before the settlement opens, so that a pending newspaper waits while the flag stays up.
    _data->IsOpenningSell = true;
    PawnShopHelper::OpenSettlement();
  } else if (_data->RecordOpenNewsDialog && !_data->IsOpenningSell) {
    OnClickNews();
  }
  if (_itemData && _itemData->IsDirty()) RefreshMoney();
  if (_data->IsDirty(PawnShopDirtyFlag::Stamina)) {
    RefreshStamina();
    RefreshMoney();
    // Finishes a start that was put off for lack of stamina: the item use was sent first and this
    // stamina push is its answer.
    if (PawnShopHelper::UseItemAuto) {
      // Cleared before the call because OnClickStart may find the stamina still short and use
      // another item, raising the flag again. Clearing it afterwards would lose that second wait.
      PawnShopHelper::UseItemAuto = false;
      OnClickStart();
    }
  }
  if (_cd && _cd->Visible()) {
    // Held: the server's recovery time may be any int64.
    const std::int64_t left =
        std::max<std::int64_t>(0, core::ServerNumber::HeldDifference(
                                      _data->StaminaRecovertime, static_cast<std::int64_t>(net::ServerTimeHelper::unixTime())));
    // A recovery time already past has been raised to 0 above, so the text stops at zero and does
    // not go negative.
    _cd->SetVar("time", core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(left),
                                                          data::ClientParameterFields::FormatTimeMinuteSecond));
    _cd->FlushVars();
  }
  if (_time) _time->Update();
  // Closing is the last step, so nothing after it works on a closed dialog. The comparison
  // includes the end second itself: one second earlier the screen is still open.
  if (_endTime > 0 && net::ServerTimeHelper::unixTime() >= _endTime) Close();
}

// With stamina 1 and cost 2, a ticked switch uses a stamina item and sends no start yet; OnUpdate
// calls back here after the push. With the switch off the request goes out anyway and the server
// decides.
void PawnShopMainDialog::OnClickStart() {
  const std::int64_t stamina = _data ? _data->Stamina : 0;
  if (stamina < PawnShopHelper::StaminaCost() && _btnAuto && _btnAuto->Selected()) {
    PawnShopHelper::AutoUseStaminaItem();
    return;
  }
  PawnShopHelper::RequestStart();
}

void PawnShopMainDialog::OnClickAccept() {
  if (!_data) return;
  // The end of the visit comes before any chosen box, so a choice left in _selectBlindBoxId cannot
  // open a box then.
  if (_data->IsEnd) {
    PawnShopHelper::RequestEnd();
    return;
  }
  // Rechecks the number against the current goods, as the list may have changed since the tap.
  if (_selectBlindBoxId > 0 && static_cast<std::size_t>(_selectBlindBoxId) <= _data->CurGoods.size()) {
    const pbproto::PawnShopItem& box = _data->CurGoods[static_cast<std::size_t>(_selectBlindBoxId - 1)];
    PawnShopHelper::RequestOpenBlindBox(box.ID, box.UID);
  }
}

void PawnShopMainDialog::OnClickAuto() {
  if (!_btnAuto) return;
  // The button has already flipped when this runs, so an unticked state means it was just switched
  // off. That is stored at once, without a question.
  if (!_btnAuto->Selected()) {
    player::UserLocalStorageHelper::SetInt(PawnShopHelper::StorageKey, 0, core::DataValidityType::Permanent);
    return;
  }
  // Switching on is stored only after the player confirms. Meanwhile the button stays ticked, and
  // OnClickStart goes by the button, not by the stored value.
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("PawnShopTips6"),
      [] { player::UserLocalStorageHelper::SetInt(PawnShopHelper::StorageKey, 1, core::DataValidityType::Permanent); },
      // The box can outlive this screen: its cancel unticks the toggle of a live screen only.
      [weak = std::weak_ptr<ui::UIDialog>(weak_from_this())] {
        auto self = ui::LiveDialog<PawnShopMainDialog>(weak);
        if (self && self->_btnAuto) self->_btnAuto->SetSelected(false);
        // Outside the check above on purpose: the setting is turned off even when the screen has
        // gone.
        player::UserLocalStorageHelper::SetInt(PawnShopHelper::StorageKey, 0, core::DataValidityType::Permanent);
      })
      .Forget();
}

void PawnShopMainDialog::OnClickStamina() {
  // Without the item the player is shown where to get it; with it, the use dialog opens for the
  // whole held amount.
  const pbproto::ItemInfo* held = dm::StaminaItem();
  if (!held) {
    item::ItemUIHelper::ShowItemSourceDialog(item::ItemWrapInfo(PawnShopHelper::StaminaItemID(), 0)).Forget();
    return;
  }
  dm::OpenItemUse(held->ItemUid, held->ItemID, held->Num).Forget();
}

void PawnShopMainDialog::OnClickShelf() { ui::UIHelper::OpenDialog<PawnShopShelfDialog>("PawnShopShelfDialog").Forget(); }

void PawnShopMainDialog::OnClickNews() { ui::UIHelper::OpenDialog<PawnShopNewspaperDialog>("PawnShopNewspaperDialog").Forget(); }

void PawnShopMainDialog::OnClickServer() {
  const config::ActivitySeason* row = ActivityTemplateHelper::GetSeasonConfig(_prm.seasonID);
  if (row) ActivityTemplateHelper::GetServerList(row->ActivityID);
}

// Fills one option cell, ties its tap to a haggle request and starts its slide. An index outside
// _options or a cell of another class is left alone.
void PawnShopMainDialog::OnListRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<PawnShopListItem*>(item);
  if (!cell || index < 0 || index >= static_cast<int>(_options.size())) return;
  cell->Assign(_options[static_cast<std::size_t>(index)]);
  // The list can reuse its cells, and a handler left from an earlier option would send a second
  // request with the old ID.
  cell->OnTouchEnd().Clear();
  // Captured by value, because the next refresh replaces _options and a reference into it would
  // dangle.
  const std::int32_t id = _options[static_cast<std::size_t>(index)].ID;
  cell->OnTouchEnd().Add([id](platform::EventContext&) { PawnShopHelper::RequestDiscount(id); });
  // The options slide in one after another.
  const float y = cell->Y();
  // Moved aside at once, since the tween may start late and the cell would otherwise sit in its
  // final place until then.
  cell->SetXY(500, y);
  auto slide = platform::GTween::To(platform::Vector2{500, y}, platform::Vector2{0, y}, 0.2);
  // Delays grow by 0.1 seconds a row: the third cell, index 2, starts at 0.2 and arrives at 0.4
  // seconds.
  slide->SetDelay(index * 0.1);
  // The cell by a weak reference: a push that renders the list again lets its cells go before the
  // slide ends.
  std::weak_ptr<platform::GObject> target = cell->weak_from_this();
  slide->OnUpdate([target](platform::Vector2 p) {
    if (auto shown = target.lock()) shown->SetXY(p.x, p.y);
  });
  // Kept so that OnClose can kill slides still waiting or running; the list is emptied there.
  _slides.push_back(slide);
}

}  // namespace activity
