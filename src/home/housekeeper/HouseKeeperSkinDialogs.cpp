/*
 * Fills the small views of a housekeeper skin from the configuration tables. The dialogs share one
 * order: fields are bound in InitComponent, and Assign then takes the skin id, looks the row up
 * through HouseKeeperSkinViewHelper and draws, so Assign has to follow a completed open. The page
 * of _skinType is the shared state: 0 is the mature style and 1 the cute one, and it is selected
 * before a model is loaded because the loader's style is read back from it. Controls are checked
 * for null before use, so a layout may leave some of them out.
 */
#include "home/housekeeper/HouseKeeperSkinDialogs.h"

#include <algorithm>

#include "config/HeroTable.h"
#include "config/HousekeeperSkinStarTable.h"
#include "config/HousekeeperSkinTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi.h"
#include "hero/ui/SkinScreens.h"
#include "hero/ui/UnitStarQuality.h"
#include "home/housekeeper/HouseKeeperSkinLoader.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace home {

namespace detail_HouseKeeperSkinDialogs {

// A null control is skipped, so callers can pass a field that the layout did not fill.
void Tap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The controller's current page wins over the skin's default, so a style the player switched to is
// kept when the model is loaded again. The adult flag decides only when the layout has no such
// controller: true gives 0, false gives 1.
int StyleOf(const platform::Controller* skinType, bool adult) { return skinType ? skinType->SelectedIndex() : (adult ? 0 : 1); }

// skinId is taken by value because the coroutine is suspended while the dialog opens and the
// caller's variable may be gone by then. Assign waits for the open to finish, since it writes to
// bound controls; a null result means there is nothing to fill.
platform::Task<> OpenPreview(std::int32_t skinId) {
  auto preview = co_await ui::UIHelper::OpenDialog<HouseKeeperSkinPreviewDialog>("HouseKeeperSkinPreviewDialog");
  if (preview) preview->Assign(skinId);
}

}  // namespace detail_HouseKeeperSkinDialogs

using namespace detail_HouseKeeperSkinDialogs;

// Returns without waiting: the preview is usually not on screen yet when the caller goes on.
void OpenHouseKeeperSkinPreview(std::int32_t skinId) { OpenPreview(skinId).Forget(); }

// ---- HouseKeeperNewSkinDialog ----

void HouseKeeperNewSkinDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_skinName", _skinName, "GTextField");
  f.Control("_skinRank", _skinRank, "GComponent");
  f.Control("_limitDay", _limitDay, "GTextField");
  f.Control("_countDown", _countDown, "GTextField");
  f.Controller("_limit", _limit);
  f.Controller("_skinType", _skinType);
  f.Control("_bg", _bg, "GLoader");
  f.Wrap("_loader", _loader);
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_switch", _switch, "GButton");
  f.Control("_globalView", _globalView, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> HouseKeeperNewSkinDialog::WaitReady() {
  // The model and the texts come from the housekeeper's skin table, the limit from the item's row.
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HousekeeperSkinTable, config::ItemTable>();
  // The outcome of the load is not looked at here, so Refresh must still cope with a missing skin
  // row and an item table that is not loaded.
  co_return true;
}

// _widget has to be bound before the second pass can search inside it, and the taps are added
// after that pass because it may fill the button pointers they use.
void HouseKeeperNewSkinDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  Tap(_okBtn, [this] { DoClose(); });
  Tap(_switch, [this] { OnClickSwitch(); });
  if (_globalView) _globalView->SetVisible(false);
  if (_switch) _switch->SetVisible(false);
}

void HouseKeeperNewSkinDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// The skins still to announce are only stored here and stay untouched until DoClose hands them on.
// The ids are set before Refresh, which reads them.
void HouseKeeperNewSkinDialog::Assign(const HouseKeeperNewSkin& skinInfo,
                                      std::function<void(std::vector<HouseKeeperNewSkin>)> onFinish,
                                      std::vector<HouseKeeperNewSkin> ids) {
  _skinID = skinInfo.skinId;
  _itemId = skinInfo.itemId;
  OnFinish = std::move(onFinish);
  _ids = std::move(ids);
  Refresh();
}

