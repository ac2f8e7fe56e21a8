/*
 * Fills and runs the screen that offers to build a home or camp building. An id and a kind arrive
 * through OnCreate or Assign, and Refresh turns them into everything shown: texts and model,
 * condition rows, and the cost of the first level. Refresh also leaves behind the state that the
 * buttons read later: _conditionDatas for Go, checkItemsOK and needItems for OK. The buttons
 * therefore act on the result of the last Refresh.
 */
#include "home/building/BuildConfirmDialog.h"

#include <any>
#include <charconv>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampLevelTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "home/building/BuildingHelper.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace home {

namespace detail_BuildConfirmDialog {

// What the two tables offer of a building alike.
struct BcBuildView {
  BcBuildView(std::string n, std::string d, std::string i, std::string m, std::int32_t p, config::SystemUnlockID s)
      : name(std::move(n)), desc(std::move(d)), icon(std::move(i)), model(std::move(m)), produce(p), systemId(s) {}
  std::string name, desc, icon, model;
  std::int32_t produce = 0;
  config::SystemUnlockID systemId{};
};

// Lets Refresh and GenCondtionDatas treat both kinds of building alike. The texts are copied out
// of the row, so the view does not depend on the table afterwards. An id without a row gives
// nullopt.
std::optional<BcBuildView> BcViewOf(std::int32_t id, bool isBuilding) {
  if (isBuilding) {
    const config::Building* row = config::BuildingTable::Instance().Get(id);
    if (!row) return std::nullopt;
    return BcBuildView(row->Name, row->Desc, row->Icon, row->Model, row->ProduceItemID, row->SystemID);
  }
  const config::Camp* row = config::CampTable::Instance().Get(id);
  if (!row) return std::nullopt;
  return BcBuildView(row->Name, row->Desc, row->Icon, row->Model, row->ProduceId, row->SystemID);
}

}  // namespace detail_BuildConfirmDialog

using namespace detail_BuildConfirmDialog;

// ---- Condition ----

void Condition::Register(const std::string& url) {
  // Cells made from this url come out as Condition, which the dynamic_cast in the list's item
  // renderer needs; without it the rows would stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Condition>(); });
}

// The widget is both the component searched for children and the object that receives them.
void Condition::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void Condition::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
}

void Condition::Assign(bool isOK, const std::string& desc) {
  platform::uitk::SelectPage(_state, isOK ? 1 : 0);
  if (_title) _title->SetText(desc);
}

// ---- BuildConfirmDialog ----

BuildConfirmDialog::BuildConfirmDialog() = default;
BuildConfirmDialog::~BuildConfirmDialog() = default;

void BuildConfirmDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_layout", _layout);
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBgBtn", _backBgBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_title", _title, "GTextField");
  f.Control("_conds", _conds, "GList");
  f.Control("_itemName", _itemName, "GTextField");
  f.Control("_itemIcon", _itemIcon, "GLoader");
  f.Controller("_numItem", _numItem);
  f.Controller("_state", _state);
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Wrap("_asset3", _asset3);
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_goBtn", _goBtn, "GButton");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  UIDialog::DescribeFields(f);
}

// Refresh and GenCondtionDatas look rows up synchronously and take a missing one as unknown, so
// these tables are loaded beforehand.
platform::Task<bool> BuildConfirmDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::BuildingTable, config::BuildingLevelTable, config::CampTable,
                                        config::CampLevelTable>();
  co_return true;
}

void BuildConfirmDialog::InitComponent() {
  UIDialog::InitComponent();
  // Binds a second time with _widget as the root, so that controls nested inside it are found too.
  // The base call has to run first, since _widget starts as null and this step would then be
  // skipped.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  for (platform::GButton* b : {_backBtn, _backBgBtn}) {
    if (b) b->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  }
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnOKClicked(); });
  if (_goBtn) _goBtn->OnClick().Add([this](platform::EventContext&) { OnGoClicked(); });
  if (_conds) {
    // The list calls this back when it needs a cell, reading _conditionDatas at that moment. The
    // range check covers an index that no longer matches the current rows.
    _conds->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<Condition*>(cell);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _conditionDatas.size()) return;
      const ConditionCell& c = _conditionDatas[static_cast<std::size_t>(index)];
      row->Assign(c.isOK, c.desc);
    });
  }
}

void BuildConfirmDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast gives null for an empty or differently typed argument, where the
  // value form would throw.
  const std::string* text = std::any_cast<std::string>(&args);
  if (!text) return;
  std::int32_t id = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), id);
  // The whole text must be a number that fits an int32: "12" selects camp building 12, while
  // "12a", an empty text or a too large number leaves _buildID alone.
  if (ec == std::errc() && end == text->data() + text->size()) {
    _buildID = id;
    _isBuilding = false;
  }
}

