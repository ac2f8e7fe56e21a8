/*
 * Lets the player try on and assign a skin, and shows what a skin looks like and which skills it
 * brings. In the change dialog, Assign fills the list, SelectCell stores the choice and writes its
 * look to the preview values in SlgData, and Migrate acts on the state that CheckState works out.
 * The dialogs await their config tables in WaitReady, because the later steps read those tables
 * directly. Changes to the skin records come back through the dirty flag of SlgBCustomizationData,
 * which OnUpdate polls. The two presenting dialogs share the helpers that order the skills and
 * fill the skill rows.
 */
#include "camp/skins/SlgSkinChange.h"

#include <algorithm>
#include <any>

#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "config/SlgSkinStar.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/CampSkins.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/RankWarp.h"
#include "worldmap/model/SlgData.h"

namespace camp {

namespace detail_SlgSkinChange {

core::GameAgentBase* ChangeAgent() { return core::GameAgentBase::Default(); }

// The active skills first, then the passive ones.
std::vector<std::int32_t> ActivesFirst(const config::SlgSkinStar& row) {
  // This is a copy, so the append below leaves the config row untouched.
  std::vector<std::int32_t> ids = row.SlgActiveSkill;
  ids.insert(ids.end(), row.SlgSkill.begin(), row.SlgSkill.end());
  return ids;
}

void FillSkillLines(platform::GList* list, const std::vector<std::int32_t>& ids) {
  if (!list) return;
  // The renderer keeps its own copy of the ids, so a later redraw does not depend on the caller's
  // vector.
  list->SetItemRenderer([ids](int i, platform::GObject* item) {
    auto* line = dynamic_cast<SlgSkillLine*>(item);
    if (line && i >= 0 && i < static_cast<int>(ids.size())) line->Assign(ids[static_cast<std::size_t>(i)]);
  });
  // Setting the count draws the rows, so the renderer has to be in place first.
  list->SetNumItems(static_cast<int>(ids.size()));
}

}  // namespace detail_SlgSkinChange

// ---- SlgSkillLine ----

void SlgSkillLine::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title);
  f.Control("_description", _description);
  f.Control("_item", _item);
}

// An id without a SlgBuff row leaves the line showing what it showed before.
void SlgSkillLine::Assign(std::int32_t slgSkillid) {
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(slgSkillid);
  if (!skill) return;
  if (_item) _item->Assign(slgSkillid, false);
  if (_description) _description->SetText(skill->Desc);
  if (_title) _title->SetText(skill->Name);
}

// ---- SlgBuildingSkinChangeDialog ----

void SlgBuildingSkinChangeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn);
  f.Control("_wallList", _wallList);
  f.Control("_desc", _desc);
  f.Control("_btnMigrate", _btnMigrate);
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBuildingSkinChangeDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SlgSkinStarTable, config::SlgSkinTable, config::SlgBuffTable>();
  co_return true;
}

void SlgBuildingSkinChangeDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnMigrate) _btnMigrate->OnClick().Add([this](platform::EventContext&) { Migrate(); });
  if (_wallList) {
    // The list is read through this at each draw, so Assign can replace curTypeSkinLst without
    // setting a new renderer.
    _wallList->SetItemRenderer([this](int i, platform::GObject* item) { SlgCustomSkinItem::Render(curTypeSkinLst, i, item); });
    _wallList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries no int, and such a click is
      // ignored.
      if (const auto* i = std::any_cast<int>(&ctx.data)) SelectCell(*i);
    });
  }
}

void SlgBuildingSkinChangeDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_money) {
    _money->SetShowList(data::ClientParameterFields::SkinDialogMoneyList);
    _money->Refresh(true);
  }
}

// A null choice changes nothing. Otherwise the list holds the skins of the same SlgSkinType as the
// chosen one, kept as keys rather than row pointers.
void SlgBuildingSkinChangeDialog::Assign(pbproto::SlgSkinUnitID slgSkinUnitID, const config::SlgSkinStar* curChooseslgSkinStar) {
  if (!curChooseslgSkinStar) return;
  curTypeSkinLst = SkinStarKey::Of(config::SlgSkinStarTable::Instance().SlgSkinStarCfgsBySkinType(
      static_cast<std::int32_t>(curChooseslgSkinStar->SlgSkinType)));
  // The unit must be stored before SelectCell runs, since Preview and CheckState both read it.
  _slgSkinUnitID = slgSkinUnitID;
  platform::Debug::Log("Assign:" + SlgSkinUnitEnumName(slgSkinUnitID));
  if (_wallList) _wallList->SetNumItems(static_cast<int>(curTypeSkinLst.size()));
  if (curTypeSkinLst.empty()) return;
  const auto it = std::find(curTypeSkinLst.begin(), curTypeSkinLst.end(), SkinStarKey::Of(curChooseslgSkinStar));
  // The chosen skin is selected by its place in the list: the third of four gives index 2. A skin
  // that is not listed falls back to index 0.
  SelectCell(it == curTypeSkinLst.end() ? 0 : static_cast<int>(it - curTypeSkinLst.begin()));
}