void HouseKeeperNewSkinDialog::Refresh() {
  const config::HousekeeperSkin* row = HouseKeeperSkinViewHelper::GetSkinCfg(_skinID);
  // Without a row the view stays as it is, but Assign has already stored the callback, so DoClose
  // still carries the chain on.
  if (!row) return;
  const bool adult = HouseKeeperSkinViewHelper::SkinCanShowAdult(_skinID);
  // Must come before LoadModel and the background choice below, as both ask StyleOf for the page
  // now selected.
  platform::uitk::SelectPage(_skinType, adult ? 0 : 1);
  if (auto* rank = dynamic_cast<hero::UnitQualityLabel*>(_skinRank)) rank->SetQuality(row->Quality);
  if (_skinName) _skinName->SetText(row->Name);
  _isLimit = row->ExpiredSec != 0;
  platform::uitk::SelectPage(_limit, _isLimit ? 1 : 0);
  const auto& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(_itemId) : nullptr;
  if (item && _limitDay) _limitDay->SetText(std::to_string(hero::NewSkinDialog::LimitDays(item->Value2)));
  LoadModel();
  const std::string adultBg = HouseKeeperSkinViewHelper::GetShowAdultBgRes(_skinID);
  // Only the mature style replaces the background; in the cute style, or with no resource named,
  // the loader keeps what it already shows.
  if (_bg && adult && StyleOf(_skinType, adult) == 0 && !adultBg.empty()) _bg->SetUrl(adultBg);
}

void HouseKeeperNewSkinDialog::LoadModel() {
  // The model comes from the housekeeper's own skin table, as in every other housekeeper skin view.
  const bool adult = HouseKeeperSkinViewHelper::SkinCanShowAdult(_skinID);
  if (_loader) _loader->Assign(_skinID, StyleOf(_skinType, adult));
}

void HouseKeeperNewSkinDialog::OnClickSwitch() {
  // The condition groups as (_skinType and page is not 1), so page 0 goes to 1 and page 1 back to
  // 0.
  platform::uitk::SelectPage(_skinType, _skinType && _skinType->SelectedIndex() != 1 ? 1 : 0);
  LoadModel();
}

// The callback is moved to a local and the member emptied, so a second call closes without
// announcing again. It runs after Close, which lets it open the next notice once this one has been
// told to go. OnClose does not call it, so the chain depends on closing through here.
void HouseKeeperNewSkinDialog::DoClose() {
  std::function<void(std::vector<HouseKeeperNewSkin>)> finish = std::move(OnFinish);
  OnFinish = nullptr;
  Close();
  if (finish) finish(std::move(_ids));
}

// ---- HouseKeeperSkinDetailDialog ----

void HouseKeeperSkinDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_loader", _loader);
  f.Control("_bg", _bg, "GLoader");
  f.Control("_qBg", _qBg, "GLoader");
  f.Control("_smallBg", _smallBg, "GLoader");
  f.Control("_raceIcon", _raceIcon, "GLoader");
  f.Control("_skinName", _skinName, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_limitDay", _limitDay, "GTextField");
  f.Control("_skinRank", _skinRank, "GComponent");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_list", _list, "GList");
  f.Control("_switch", _switch, "GButton");
  f.Control("_globalView", _globalView, "GButton");
  f.Controller("_skinType", _skinType);
  f.Controller("_limit", _limit);
  f.Control("_heroInfo", _heroInfo, "GComponent");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> HouseKeeperSkinDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HousekeeperSkinTable, config::HousekeeperSkinStarTable>();
  co_return true;
}

void HouseKeeperSkinDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  Tap(_backBtn, [this] { Close(); });
  // Has to be in place before Draw sets the item count, because the cells are filled through it.
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderAttr(i, cell); });
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // This controller belongs to the nested _heroInfo component, so it is fetched by name; Draw and
  // OnClickSwitch set it to the same page as _skinType.
  _skinTypeInner = _heroInfo ? _heroInfo->GetController("skinType") : nullptr;
  Tap(_switch, [this] { OnClickSwitch(); });
  // The id is read at the tap, so the preview shows the skin assigned last.
  Tap(_globalView, [this] { OpenHouseKeeperSkinPreview(_skinId); });
}

void HouseKeeperSkinDetailDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// The row must be found before InitData, which reads its time limit to choose the star. Draw uses
// _skinTable without a check and relies on the test here; without a row the earlier picture stays.
// Later callbacks go by _skinId rather than this pointer.
void HouseKeeperSkinDetailDialog::Assign(std::int32_t skinId) {
  _skinId = skinId;
  _skinTable = HouseKeeperSkinViewHelper::GetSkinCfg(skinId);
  InitData();
  if (_skinTable) Draw();
}

const config::HousekeeperSkinStar* HouseKeeperSkinDetailDialog::SkinStarRow() const {
  return HouseKeeperSkinViewHelper::GetStarCfg(_skinId, _skinStar);
}

void HouseKeeperSkinDetailDialog::InitData() {
  _attrDataList.clear();
  const bool limited = _skinTable && _skinTable->ExpiredSec != 0;
  _skinStar = limited ? 0 : config::ClientParameterTable::SkinMaxStar;
  const config::HousekeeperSkinStar* star = SkinStarRow();
  if (!star || star->AdditionList.size() < 2) return;
  // AdditionList is flat, an id followed by its value: {7, 10, 8, 20} gives the pairs (7, 10) and
  // (8, 20). A fifth entry would be left out, because at i = 4 the test 5 < 5 fails. Writing i + 1
  // < size also avoids subtracting from an unsigned size.
  for (std::size_t i = 0; i + 1 < star->AdditionList.size(); i += 2) {
    _attrDataList.push_back(
        player::AttriAdd{static_cast<std::int32_t>(star->AdditionList[i]), static_cast<float>(star->AdditionList[i + 1])});
  }
}

void HouseKeeperSkinDetailDialog::Draw() {
  const bool adult = HouseKeeperSkinViewHelper::SkinCanShowAdult(_skinId);
  platform::uitk::SelectPage(_skinType, adult ? 0 : 1);
  platform::uitk::SelectPage(_skinTypeInner, adult ? 0 : 1);
  const int style = StyleOf(_skinType, adult);
  // Full screen is offered only while the mature style is showing; the switch button needs only
  // that the skin has one.
  if (_globalView) _globalView->SetVisible(adult && style == 0);
  if (_switch) _switch->SetVisible(adult);
  if (_skinName) _skinName->SetText(_skinTable->Name);
  if (_name) _name->SetText(_skinTable->Name);
  if (auto* rank = dynamic_cast<hero::UnitQualityLabel*>(_skinRank)) rank->SetQuality(_skinTable->Quality);
  if (_stars) _stars->SetStar(config::ClientParameterTable::SkinMaxStar, 0, -1, 0, 0);
  if (_loader) _loader->Assign(_skinId, style);
  // The cute background falls back to the default picture, while the mature one below is left
  // alone when the row names none.
  if (_qBg) _qBg->SetUrl(_skinTable->QSkinBG.empty() ? config::ClientParameterTable::DefaultSkinBg : _skinTable->QSkinBG);
  if (_bg && !_skinTable->SkinBG.empty()) _bg->SetUrl(_skinTable->SkinBG);
  if (_list) {
    // The count must equal the size of the list InitData built, as RenderAttr uses the cell index
    // to read it. The resize follows because it depends on the number of items.
    _list->SetNumItems(static_cast<int>(_attrDataList.size()));
    _list->ResizeToFit();
  }
}

// Cells of another type and indexes outside the list are ignored.
void HouseKeeperSkinDetailDialog::RenderAttr(int index, platform::GObject* cell) {
  auto* row = dynamic_cast<hero::Unit_SkinInfoCell*>(cell);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _attrDataList.size()) return;
  const player::AttriAdd& a = _attrDataList[static_cast<std::size_t>(index)];
  std::string name = player::UITextHelper::GetAttrName(a.AdditionId, false);
  const config::HousekeeperSkinStar* star = SkinStarRow();
  // InitData took the id from this same row, so it is normally found and the plain name is used.
  // After a reload that dropped the row or the id, the name goes through the "MasterAttrName" text
  // instead. A double holds every int32 exactly, so the comparison loses nothing.
  const bool listed = star && std::find(star->AdditionList.begin(), star->AdditionList.end(),
                                        static_cast<double>(a.AdditionId)) != star->AdditionList.end();
  if (!listed) name = player::UITextHelper::GetStr("MasterAttrName", name);
  row->Assign(name, player::UITextHelper::GetAttrValue(a.AdditionId, a.AddititonVlaue));
}

