/*
 * Shows a hero's skins with price, attributes and picture, and sends the requests to gain, raise
 * or wear one. An Assign builds the list of heroes to page through and picks _key; Refresh then
 * derives the rest from _key and _selectSkin: skin ids, held record, price, button states and
 * display. Taps on the arrows or on a skin change the selection and run Refresh again. Sending a
 * request alters no skin data here; OnUpdate refreshes once the item, skin or hero data reports
 * itself dirty.
 */
#include "hero/ui/SkinDialog.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampSkins.h"
#include "data/params/HeroUi.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/SkinData.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/AttrLines.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/skin.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {

namespace detail_SkinDialog {
// A missing controller or a page it doesn't have is ignored, so the current page stays.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
using ui::SetText;
// Gives null both for an unknown id and while the table is not loaded, so callers need a single
// check.
const config::Skin* SkinRow(std::int32_t id) {
  const config::SkinTable& table = config::SkinTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
const config::SkinStar* StarRow(std::int32_t skin, std::int32_t star) {
  const config::SkinStarTable& table = config::SkinStarTable::Instance();
  return table.IsLoaded() ? table.Get(skin, star) : nullptr;
}
core::GameAgent* Agent() { return core::GameAgent::Default(); }
// The "AttrUpDesc" line of a star row whose AttrList names a further gain.
std::string AttrUpLine(const config::SkinStar& row) {
  const auto type = static_cast<std::int32_t>(row.AttrList[0]);
  return player::UITextHelper::GetStr("AttrUpDesc", player::UITextHelper::GetAttrName(type, false),
                                      player::UITextHelper::GetAttrValue(type, row.AttrList[1]));
}
// Sums the flat (id, count) pairs in the order of their first mention and tells whether every
// amount (all) or any one of them is held, as the item rules count; an empty list is not.
bool CalCost(const std::vector<std::int32_t>& pairs, bool all, item::ItemHelper::NeedItems& out) {
  // Cleared before the agent check, so a failed call leaves an empty price instead of that of the
  // skin shown before.
  out.clear();
  core::GameAgent* agent = Agent();
  if (!agent) return false;
  const bool held = all ? item::ItemHelper::CalCanUp(*agent, pairs, &out) : item::ItemHelper::CalOrjueCanUp(*agent, pairs, &out);
  return held && !out.empty();
}
void SetButtonState(widget::ButtonWithRedDot* button, int page) {
  if (button && button->Content()) SelectIfPage(button->Content()->GetController("state"), page);
}
}  // namespace detail_SkinDialog

// ---- ItemSkin ----

void ItemSkin::Register() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Skin/ItemSkin", [] { return std::make_shared<ItemSkin>(); });
}

void ItemSkin::DescribeFields(ui::BindFieldList& f) {
  f.Controller("equip", equip);
  f.Controller("select", select);
  f.Controller("star", star);
  f.Controller("state", state);
  f.Controller("redDot", redDot);
  f.Control("bg", bg, "GLoader");
  f.Control("skin", skin, "GLoader");
  f.Control("starQuality", starQuality, "UnitStarQuality");
  f.Control("_name", _name, "GTextField");
}

// Numbers the backgrounds from 1 at the default quality: two qualities above the default gives 3,
// and anything below the default is raised to it and gives 1.
std::string ItemSkin::GetBgUrl(std::int32_t quality) {
  const std::int32_t base = config::ClientParameterTable::SkinDefaultQuality;
  return core::CompositeFormat::Format(config::ClientParameterTable::SkinBgQualityFormat, std::max(quality, base) - base + 1);
}

