/*
 * Drives the screen where the player previews, unlocks, wears and upgrades the city and coach
 * skins, along with the cells and tips drawn in it. Opening it turns table rows into lists of
 * SkinStarKey values, fills the walls and enters the first tab; a choice then runs through
 * SelectCitySkin or SelectCoachSkin into ShowSelection, which records the current skin. Wear and
 * Upgrade act on that recorded skin and the current unit. Server data is not changed here:
 * requests go out, and OnUpdate redraws once the customization data is marked dirty. The dialog's
 * lists and delayed handlers hold keys instead of row pointers, because a table reload can take
 * rows away, so each use looks the row up again and must accept null.
 */
#include "camp/skins/SlgCustomization.h"

#include <any>
#include <string>

#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/ItemEntity.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "config/SlgDefaultSkinTable.h"
#include "config/SlgSkinStar.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/item.pb.h"
#include "net/messages/slgskin.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "ui/UIModelSource.h"
#include "worldmap/model/SlgData.h"

namespace camp {

namespace detail_SlgCustomization {

// Callers test the result for null, and new callers must do the same before reading player data.
core::GameAgentBase* CustomAgent() { return core::GameAgentBase::Default(); }

const config::SlgBuff* Skill(std::int32_t id) { return config::SlgBuffTable::Instance().Get(id); }

}  // namespace detail_SlgCustomization

// Player-facing label of the unit that wears a skin. A value outside the four cases gives an empty
// string, so the label is blank and not a number.
std::string SlgSkinUnitName(pbproto::SlgSkinUnitID unit) {
  switch (unit) {
    case pbproto::SlgSkinUnitID::SlgSkinUnitIDCity:
      return "城镇";
    case pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach1:
      return "兽车一";
    case pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach2:
      return "兽车二";
    case pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach3:
      return "兽车三";
  }
  return std::string();
}

// Used in the log lines only. A value outside the four cases is logged as its number, for example
// 7 as "7", so that the log still tells which value arrived.
std::string SlgSkinUnitEnumName(pbproto::SlgSkinUnitID unit) {
  switch (unit) {
    case pbproto::SlgSkinUnitID::SlgSkinUnitIDCity:
      return "SlgSkinUnitIDCity";
    case pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach1:
      return "SlgSkinUnitIDCoach1";
    case pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach2:
      return "SlgSkinUnitIDCoach2";
    case pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach3:
      return "SlgSkinUnitIDCoach3";
  }
  return std::to_string(static_cast<std::int32_t>(unit));
}

// ---- SlgCustomSkillIcon ----

void SlgCustomSkillIcon::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_ultimate", _ultimate);
  f.Controller("_type", _type);
  f.Control("_icon", _icon);
}

void SlgCustomSkillIcon::Assign(std::int32_t skillId, bool isLock) {
  // Index 4 is the fifth page, so the page count is tested first; a controller with fewer pages is
  // left alone.
  if (_ultimate && _ultimate->PageCount() >= 5) _ultimate->SetSelectedIndex(4);
  // Page 0 is locked and page 1 is unlocked. This runs before the skill lookup, so the lock state
  // is right even for an id the buff table does not have.
  platform::uitk::SelectPage(_state, isLock ? 0 : 1);
  const config::SlgBuff* skill = detail_SlgCustomization::Skill(skillId);
  if (!skill) return;
  if (_icon) _icon->SetUrl(skill->Icon);
  // Type 0 takes page 0 and every other type shares page 1, so a Type of 3 also shows page 1.
  platform::uitk::SelectPage(_type, skill->Type == 0 ? 0 : 1);
}

// ---- SlgCustomSkinItem ----

const config::SlgSkinStar* SkinStarKey::Row() const {
  const config::SlgSkinStarTable& table = config::SlgSkinStarTable::Instance();
  // Id 0 stands for no skin, and a table that is not loaded is not asked. Because the lookup is
  // repeated on each call, the returned pointer should be used at once and not kept over a wait or
  // a reload.
  return id != 0 && table.IsLoaded() ? table.GetSkinCfgBySkinIDAndLv(id, star) : nullptr;
}

SkinStarKey SkinStarKey::Of(const config::SlgSkinStar* row) { return row ? SkinStarKey{row->ID, row->Star} : SkinStarKey{}; }

