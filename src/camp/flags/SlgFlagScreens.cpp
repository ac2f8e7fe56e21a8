/*
 * Fills three flag views from the config tables: a popup that sums up the planted flags, a preview
 * of a flag at its highest star, and the announcement of a new flag at star 0. In each, Assign
 * stores the data or flag id first and then sets the list counts, and item renderers fill the
 * lines by index. The two dialogs load their tables in WaitReady and look the star row up again
 * whenever a line is drawn, so no row pointer outlives a table reload. The popup instead keeps its
 * own lists of attributes and skill ids.
 */
#include "camp/flags/SlgFlagScreens.h"

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/flags/SlgFlagWidgets.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/CampFlagStarTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/RankWarp.h"

namespace camp {

namespace detail_SlgFlagScreens {

// Does nothing without a loader or a row, which leaves the model as it was. The load runs on by
// itself after the call returns, so the model may appear later than the texts.
void LoadModel(platform::GLoader3D* loader, const config::CampFlagStar* row) {
  if (loader && row) ui::UIHelper::LoadSpineModel(loader, row->Spine, 1.0f).Forget();
}

// Gives null if the item is not a component or the child is not a text field, so callers test the
// result before setting text.
platform::GTextField* ChildText(platform::GObject* item, const char* name) {
  auto* com = dynamic_cast<platform::GComponent*>(item);
  return com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr;
}

}  // namespace detail_SlgFlagScreens

namespace flagscreens = detail_SlgFlagScreens;

// Has to run before the popup is created from its package item, because the registered factory
// decides which class that item becomes.
void RegisterFlagScreenCells() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_TownGate/Unit_FlagTip",
                                                     [] { return std::make_shared<SlgFlagOverviewPopup>(); });
}

// ---- overview popup ------------------------------------------------------------------------------

void SlgFlagOverviewPopup::ConstructFromResource() {
  // Binding comes first: the list pointers are null until it has run, and the renderers below are
  // attached only to lists that were found.
  ui::UIControlBinding::BindFields(this, this);
  if (_attrList) {
    _attrList->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* line = dynamic_cast<UnitFlagAttrItem*>(item);
      // The renderer reads _attrs at drawing time, so an index beyond the present list is skipped
      // and its line stays unchanged.
      if (line && i >= 0 && static_cast<std::size_t>(i) < _attrs.size()) {
        line->Assign(_attrs[static_cast<std::size_t>(i)].AttrId, _attrs[static_cast<std::size_t>(i)].Value);
      }
    });
  }
  if (_skillList) {
    _skillList->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* skill = dynamic_cast<SlgFlagSkillItem*>(item);
      if (skill && i >= 0 && static_cast<std::size_t>(i) < _skillIds.size())
        skill->Assign(_skillIds[static_cast<std::size_t>(i)]);
    });
  }
}

void SlgFlagOverviewPopup::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attrList", _attrList, "GList");
  f.Control("_skillList", _skillList, "GList");
  f.Controller("_state", _state);
}

// Collects the skills and summed attributes anew on each call; the popup does not follow pushes by
// itself. Both vectors are filled before the counts are set, since the renderers read from them.
// Without an agent the previous content stays.
void SlgFlagOverviewPopup::Assign() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  _skillIds = SlgBuildingHelper::GetPlantFlagSkill(*agent);
  _attrs = SlgBuildingHelper::GetFlagsAttrAddList(*agent, true);
  if (_attrList) _attrList->SetNumItems(static_cast<int>(_attrs.size()));
  if (_skillList) {
    _skillList->SetNumItems(static_cast<int>(_skillIds.size()));
    if (_skillIds.empty()) {
      // An empty list gets a fixed height instead of shrinking to nothing. One to three skills fit
      // the list to its content; from four on the height is left as it is.
      _skillList->SetSize(_skillList->Width(), kEmptySkillHeight);
    } else if (_skillIds.size() <= 3) {
      _skillList->ResizeToFit();
    }
  }
  // The page depends on the skills alone: 1 without any, 0 otherwise, whatever the attribute list
  // holds.
  platform::uitk::SelectPage(_state, _skillIds.empty() ? 1 : 0);
}