// Skin id 0 stands for the hero's own look. It has no Skin row, so its icon and name come from the
// hero, it shows no stars and it counts as held.
void ItemSkin::Assign(const HeroWrapInfo& info, std::int32_t skinID, bool isSelect) {
  using namespace detail_SkinDialog;
  SkinID = skinID;
  SelectIfPage(select, isSelect ? 1 : 0);
  // The uid test keeps a hero that nobody owns from showing a worn mark, even where the skin ids
  // match.
  SelectIfPage(equip, skinID == info.Skin() && !info.UID().empty() ? 1 : 0);
  core::GameAgent* agent = Agent();
  if (skinID != 0) {
    const config::Skin* row = SkinRow(skinID);
    if (!row) return;
    // Page 0 marks a skin the player holds, page 1 one still to be gained.
    SelectIfPage(state, agent && SkinHelper::GetSkinInfo(*agent, skinID) ? 0 : 1);
    if (bg) bg->SetUrl(GetBgUrl(row->Quality));
    if (skin) skin->SetUrl(row->SkinIcon);
    if (starQuality) starQuality->SetStar(agent ? SkinHelper::GetSkinStar(*agent, skinID) : 0, 0, -1, 0, 0);
    SelectIfPage(star, 1);
    SetText(_name, row->Name);
  } else {
    const config::Hero* row = info.Config();
    if (bg) bg->SetUrl(GetBgUrl(config::ClientParameterTable::SkinDefaultQuality));
    if (skin) skin->SetUrl(row ? row->SkinIcon : std::string());
    SelectIfPage(star, 0);
    SelectIfPage(state, 0);
    SetText(_name, info.Name());
  }
  SelectIfPage(redDot, agent && SkinHelper::CheckHeroRedpoint(*agent, info.ID(), skinID) ? 1 : 0);
}

// The cell is rendered again on each refresh, so the old handler is cleared first; otherwise one
// tap would run the action several times.
void ItemSkin::SetClickAction(std::function<void(ItemSkin&)> onClick) {
  OnCallClick = std::move(onClick);
  OnClick().Clear();
  OnClick().Add([this](platform::EventContext&) {
    if (OnCallClick) OnCallClick(*this);
  });
}

// ---- SkinAttrTip ----

void SkinAttrTip::Register() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Skin/SkinAttrTip", [] { return std::make_shared<SkinAttrTip>(); });
}

// The click handler on the stage root captures this tip and the root outlives it, so it has to be
// removed here. An id of 0 means none was ever added.
SkinAttrTip::~SkinAttrTip() {
  if (stageClickId_ != 0) platform::Stage::Inst().Root().OnClick().Remove(stageClickId_);
}

void SkinAttrTip::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (list) {
    // Rows are drawn from _attrDatas by index, so Assign replaces that vector before it sets the
    // row count.
    list->SetItemRenderer([this](int index, platform::GObject* row) {
      platform::GComponent* com = row ? row->AsCom() : nullptr;
      if (!com || index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size()) return;
      const player::AttrCell& cell = _attrDatas[static_cast<std::size_t>(index)];
      item::UnitAttrLine(com).SetAttr(index, cell.name, cell.before);
    });
  }
  // Listening on the root lets a tap anywhere on the stage close the tip, not just one on the tip
  // itself.
  stageClickId_ = platform::Stage::Inst().Root().OnClick().Add([this](platform::EventContext&) { OnStageClick(); });
}

void SkinAttrTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("list", list, "GList");
  f.Controller("_style", _style);
  f.Control("_attr2", _attr2, "GTextField");
}

// The list is built from the agent alone and covers the player's skins together; skinInfo just
// chooses the star row for the extra line. A null skinInfo is allowed and looks up skin 0 at star
// 0.
void SkinAttrTip::Assign(const pbproto::SkinInfo* skinInfo) {
  // Remembers the opening frame, because the tap that opens the tip can also reach the stage root
  // and would close it again at once.
  _visibleFrame = platform::Time::FrameCount();
  SetVisible(true);
  core::GameAgent* agent = detail_SkinDialog::Agent();
  _attrDatas = agent ? SkinHelper::GetAllSkinAttr(*agent) : std::vector<player::AttrCell>{};
  if (list) list->SetNumItems(static_cast<int>(_attrDatas.size()));
  const config::SkinStar* row = detail_SkinDialog::StarRow(skinInfo ? skinInfo->SkinID : 0, skinInfo ? skinInfo->Star : 0);
  const bool extra = row && row->AttrList.size() > 1;
  detail_SkinDialog::SelectIfPage(_style, extra ? 1 : 0);
  if (extra) detail_SkinDialog::SetText(_attr2, detail_SkinDialog::AttrUpLine(*row));
}

