/*
 * Implements the dialogs that show a skin outside the hero's own skin screen: the details of a
 * skin item, the full-screen preview, the popup for a newly gained skin and the exchange of
 * surplus skin items. Each is opened by name and then given an ID through Assign, which looks up
 * the table rows and fills the controls. Controls may be absent from a layout, so they are checked
 * before use, and fields inside _widget are bound in InitComponent before the code there uses
 * them. The page of _skinType, 0 for the adult form and 1 for the cute one, is also the SkinStyle
 * handed to the skin loader, so page and model have to change together.
 */
#include "hero/ui/SkinScreens.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/HeroUi.h"
#include "hero/data/HeroServices.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "net/messages/skin.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"

namespace hero {

namespace detail_SkinScreens {
// Leaves the controller as it is when the layout has no such page. Callers that depend on the
// result therefore read SelectedIndex back instead of trusting the index they asked for.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Null both for an unknown ID and while the skin table is not loaded, so callers need a single
// check.
const config::Skin* SkinRow(std::int32_t id) {
  const config::SkinTable& table = config::SkinTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
// Wraps an action that needs no event context; a control missing from the layout is skipped. The
// handlers below capture their dialog by raw pointer, so the control must not outlive the dialog.
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
}  // namespace detail_SkinScreens

// ---- HeroSkinDetailDialog ----

void Unit_SkinInfoCell::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attr", _attr, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void Unit_SkinInfoCell::Assign(const std::string& attrName, const std::string& num) {
  if (_attr) _attr->SetText(attrName);
  if (_num) _num->SetText(num);
}

void Unit_MySkin::DescribeFields(ui::BindFieldList& f) {
  f.Controller("myState", myState);
  f.Control("myItem", myItem, "UnitItem");
  f.Control("myStar", myStar, "UnitStarQuality");
  f.Control("myTxtCount", myTxtCount, "GTextField");
}

// Shows how many of the item are held and how far the skin it names has come. The item's Value1 is
// the skin ID; if it leads to no skin row, only the item and the count are updated and the state
// page stays as it was.
void Unit_MySkin::Assign(std::int32_t itemId) {
  using namespace detail_SkinScreens;
  const std::int64_t held = HeroServices::MoneyNum(itemId);
  if (myItem) myItem->SetInfo(itemId, held);
  if (myTxtCount) {
    // The layout's text is the template and is kept from the first call, because SetText below
    // overwrites the placeholder that later calls still need.
    if (countText_.empty()) countText_ = myTxtCount->Text();
    // The placeholder is matched from "{num" to the next brace, so one with a default value works
    // too: "Have {num=0}" with 3 held becomes "Have 3". Text without a placeholder is replaced by
    // the bare number.
    const std::size_t at = countText_.find("{num");
    const std::size_t end = at == std::string::npos ? std::string::npos : countText_.find('}', at);
    myTxtCount->SetText(end == std::string::npos ? std::to_string(held)
                                                 : countText_.substr(0, at) + std::to_string(held) + countText_.substr(end + 1));
  }
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(itemId) : nullptr;
  if (!item || !SkinRow(item->Value1)) return;
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::SkinInfo* info = agent ? SkinHelper::GetSkinInfo(*agent, item->Value1) : nullptr;
  const std::int32_t maxStar = config::ClientParameterTable::SkinMaxStar;
  // An activated skin picks its page by star: 1 at star 0, 2 with the stars drawn while between 0
  // and the maximum, and 0 once the maximum is reached. Without a record the page depends on the
  // item alone: 4 if some are held, 3 if none.
  if (info) {
    if (info->Star > 0 && info->Star < maxStar) {
      if (myState && myState->PageCount() > 2) myState->SetSelectedIndex(2);
      if (myStar) myStar->SetStar(info->Star, 0, -1, 0, 0);
    } else {
      SelectIfPage(myState, info->Star == 0 ? 1 : 0);
    }
    return;
  }
  SelectIfPage(myState, held != 0 ? 4 : 3);
}

// Has to run before the screens are built: the factory then creates these two resources as the
// classes here. A row made as a plain component would fail the cast in RenderAttr and stay
// unfilled.
void RegisterSkinDetailCells() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Skin/Unit_SkinInfoCell",
                                                     [] { return std::make_shared<Unit_SkinInfoCell>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Skin/Unit_MySkin", [] { return std::make_shared<Unit_MySkin>(); });
}

platform::Task<bool> HeroSkinDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ItemTable, config::SkinStarTable, config::SkinTable>();
  co_return true;
}

void HeroSkinDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_loader", _loader);
  f.Control("_bg", _bg, "GLoader");
  f.Control("_qBg", _qBg, "GLoader");
  f.Control("_skinName", _skinName, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_limitDay", _limitDay, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_globalView", _globalView, "GButton");
  f.Control("_switch", _switch, "GButton");
  f.Control("_raceIcon", _raceIcon, "GLoader");
  f.Controller("_skinType", _skinType);
  f.Controller("_limit", _limit);
  f.Control("_heroInfo", _heroInfo, "GComponent");
  f.Control("_item", _item, "UnitItem");
  f.Control("_rank", _rank, "GComponent");
  f.Control("_skinRank", _skinRank, "GComponent");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_mySkin", _mySkin, "Unit_MySkin");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void HeroSkinDetailDialog::InitComponent() {
  // The back button and the list are the screen's own children, wired before the widget binds.
  detail_SkinScreens::OnTap(_backBtn, [this] { Close(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderAttr(i, cell); });
  // A second binding pass over the nested widget, for fields that live inside it. The lines below
  // use such fields, so they have to come after it.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_heroInfo) _skinTypeInner = _heroInfo->GetController("skinType");
  detail_SkinScreens::OnTap(_switch, [this] { OnClickSwitch(); });
  detail_SkinScreens::OnTap(_globalView, [this] {
    // The ID is copied at the tap, so the preview gets the skin shown at that moment and its
    // callback does not depend on this dialog.
    const std::int32_t skin = _skinId;
    OpenDialogAs<IIdAssignDialog>("SkinPreviewDialog", [skin](IIdAssignDialog& d) { d.Assign(skin); });
  });
}

void HeroSkinDetailDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// Follows the item to its skin (Value1) and from there to the hero, and fills the screen only if
// all three rows exist; otherwise it logs and leaves the controls untouched. InitData has to come
// before RefreshList, which takes its row count from the gains collected there.
void HeroSkinDetailDialog::Assign(std::int32_t itemId) {
  using namespace detail_SkinScreens;
  const config::ItemTable& items = config::ItemTable::Instance();
  _itemTable = items.IsLoaded() ? items.Get(itemId) : nullptr;
  if (!_itemTable) {
    core::Log::Error("[HeroSkinDetailDialog] no Item row " + std::to_string(itemId));
    return;
  }
  const config::Skin* skin = SkinRow(_itemTable->Value1);
  _skinId = skin ? skin->ID : 0;
  const config::HeroTable& heroes = config::HeroTable::Instance();
  _heroTable = skin && heroes.IsLoaded() ? heroes.Get(skin->HeroID) : nullptr;
  if (!skin || !_heroTable) {
    core::Log::Error("[HeroSkinDetailDialog] item " + std::to_string(itemId) + " names no skin of a known hero");
    return;
  }
  const bool limited = skin->ExpiredSec != 0;
  SelectIfPage(_limit, limited ? 1 : 0);
  // The number of days comes from the item's Value2, not from the skin, so two items can grant the
  // same skin for different times.
  if (limited && _limitDay) _limitDay->SetText(std::to_string(NewSkinDialog::LimitDays(_itemTable->Value2)));
  InitData();
  RefreshSkin();
  RefreshBg();
  RefreshList();
  if (_mySkin) _mySkin->Assign(itemId);
}

// The row is looked up again at each use instead of being kept as a pointer, so a table reload
// cannot leave a stale one behind. ID 0 means no skin.
const config::Skin* HeroSkinDetailDialog::Skin() const { return _skinId != 0 ? detail_SkinScreens::SkinRow(_skinId) : nullptr; }

const config::SkinStar* HeroSkinDetailDialog::SkinStar() const {
  const config::SkinStarTable& stars = config::SkinStarTable::Instance();
  return _skinId != 0 && stars.IsLoaded() ? stars.Get(_skinId, _skinStar) : nullptr;
}