// ---- item preview --------------------------------------------------------------------------------

void SlgFlagPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_item", _item, "UnitItem");
  f.Control("_loader", _loader, "GLoader3D");
  f.Control("_name", _name, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_skill", _skill, "SlgFlagSkillIcon");
  f.Control("_skillName", _skillName, "GTextField");
  f.Control("_skillDesc", _skillDesc, "GTextField");
  f.Wrap("_rank", _rank);
  UIDialog::DescribeFields(f);
}

// Assign and the renderer read the tables synchronously, so the loads have to finish before the
// dialog is filled.
platform::Task<bool> SlgFlagPreviewDialog::WaitReady() {
  // The item rows and attribute names are read too: they are loaded with the tables here.
  co_await data::TableHelper::LoadTable<config::CampFlagStarTable, config::SlgBuffTable, config::ItemTable,
                                        config::AdditionAttrTypeTable>();
  co_return true;
}

void SlgFlagPreviewDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderAttr(i, item); });
}

// The id is stored first because FlagConfig reads it. It serves as flag id and as item id. The
// skill id is taken once here, 0 without a star row, while the attribute lines look their row up
// on each drawing.
void SlgFlagPreviewDialog::Assign(std::int32_t flagId) {
  _flagId = flagId;
  const config::CampFlagStar* top = FlagConfig();
  _skillId = top ? top->SlgSkill : 0;
  _itemTable = config::ItemTable::Instance().Get(flagId);
  Show();
}

const config::CampFlagStar* SlgFlagPreviewDialog::FlagConfig() const {
  const config::CampFlagStarTable& table = config::CampFlagStarTable::Instance();
  if (_flagId == 0 || !table.IsLoaded()) return nullptr;
  const auto rows = table.Get(_flagId);
  // Uses the row count as the highest star, which relies on stars running from 0 without gaps:
  // five rows give star 4. An empty result returns before the subtraction could ask for star -1.
  return rows.empty() ? nullptr : SlgBuildingHelper::GetFlagStarConfig(_flagId, static_cast<std::int32_t>(rows.size()) - 1);
}

void SlgFlagPreviewDialog::Show() {
  RefreshSkin();
  RefreshSkill();
  RefreshList();
}

void SlgFlagPreviewDialog::RefreshSkin() {
  if (_name) _name->SetText(item::ItemHelper::GetItemName(_flagId).value_or(std::string()));
  flagscreens::LoadModel(_loader, FlagConfig());
  // Name and model are set before this check, so they still change for a flag without an item row;
  // the item cell and the rank then stay as they were.
  if (!_itemTable) return;
  if (_item) _item->SetInfo(item::ItemWrapInfo(_flagId, 1, 0, 0));
  if (_rank) _rank->SetRank(item::ItemHelper::GetQualityToRank(_itemTable->Quality));
}

void SlgFlagPreviewDialog::RefreshSkill() {
  const config::SlgBuff* buff = config::SlgBuffTable::Instance().Get(_skillId);
  // A skill id without a buff row, 0 included if the table has none, leaves name, text and icon as
  // they were drawn.
  if (!buff) return;
  if (_skillName) _skillName->SetText(buff->Name);
  if (_skillDesc) _skillDesc->SetText(buff->Desc);
  if (_skill) _skill->Show(buff->ID);
}

void SlgFlagPreviewDialog::RefreshList() {
  const config::CampFlagStar* top = FlagConfig();
  // AttrList is a flat run of id and value pairs, so four entries make two lines, and a last id
  // without a value gets none. Without a row the list is emptied.
  if (_list) _list->SetNumItems(top ? static_cast<int>(top->AttrList.size() / 2) : 0);
}