void SkinAttrTip::OnStageClick() {
  if (Visible() && platform::Time::FrameCount() != _visibleFrame) SetVisible(false);
}

// ---- SkinDialog ----

platform::Task<bool> SkinDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SkinTable, config::SkinStarTable>();
  co_return true;
}

// Adds this dialog's controls to those of UIDialog. The names must match the children in the
// layout, and InitComponent uses the same list a second time for the child _widget.
void SkinDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Wrap("_loader", _loader);
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_help", _help, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_globalView", _globalView, "GButton");
  f.Control("_switch", _switch, "GButton");
  f.Wrap("_upBtn", _upBtn);
  f.Wrap("_equipBtn", _equipBtn);
  f.Wrap("_activeBtn", _activeBtn);
  f.Wrap("_renewBtn", _renewBtn);
  f.Wrap("_invertBtn", _invertBtn);
  f.Controller("_layout", _layout);
  f.Controller("_addAttr", _addAttr);
  f.Controller("_skinType", _skinType);
  f.Controller("_style", _style);
  f.Controller("_invert", _invert);
  f.Control("_tip", _tip, "SkinAttrTip");
  f.Control("_attr", _attr, "GTextField");
  f.Control("_attr2", _attr2, "GTextField");
  f.Control("_attr3", _attr3, "GTextField");
  f.Control("_skinName", _skinName, "GTextField");
  f.Wrap("_countDownText", _countDownText);
  f.Control("_limitShowText", _limitShowText);
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Control("_skinRank", _skinRank, "GComponent");
  f.Control("_bg", _bg, "GLoader");
  f.Control("_qBg", _qBg, "GLoader");
  f.Control("_list", _list, "GList");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void SkinDialog::InitComponent() {
  // Done before any handler is attached, so that buttons placed inside _widget are bound by the
  // time tap looks at them.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_money) {
    const auto& list = config::ClientParameterTable::SkinDialogMoneyList;
    // An empty parameter list falls back to the ids 2, 4 and 7.
    _money->SetShowList(list.empty() ? std::vector<std::int32_t>{2, 4, 7} : std::vector<std::int32_t>(list.begin(), list.end()));
  }
  // Skips a control that is absent and drops the event argument, so the actions below can be plain
  // calls.
  auto tap = [](platform::GObject* control, std::function<void()> action) {
    if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
  };
  tap(_backBtn, [this] { Close(); });
  tap(_leftBtn, [this] { OnLeftClick(); });
  tap(_rightBtn, [this] { OnRightClick(); });
  tap(_help, [this] { ui::UIHelper::ShowHelp(*this); });
  tap(_infoBtn, [this] {
    if (_tip) _tip->Assign(_skinInfo ? &*_skinInfo : nullptr);
  });
  tap(_switch, [this] { ClickSwitch(); });
  tap(_globalView, [this] {
    // Copied at the tap, so the preview shows the skin that was selected then, even if the
    // selection moves while it opens.
    const std::int32_t skin = _skinID;
    OpenDialogAs<IIdAssignDialog>("SkinPreviewDialog", [skin](IIdAssignDialog& d) { d.Assign(skin); });
  });
  // Gaining, raising and renewing share one handler; OnUpClick decides from the held record and
  // the price what the tap means.
  for (const auto& button : {_upBtn, _activeBtn, _renewBtn}) {
    if (button) tap(button->Content(), [this] { OnUpClick(); });
  }
  if (_equipBtn) tap(_equipBtn->Content(), [this] { OnEquipClick(); });
  if (_invertBtn) tap(_invertBtn->Content(), [this] { OnClickInvertBtn(); });
  if (_asset1) _asset1->SetIconMul(1.5f);
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { OnItemRender(i, cell); });
  if (_tip) _tip->SetVisible(false);
}

void SkinDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_money) _money->Refresh(true);
  // Makes the next Refresh choose the display style afresh instead of keeping the page from an
  // earlier showing.
  _initRefresh = true;
}

void SkinDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = detail_SkinDialog::Agent();
  // An empty hero list means no Assign has filled the dialog yet, so there is nothing to refresh.
  if (!agent || _heros.empty()) return;
  // Read once and kept, so that the refresh of the skins and that of the money bar act on the same
  // answer.
  const bool items = agent->Get<item::ItemData>().IsDirty();
  if (items || agent->Get<SkinData>().IsDirty() || agent->Get<HeroData>().IsDirty()) {
    if (_key.UID) {
      // The wrap is rebuilt to pick up changes such as a newly worn skin. If the hero is no longer
      // found, the last wrap stays on show.
      if (agent->Get<HeroData>().Find(*_key.UID)) _heroWrapInfo = HeroWrapInfo(agent->Get<HeroData>().heroDict.at(*_key.UID));
    }
    // Without force the chosen skin stays selected, so an update arriving in the background does
    // not jump back to the worn one.
    Refresh(false);
  }
  if (items && _money) _money->Refresh(true);
}

void SkinDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// Owned heroes that have configured skins form the ring the arrows walk through, in the usual hero
// order. The start index is noted while the ring is filled, after sorting, because positions are
// not final before that.
void SkinDialog::Assign(const std::string& uid) {
  core::GameAgent* agent = detail_SkinDialog::Agent();
  if (!agent) return;
  const std::vector<std::int32_t> ids = SkinHelper::GetConfiguredHeroIDs();
  std::vector<HeroWrapInfo> heroes;
  for (const auto& record : agent->Get<HeroData>().heroList) {
    if (record && std::find(ids.begin(), ids.end(), record->HeroID) != ids.end()) heroes.emplace_back(record);
  }
  // A negative Sort result puts x first; equal heroes keep their order from heroList.
  std::stable_sort(heroes.begin(), heroes.end(),
                   [](const HeroWrapInfo& x, const HeroWrapInfo& y) { return HomeHeroHelper::Sort(x, y) < 0; });
  _heros.clear();
  _selectHero = -1;
  for (const HeroWrapInfo& hero : heroes) {
    if (hero.UID() == uid) _selectHero = static_cast<std::int32_t>(_heros.size());
    _heros.push_back(HeroKey{hero.UID(), hero.ID()});
  }
  if (_selectHero < 0) {
    // A hero without configured skins (or not owned) is shown alone rather than not at all.
    pbproto::HeroInfo* record = agent->Get<HeroData>().Find(uid);
    if (!record) {
      core::Log::Error("[SkinDialog] no owned hero " + uid);
      return;
    }
    _heros = {HeroKey{uid, record->HeroID}};
    _selectHero = 0;
  }
  _key = _heros[static_cast<std::size_t>(_selectHero)];
  Refresh(true);
}

// Browse mode: the heroes come from configuration, not from the player, and their keys carry no
// uid. That empty uid is what later blocks wearing a skin.
void SkinDialog::Assign(std::int32_t heroID) {
  _heros.clear();
  _selectHero = -1;
  for (std::int32_t id : SkinHelper::GetConfiguredHeroIDs()) {
    if (id == heroID) _selectHero = static_cast<std::int32_t>(_heros.size());
    _heros.push_back(HeroKey{std::nullopt, id});
  }
  if (_selectHero < 0) {
    // A hero without configured skins still gets a ring of one, so _selectHero is a valid index
    // for the lookup below.
    _heros = {HeroKey{std::nullopt, heroID}};
    _selectHero = 0;
  }
  _key = _heros[static_cast<std::size_t>(_selectHero)];
  Refresh(true);
}

// A star row carries the price of reaching that star, so a skin not yet held asks for row 0 and
// one at star 2 for the row of HeldSum(2, 1). A skin at full stars goes back to row 0, whose first
// item is what the invert button tests.
const config::SkinStar* SkinDialog::NextRow() const {
  if (!_skinInfo || _fullStar) return detail_SkinDialog::StarRow(_skinID, 0);
  return detail_SkinDialog::StarRow(_skinID, core::ServerNumber::HeldSum(_skinInfo->Star, 1));
}