// Gives one key per row in the same order, so a list cell's index is also the index of its key. A
// null row still takes its place and does not shift the ones after it.
std::vector<SkinStarKey> SkinStarKey::Of(const std::vector<const config::SlgSkinStar*>& rows) {
  std::vector<SkinStarKey> keys;
  keys.reserve(rows.size());
  for (const config::SlgSkinStar* row : rows) keys.push_back(Of(row));
  return keys;
}

void SlgCustomSkinItem::Render(const std::vector<SkinStarKey>& keys, int i, platform::GObject* cell) {
  auto* item = dynamic_cast<SlgCustomSkinItem*>(cell);
  // The index is checked against the keys because the key list and the number of cells are set in
  // separate steps. A cell of another class is ignored as well.
  if (!item || i < 0 || i >= static_cast<int>(keys.size())) return;
  // When a reload has removed the row, the cell keeps what it last showed.
  if (const config::SlgSkinStar* row = keys[static_cast<std::size_t>(i)].Row()) item->Assign(row);
}

// Writes held over needed and picks the state page. Holding 1 of 2 gives "1/2" and page 1; holding
// 2 of 2 gives "2/2" and page 0, since an equal amount is enough. The icon and title are looked up
// by name, and either may be missing from the cell.
void ShowSkinCost(core::GameAgentBase& agent, platform::GComponent* cell, const config::ItemEntity& need) {
  if (!cell) return;
  const std::int64_t held = item::ItemHelper::GetItemTotalNumByID(agent, need.id);
  if (auto* icon = dynamic_cast<platform::GLoader*>(cell->GetChild("icon"))) {
    if (const config::Item* cost = config::ItemTable::Instance().Get(need.id)) icon->SetUrl(cost->Icon);
  }
  if (auto* title = dynamic_cast<platform::GTextField*>(cell->GetChild("title"))) {
    title->SetText(std::to_string(held) + "/" + std::to_string(need.count));
  }
  platform::uitk::SelectPage(cell->GetController("state"), held < need.count ? 1 : 0);
}

void SlgCustomSkinItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_rank", _rank);
  f.Controller("_state", _state);
  f.Controller("_wear", _wear);
  f.Controller("_star", _star);
  f.Controller("_redDot", _redDot);
  f.Control("_starQuality", _starQuality);
  f.Control("_rankStar", _rankStar);
  f.Control("_icon", _icon);
  f.Control("_name", _name);
  f.Control("_selectCoach", _selectCoach);
}

void SlgCustomSkinItem::Assign(const config::SlgSkinStar* row) {
  if (!row) return;
  _slgSkinStar = row;
  // The star row carries the progress of the skin, while name, quality and model come from the
  // skin row it points to. Without that row these parts are left untouched.
  if (const config::SlgSkin* look = row->GetSkinResCfg()) {
    // A negative quality has no page, so the rank page is only changed from 0 upwards.
    if (look->Quality >= 0) platform::uitk::SelectPage(_rank, look->Quality);
    if (_rankStar) _rankStar->SetQuality(look->Quality);
    if (_name) _name->SetText(look->Name);
    if (_icon) ui::UIHelper::LoadModelObject(_icon, look->UIModelRes);
  }
  const pbproto::SlgSkinInfo* info = row->SkinInfo();
  // A player record means the skin is owned. Mind the page order: here 0 is owned and 1 is not,
  // the reverse of the skill icon, where 0 is locked.
  platform::uitk::SelectPage(_state, info ? 0 : 1);
  if (info) {
    platform::uitk::SelectPage(_wear, info->IsWear ? 1 : 0);
    if (_starQuality) _starQuality->SetStar(info->Star, 0, -1, 0, 0);
  }
  // The conditional operator binds more loosely than the or, so either reason, a possible unlock
  // or a possible upgrade, lights the dot.
  platform::uitk::SelectPage(_redDot, row->LockAndCanUnlock() || row->CanUpgrade() ? 1 : 0);
  platform::uitk::SelectPage(_star, info ? 1 : 0);
  if (_selectCoach) _selectCoach->SetText(info ? SlgSkinUnitName(info->SlgSkinUnitID) : std::string());
}

// ---- SlgCustomMainBuilding ----

void SlgCustomMainBuilding::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The click starts a coroutine that nobody awaits, so OnGlobalView has to cope by itself with
  // every step that fails.
  if (_globalView) _globalView->OnClick().Add([this](platform::EventContext&) { OnGlobalView().Forget(); });
}

void SlgCustomMainBuilding::DescribeFields(ui::BindFieldList& f) {
  f.Control("_stars", _stars);
  f.Control("_name", _name);
  f.Control("_desc", _desc);
  f.Control("_globalView", _globalView);
  f.Control("_mainSp", _mainSp);
}

