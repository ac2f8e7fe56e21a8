/*
 * Acts as the frame around one piece of equipment: Assign takes its uid, and Refresh opens the
 * awakening or the forge dialog for it, depending on whether it can awaken now. OnUpdate watches
 * the equipment data and calls Assign again when a forged piece becomes able to awaken. Closing
 * the frame closes those two dialogs as well.
 */
#include "gear/equipment/ui/EquipTabWidget.h"

#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"
#include "gear/equipment/ui/EquipForgeDialog.h"
#include "gear/equipment/ui/EquipHandbookDialog.h"
#include "hero/data/MasterData.h"
#include "net/messages/enums.pb.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {

void EquipTabWidget::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", backBtn, "GButton");
  f.Wrap("masterBtn", masterBtn);
  f.Control("handbookBtn", handbookBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void EquipTabWidget::InitComponent() {
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (masterBtn && masterBtn->onClick()) masterBtn->onClick()->Add([this](platform::EventContext&) { OnClickMaster(); });
  if (handbookBtn) handbookBtn->OnClick().Add([this](platform::EventContext&) { OnHandBookClicked(); });
}

void EquipTabWidget::Assign(const std::string& uid) {
  equipUID = uid;
  Refresh();
  SetMasterRedDot();
}

// An unknown uid or a missing agent changes nothing: the previous piece stays and no dialog opens.
void EquipTabWidget::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* info = agent ? EquipHelper::GetInfo(*agent, equipUID) : nullptr;
  if (!info) return;
  // wrapInfo is built from a pointer to this copy, not to the record in the equipment data, so
  // held has to be set first and kept along with it.
  held = std::make_shared<const pbproto::EquipInfo>(*info);
  wrapInfo = EquipWrapInfo(held.get(), std::nullopt);
  canAwake = EquipHelper::CheckCurEquipCanAwake(*agent, info);
  if (canAwake) {
    // The uid is captured by value, so the callback does not depend on this widget when it runs.
    hero::OpenDialogAs<hero::IUidAssignDialog>("EquipAwakeningDialog",
                                               [uid = equipUID](hero::IUidAssignDialog& d) { d.Assign(uid); });
  } else {
    hero::OpenDialogAs<hero::IUidAssignDialog>("EquipForgeDialog",
                                               [uid = equipUID](hero::IUidAssignDialog& d) { d.Assign(uid); });
  }
}

void EquipTabWidget::SetMasterRedDot() {
  if (masterBtn) masterBtn->SetMode(hero::MasterHelper::AnyCanUpgrade());
}

void EquipTabWidget::OnClickMaster() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::MasterEquip, true)) return;
  hero::OpenDialogAs<hero::IIdAssignDialog>(
      "MasterDialog", [](hero::IIdAssignDialog& d) { d.Assign(static_cast<std::int32_t>(pbproto::MasterType::MasterEquip)); });
}

// Sets the id and calls Refresh(false), so the handbook takes its tab from this piece's type
// instead of from the current page.
void EquipTabWidget::OnHandBookClicked() {
  hero::OpenDialogByName("EquipHandbookDialog", [id = wrapInfo.ID()](ui::UIDialog& d) {
    if (auto* handbook = dynamic_cast<EquipHandbookDialog*>(&d)) {
      handbook->equipID = id;
      handbook->Refresh(false);
    }
  }).Forget();
}

// Both are closed by name because either may be open, and after a switch from forge to awakening
// both may have been opened.
void EquipTabWidget::DoClose() {
  ui::UIHelper::CloseDialog("EquipForgeDialog");
  ui::UIHelper::CloseDialog("EquipAwakeningDialog");
  Close();
}

// The test on canAwake makes the switch happen once: Assign sets it through Refresh, so later
// equipment changes do not open the awakening dialog again.
void EquipTabWidget::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<hero::MasterData>().IsDirty()) SetMasterRedDot();
  if (agent->Get<EquipData>().IsDirty() && !canAwake &&
      EquipHelper::CheckCurEquipCanAwake(*agent, EquipHelper::GetInfo(*agent, equipUID))) {
    Assign(equipUID);
  }
}

}  // namespace gear