void BuildConfirmDialog::OnOpen() {
  UIDialog::OnOpen();
  // Without an id from OnCreate the screen stays undrawn until Assign supplies one.
  if (_buildID > 0) Refresh();
}

void BuildConfirmDialog::Assign(std::int32_t buildID, bool isBuilding) {
  _buildID = buildID;
  _isBuilding = isBuilding;
  Refresh();
}

// The steps depend on each other: the condition rows must exist before the list is sized, and
// needItems must be filled before SetConsumeItems shows it.
void BuildConfirmDialog::Refresh() {
  const auto view = BcViewOf(_buildID, _isBuilding);
  if (!view) return;
  if (_desc) _desc->SetText(view->desc);
  if (_title) _title->SetText(view->name);
  // The icon wins when the row has one; the model name is the fallback.
  if (_modelLoader) ui::UIHelper::LoadModelObject(_modelLoader, view->icon.empty() ? view->model : view->icon);
  const config::Item* item = config::ItemTable::Instance().Get(view->produce);
  if (item) {
    if (_itemName) _itemName->SetText(item->Name);
    if (_itemIcon) _itemIcon->SetUrl(item::ItemHelper::GetIcon(view->produce).value_or(std::string()));
  }
  // Page 1 shows a produced item and page 0 none, which is also the result for a produce id that
  // has no Item row.
  platform::uitk::SelectPage(_state, item ? 1 : 0);

  _condOK = GenCondtionDatas();
  if (_conds) {
    // The count is set first, so that the refresh and the fit work on the new number of rows.
    _conds->SetNumItems(static_cast<int>(_conditionDatas.size()));
    _conds->RefreshVirtualList();
    _conds->ResizeToFit();
  }
  platform::uitk::SelectPage(_layout, _condOK ? 1 : 0);

  // SetConsumeItems runs even when no cost is worked out below, so the previous building's items
  // must be gone by then.
  needItems.clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  std::vector<std::int32_t> cost;
  bool hasCost = true;
  if (_isBuilding) {
    const config::BuildingLevel* level = config::BuildingLevelTable::Instance().Get(_buildID, 1);
    if (level) cost = level->Cost;
    hasCost = level != nullptr;
  } else {
    // The building does not exist yet, so its current level is passed as 0 and the cost is that of
    // reaching level 1.
    cost = camp::SlgBuildingViewHelper::GetNextLvUpCostAttrInt(_buildID, 0);
  }
  if (!hasCost || !agent) {
    // With no level row or no agent there is nothing to check against, so the cost counts as met;
    // OnOKClicked tests for the agent itself.
    checkItemsOK = true;
  } else {
    checkItemsOK = item::ItemHelper::CalCanUp(*agent, cost, &needItems);
  }
  SetConsumeItems();
}

// Rebuilds the rows and tells whether all conditions hold. The unlock row comes first, then the
// level rows, then the population row, and OnGoClicked walks them in that order.
bool BuildConfirmDialog::GenCondtionDatas() {
  const auto view = BcViewOf(_buildID, _isBuilding);
  if (!view) return false;
  _conditionDatas.clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  bool unlockOK = true;
  // The zero id means that the building has no unlock condition. An id without a table row adds no
  // condition row and counts as unlocked.
  if (view->systemId != config::SystemUnlockID{}) {
    if (const config::SystemUnlock* unlock = config::SystemUnlockTable::Instance().Get(view->systemId)) {
      unlockOK = unlock::SystemUnlockHelper::CheckUnlock(agent, view->systemId, false);
      std::string desc = unlock->Desc;
      if (desc.empty()) desc = "SystemUnlockTable-" + view->name + " has no description!";
      _conditionDatas.emplace_back(unlockOK, std::move(desc), 0, view->systemId);
    }
    // For this id the unlock alone decides, and no level or population rows are listed.
    if (view->systemId == config::SystemUnlockID::SlbNoOpenCamp) return unlockOK;
  }
  bool allOK = unlockOK;
  if (_isBuilding) {
    const config::BuildingLevel* level = config::BuildingLevelTable::Instance().Get(_buildID, 1);
    if (!level) return unlockOK;
    _checkLevels = level->PreLevel;
    // The call stands left of && on purpose of effect: with the operands swapped, a locked
    // building would short-circuit it and its level rows would be missing from the list.
    allOK = InsertLevelCond(_checkLevels, true) && allOK;
  } else {
    if (const config::CampLevel* level = config::CampLevelTable::Instance().Get(_buildID, 1)) {
      _checkLevels = level->UpgradeCondition;
      allOK = InsertLevelCond(_checkLevels, false) && allOK;
    }
    const config::Camp* camp = config::CampTable::Instance().Get(_buildID);
    // Only a camp row of type CampHouse is looked up here, so other camp buildings get no
    // population condition.
    const config::CampCityHouseLevel* house = camp && camp->Type == pbproto::CampType::CampHouse
                                                  ? config::CampCityHouseLevelTable::Instance().Get(_buildID, 1)
                                                  : nullptr;
    if (house && house->UpgradeNeedPeople > 0) {
      const bool ok = camp::SlgBuildingHelper::GetAllHousePeople() >= house->UpgradeNeedPeople;
      // The row carries this building's own id, so Go points at it and not at a prerequisite.
      _conditionDatas.emplace_back(
          ok,
          player::UITextHelper::GetStr(ok ? "SLBBuildLVCondition3" : "SLBBuildLVCondition4",
                                       camp::SlgBuildingHelper::GetCampName(_buildID), house->UpgradeNeedPeople),
          _buildID, config::SystemUnlockID{});
      allOK = ok && allOK;
    }
  }
  return allOK;
}