void SlgCustomMainBuilding::Assign(const config::SlgSkinStar* campSkin, pbproto::SlgSkinUnitID skinUnitID) {
  if (!campSkin) return;
  // Stored as a key because the click on the view button may come long after this call, when the
  // row pointer could be stale.
  _skinStar = SkinStarKey::Of(campSkin);
  _skinUnitID = skinUnitID;
  if (const config::SlgSkin* look = campSkin->GetSkinResCfg()) {
    if (_name) _name->SetText(look->Name);
    if (_desc) _desc->SetText(look->Desc);
    if (_mainSp) ui::UIHelper::LoadModelObject(_mainSp, look->UIShowModelRes);
  }
  if (_stars) {
    // Cleared first so that a skin without a player record shows no stars instead of those of the
    // skin shown before it.
    _stars->SetStar(0, 0, -1, 0, 0);
    if (const pbproto::SlgSkinInfo* info = campSkin->SkinInfo()) _stars->SetStar(info->Star, 0, -1, 0, 0);
  }
}

platform::Task<> SlgCustomMainBuilding::OnGlobalView() {
  core::GameAgentBase* agent = detail_SlgCustomization::CustomAgent();
  if (!agent) co_return;
  // Unit and key are copied before the first wait, and no member is read after it. The preview may
  // show another skin, or be gone, by the time the jump finishes, and the opened screen should
  // still get the skin that was clicked.
  const pbproto::SlgSkinUnitID unit = _skinUnitID;
  const SkinStarKey key = _skinStar;
  if (!key.Row()) co_return;
  auto jumped = co_await item::SystemJumpHelper::Jump(*agent, 94);
  if (!jumped) co_return;
  auto change = co_await CampDialogs::Open("SlgBuildingSkinChangeDialog");
  // Frames have passed: the row is looked up again, and the screen opened is left empty when a
  // reload took it away meanwhile.
  const config::SlgSkinStar* row = key.Row();
  // The cast gives null both for a failed open and for a screen that does not implement the view
  // interface, so one test covers these cases and the vanished row.
  if (auto* view = dynamic_cast<ISlgSkinChangeView*>(change.get()); view && row) view->Assign(unit, row);
}

// ---- SlgCustomSkillItem ----

void SlgCustomSkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name);
  f.Control("_desc", _desc);
  f.Control("_skill", _skill);
  f.Controller("_upgrade", _upgrade);
  f.Control("_effect", _effect);
}

void SlgCustomSkillItem::Assign(const config::SlgSkinStar* campSkin, std::int32_t skillId) {
  // A null skin counts as not locked here: the left side of the and is false, so the icon takes
  // its unlocked page.
  if (_skill) _skill->Assign(skillId, campSkin && campSkin->IsLock());
  if (const config::SlgBuff* skill = detail_SlgCustomization::Skill(skillId)) {
    if (_name) _name->SetText(skill->Name);
    if (_desc) _desc->SetText(skill->Desc);
  }
}

// The type is used directly as the page index. Only type 1 goes on to play the effect; other types
// just change the page.
void SlgCustomSkillItem::UpgradeState(int type) {
  platform::uitk::SelectPage(_upgrade, type);
  if (type != 1 || !_effect) return;
  // Replays the upgrade effect: its object is switched off and on again.
  if (platform::GameObject* effect = _effect->WrapTarget()) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

// ---- SlgSkillTips ----

void SlgSkillTips::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name);
  f.Control("_from", _from);
  f.Control("_desc", _desc);
  f.Control("_skillItem", _skillItem);
}

void SlgSkillTips::Assign(const config::SlgSkinStar* slgSkinStar, std::int32_t slgSkillid) {
  const config::SlgSkin* look = slgSkinStar ? slgSkinStar->GetSkinResCfg() : nullptr;
  if (_from) {
    // The text takes the skin's name through its "name" variable. Without a skin the variable is
    // set to empty, so the name of an earlier skin does not stay in the text.
    _from->SetVar("name", look ? look->Name : std::string());
    _from->FlushVars();
  }
  if (const config::SlgBuff* skill = detail_SlgCustomization::Skill(slgSkillid)) {
    if (_name) _name->SetText(skill->Name);
    if (_desc) _desc->SetText(skill->Desc);
  }
  if (_skillItem) _skillItem->Assign(slgSkillid, slgSkinStar && slgSkinStar->IsLock());
  // Made visible last, once the texts and the icon are filled, so the tip does not appear with the
  // previous skill's content.
  SetVisible(true);
}

