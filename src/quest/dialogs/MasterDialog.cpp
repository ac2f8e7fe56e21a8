/*
 * Keeps the screen in step with one selected master model, `_model`, which ShowMaster picks and
 * Refresh draws. A tab tap moves `_page`, the page change calls ShowMaster, and a master that
 * passes the unlock check replaces `_model`. Later data changes are found by polling: OnUpdate
 * reads the dirty marks and redraws. An upgrade tap sends the request and sets `_showUpgradeVFX`,
 * which the next Refresh hands to the rows and then clears. OnOpen has to run before Assign, since
 * no master can be shown without `_masterData`.
 */
#include "quest/dialogs/MasterDialog.h"

#include <algorithm>

#include "config/MasterTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableManager.h"
#include "hero/data/MasterData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/VFXOneShot.h"
#include "unlock/SystemUnlockHelper.h"

namespace quest {

namespace detail_MasterDialog {

std::string ValueText(const std::string& name, const player::AttrValue& value) {
  if (value.kind == player::AttrValue::Kind::Int) {
    // A shown figure: a whole value past the int64 is held at its ends (NaN as 0).
    return player::UITextHelper::GetAttrValue(name,
                                              core::FormatArg(core::ServerNumber::HeldForDisplay<std::int64_t>(value.value)));
  }
  return player::UITextHelper::GetAttrValue(name, core::FormatArg(value.value));
}

}  // namespace detail_MasterDialog

// Cells created from this url become OnMasterItemRenderer objects. Without it the cast in the
// list's item renderer fails and the rows stay unfilled.
void OnMasterItemRenderer::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<OnMasterItemRenderer>(); });
}

void OnMasterItemRenderer::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void OnMasterItemRenderer::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtTitle", _txtTitle);
  f.Control("_txtBeforeValue", _txtBeforeValue);
  f.Control("_txtAfterValue", _txtAfterValue);
  f.Control("_vfxLevelUp", _vfxLevelUp);
}

void OnMasterItemRenderer::Assign(const player::AttrCell& attr, bool showUpgradeVFX) {
  if (_txtTitle)
    _txtTitle->SetText(player::UITextHelper::GetStr("MasterAttrName", player::UITextHelper::GetAttrName(attr.name, false)));
  if (_txtBeforeValue) _txtBeforeValue->SetText("+ " + detail_MasterDialog::ValueText(attr.name, attr.before));
  if (_txtAfterValue) _txtAfterValue->SetText("+ " + detail_MasterDialog::ValueText(attr.name, attr.after));
  // Strictly greater, so 5 to 8 flashes while 10 to 10 does not. The play is counted even when the
  // cell has no effect control.
  if (showUpgradeVFX && attr.after.value > attr.before.value) {
    ++vfxPlays;
    if (_vfxLevelUp) ui::PlayVFXOneShot(_vfxLevelUp, 2.0f);
  }
}

MasterDialog::MasterDialog()
    : _page2Type{pbproto::MasterType::MasterHeroLevel, pbproto::MasterType::MasterEquip,
                 pbproto::MasterType::MasterArtifactLevel} {}

void MasterDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Controller("_lock", _lock);
  f.Control("_btnClose", _btnClose);
  f.Control("_btnUpgrade", _btnUpgrade);
  f.Control("_txtCondition", _txtCondition);
  f.Control("_txtLevel", _txtLevel);
  f.Control("_txtBeforeGrade", _txtBeforeGrade);
  f.Control("_txtAfterGrade", _txtAfterGrade);
  f.Control("_listAttr", _listAttr);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> MasterDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  // AttrRows gives no rows while this table is not loaded, so the dialog is not reported ready
  // before the load ends.
  co_await data::TableManager::Instance().LoadTable<config::MasterTable>();
  co_return true;
}