// The array is flat pairs of id and level: {3, 2, 5, 1} asks for building 3 at level 2 and
// building 5 at level 1. Writing the bound as i + 1 keeps an empty array from wrapping around and
// ignores a lone last number. An empty array counts as met.
bool BuildConfirmDialog::InsertLevelCond(std::span<const std::int32_t> array, bool isBuilding) {
  bool all = true;
  for (std::size_t i = 0; i + 1 < array.size(); i += 2) {
    const std::int32_t id = array[i];
    const std::int32_t level = array[i + 1];
    const bool ok = isBuilding ? BuildingHelper::CheckPreLevel(id, level) : camp::SlgBuildingHelper::CheckPreLevel(id, level);
    const std::string name = isBuilding ? BuildingHelper::GetBuildingName(id) : camp::SlgBuildingHelper::GetCampName(id);
    _conditionDatas.emplace_back(ok,
                                 player::UITextHelper::GetStr(ok ? "SLBBuildLVCondition1" : "SLBBuildLVCondition2", name, level),
                                 id, config::SystemUnlockID{});
    all = all && ok;
  }
  return all;
}

int BuildConfirmDialog::SetConsumeItems() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  int shown = 0;
  for (const auto& [id, count] : needItems) {
    // A skipped entry takes no cell: with (7, 0) and (8, 5), item 8 lands in _asset1 and page 1 is
    // selected.
    if (count < 1) continue;
    widget::UnitConsumeAsset* cell = shown == 0 ? _asset1.get() : shown == 1 ? _asset2.get() : _asset3.get();
    if (cell) cell->SetItem(id, count, agent ? item::BuyHelper::GetMoneyNum(*agent, id) : 0, false);
    ++shown;
  }
  platform::uitk::SelectPage(_numItem, shown);
  return shown;
}

void BuildConfirmDialog::OnOKClicked() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (!checkItemsOK) {
    for (const auto& [id, count] : needItems) {
      // The amounts are read again at the click, so the source opens for the first item short
      // right now. Holding 3 of 5 opens it with the full 5, not the missing 2, and the dialog
      // stays open.
      if (item::BuyHelper::GetMoneyNum(*agent, id) < count) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, count).Forget();
        return;
      }
    }
    return;
  }
  if (_isBuilding) {
    BuildingHelper::ReqUnlock(*agent, _buildID);
  } else {
    camp::SlgBuildingHelper::ReqLevelUp(_buildID);
  }
  DoClose();
}

void BuildConfirmDialog::OnGoClicked() {
  // Copied before DoClose, so that the loop uses locals alone and does not touch the dialog after
  // it has been closed.
  const std::vector<ConditionCell> rows = _conditionDatas;
  DoClose();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  for (const ConditionCell& row : rows) {
    // The unlock row has building id 0 and skips this branch. A building row with no visible base
    // screen falls through, and having no unlock id it passes on to the next row.
    if (row.condBuildID >= 1) {
      auto base = ui::UIHelper::GetDialog<camp::SLBDialog>();
      if (base && base->state == ui::State::Visible) {
        base->PointToID(row.condBuildID);
        return;
      }
    }
    if (row.unlockID == config::SystemUnlockID{}) continue;
    const config::SystemUnlock* unlock = config::SystemUnlockTable::Instance().Get(row.unlockID);
    if (unlock) {
      // Either outcome ends the search: a true chapter check shows the description as a tip, a
      // false one leads to the main screen.
      if (unlock::SystemUnlockHelper::CheckChapter(agent, unlock)) {
        ui::UIHelper::ShowTip(unlock->Desc).Forget();
      } else {
        item::SystemJumpHelper::OpenDialog(config::SystemUnlockID::Main, {});
      }
    }
    return;
  }
}

}  // namespace home