// ---- SlgBuildingCustomizationDialog ----

void SlgBuildingCustomizationDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_mainBuilding", _mainBuilding);
  f.Control("_wallList", _wallList);
  f.Control("_wallList1", _wallList1);
  f.Control("_wallList2", _wallList2);
  f.Control("_tab", _tab);
  f.Controller("_page", _page);
  f.Control("_coachTabLst", _coachTabLst);
  f.Control("_upgrade", _upgrade);
  f.Control("_wear", _wear);
  f.Controller("_state", _state);
  f.Control("_skill", _skill);
  f.Control("_coachSkillInfo", _coachSkillInfo);
  f.Control("_asset1", _asset1);
  f.Control("_handBooktab1", _handBooktab1);
  f.Control("_handBooktab2", _handBooktab2);
  f.Control("_skillTips", _skillTips);
  f.Control("_help", _help);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBuildingCustomizationDialog::WaitReady() {
  // The star table has to be there before OnOpen builds its lists from it, and skin and buff rows
  // are read as soon as the first cell is drawn.
  co_await data::TableHelper::LoadTable<config::SlgSkinTable, config::SlgDefaultSkinTable, config::SlgBuffTable,
                                        config::SlgSkinStarTable>();
  co_return true;
}

void SlgBuildingCustomizationDialog::InitComponent() {
  UIDialog::InitComponent();
  auto on = [](platform::GButton* button, std::function<void()> action) {
    // A control absent from the resource leaves a null button, which is skipped, so the other
    // buttons still get their actions.
    if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
  };
  on(_backBtn, [this] { Close(); });
  on(_wear, [this] { Wear(); });
  on(_upgrade, [this] { Upgrade(); });
  on(_help, [this] { ui::UIHelper::ShowHelp(*this); });
  on(_handBooktab1, [this] { ShowHandBook(true); });
  on(_handBooktab2, [this] { ShowHandBook(false); });
  if (_wallList) {
    // The renderer reads the member list at the moment a cell is drawn, so OnUpdate can replace
    // the list's content without installing the renderer again.
    _wallList->SetItemRenderer([this](int i, platform::GObject* cell) { SlgCustomSkinItem::Render(_cityTypeSkinLst, i, cell); });
    _wallList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries something other than an
      // int, where the value form would throw.
      if (const auto* i = std::any_cast<int>(&ctx.data)) SelectCitySkin(*i);
    });
  }
  if (_wallList1) {
    _wallList1->SetItemRenderer(
        [this](int i, platform::GObject* cell) { SlgCustomSkinItem::Render(_coachTypeSkinLst, i, cell); });
    _wallList1->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const auto* i = std::any_cast<int>(&ctx.data)) SelectCoachSkin(*i);
    });
  }
  if (_wallList2) {
    // This wall gets a renderer but no click handler: the hand book shows skins and does not
    // select them.
    _wallList2->SetItemRenderer([this](int i, platform::GObject* cell) { SlgCustomSkinItem::Render(_handBookSkinLst, i, cell); });
  }
  if (_tab) _tab->SetItemRenderer([this](int i, platform::GObject* item) { TabRender(i, item); });
  if (_coachTabLst) _coachTabLst->SetItemRenderer([this](int i, platform::GObject* item) { CoachTabRender(i, item); });
}

// The order matters. Both key lists and walls are filled first, because rendering the "all" tab
// copies the city list into the hand book, and entering the first tab selects cell 0, which needs
// the wall's cells to exist.
void SlgBuildingCustomizationDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_skillTips) _skillTips->SetVisible(false);
  auto& stars = config::SlgSkinStarTable::Instance();
  _cityTypeSkinLst =
      SkinStarKey::Of(stars.SlgSkinStarCfgsBySkinType(static_cast<std::int32_t>(pbproto::SlgSkinType::SlgSkinCity)));
  if (!_cityTypeSkinLst.empty() && _wallList) _wallList->SetNumItems(static_cast<int>(_cityTypeSkinLst.size()));
  _coachTypeSkinLst =
      SkinStarKey::Of(stars.SlgSkinStarCfgsBySkinType(static_cast<std::int32_t>(pbproto::SlgSkinType::SlgSkinCoach)));
  if (!_coachTypeSkinLst.empty() && _wallList1) _wallList1->SetNumItems(static_cast<int>(_coachTypeSkinLst.size()));
  if (_tab) {
    // Setting the count the list already has keeps the tabs laid out in the resource and runs the
    // renderer over them, which is what attaches their click handlers.
    _tab->SetNumItems(_tab->NumChildren());
    OnClickTab(0);
  }
  if (_coachTabLst) _coachTabLst->SetNumItems(_coachTabLst->NumChildren());
}