void SlgFlagPreviewDialog::RenderAttr(int index, platform::GObject* item) {
  // A row a reload took away (or shortened) since the list was counted leaves its line as it is.
  const config::CampFlagStar* top = FlagConfig();
  const std::size_t at = static_cast<std::size_t>(index) * 2;
  if (!top || index < 0 || at + 1 >= top->AttrList.size()) return;
  // The list holds doubles, ids included, so the id is converted back to an integer for the name
  // and format lookups.
  const auto id = static_cast<std::int32_t>(top->AttrList[at]);
  if (platform::GTextField* attr = flagscreens::ChildText(item, "attr")) attr->SetText(UnitFlagAttrItem::AttrName(id));
  if (platform::GTextField* num = flagscreens::ChildText(item, "num")) {
    num->SetText(UnitFlagAttrItem::AttrValue(id, top->AttrList[at + 1]));
  }
}

// ---- new flag ------------------------------------------------------------------------------------

void SlgNewFlagDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_name", _name, "GTextField");
  f.Control("_loader", _loader, "GLoader3D");
  f.Control("_claimBtn", _claimBtn, "GButton");
  f.Control("_attrList", _attrList, "GList");
  f.Control("_skillItem", _skillItem, "SlgFlagSkillItem");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgNewFlagDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SlgBuffTable, config::CampFlagStarTable, config::AdditionAttrTypeTable>();
  co_return true;
}

void SlgNewFlagDialog::InitComponent() {
  // A second binding pass, rooted at _widget, for fields that sit inside it. It has to come after
  // the dialog's own binding has found _widget and before the handlers below use the bound
  // pointers.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_claimBtn) _claimBtn->OnClick().Add([this](platform::EventContext&) { OnClaimClick().Forget(); });
  if (_attrList) {
    _attrList->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* line = dynamic_cast<UnitFlagAttrItem*>(item);
      // A row a reload took away (or shortened) since the list was counted leaves its line as it is.
      const config::CampFlagStar* cfg = Cfg();
      const std::size_t at = static_cast<std::size_t>(i) * 2;
      if (line && cfg && i >= 0 && at + 1 < cfg->AttrList.size()) {
        line->Assign(static_cast<std::int32_t>(cfg->AttrList[at]), cfg->AttrList[at + 1]);
      }
    });
  }
}

// Takes the pending flag id from the gate data and clears it after drawing. Without an agent the
// id stays pending. An id of 0 has no star row, so the attribute list comes out empty.
void SlgNewFlagDialog::OnOpen() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  SlgBTownGateData& gate = agent->Get<SlgBTownGateData>();
  Assign(gate.newFlagId);
  gate.newFlagId = 0;
}

// Stores the id before asking Cfg, which depends on it. Without a star row the attribute list is
// emptied, while the model and the skill cell keep what they had.
void SlgNewFlagDialog::Assign(std::int32_t flagId) {
  _flagId = flagId;
  const config::CampFlagStar* cfg = Cfg();
  if (_name) _name->SetText(item::ItemHelper::GetItemName(flagId).value_or(std::string()));
  flagscreens::LoadModel(_loader, cfg);
  if (_attrList) _attrList->SetNumItems(cfg ? static_cast<int>(cfg->AttrList.size() / 2) : 0);
  if (_skillItem && cfg) _skillItem->Assign(cfg->SlgSkill);
}

// Asks for star 0 whatever star the player's flag has. Id 0 and a table not yet loaded both count
// as no row.
const config::CampFlagStar* SlgNewFlagDialog::Cfg() const {
  return _flagId != 0 && config::CampFlagStarTable::Instance().IsLoaded() ? SlgBuildingHelper::GetFlagStarConfig(_flagId, 0)
                                                                          : nullptr;
}

platform::Task<> SlgNewFlagDialog::OnClaimClick() {
  // Keeps the dialog alive until the coroutine ends, since Close may release the last other
  // reference while the planting screen is still opening.
  auto self = shared_from_this();
  Close();
  auto plant = co_await ui::UIHelper::OpenDialog<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  // The opening can come back empty, hence the check. Assign without arguments puts the planting
  // screen on its upgrade page.
  if (plant) plant->Assign();
}

}  // namespace camp