// force is for a change of hero: it rebuilds the wrap and forgets the chosen skin. The order below
// matters, since the held record and limit flags feed the price, the price feeds the buttons and
// assets, and the style page feeds the display.
void SkinDialog::Refresh(bool force) {
  using namespace detail_SkinDialog;
  core::GameAgent* agent = Agent();
  if (!agent) return;
  if (force) {
    pbproto::HeroInfo* record = _key.UID ? agent->Get<HeroData>().Find(*_key.UID) : nullptr;
    _heroWrapInfo = record ? HeroWrapInfo(agent->Get<HeroData>().heroDict.at(*_key.UID)) : HeroWrapInfo(_key.ID);
    _selectSkin = -1;
  }
  // Entry 0, the hero's own look, is always first, so the list is never empty and index 0 is a
  // valid fallback.
  _skinIDs = {0};
  const std::int32_t season = agent->Get<player::PlayerData>().GetSeasonID();
  for (std::int32_t id : SkinHelper::GetHeroSkinIDs(_key.ID)) {
    const config::Skin* row = SkinRow(id);
    // Skins of a later season than the player's are left out of the list.
    if (row && row->Season <= season) _skinIDs.push_back(id);
  }
  const std::int32_t worn = _heroWrapInfo.Skin();
  if (_selectSkin < 0) {
    const auto at = std::find(_skinIDs.begin(), _skinIDs.end(), worn);
    // After a forced refresh the worn skin is preselected. With ids 0, 11, 12 and skin 12 worn
    // this gives 2; a worn skin missing from the list gives 0.
    _selectSkin = at == _skinIDs.end() ? 0 : static_cast<std::int32_t>(at - _skinIDs.begin());
  }
  // The list may have become shorter since the last refresh, so an index past its end falls back
  // to the hero's own look.
  if (_selectSkin >= static_cast<std::int32_t>(_skinIDs.size())) _selectSkin = 0;
  _skinID = _skinIDs[static_cast<std::size_t>(_selectSkin)];
  // Set once the wrap, the ids and the selection are settled, because OnItemRender reads the three
  // of them.
  if (_list) _list->SetNumItems(static_cast<int>(_skinIDs.size()));

  // A copy: a skin push replaces the list the helper finds it in, and the buttons read it later.
  _skinInfo.reset();
  if (const pbproto::SkinInfo* held = _skinID != 0 ? SkinHelper::GetSkinInfo(*agent, _skinID) : nullptr) _skinInfo = *held;
  _skinTable = _skinID != 0 ? SkinRow(_skinID) : nullptr;
  const std::int32_t maxStar = config::ClientParameterTable::SkinMaxStar;
  _fullStar = _skinInfo && _skinInfo->Star >= maxStar;
  // A skin with an expiry time follows its own rules below: another price list, a countdown and no
  // inversion.
  _isLimit = _skinTable && _skinTable->ExpiredSec >= 1;
  SelectIfPage(_invert, _fullStar && !_isLimit ? 1 : 0);
  if (_asset1 && _asset1->Content()) _asset1->Content()->SetVisible(!_fullStar);
  if (_asset2 && _asset2->Content()) _asset2->Content()->SetVisible(!_fullStar);
  // Reset before the branches, because the hero's own look computes no price and must not inherit
  // that of the skin before it.
  needItems.clear();
  canUp = false;
  canExUp = false;
  const bool browse = BrowseMode();
  if (_skinID != 0) {
    if (_skinTable) SetText(_skinName, player::UITextHelper::GetQualityColor(_skinTable->Quality, _skinTable->Name));
    int layout = 0;
    // Layout 0 is a skin not held. Held skins use 2, or 3 in browse mode; timed ones 5, or 6 in
    // browse mode. The hero's own look uses 1, or 4 in browse mode.
    if (_skinInfo) layout = _isLimit ? (browse ? 6 : 5) : (browse ? 3 : 2);
    SelectIfPage(_layout, layout);
    if (_limitShowText) _limitShowText->SetVisible(_isLimit);
    if (!_isLimit) {
      const config::SkinStar* next = NextRow();
      if (next) {
        // A permanent skin needs the full set of listed items.
        canUp = CalCost(next->NeedItems, true, needItems);
        // The substitute item can be paid in place of the regular one in the same amount: if
        // NeedItems is an id followed by 30, holding 30 of ExtraItemId is enough.
        canExUp = next->NeedItems.size() > 1 && HeroServices::MoneyNum(next->ExtraItemId) >= next->NeedItems[1];
      }
      if (_invertBtn) _invertBtn->SetMode(next && !next->NeedItems.empty() && HeroServices::MoneyNum(next->NeedItems[0]) >= 1);
    } else {
      if (_skinInfo && _countDownText) {
        _countDownText->SetBaseFormat("");
        _countDownText->SetEndTime(_skinInfo->ExpireTime, nullptr);
      }
      const config::SkinStar* row = NextRow();
      // When no row follows the held star, the row of the held star itself supplies the price.
      if (!row) row = StarRow(_skinID, _skinInfo && !_fullStar ? _skinInfo->Star : 0);
      if (row) {
        // A timed skin is priced from NeedItems2, and there any one of the listed items is enough.
        canUp = CalCost(row->NeedItems2, false, needItems);
        canExUp = row->NeedItems2.size() > 1 && HeroServices::MoneyNum(row->ExtraItemId) >= row->NeedItems2[1];
      }
      if (_invertBtn) _invertBtn->SetMode(false);
    }
    SetButtonState(_upBtn.get(), _fullStar ? 1 : 0);
    if (_upBtn) _upBtn->SetMode(canUp && !_fullStar);
    if (_activeBtn) _activeBtn->SetMode(canUp && !_fullStar);
    if (_renewBtn) _renewBtn->SetMode(canUp);
  } else {
    SelectIfPage(_layout, browse ? 4 : 1);
    SetText(_skinName,
            player::UITextHelper::GetQualityColor(config::ClientParameterTable::SkinDefaultQuality, _heroWrapInfo.Name()));
    if (_limitShowText) _limitShowText->SetVisible(false);
  }
  // Compares against the hero's worn skin, so the hero's own look counts as worn while no skin is.
  const bool wearing = _skinID == worn;
  SetButtonState(_equipBtn.get(), wearing ? 1 : 0);
  if (_equipBtn) _equipBtn->SetText(player::UITextHelper::GetStr(wearing ? "SkinEquiping" : "SkinEquip"));
  SetConsumeItems();
  if (_initRefresh) {
    // Runs just after opening or after a change of hero or skin. Refreshes caused by data updates
    // skip it, so the style chosen with the switch button survives them.
    SelectIfPage(_skinType, SkinHelper::SkinCanShowAdult(_skinID) ? 0 : 1);
    _initRefresh = false;
  }
  // ShowDisplay and LoadBg read the page of _skinType, so they have to follow the choice above.
  ShowDisplay();
  LoadBg();
  SetAttr(_skinInfo ? &*_skinInfo : nullptr);
  if (_skinRank) SelectIfPage(_skinRank->GetController("quality"), _skinTable ? _skinTable->Quality : 2);
  if (_switch) _switch->SetVisible(SkinHelper::SkinCanShowAdult(_skinID));
}