// Tabs are told apart by their object name, not their position; the index is only kept for the
// click. A name other than the three known ones gets no handler.
void SlgBuildingCustomizationDialog::TabRender(int index, platform::GObject* item) {
  auto* button = dynamic_cast<platform::GButton*>(item);
  if (!button) return;
  const std::string& name = button->Name();
  if (name == "city") {
    // Stored before the dot check, because CheckTabRedDot finds the button through this member and
    // does nothing while it is null.
    _tabCity = button;
    CheckTabRedDot(pbproto::SlgSkinType::SlgSkinCity);
  } else if (name == "coach") {
    _tabCoach = button;
    CheckTabRedDot(pbproto::SlgSkinType::SlgSkinCoach);
  } else if (name == "all") {
    // The hand book is filled here, starting with the city skins, because clicking this tab later
    // only switches the page.
    ShowHandBook(true);
    platform::Debug::Log("TabRender selectedIndex:" + std::to_string(_selectTabBtnIdx));
  } else {
    return;
  }
  // The renderer can run more than once on the same button. Without clearing, each run would add a
  // handler and one tap would be handled several times.
  button->OnClick().Clear();
  button->OnClick().Add([this, index](platform::EventContext&) { OnClickTab(index); });
}

// Turns the tab's name into a page: city is 0, coach 1 and all 2, wherever the tab stands in the
// list. A refused or unknown tab returns early, so _selectTabBtnIdx keeps naming the last page
// entered.
void SlgBuildingCustomizationDialog::OnClickTab(int index) {
  platform::GObject* item = _tab && index >= 0 && index < _tab->NumChildren() ? _tab->GetChildAt(index) : nullptr;
  const std::string name = item ? item->Name() : std::string();
  if (name == "city") {
    // Unit and type are set before the selection, since ShowSelection compares the skin's wearer
    // with the current unit.
    _curSlgSkinUnitID = pbproto::SlgSkinUnitID::SlgSkinUnitIDCity;
    _curSlgSkinType = pbproto::SlgSkinType::SlgSkinCity;
    if (_wallList && _wallList->NumChildren() > 0) SelectCitySkin(0);
    _selectTabBtnIdx = 0;
  } else if (name == "coach") {
    if (!CoachUnlocked(1)) {
      // With the first coach locked the tab is refused and the page is put back. Coming from the
      // city tab, _selectTabBtnIdx is still 0, so page 0 is restored.
      if (_page) _page->SetSelectedIndexSilently(_selectTabBtnIdx);
      ui::UIHelper::ShowTipWithKey("SlgCoachUnlock");
      return;
    }
    _curSlgSkinType = pbproto::SlgSkinType::SlgSkinCoach;
    // Picks the unit first. Until SelectCoachSkin runs on the next line, the current skin is still
    // the one chosen earlier, so this order leaves the preview and the wear state on a coach skin.
    OnClickCoachTab(0);
    if (_wallList1 && _wallList1->NumChildren() > 0) SelectCoachSkin(0);
    _selectTabBtnIdx = 1;
  } else if (name == "all") {
    // Type and unit stay as they were, so OnUpdate goes on refreshing the city or coach wall that
    // was last in use.
    _selectTabBtnIdx = 2;
  } else {
    return;
  }
  if (_page) _page->SetSelectedIndexSilently(_selectTabBtnIdx);
}

void SlgBuildingCustomizationDialog::CoachTabRender(int index, platform::GObject* item) {
  if (!item) return;
  item->OnClick().Clear();
  item->OnClick().Add([this, index](platform::EventContext&) { OnClickCoachTab(index); });
}

// Keys count from 1 while tabs count from 0, so tab 0 asks for key 1. A missing agent or a missing
// coach counts as locked.
bool SlgBuildingCustomizationDialog::CoachUnlocked(int key) const {
  core::GameAgentBase* agent = detail_SlgCustomization::CustomAgent();
  if (!agent) return false;
  auto team = agent->Get<worldmap::SlgData>().CoachStore.FindElement(key);
  return team && team->IsUnLock();
}