// Draw has already set both backgrounds, so a switch changes only the two pages, the full-screen
// button and the model.
void HouseKeeperSkinDetailDialog::OnClickSwitch() {
  const int style = _skinType && _skinType->SelectedIndex() == 0 ? 1 : 0;
  platform::uitk::SelectPage(_skinType, style);
  platform::uitk::SelectPage(_skinTypeInner, style);
  if (_globalView) _globalView->SetVisible(HouseKeeperSkinViewHelper::SkinCanShowAdult(_skinId) && style == 0);
  if (_loader) _loader->Assign(_skinId, style);
}

// ---- HouseKeeperSkinPreviewDialog ----

void HouseKeeperSkinPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_bg", _bg, "GLoader");
  f.Wrap("_loader", _loader);
  f.Controller("_skinType", _skinType);
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void HouseKeeperSkinPreviewDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  Tap(_backBtn, [this] { Close(); });
  // The reaction hangs on the background, and the loader is looked up at the tap rather than when
  // the handler is added.
  Tap(_bg, [this] {
    if (_loader) _loader->OnInteract();
  });
}

void HouseKeeperSkinPreviewDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// Requests no tables itself, unlike the notice and the detail, so the skin table should be loaded
// beforehand. Both styles share one background loader here, so the picture is chosen by style; an
// empty name leaves the current one.
void HouseKeeperSkinPreviewDialog::Assign(std::int32_t skinId) {
  const bool adult = HouseKeeperSkinViewHelper::SkinCanShowAdult(skinId);
  const std::string bg =
      adult ? HouseKeeperSkinViewHelper::GetShowAdultBgRes(skinId) : HouseKeeperSkinViewHelper::GetShowQBgRes(skinId);
  platform::uitk::SelectPage(_skinType, adult ? 0 : 1);
  if (_bg && !bg.empty()) _bg->SetUrl(bg);
  if (_loader) _loader->Assign(skinId, StyleOf(_skinType, adult));
}

// ---- HouseKeeperInMassage ----

void HouseKeeperInMassage::Register(const std::string& url) {
  // Has to run before a layout containing this item is built, or the item would not be created as
  // this class.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperInMassage>(); });
}

void HouseKeeperInMassage::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) {
    // _skinId is 0 until Assign, so a tap on an unfilled panel opens nothing.
    if (_skinId > 0) HouseKeeperSkinViewHelper::OpenHouseKeeperSkinDetailDialog(_skinId);
  });
}

void HouseKeeperInMassage::DescribeFields(ui::BindFieldList& f) {
  f.Control("_smallRole", _smallRole, "GComponent");
  f.Control("_name", _name, "GTextField");
}

void HouseKeeperInMassage::Assign(std::int32_t skinId) {
  // Stored before the row is checked, so SkinId() reports the id asked for even when the figure
  // and name could not be updated.
  _skinId = skinId;
  const config::HousekeeperSkin* row = HouseKeeperSkinViewHelper::GetSkinCfg(skinId);
  if (!row) {
    core::Log::Error(core::CompositeFormat::Format("Wrong skinId {0}", skinId));
    return;
  }
  // The figure is a child of the _smallRole component; if it is missing or not a GLoader3D the
  // cast gives null and only the name is set. The model load is not awaited, so the name can
  // appear first.
  auto* role = _smallRole ? dynamic_cast<platform::GLoader3D*>(_smallRole->GetChild("smallRole")) : nullptr;
  if (role) ui::UIHelper::LoadSpineModel(role, row->QModel1, 1).Forget();
  if (_name) _name->SetText(row->Name);
}

}  // namespace home
