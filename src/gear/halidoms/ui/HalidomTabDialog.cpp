/*
 * Hosts one halidom's two growth screens and keeps only its id, the page shown and the tabs' red
 * dots. A tab tap turns the page, then opens the matching dialog and hands it the current
 * halidomId. That id must therefore be set before a screen is opened; the children are dialogs of
 * their own and are closed by name with the host.
 */
#include "gear/halidoms/ui/HalidomTabDialog.h"

#include "core/GameAgent.h"
#include "gear/GearUi.h"
#include "gear/halidoms/HalidomData.h"
#include "gear/halidoms/HalidomHelper.h"
#include "gear/halidoms/ui/HalidomEngraveDialog.h"
#include "gear/halidoms/ui/HalidomTotemDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemData.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {

void HalidomTabDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_page", _page);
  f.Wrap("_btnSoul", _btnSoul);
  f.Wrap("_btnDeep", _btnDeep);
  UIDialog::DescribeFields(f);
}

void HalidomTabDialog::InitComponent() {
  OnGearTap(_backBtn, [this] { DoClose(); });
  OnGearTap(_btnSoul, [this] { OpenTotemDialog(); });
  OnGearTap(_btnDeep, [this] { OpenDeepDialog(); });
}

void HalidomTabDialog::OpenTotemDialog() {
  if (_page && _page->PageCount() >= 1) _page->SetSelectedIndex(0);
  // The callback captures a copy of the id, so it does not depend on this host.
  const std::int32_t id = halidomId;
  hero::OpenDialogAs<IHalidomIdDialog>("HalidomTotemDialog", [id](IHalidomIdDialog& d) { d.Assgin(id); });
}

void HalidomTabDialog::OpenDeepDialog() {
  if (_page && _page->PageCount() >= 2) _page->SetSelectedIndex(1);
  const std::int32_t id = halidomId;
  hero::OpenDialogAs<IHalidomIdDialog>("HalidomEngraveDialog", [id](IHalidomIdDialog& d) { d.Assgin(id); });
}

// The id goes in first because OpenTotemDialog reads it.
void HalidomTabDialog::Assgin(std::int32_t id) {
  halidomId = id;
  OpenTotemDialog();
}

void HalidomTabDialog::SetHalidomId(std::int32_t id) {
  halidomId = id;
  SetRedDot();
}

void HalidomTabDialog::DoClose() {
  ui::UIHelper::CloseDialog<HalidomTotemDialog>();
  ui::UIHelper::CloseDialog<HalidomEngraveDialog>();
  Close();
}

// Both dots are worked out afresh for the current halidomId, so any change of that id has to be
// followed by a call here.
void HalidomTabDialog::SetRedDot() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (_btnSoul) _btnSoul->SetMode(HalidomHelper::CheckHalidomTotemRedDot(*agent, halidomId));
  if (_btnDeep) _btnDeep->SetMode(HalidomHelper::CheckHalidomEngraveRedDot(*agent, halidomId));
}

void HalidomTabDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // Item changes count too, not just halidom changes.
  if (agent && (agent->Get<HalidomData>().IsDirty() || agent->Get<item::ItemData>().IsDirty())) SetRedDot();
}

}  // namespace gear