void SlgBuildingCustomizationDialog::OnClickCoachTab(int index) {
  if (index < 0 || index >= static_cast<int>(_slgCoachUnitIDs.size())) return;
  if (!CoachUnlocked(index + 1)) {
    ui::UIHelper::ShowTipWithKey("SlgCoachUnlock");
    if (_coachTabLst && _coachTabLst->SelectedIndex() != _selectCoachTabBtnIdx) {
      // The tap has already moved the list's own selection, so a refused coach needs it moved
      // back. Tapping tab 2 while coach 3 is locked returns the highlight to the coach selected
      // before.
      _coachTabLst->SetSelectedIndex(_selectCoachTabBtnIdx);
    }
    return;
  }
  _selectCoachTabBtnIdx = index;
  _curSlgSkinUnitID = _slgCoachUnitIDs[static_cast<std::size_t>(index)];
  // Needed for the call from OnClickTab, where no coach tab was tapped and the highlight would
  // otherwise stay behind.
  if (_coachTabLst) _coachTabLst->SetSelectedIndex(index);
  // Changing the coach keeps the chosen skin. Only the unit differs, so the preview gets the new
  // unit and the wear state is worked out again.
  if (_mainBuilding) _mainBuilding->Assign(CurSlgSkinStar(), _curSlgSkinUnitID);
  platform::uitk::SelectPage(_state, WearState());
  platform::Debug::Log("CoachTabRender" + SlgSkinUnitEnumName(_curSlgSkinUnitID));
}

void SlgBuildingCustomizationDialog::ShowHandBook(bool city) {
  // Works on a copy, so the count set below and the keys its renderer reads stay in step even when
  // OnUpdate replaces the source list.
  _handBookSkinLst = city ? _cityTypeSkinLst : _coachTypeSkinLst;
  if (_wallList2) _wallList2->SetNumItems(static_cast<int>(_handBookSkinLst.size()));
}

// Gives 0 for a skin without a player record, 1 for an owned one and 2 for one worn by the current
// unit. A skin worn by coach 1 gives 1 while coach 2 is selected, because both the wearer and the
// wear flag must match.
int SlgBuildingCustomizationDialog::WearState() const {
  const config::SlgSkinStar* row = CurSlgSkinStar();
  const pbproto::SlgSkinInfo* info = row ? row->SkinInfo() : nullptr;
  if (!info) return 0;
  return info->SlgSkinUnitID == _curSlgSkinUnitID && info->IsWear ? 2 : 1;
}

// The common end of both selections. The row must not be null, as it is used unchecked below; both
// callers return early without one.
void SlgBuildingCustomizationDialog::ShowSelection(const config::SlgSkinStar* row, int idx, platform::GList* list) {
  // Has to come before WearState, which reads the current skin and not the row passed in.
  _curSlgSkinStar = SkinStarKey::Of(row);
  if (_mainBuilding) _mainBuilding->Assign(row, _curSlgSkinUnitID);
  platform::uitk::SelectPage(_state, WearState());
  _selectSkinBtnIdx = idx;
  if (_upgrade) platform::uitk::SelectPage(_upgrade->GetController("redDot"), row->CanUpgrade() ? 1 : 0);
  const auto& need = row->NeedItemPairs();
  core::GameAgentBase* agent = detail_SlgCustomization::CustomAgent();
  // The cost is filled in only while the skin is locked, and only from the first needed item, the
  // same one that Wear checks and spends.
  if (row->IsLock() && !need.empty() && agent) ShowSkinCost(*agent, _asset1, need.front());
  if (list && idx >= 0 && idx < list->NumChildren()) {
    if (auto* cell = dynamic_cast<SlgCustomSkinItem*>(list->GetChildAt(idx))) cell->Assign(row);
  }
}

void SlgBuildingCustomizationDialog::SelectCitySkin(int idx) {
  if (idx < 0 || idx >= static_cast<int>(_cityTypeSkinLst.size())) return;
  // A skin a reload took away since the list was drawn is not selected.
  const config::SlgSkinStar* row = _cityTypeSkinLst[static_cast<std::size_t>(idx)].Row();
  if (!row) return;
  // A row without the skill the screen reads shows an empty skill cell.
  if (_skill) _skill->Assign(row, row->SlgSkill.empty() ? 0 : row->SlgSkill.front());
  ShowSelection(row, idx, _wallList);
}

