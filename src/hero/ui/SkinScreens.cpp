#include "hero/ui/SkinScreens.h"

#include "config/HeroTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "ui/UIControlBinding.h"

namespace hero {

namespace detail_SkinScreens {
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
const config::Skin* SkinRow(std::int32_t id) {
  const config::SkinTable& table = config::SkinTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
}  // namespace detail_SkinScreens

// ---- SkinPreviewDialog ----

void SkinPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_bg", _bg, "GLoader");
  f.Controller("_skinType", _skinType);
  f.Wrap("_loader", _loader);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void SkinPreviewDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  detail_SkinScreens::OnTap(_backBtn, [this] { Close(); });
  detail_SkinScreens::OnTap(_bg, [this] { OnClickModel(); });
}

void SkinPreviewDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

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
  if (_globalView) _globalView->SetVisible(false);
  if (_switch) _switch->SetVisible(false);
}

void NewSkinDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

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
  if (_limitDay) _limitDay->SetText(std::to_string(LimitDays(item ? item->Value2 : 0)));
  const int type = _skinType ? _skinType->SelectedIndex() : (adult ? 0 : 1);
  if (_loader) _loader->Assign(_skinID, static_cast<SkinStyle>(type), 0, SkinUseScene::None);
  if (_bg && adult && type == 0 && !row->SkinBG.empty()) _bg->SetUrl(row->SkinBG);
}

void NewSkinDialog::DoClose() {
  std::function<void(std::vector<NewSkinPair>)> finish = std::move(OnFinish);
  OnFinish = nullptr;
  Close();
  if (finish) finish(std::move(_ids));
}

void OpenNewSkinDialog(const NewSkinPair& skin, std::function<void(std::vector<NewSkinPair>)> onFinish,
                       std::vector<NewSkinPair> rest) {
  OpenDialogAs<NewSkinDialog>("NewSkinDialog", [skin, onFinish = std::move(onFinish),
                                                rest = std::move(rest)](NewSkinDialog& d) mutable {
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
    if (core::GameAgent* agent = core::GameAgent::Default()) SkinHelper::SendSkinInvertReq(*agent, _skinId);
    Close();
  });
  detail_SkinScreens::OnTap(_cancelBtn, [this] { Close(); });
  detail_SkinScreens::OnTap(_backBtn, [this] { Close(); });
}

void SkinForgDialog::Assign(std::int32_t skinId) {
  _skinId = skinId;
  const config::SkinStarTable& stars = config::SkinStarTable::Instance();
  const config::SkinStar* first = stars.IsLoaded() ? stars.Get(skinId, 0) : nullptr;
  const std::int32_t own = first && !first->NeedItems.empty() ? first->NeedItems[0] : 0;
  const std::int64_t held = own != 0 ? HeroServices::MoneyNum(own) : 0;
  if (_itemAdd && own != 0) _itemAdd->SetInfo(own, held);
  const config::Skin* row = detail_SkinScreens::SkinRow(skinId);
  if (!row || row->ChangeItem.size() < 2) {
    core::Log::Error("[SkinForgDialog] skin " + std::to_string(skinId) + " has no exchange item");
    produceCount = 0;
    return;
  }
  produceCount = held * row->ChangeItem[1];
  if (_itemProduce) _itemProduce->SetInfo(row->ChangeItem[0], produceCount);
}

void OpenSkinForgDialog(std::int32_t skinId) {
  OpenDialogAs<SkinForgDialog>("SkinForgDialog", [skinId](SkinForgDialog& d) { d.Assign(skinId); });
}

}  // namespace hero