void MasterDialog::InitComponent() {
  // The buttons, texts and list sit inside `_widget`, so this binding must come before the null
  // checks below, which would otherwise skip their handlers.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnUpgrade) _btnUpgrade->OnClick().Add([this](platform::EventContext&) { OnUpgrade(); });
  if (_page) {
    _page->OnChanged().Add([this](platform::EventContext&) {
      const int page = _page->SelectedIndex();
      if (page >= 0 && page < static_cast<int>(_page2Type.size())) ShowMaster(_page2Type[static_cast<std::size_t>(page)]);
    });
  }
  if (_listAttr) {
    _listAttr->SetItemProvider([this](int index) { return OnItemProvider(index); });
    _listAttr->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<OnMasterItemRenderer*>(cell);
      // Refresh replaces `_attrs` before it resizes the list, so a list going from 2 rows to 1
      // could still ask for index 1.
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _attrs.size()) return;
      row->Assign(_attrs[static_cast<std::size_t>(index)], _showUpgradeVFX);
    });
  }
  // The controller names differ, "redDot" on the button and "redot" on the tabs, and must match
  // the resources.
  if (_btnUpgrade) _redDotUpgrade = _btnUpgrade->GetController("redDot");
  for (std::size_t i = 0; i < _redDotTabs.size(); ++i) {
    platform::GObject* tab = _widget ? _widget->GetChild("tab" + std::to_string(i + 1)) : nullptr;
    platform::GComponent* com = tab ? tab->AsCom() : nullptr;
    _redDotTabs[i] = com ? com->GetController("redot") : nullptr;
    // The tab picks its master: a tap selects the tab's page of `_page`, whose change shows it.
    const int page = static_cast<int>(i);
    if (tab) tab->OnClick().Add([this, page](platform::EventContext&) { platform::uitk::SelectPage(_page, page); });
  }
}

void MasterDialog::OnOpen() {
  if (auto* agent = core::GameAgent::Default()) _masterData = &agent->Get<hero::MasterData>();
  RefreshTabRedDots();
}

void MasterDialog::Assign(pbproto::MasterType type) {
  const auto it = std::find(_page2Type.begin(), _page2Type.end(), type);
  const int index = static_cast<int>(it - _page2Type.begin());
  // For a type without a tab, `it` is the end and the page stays.
  if (_page && it != _page2Type.end() && index < _page->PageCount()) _page->SetSelectedIndex(index);
  // Needed when the page already stands at the index, as for the hero master on page 0, because
  // then no change shows it. After a real change this second call finds the same model and
  // returns.
  ShowMaster(type);
}

void MasterDialog::ShowMaster(pbproto::MasterType type) {
  if (!_masterData) return;
  hero::MasterModel* model = _masterData->GetMaster(type);
  // Showing the same master again draws nothing; its new data comes in through OnUpdate.
  if (!model || model == _model) return;
  auto* agent = core::GameAgent::Default();
  const auto unlockId = static_cast<config::SystemUnlockID>(hero::MasterHelper::GetSystemUnlockIDByType(type));
  if (unlock::SystemUnlockHelper::CheckUnlock(agent, unlockId, true)) {
    _model = model;
    Refresh();
    return;
  }
  // A locked master: the tab goes back to the master still shown.
  if (_model && _page) {
    const auto it = std::find(_page2Type.begin(), _page2Type.end(), _model->Type);
    const int index = static_cast<int>(it - _page2Type.begin());
    if (it != _page2Type.end() && index < _page->PageCount() && _page->SelectedIndex() != index) _page->SetSelectedIndex(index);
  }
}

void MasterDialog::SetGrade(platform::GTextField* field, std::int32_t grade) {
  if (!field) return;
  // The value goes into the field's text template: "Lv.{grade}" with 2 reads "Lv.2" once the
  // variables are flushed.
  field->SetVar("grade", std::to_string(grade));
  field->FlushVars();
}