// Stores the choice as a key, then shows its description, previews it and sets the button state.
// An index outside the list is ignored, so with three skins 0 to 2 are accepted.
void SlgBuildingSkinChangeDialog::SelectCell(int index) {
  if (index < 0 || index >= static_cast<int>(curTypeSkinLst.size())) return;
  _curSelectBtnIdx = index;
  _curSlgSkinStar = curTypeSkinLst[static_cast<std::size_t>(index)];
  const config::SlgSkinStar* row = CurSlgSkinStar();
  // The key may no longer lead to a row. Then the text and the preview stay as they were, and
  // CheckState gives 0.
  const config::SlgSkin* look = row ? row->GetSkinResCfg() : nullptr;
  if (_desc && look) _desc->SetText(look->Desc);
  if (look) Preview(look->ID);
  platform::uitk::SelectPage(_state, CheckState());
}

// The value is written at once and stays until another cell is selected or OnClose resets it.
// Without an agent nothing is previewed.
void SlgBuildingSkinChangeDialog::Preview(std::int32_t skinId) {
  core::GameAgentBase* agent = detail_SlgSkinChange::ChangeAgent();
  if (!agent) return;
  auto& slg = agent->Get<worldmap::SlgData>();
  // The city has its own preview value; the other units share the coach one.
  if (_slgSkinUnitID == pbproto::SlgSkinUnitID::SlgSkinUnitIDCity) {
    slg.PreviewCampSkinId.SetValue(skinId);
  } else {
    slg.PreviewCoachSkinId.SetValue(skinId);
  }
}

// Gives 0 when the player has no record of the selected skin, 1 when the record names a different
// unit, and 2 when it names this one. The same numbers are the pages of _state and the cases in
// Migrate, so they must change together.
int SlgBuildingSkinChangeDialog::CheckState() const {
  const config::SlgSkinStar* row = CurSlgSkinStar();
  const pbproto::SlgSkinInfo* info = row ? row->SkinInfo() : nullptr;
  if (!info) return 0;
  // Assigned to this unit counts, worn or not.
  return info->SlgSkinUnitID == _slgSkinUnitID ? 2 : 1;
}

void SlgBuildingSkinChangeDialog::Migrate() {
  // A skin a reload took away since it was selected does nothing.
  const config::SlgSkinStar* row = CurSlgSkinStar();
  if (!row) return;
  // The state is worked out again at the click instead of being read from the page shown, so a
  // record that has just changed counts.
  switch (CheckState()) {
    case 1:
      // This sends the request and leaves the dialog as it is; the new state appears once OnUpdate
      // sees the dirty data.
      SlgBuildingHelper::RequestCellWearSkin(_slgSkinUnitID, row->ID);
      break;
    case 0:
      // A skin the player lacks leads to the places where its item can be obtained.
      if (core::GameAgentBase* agent = detail_SlgSkinChange::ChangeAgent()) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, row->ItemId, 0).Forget();
      }
      break;
    // State 2 ends here: the skin already belongs to this unit, so there is nothing to request.
    default:
      break;
  }
}

void SlgBuildingSkinChangeDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = detail_SlgSkinChange::ChangeAgent();
  if (!agent || !agent->Get<SlgBCustomizationData>().IsDirty()) return;
  if (_wallList) {
    // Existing rows are drawn again in place, child i showing skin i. The loop stops at the
    // shorter of the two, so neither the children nor the keys are read past their end.
    for (int i = 0; i < _wallList->NumChildren() && i < static_cast<int>(curTypeSkinLst.size()); ++i) {
      SlgCustomSkinItem::Render(curTypeSkinLst, i, _wallList->GetChildAt(i));
    }
  }
  // The button state depends on the same records as the rows, so it is refreshed with them.
  platform::uitk::SelectPage(_state, CheckState());
}

void SlgBuildingSkinChangeDialog::OnClose() {
  UIDialog::OnClose();
  if (core::GameAgentBase* agent = detail_SlgSkinChange::ChangeAgent()) {
    auto& slg = agent->Get<worldmap::SlgData>();
    // Both values go back to 0, whichever unit was being dressed, so no previewed id outlives the
    // dialog.
    slg.PreviewCampSkinId.SetValue(0);
    slg.PreviewCoachSkinId.SetValue(0);
  }
  CampDialogs::Open("SlgBuildingCustomizationDialog").Forget();
}

