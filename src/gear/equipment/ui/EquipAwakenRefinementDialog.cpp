/*
 * Shows one step's current set beside its pending roll and sends the requests to roll or to keep.
 * Assign copies the record, picks both sets by step and calls RefreshWashInfo, which draws the
 * cost, the title and the sets from the stored members. The buttons change no set themselves: they
 * send a request, and the result appears when EquipData turns dirty and OnUpdate runs Assign
 * again. Rolling is gated by CheckCostItemEnough, which tests the cost row that RefreshWashInfo
 * displays.
 */
#include "gear/equipment/ui/EquipAwakenRefinementDialog.h"

#include "config/EquipAwakeRefineCostTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakenRefineWidgets.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_EquipAwakenRefinementDialog {
// Null both when the table is not loaded and when the step and type have no row; callers treat the
// two alike.
const config::EquipAwakeRefineCost* CostRow(std::int32_t step, std::int32_t type) {
  const auto& table = config::EquipAwakeRefineCostTable::Instance();
  return table.IsLoaded() ? table.Get(step, static_cast<pbproto::EquipType>(type)) : nullptr;
}
}  // namespace detail_EquipAwakenRefinementDialog

void EquipAwakenRefinementDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Controller("_wash", _wash);
  f.Control("_title1", _title1, "GTextField");
  f.Control("_btnFind", _btnFind, "GButton");
  f.Control("_btnWash", _btnWash, "GButton");
  f.Control("_btnSave", _btnSave, "GButton");
  f.Control("_btnWashContinue", _btnWashContinue, "GButton");
  f.Wrap("_asset1", _asset1);
  f.Control("_attrTip", _attrTip, "UnitEquipAttrTip");
  f.Control("_cur", _cur, "UnitEquipAwakenRefineCamp");
  f.Control("_next", _next, "UnitEquipAwakenRefineCamp");
  f.Control("_vfx", _vfx, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void EquipAwakenRefinementDialog::InitComponent() {
  if (_money) _money->SetShowList(config::ClientParameterTable::EquipAwakenWashShowMoneyList);
  if (_btnFind) _btnFind->OnClick().Add([this](platform::EventContext&) { OnBtnFindClicked(); });
  if (_btnWash) _btnWash->OnClick().Add([this](platform::EventContext&) { OnBtnWashClicked(); });
  if (_btnSave) _btnSave->OnClick().Add([this](platform::EventContext&) { OnBtnSaveClicked(); });
  if (_btnWashContinue) _btnWashContinue->OnClick().Add([this](platform::EventContext&) { OnBtnWashContinueClicked(); });
  if (_attrTip) _attrTip->SetVisible(false);
}

void EquipAwakenRefinementDialog::OnShow() {
  if (_money) _money->Refresh(true);
}

// Also the refresh path, called by OnUpdate with the stored uid and step.
void EquipAwakenRefinementDialog::Assign(const std::string& uid, std::int32_t step) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* info = agent ? EquipHelper::GetInfo(*agent, uid) : nullptr;
  // Stored before the lookup can fail, so OnUpdate can repeat the call with the same piece and
  // step.
  equipUID = uid;
  curStep = step;
  if (!info) return;
  // A copy, because the record in EquipData can be replaced by a push while this screen is open.
  held = std::make_shared<const pbproto::EquipInfo>(*info);
  wrapInfo = EquipWrapInfo(held.get(), std::nullopt);
  equipType = wrapInfo.EquipType();
  // Both are emptied before the searches. After a roll has been kept the new record may hold no
  // pending set for this step, and the old one must not remain.
  curAttr.reset();
  washAttr.reset();
  for (const pbproto::EquipAwakeAttr& a : held->AwakeAttrList) {
    if (a.Step == step) {
      curAttr = a;
      break;
    }
  }
  for (const pbproto::EquipAwakeAttr& a : held->ReAwakeAttrList) {
    if (a.Step == step) {
      washAttr = a;
      break;
    }
  }
  // Needs equipType, curAttr and washAttr to be set, since the cost row is keyed by step and type.
  RefreshWashInfo();
}