// Collects the gains to list: those of star 0 for a limited skin and those of the maximum star for
// a permanent one. Without a skin or star row the list stays empty.
void HeroSkinDetailDialog::InitData() {
  _attrDataList.clear();
  const config::Skin* skin = Skin();
  if (!skin) return;
  _skinStar = skin->ExpiredSec != 0 ? 0 : config::ClientParameterTable::SkinMaxStar;
  const config::SkinStar* row = SkinStar();
  if (!row) return;
  // The two percentages have columns of their own and are entered under the attribute IDs 6 and 7,
  // ahead of the pairs from AttrList.
  _attrDataList.push_back({6, static_cast<float>(row->AttackPct)});
  _attrDataList.push_back({7, static_cast<float>(row->HPMaxPct)});
  if (row->AttrList.size() >= 2) {
    // AttrList alternates ID and value: {3, 10, 4, 20} adds 3 with 10 and 4 with 20. The bound i +
    // 1 drops a last ID that has no value.
    for (std::size_t i = 0; i + 1 < row->AttrList.size(); i += 2) {
      _attrDataList.push_back({static_cast<std::int32_t>(row->AttrList[i]), static_cast<float>(row->AttrList[i + 1])});
    }
  }
}

void HeroSkinDetailDialog::RenderAttr(int index, platform::GObject* cell) {
  auto* row = dynamic_cast<Unit_SkinInfoCell*>(cell);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _attrDataList.size()) return;
  const player::AttriAdd& a = _attrDataList[static_cast<std::size_t>(index)];
  std::string name = player::UITextHelper::GetAttrName(a.AdditionId, false);
  const config::SkinStar* star = SkinStar();
  // AttrList holds doubles, hence the cast before the comparison. A gain whose ID is not found in
  // it, such as a percentage from its own column, has its name put through the MasterAttrName
  // text.
  const bool listed =
      star && std::find(star->AttrList.begin(), star->AttrList.end(), static_cast<double>(a.AdditionId)) != star->AttrList.end();
  if (!listed) name = player::UITextHelper::GetStr("MasterAttrName", name);
  row->Assign(name, player::UITextHelper::GetAttrValue(a.AdditionId, a.AddititonVlaue));
}

// Fills everything that depends on the skin and its form, starting in the adult form if the skin
// has one. A skin without it stays on the cute page, and both the switch and the full-screen
// button are hidden.
void HeroSkinDetailDialog::RefreshSkin() {
  using namespace detail_SkinScreens;
  const config::Skin* skin = Skin();
  if (!skin || !_heroTable) return;
  const bool adult = SkinHelper::SkinCanShowAdult(skin->ID);
  SelectIfPage(_skinType, adult ? 0 : 1);
  SelectIfPage(_skinTypeInner, adult ? 0 : 1);
  // Read back from the controller because a layout without the page keeps its old one; button and
  // model then match what is really shown. Without a controller the wanted form is used.
  const int type = _skinType ? _skinType->SelectedIndex() : (adult ? 0 : 1);
  if (_globalView) _globalView->SetVisible(adult && type == 0);
  if (_switch) _switch->SetVisible(adult);
  if (_raceIcon) {
    _raceIcon->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat,
                                                    static_cast<std::int32_t>(_heroTable->Race)));
  }
  if (_skinName) _skinName->SetText(skin->Name);
  if (_name) _name->SetText(_heroTable->Name);
  // The rank components are declared as plain GComponents, so the cast finds out whether the
  // layout really uses the quality label; if not, the rank is left alone.
  if (auto* rank = dynamic_cast<UnitQualityLabel*>(_rank)) rank->SetStar(_heroTable->InitStar, _heroTable->IsRare == 1);
  if (auto* rank = dynamic_cast<UnitQualityLabel*>(_skinRank)) rank->SetQuality(skin->Quality);
  if (_stars) _stars->SetStar(config::ClientParameterTable::SkinMaxStar, 0, -1, 0, 0);
  if (_item) _item->SetInfo(_itemTable->ID, 1);
  if (_loader) _loader->Assign(skin->ID, static_cast<SkinStyle>(type), skin->HeroID, SkinUseScene::None);
}

void HeroSkinDetailDialog::RefreshBg() {
  const config::Skin* skin = Skin();
  if (!skin) return;
  // The cute form falls back to a default background, while a missing adult background leaves the
  // loader with what it already shows.
  if (_qBg) _qBg->SetUrl(skin->QSkinBG.empty() ? config::ClientParameterTable::DefaultSkinBg : skin->QSkinBG);
  if (_bg && !skin->SkinBG.empty()) _bg->SetUrl(skin->SkinBG);
}

void HeroSkinDetailDialog::RefreshList() {
  if (!_list) return;
  // Setting the count makes the list render its rows through RenderAttr, so the gains must be
  // complete by now. The list is sized afterwards, when its number of rows is known.
  _list->SetNumItems(static_cast<int>(_attrDataList.size()));
  _list->ResizeToFit();
}