// ---- SlgBuildingSkinNewGetDialog ----

void SlgBuildingSkinNewGetDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name);
  f.Control("_skinLst", _skinLst);
  f.Control("_loader", _loader);
  UIDialog::DescribeFields(f);
}

void SlgBuildingSkinNewGetDialog::OnCreate(const Args& args) {
  // The cast needs exactly a 32-bit integer. Arguments of another type, or none, leave skinID at
  // 0.
  const auto* id = std::any_cast<std::int32_t>(&args);
  skinID = id ? *id : 0;
}

// Takes the new id and draws it straight away, for a dialog that is already up.
void SlgBuildingSkinNewGetDialog::ReOpen(const Args& args) {
  OnCreate(args);
  ShowSkin();
}

platform::Task<bool> SlgBuildingSkinNewGetDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SlgSkinStarTable, config::SlgSkinTable, config::SlgBuffTable>();
  co_return true;
}

void SlgBuildingSkinNewGetDialog::ShowSkin() {
  // The first row of the skin supplies the skills and the look. A skin without rows leaves the
  // earlier content in place.
  const auto& rows = config::SlgSkinStarTable::Instance().Get(skinID);
  if (rows.empty() || !rows.front()) return;
  const config::SlgSkinStar& row = *rows.front();
  skills_ = detail_SlgSkinChange::ActivesFirst(row);
  detail_SlgSkinChange::FillSkillLines(_skinLst, skills_);
  if (const config::SlgSkin* look = row.GetSkinResCfg()) {
    if (_name) _name->SetText(look->Name);
    if (_loader) ui::UIHelper::LoadModelObject(_loader, look->UIShowModelRes);
  }
}

// ---- SlgSkinPreviewDialog ----

void SlgSkinPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_item", _item);
  f.Control("_loader", _loader);
  f.Control("_name", _name);
  f.Wrap("_rank", _rank);
  f.Control("_skillLst", _skillLst);
  f.Control("_stars", _stars);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgSkinPreviewDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SlgBuffTable, config::SlgSkinStarTable, config::SlgSkinTable>();
  co_return true;
}

void SlgSkinPreviewDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void SlgSkinPreviewDialog::Assign(std::int32_t SkinID) {
  _skinID = SkinID;
  const auto& table = config::SlgSkinStarTable::Instance();
  // Star levels count from 0, so a skin with six rows has its top at level 5. A skin with no rows
  // gives -1 and therefore no row.
  const int top = static_cast<int>(table.Get(SkinID).size()) - 1;
  _slgSkinStarCfg = top >= 0 ? table.GetSkinCfgBySkinIDAndLv(SkinID, top) : nullptr;
  if (!_slgSkinStarCfg) return;
  // The skin id is also the item id, here and in RefreshSkin.
  _itemTable = config::ItemTable::Instance().Get(SkinID);
  RefreshSkin();
}

void SlgSkinPreviewDialog::Show() { RefreshSkin(); }

// Draws from what Assign stored, so it can be repeated at will and does nothing until Assign has
// found a row.
void SlgSkinPreviewDialog::RefreshSkin() {
  if (!_slgSkinStarCfg) return;
  if (_name) _name->SetText(item::ItemHelper::GetItemName(_skinID).value_or(std::string()));
  if (const config::SlgSkin* look = _slgSkinStarCfg->GetSkinResCfg(); look && _loader) {
    ui::UIHelper::LoadModelObject(_loader, look->UIShowModelRes);
  }
  // The cell and the rank need the item's row; without it the name, model, stars and skills are
  // still shown.
  if (_itemTable) {
    if (item::IItemCell* cell = item::ItemCells::Get().CellOf(_item)) cell->SetInfo(item::ItemWrapInfo(_skinID, 1, 0, 0));
    if (_rank) _rank->SetRank(item::ItemHelper::GetQualityToRank(_itemTable->Quality));
  }
  if (_stars) _stars->SetStar(_slgSkinStarCfg->Star, 0, -1, 0, 0);
  skills_ = detail_SlgSkinChange::ActivesFirst(*_slgSkinStarCfg);
  detail_SlgSkinChange::FillSkillLines(_skillLst, skills_);
}

// Has to run before the package item is first created, because the factory picks the class at
// creation.
void RegisterSlgSkinChange() {
  platform::UIObjectFactory::SetPackageItemExtension(SlgSkillLine::ComponentUrl, [] { return std::make_shared<SlgSkillLine>(); });
}

}  // namespace camp