// Entries with an amount below 1 are dropped. With nothing left to show, the assets are not
// touched.
void SkinDialog::SetConsumeItems() {
  std::vector<std::pair<std::int32_t, std::int64_t>> shown;
  for (const auto& entry : needItems) {
    if (entry.second >= 1) shown.push_back(entry);
  }
  if (shown.empty()) return;
  if (_isLimit) {
    // The alternatives of a timed skin share one asset: it shows the first item and its amount
    // against the holdings added together, so 4 of one and 7 of another appear as 11.
    std::int64_t held = 0;
    for (const auto& [id, count] : shown) held += HeroServices::MoneyNum(id);
    if (_asset1) _asset1->SetItemCom(shown[0].first, shown[0].second, held, true, true);
    return;
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    widget::UnitConsumeAsset* cell = i == 0 ? _asset1.get() : _asset2.get();
    if (cell) cell->SetItemCom(shown[i].first, shown[i].second, HeroServices::MoneyNum(shown[i].first), true, true);
  }
}

void SkinDialog::SetAttr(const pbproto::SkinInfo* skinInfo) {
  using namespace detail_SkinDialog;
  if (_skinID == 0) {
    SelectIfPage(_addAttr, 0);
    return;
  }
  SelectIfPage(_addAttr, 1);
  // A skin not yet held shows the values of star 0, which is what gaining it would bring.
  const config::SkinStar* row = StarRow(_skinID, skinInfo ? skinInfo->Star : 0);
  if (!row) return;
  const std::vector<player::AttrCell> attrs = player::AttrConfigHelper::GetAttrs(*row, true);
  if (!attrs.empty()) SetText(_attr, player::UITextHelper::GetAttrStr(attrs[0]));
  if (attrs.size() > 1) SetText(_attr2, player::UITextHelper::GetAttrStr(attrs[1]));
  const bool extra = row->AttrList.size() > 1;
  SelectIfPage(_style, extra ? 1 : 0);
  if (extra) SetText(_attr3, AttrUpLine(*row));
}