void HeroSkinDetailDialog::OnClickSwitch() {
  // The skin's row as the table holds it now: a skin a reload took away does nothing.
  const config::Skin* skin = Skin();
  if (!skin) return;
  // Page 0 turns to 1 and any other page to 0. Both controllers get the same page, so the nested
  // hero info cannot drift away from the screen, and the loader is then given the matching style.
  const int page = _skinType && _skinType->SelectedIndex() == 0 ? 1 : 0;
  detail_SkinScreens::SelectIfPage(_skinType, page);
  detail_SkinScreens::SelectIfPage(_skinTypeInner, page);
  if (_globalView) _globalView->SetVisible(SkinHelper::SkinCanShowAdult(skin->ID) && page == 0);
  if (_loader) _loader->Assign(skin->ID, static_cast<SkinStyle>(page), skin->HeroID, SkinUseScene::None);
}

void OpenHeroSkinDetail(std::int32_t itemId) {
  OpenDialogAs<HeroSkinDetailDialog>("HeroSkinDetailDialog", [itemId](HeroSkinDetailDialog& d) { d.Assign(itemId); });
}

// ---- SkinPreviewDialog ----

void SkinPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_bg", _bg, "GLoader");
  f.Controller("_skinType", _skinType);
  f.Wrap("_loader", _loader);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

// Binds the nested widget first, since the back button and the background may lie inside it. A tap
// on the background is passed on to the model as an interaction.
void SkinPreviewDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  detail_SkinScreens::OnTap(_backBtn, [this] { Close(); });
  detail_SkinScreens::OnTap(_bg, [this] { OnClickModel(); });
}

void SkinPreviewDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// Shows the adult form with its background if the skin has one, otherwise the cute form with
// QSkinBG. An unknown skin or an empty path leaves the background unchanged. The hero ID is passed
// as 0, as only the skin is known here.
void SkinPreviewDialog::Assign(std::int32_t skinId) {
  const bool adult = SkinHelper::SkinCanShowAdult(skinId);
  const config::Skin* row = detail_SkinScreens::SkinRow(skinId);
  const std::string bg = row ? (adult ? row->SkinBG : row->QSkinBG) : std::string();
  detail_SkinScreens::SelectIfPage(_skinType, adult ? 0 : 1);
  if (_bg && !bg.empty()) _bg->SetUrl(bg);
  const int type = _skinType ? _skinType->SelectedIndex() : (adult ? 0 : 1);
  if (_loader) _loader->Assign(skinId, static_cast<SkinStyle>(type), 0, SkinUseScene::None);
}

void SkinPreviewDialog::OnClickModel() {
  if (_loader) _loader->OnInteract();
}

// ---- NewSkinDialog ----

platform::Task<bool> NewSkinDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HeroTable>();
  co_return true;
}

void NewSkinDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_skinName", _skinName, "GTextField");
  f.Control("_limitDay", _limitDay, "GTextField");
  f.Control("_skinRank", _skinRank, "GComponent");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_switch", _switch, "GButton");
  f.Control("_globalView", _globalView, "GButton");
  f.Control("_bg", _bg, "GLoader");
  f.Controller("_skinType", _skinType);
  f.Controller("_limit", _limit);
  f.Wrap("_loader", _loader);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void NewSkinDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  detail_SkinScreens::OnTap(_okBtn, [this] { DoClose(); });
  // This popup only announces the skin, so the full-screen and switch buttons of the layout are
  // hidden and get no handler.
  if (_globalView) _globalView->SetVisible(false);
  if (_switch) _switch->SetVisible(false);
}

void NewSkinDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// Takes the skin to show along with the ones still waiting. The waiting ones are not displayed
// here; DoClose hands them to onFinish, so that the caller can go on with the next.
void NewSkinDialog::Assign(const NewSkinPair& skinInfo, std::function<void(std::vector<NewSkinPair>)> onFinish,
                           std::vector<NewSkinPair> ids) {
  _skinID = skinInfo.skinId;
  _itemId = skinInfo.itemId;
  OnFinish = std::move(onFinish);
  _ids = std::move(ids);
  Refresh();
}