void SlgBuildingCustomizationDialog::SelectCoachSkin(int idx) {
  if (idx < 0 || idx >= static_cast<int>(_coachTypeSkinLst.size())) return;
  const SkinStarKey key = _coachTypeSkinLst[static_cast<std::size_t>(idx)];
  const config::SlgSkinStar* row = key.Row();
  if (!row) return;
  auto* skills = _coachSkillInfo ? dynamic_cast<platform::GList*>(_coachSkillInfo->GetChild("skillLst")) : nullptr;
  if (skills) {
    // Captures the key and not the row: cells can be drawn and icons tapped after a reload, so
    // both lambdas look the row up again and do nothing when it is gone.
    skills->SetItemRenderer([this, key](int i, platform::GObject* item) {
      auto* cell = dynamic_cast<platform::GComponent*>(item);
      const config::SlgSkinStar* row = key.Row();
      if (!cell || !row) return;
      // Cell 0 shows the first active skill and later cells the first entry of SlgSkill. An empty
      // list gives id 0, for which the name is blank unless the buff table has such a row.
      const std::vector<std::int32_t>& ids = i == 0 ? row->SlgActiveSkill : row->SlgSkill;
      const std::int32_t skill = ids.empty() ? 0 : ids.front();
      platform::uitk::SelectPage(cell->GetController("type"), i);
      auto* icon = dynamic_cast<SlgCustomSkillIcon*>(cell->GetChild("skillItem"));
      if (icon) icon->Assign(skill, row->IsLock());
      if (auto* name = dynamic_cast<platform::GTextField*>(cell->GetChild("name"))) {
        const config::SlgBuff* buff = detail_SlgCustomization::Skill(skill);
        name->SetText(buff ? buff->Name : std::string());
      }
      if (icon) {
        // Each selection renders these cells again, so the handler of the previous skin is dropped
        // first; otherwise a tap would also open the earlier skill's tip.
        icon->OnClick().Clear();
        icon->OnClick().Add([this, key, skill](platform::EventContext&) {
          const config::SlgSkinStar* shown = key.Row();
          if (_skillTips && shown) _skillTips->Assign(shown, skill);
        });
      }
    });
    // Keeps the cell count of the layout and redraws the cells with the renderer just installed.
    skills->SetNumItems(skills->NumChildren());
  }
  ShowSelection(row, idx, _wallList1);
}

// One button with several outcomes: an owned skin is requested for the current unit, a locked one
// without enough of its item opens the item's source screen, and otherwise the item is used to
// unlock the skin.
void SlgBuildingCustomizationDialog::Wear() {
  // A skin a reload took away since it was selected does nothing.
  const config::SlgSkinStar* row = CurSlgSkinStar();
  core::GameAgentBase* agent = detail_SlgCustomization::CustomAgent();
  if (!row || !agent) return;
  platform::Debug::Log("Wear" + SlgSkinUnitEnumName(_curSlgSkinUnitID) + "---id" + std::to_string(row->ID));
  if (!row->IsLock()) {
    SlgBuildingHelper::RequestCellWearSkin(_curSlgSkinUnitID, row->ID);
    return;
  }
  const auto& need = row->NeedItemPairs();
  // A locked skin without a needed item cannot be unlocked from here, so nothing is sent.
  if (need.empty()) return;
  const config::ItemEntity cost = need.front();
  // Only less than the needed amount leads to the source screen: with 2 needed, holding 1 opens it
  // and holding 2 goes on to the unlock.
  if (item::ItemHelper::GetItemTotalNumByID(*agent, cost.id) < cost.count) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, cost.id, cost.count).Forget();
    return;
  }
  const pbproto::ItemInfo* record = item::ItemHelper::GetInfo(*agent, cost.id);
  // The use request needs the uid of a concrete item record, so a total alone is not enough to go
  // on.
  if (!record) return;
  // The new-skin screen waits for the push that brings the skin's record: a refused unlock shows
  // nothing new.
  _pendingNewSkin = row->ID;
  item::ItemHelper::ClickGetItem(*agent, record->ItemUid, cost.id, 1, 0);
}

void SlgBuildingCustomizationDialog::Upgrade() {
  const config::SlgSkinStar* row = CurSlgSkinStar();
  if (!row) return;
  platform::Debug::Log("Upgrade SkinId" + std::to_string(row->SkinId));
  // The arguments travel by position, first the row's ID and then the unit. Reading them back with
  // any_cast needs the exact types stored here, so a change of type or order must be made on both
  // sides.
  CampDialogs::Open("SlgBuildingCustomizationStarUpDialog",
                    std::any(std::vector<std::any>{std::any(row->ID), std::any(_curSlgSkinUnitID)}))
      .Forget();
}