// The picture depends on two things, the skin and the style page, so it can be redrawn alone when
// just the style changes.
void SkinDialog::ShowDisplay() {
  const int type = _skinType ? _skinType->SelectedIndex() : 0;
  if (_globalView) _globalView->SetVisible(SkinHelper::SkinCanShowAdult(_skinID) && type == 0);
  // The page number is cast straight to SkinStyle, so the controller's pages must stay in the
  // order of that enum.
  if (_loader) _loader->Assign(_skinID, static_cast<SkinStyle>(type), _key.ID, SkinUseScene::None);
}

void SkinDialog::LoadBg() {
  if (_qBg) {
    const std::string q = SkinHelper::GetShowQBgRes(_skinID);
    // A skin without a background of its own gets the default one, so the previous skin's does not
    // linger.
    _qBg->SetUrl(q.empty() ? config::ClientParameterTable::DefaultSkinBg : q);
  }
  const int type = _skinType ? _skinType->SelectedIndex() : 0;
  // This background is replaced just when style page 0 is showing and the skin has a picture for
  // it; otherwise the loader keeps what it has.
  if (_bg && SkinHelper::SkinCanShowAdult(_skinID) && type == 0) {
    const std::string adult = SkinHelper::GetShowAdultBgRes(_skinID);
    if (!adult.empty()) _bg->SetUrl(adult);
  }
}

// Changes the style without a full Refresh, since price, buttons and attributes do not depend on
// it. The page is switched first because the two calls after it read it.
void SkinDialog::ClickSwitch() {
  if (_skinType) detail_SkinDialog::SelectIfPage(_skinType, _skinType->SelectedIndex() == 0 ? 1 : 0);
  ShowDisplay();
  LoadBg();
}

// Gaining a skin and raising its star use the same request, which carries the skin id alone. The
// effect plays on sending and does not wait for an answer.
void SkinDialog::SendActiveOrUp(std::int32_t skinID) {
  core::GameAgent* agent = detail_SkinDialog::Agent();
  if (!agent) return;
  pbproto::SkinStarUpRequest req;
  req.skinID = skinID;
  agent->Get<SkinData>().SendReq(req);
  ++vfxPlays;
  ui::PlayVFXOneShot(_vfx, 1.5f);
}

// Opens the source of the first item that falls short and stops there: if the first is covered and
// the second is not, the second one's dialog opens.
void SkinDialog::JumpSource() {
  core::GameAgent* agent = detail_SkinDialog::Agent();
  if (!agent) return;
  for (const auto& [id, count] : needItems) {
    if (HeroServices::MoneyNum(id) < count) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
      return;
    }
  }
}