void MasterDialog::Refresh() {
  if (!_model) return;
  const auto state = static_cast<int>(_model->GetState());
  // OnItemProvider picks the cell resource by this page, so it is set before the list is redrawn.
  platform::uitk::SelectPage(_state, state);
  const pbproto::MasterType type = _model->Type;
  if (state == static_cast<int>(hero::MasterState::Max)) {
    platform::uitk::SelectPage(_lock, 0);
    SetGrade(_txtBeforeGrade, _model->Grade);
    if (_txtLevel) _txtLevel->SetText(_model->GetLevelProgressDesc(_model->Level));
    // The highest grade has no next one, so the rows compare it with the grade before: at grade 2
    // they show 1 to 2.
    _attrs = AttrRows(type, _model->Grade - 1, _model->Grade);
  } else {
    // One answer drives the lock page, the grayed button, the condition text and the red dot, so
    // they agree. With 12 of 20 reached, the lock page is 1, the button is gray and the dot is
    // off.
    const bool ok = _model->IsCanUpgrade();
    platform::uitk::SelectPage(_lock, ok ? 0 : 1);
    if (_btnUpgrade) _btnUpgrade->SetGrayed(!ok);
    if (!ok && _txtCondition) _txtCondition->SetText(_model->GetConditionDesc());
    if (state == static_cast<int>(hero::MasterState::Upgrade)) {
      SetGrade(_txtBeforeGrade, _model->Grade);
      SetGrade(_txtAfterGrade, core::ServerNumber::HeldSum(_model->Grade, 1));
      if (_txtLevel) _txtLevel->SetText(_model->GetLevelProgressDesc(_model->Level));
      _attrs = AttrRows(type, _model->Grade, core::ServerNumber::HeldSum(_model->Grade, 1));
    } else {
      _attrs = AttrRows(type, 0, 1);
    }
    platform::uitk::SelectPage(_redDotUpgrade, ok ? 1 : 0);
  }
  // Each row is drawn once per refresh, so a raised row flashes once.
  if (_listAttr && _listAttr->NumItems() == static_cast<int>(_attrs.size())) {
    _listAttr->RefreshVirtualList();
  } else if (_listAttr) {
    _listAttr->SetNumItems(static_cast<int>(_attrs.size()));
  }
  // Cleared after the list calls above, whose row drawing reads it. Clearing it earlier would lose
  // the flash, and keeping it would repeat the flash on the next refresh.
  _showUpgradeVFX = false;
}

std::vector<player::AttrCell> MasterDialog::AttrRows(pbproto::MasterType type, std::int32_t from, std::int32_t to) {
  const auto& table = config::MasterTable::Instance();
  if (!table.IsLoaded()) return {};
  std::vector<player::AttrCell> rows =
      player::AttrConfigHelper::GenDiffAttrs<config::Master>(table.Get(type, from), table.Get(type, to), nullptr, false, false);
  // Written as a negated comparison so that a NaN value is dropped too.
  std::erase_if(rows, [](const player::AttrCell& cell) { return !(cell.after.value > 0); });
  return rows;
}

void MasterDialog::RefreshTabRedDots() {
  if (!_masterData) return;
  for (std::size_t i = 0; i < _redDotTabs.size(); ++i) {
    if (!_redDotTabs[i]) continue;
    platform::uitk::SelectPage(_redDotTabs[i], _masterData->CheckCanUpgrade(_page2Type[i]) ? 1 : 0);
  }
}

void MasterDialog::OnUpdate() {
  if (!_masterData) return;
  if (_masterData->IsDirty()) RefreshTabRedDots();
  // Reads the model's own mark, apart from the one for all masters, so a change to another master
  // updates the tab dots without redrawing this one.
  if (_model && _model->IsDirty) Refresh();
}

void MasterDialog::OnUpgrade() {
  if (!_model) return;
  if (_model->IsCanUpgrade()) {
    // Set ahead of the request, so that the refresh brought by the answer finds it. It lasts until
    // the next Refresh.
    _showUpgradeVFX = true;
    hero::MasterHelper::UpgradeRequest(_model->Type);
    return;
  }
  ui::UIHelper::ShowTip(ui::UITextSource::GetStr("MasterCanNotUpgrade")).Forget();
}

std::string MasterDialog::OnItemProvider(int) {
  // Page 1 is the state with a next grade after a reached one; the other states share the plain
  // cell.
  return _state && _state->SelectedIndex() == 1 ? "ui://Master/Unit_camp1" : "ui://Master/Unit_camp";
}

std::string SlbMasterDialog::OnItemProvider(int) {
  return _state && _state->SelectedIndex() == 1 ? "ui://Slb_Master/Unit_camp1" : "ui://Slb_Master/Unit_camp";
}

}  // namespace quest