void SlgBuildingCustomizationDialog::CheckTabRedDot(pbproto::SlgSkinType skinType) {
  const auto type = static_cast<std::int32_t>(skinType);
  // One skin of the type that can be unlocked or upgraded is enough for the dot.
  const bool dot =
      SlgBuildingHelper::CheckHasSkinCanUnLockBySkinType(type) || SlgBuildingHelper::CheckHasSkinCanUpgradeBySkinType(type);
  platform::GButton* tab = skinType == pbproto::SlgSkinType::SlgSkinCoach  ? _tabCoach
                           : skinType == pbproto::SlgSkinType::SlgSkinCity ? _tabCity
                                                                           : nullptr;
  if (tab) platform::uitk::SelectPage(tab->GetController("redDot"), dot ? 1 : 0);
}

void SlgBuildingCustomizationDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = detail_SlgCustomization::CustomAgent();
  // Frames without a change to the customization data end here, which keeps the list rebuild and
  // redraw below from running every frame.
  if (!agent || !agent->Get<SlgBCustomizationData>().IsDirty()) return;
  // A change that does not yet bring the awaited skin leaves the mark in place for a later one.
  // Once the record exists the screen is opened and the mark cleared, so it opens once per unlock.
  if (_pendingNewSkin != 0 && SlgBuildingHelper::GetSlgUnitSkinInfoBySkinId(*agent, _pendingNewSkin)) {
    CampDialogs::Open("SlgBuildingSkinNewGetDialog", std::any(_pendingNewSkin)).Forget();
    _pendingNewSkin = 0;
  }
  const bool coach = _curSlgSkinType == pbproto::SlgSkinType::SlgSkinCoach;
  auto& rows = coach ? _coachTypeSkinLst : _cityTypeSkinLst;
  platform::GList* list = coach ? _wallList1 : _wallList;
  // A key holds the star as well as the id, so the keys are read afresh from the table instead of
  // reusing those from before the change.
  rows =
      SkinStarKey::Of(config::SlgSkinStarTable::Instance().SlgSkinStarCfgsBySkinType(static_cast<std::int32_t>(_curSlgSkinType)));
  if (list) {
    // Bounded by both the cells and the new keys, since the rebuilt list may be shorter than the
    // wall.
    for (int i = 0; i < list->NumChildren() && i < static_cast<int>(rows.size()); ++i) {
      // The selected cell goes through the full selection so that the preview, cost, skills and
      // wear state follow the change too; the others are only redrawn. With five cells and index 2
      // selected, cells 0, 1, 3 and 4 take the short way.
      if (i == _selectSkinBtnIdx) {
        coach ? SelectCoachSkin(i) : SelectCitySkin(i);
      } else if (auto* cell = dynamic_cast<SlgCustomSkinItem*>(list->GetChildAt(i))) {
        SlgCustomSkinItem::Render(rows, i, cell);
      }
    }
  }
  CheckTabRedDot(_curSlgSkinType);
}

// Ties package items to their classes. This has to happen before the dialog's items are built: a
// cell made as a plain component fails the cast in SlgCustomSkinItem::Render and stays undrawn.
void RegisterSlgCustomization() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension(SlgCustomSkinItem::ComponentUrl, [] { return std::make_shared<SlgCustomSkinItem>(); });
  UIObjectFactory::SetPackageItemExtension(SlgCustomMainBuilding::ComponentUrl,
                                           [] { return std::make_shared<SlgCustomMainBuilding>(); });
  UIObjectFactory::SetPackageItemExtension(SlgCustomSkillItem::ComponentUrl,
                                           [] { return std::make_shared<SlgCustomSkillItem>(); });
  UIObjectFactory::SetPackageItemExtension(SlgCustomSkillIcon::ComponentUrl,
                                           [] { return std::make_shared<SlgCustomSkillIcon>(); });
  UIObjectFactory::SetPackageItemExtension(SlgSkillTips::ComponentUrl, [] { return std::make_shared<SlgSkillTips>(); });
  // The star and quality controls are the hero classes, registered again under this package's own
  // item addresses.
  UIObjectFactory::SetPackageItemExtension("ui://SlbSkin/Unit_StarQuality",
                                           [] { return std::make_shared<hero::UnitStarQuality>(); });
  UIObjectFactory::SetPackageItemExtension("ui://SlbSkin/Unit_QualityLabel",
                                           [] { return std::make_shared<hero::UnitQualityLabel>(); });
}

}  // namespace camp