void SkinDialog::OnUpClick() {
  // The hero's own look has nothing to buy, and a skin at full stars nothing to raise.
  if (_fullStar || _skinID == 0) return;
  core::GameAgent* agent = detail_SkinDialog::Agent();
  if (!agent) return;
  // The held record is looked up afresh instead of using the copy from Refresh. It decides whether
  // the substitute item may be offered: that is done for held skins, not for gaining a new one.
  if (SkinHelper::GetSkinInfo(*agent, _skinID)) {
    if (canUp) {
      SendActiveOrUp(_skinID);
    } else if (canExUp) {
      const config::SkinStar* next = NextRow();
      const std::int64_t count = next && next->NeedItems.size() > 1 ? next->NeedItems[1] : 0;
      const config::Item* item = next ? config::ItemTable::Instance().Get(next->ExtraItemId) : nullptr;
      const std::string content =
          player::UITextHelper::GetStr("SkinStarUpExTips", count, item ? item->Icon : "", item ? item->Name : "");
      // Copied so that the answer applies to the skin the question was about, even if another has
      // been selected by then.
      const std::int32_t skin = _skinID;
      ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"), content,
                                  [this, skin, alive = std::weak_ptr<int>(alive_)] {
                                    if (!alive.expired()) SendActiveOrUp(skin);
                                  })
          .Forget();
    } else {
      JumpSource();
    }
    return;
  }
  if (canUp) {
    SendActiveOrUp(_skinID);
  } else {
    JumpSource();
  }
}

void SkinDialog::OnEquipClick() {
  // A hero shown by id (browse mode) is nobody's: there is nothing to wear it on.
  if (!_key.UID) return;
  core::GameAgent* agent = detail_SkinDialog::Agent();
  if (!agent) return;
  pbproto::SkinWearRequest req;
  req.heroUid = *_key.UID;
  // An id of 0 is sent like any other and asks for the hero's own look.
  req.skinID = _skinID;
  agent->Get<SkinData>().SendReq(req);
}

// Checks the conditions again at the tap: the skin is held at the maximum star and at least one of
// the first item in its star 0 row is in hand. Otherwise a tip is shown, so the button answers in
// both modes.
void SkinDialog::OnClickInvertBtn() {
  core::GameAgent* agent = detail_SkinDialog::Agent();
  const pbproto::SkinInfo* info = agent && _skinID != 0 ? SkinHelper::GetSkinInfo(*agent, _skinID) : nullptr;
  const config::SkinStar* first = detail_SkinDialog::StarRow(_skinID, 0);
  if (info && info->Star == config::ClientParameterTable::SkinMaxStar && first && !first->NeedItems.empty() &&
      HeroServices::MoneyNum(first->NeedItems[0]) >= 1) {
    SkinHelper::OpenSkinInvertDialog(_skinID);
    return;
  }
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr("SkinTransformDeny")).Forget();
}

void SkinDialog::OnLeftClick() {
  if (_heros.empty()) return;
  const auto n = static_cast<std::int32_t>(_heros.size());
  // Adding n keeps the result from going negative: with three heroes, going left from 0 gives (0 -
  // 1 + 3) % 3, which is 2.
  _selectHero = (_selectHero - 1 + n) % n;
  ShowHeroKey();
}

void SkinDialog::OnRightClick() {
  if (_heros.empty()) return;
  const auto n = static_cast<std::int32_t>(_heros.size());
  // Wraps at the other end: with three heroes, going right from 2 gives 0.
  _selectHero = (_selectHero + 1) % n;
  ShowHeroKey();
}

void SkinDialog::ShowHeroKey() {
  _key = _heros[static_cast<std::size_t>(_selectHero)];
  // Set before Refresh, which uses the flag up, so the new hero starts in the style that suits its
  // skin.
  _initRefresh = true;
  Refresh(true);
}

void SkinDialog::OnClickItem(ItemSkin& cell) {
  // The position is found by skin id instead of being taken from the cell, because the list may
  // have been rebuilt since the cell was drawn. An id no longer listed is ignored.
  const auto at = std::find(_skinIDs.begin(), _skinIDs.end(), cell.SkinID);
  if (at == _skinIDs.end()) return;
  _selectSkin = static_cast<std::int32_t>(at - _skinIDs.begin());
  _initRefresh = true;
  // No force here: the hero stays the same, and force would discard the selection just made.
  Refresh(false);
}

void SkinDialog::OnItemRender(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<ItemSkin*>(cell);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _skinIDs.size()) return;
  // The selection mark is worked out at each render, so the refresh after a tap moves it from the
  // old cell to the new one.
  item->Assign(_heroWrapInfo, _skinIDs[static_cast<std::size_t>(index)], index == _selectSkin);
  item->SetClickAction([this](ItemSkin& c) { OnClickItem(c); });
}

}  // namespace hero