void EquipAwakenRefinementDialog::RefreshWashInfo() {
  // Cost: the first pair shown, coloured by whether it is owned.
  const config::EquipAwakeRefineCost* cost = detail_EquipAwakenRefinementDialog::CostRow(curStep, equipType);
  core::GameAgent* agent = core::GameAgent::Default();
  // NeedItems holds item id and count in turn. From {101, 5, 102, 2} the screen shows item 101
  // with count 5, marked as enough from 5 owned upwards; the second pair matters only in
  // CheckCostItemEnough.
  if (cost && cost->NeedItems.size() >= 2 && _asset1 && agent) {
    const std::int32_t id = cost->NeedItems[0], count = cost->NeedItems[1];
    _asset1->SetItemEnough(item::ItemHelper::GetIcon(id).value_or(""), count, item::ItemHelper::GetMoneyNum(*agent, id) >= count,
                           false);
  }
  if (_title1) _title1->SetText(player::UITextHelper::GetStr("EquipAwakenPropDesc", curStep));
  if (_cur) _cur->Assign(curAttr ? &*curAttr : nullptr);
  // A pending roll selects page 1 and fills its set; without one page 0 is selected and _next is
  // not refilled.
  if (washAttr) {
    if (_wash && _wash->PageCount() > 1) _wash->SetSelectedIndex(1);
    if (_next) _next->Assign(&*washAttr);
  } else if (_wash && _wash->PageCount() > 0) {
    _wash->SetSelectedIndex(0);
  }
}

// Stops at the first item that is short and opens the source dialog for that one only. Without an
// agent or a cost row there is nothing to test and the result is true.
bool EquipAwakenRefinementDialog::CheckCostItemEnough() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::EquipAwakeRefineCost* cost = detail_EquipAwakenRefinementDialog::CostRow(curStep, equipType);
  if (!agent || !cost) return true;
  const std::vector<std::int32_t>& need = cost->NeedItems;
  // The bound i + 1 keeps need[i + 1] inside the list, so an id without a count at the end is
  // ignored.
  for (std::size_t i = 0; i + 1 < need.size(); i += 2) {
    if (item::ItemHelper::GetMoneyNum(*agent, need[i]) < need[i + 1]) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, need[i], 0).Forget();
      return false;
    }
  }
  return true;
}

// Serves both the first roll and rolling again over a pending one. The cost is tested before
// anything else happens, so a roll that cannot be paid plays no effect and sends nothing.
void EquipAwakenRefinementDialog::DoWashFunc() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !CheckCostItemEnough()) return;
  if (_vfx) ui::PlayVFXOneShot(_vfx, 1.0f);
  EquipHelper::RequestEquipAwakening(*agent, equipUID, curStep, pbproto::EquipAwakeType::EquipAwakeRefine);
}

// Keeping the roll goes without the cost test; the request names only piece and step, not the set
// to keep.
void EquipAwakenRefinementDialog::OnBtnSaveClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent) EquipHelper::RequestEquipAwakening(*agent, equipUID, curStep, pbproto::EquipAwakeType::EquipAwakeRefineSave);
}

void EquipAwakenRefinementDialog::OnBtnFindClicked() {
  if (!_attrTip) return;
  _attrTip->SetVisible(true);
  // The tip reads the set during this call and keeps no pointer to curAttr, which the next Assign
  // resets.
  _attrTip->Assign(curAttr ? &*curAttr : nullptr, curStep, equipType);
}

void EquipAwakenRefinementDialog::OnUpdate() {
  // Placed before the state check, so the popup is updated even while the dialog is not in the
  // Visible state.
  if (_attrTip) _attrTip->Update();
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<EquipData>().IsDirty()) Assign(equipUID, curStep);
}

}  // namespace gear