void NewSkinDialog::Refresh() {
  using namespace detail_SkinScreens;
  const config::Skin* row = SkinRow(_skinID);
  // Without a row the popup stays as the layout made it, but its OK button still works, so the
  // skins waiting behind it are not held up.
  if (!row) {
    core::Log::Error("[NewSkinDialog] no Skin row " + std::to_string(_skinID));
    return;
  }
  const bool adult = SkinHelper::SkinCanShowAdult(_skinID);
  SelectIfPage(_skinType, adult ? 0 : 1);
  if (auto* rank = dynamic_cast<UnitQualityLabel*>(_skinRank)) rank->SetQuality(row->Quality);
  if (_skinName) _skinName->SetText(row->Name);
  _isLimit = row->ExpiredSec != 0;
  SelectIfPage(_limit, _isLimit ? 1 : 0);
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(_itemId) : nullptr;
  // A missing item row counts as Value2 = 0.
  if (_limitDay) _limitDay->SetText(std::to_string(LimitDays(item ? item->Value2 : 0)));
  const int type = _skinType ? _skinType->SelectedIndex() : (adult ? 0 : 1);
  if (_loader) _loader->Assign(_skinID, static_cast<SkinStyle>(type), 0, SkinUseScene::None);
  // The background is set only when the adult form is what the controller really shows; the cute
  // form keeps the layout's own.
  if (_bg && adult && type == 0 && !row->SkinBG.empty()) _bg->SetUrl(row->SkinBG);
}

void NewSkinDialog::DoClose() {
  // The callback is taken out of the member before closing and the member is cleared, so a second
  // call cannot run it again. It runs after Close because it may open the next popup, which should
  // not meet this one still open. Closing in another way does not run it, as OnClose leaves it
  // alone.
  std::function<void(std::vector<NewSkinPair>)> finish = std::move(OnFinish);
  OnFinish = nullptr;
  Close();
  if (finish) finish(std::move(_ids));
}

void OpenNewSkinDialog(const NewSkinPair& skin, std::function<void(std::vector<NewSkinPair>)> onFinish,
                       std::vector<NewSkinPair> rest) {
  OpenDialogAs<NewSkinDialog>("NewSkinDialog",
                              [skin, onFinish = std::move(onFinish), rest = std::move(rest)](NewSkinDialog& d) mutable {
                                d.Assign(skin, std::move(onFinish), std::move(rest));
                              });
}

// ---- SkinForgDialog ----

void SkinForgDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_getBtn", _getBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_itemAdd", _itemAdd, "UnitItem");
  f.Control("_itemProduce", _itemProduce, "UnitItem");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void SkinForgDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  detail_SkinScreens::OnTap(_getBtn, [this] {
    // The request is sent before the dialog closes and carries just the skin ID; the amount shown
    // is for display. Without an agent the dialog closes and sends nothing.
    if (core::GameAgent* agent = core::GameAgent::Default()) SkinHelper::SendSkinInvertReq(*agent, _skinId);
    Close();
  });
  detail_SkinScreens::OnTap(_cancelBtn, [this] { Close(); });
  detail_SkinScreens::OnTap(_backBtn, [this] { Close(); });
}

// Shows what is given and what comes back. The skin's own item is the first entry of the star 0
// cost: NeedItems {500, 2} means item 500. All that is held of it goes in.
void SkinForgDialog::Assign(std::int32_t skinId) {
  _skinId = skinId;
  const config::SkinStarTable& stars = config::SkinStarTable::Instance();
  const config::SkinStar* first = stars.IsLoaded() ? stars.Get(skinId, 0) : nullptr;
  const std::int32_t own = first && !first->NeedItems.empty() ? first->NeedItems[0] : 0;
  const std::int64_t held = own != 0 ? HeroServices::MoneyNum(own) : 0;
  if (_itemAdd && own != 0) _itemAdd->SetInfo(own, held);
  const config::Skin* row = detail_SkinScreens::SkinRow(skinId);
  // ChangeItem is a pair of item and count, so a shorter list cannot be read. The count is reset,
  // since an earlier skin may have left its own there.
  if (!row || row->ChangeItem.size() < 2) {
    core::Log::Error("[SkinForgDialog] skin " + std::to_string(skinId) + " has no exchange item");
    produceCount = 0;
    return;
  }
  // Each item held yields the count in the pair: 3 held with ChangeItem {700, 20} produce 60 of
  // item 700. With no own item or none held the result is 0. The product is 64-bit because held
  // is.
  produceCount = held * row->ChangeItem[1];
  if (_itemProduce) _itemProduce->SetInfo(row->ChangeItem[0], produceCount);
}

void OpenSkinForgDialog(std::int32_t skinId) {
  OpenDialogAs<SkinForgDialog>("SkinForgDialog", [skinId](SkinForgDialog& d) { d.Assign(skinId); });
}

}  // namespace hero
