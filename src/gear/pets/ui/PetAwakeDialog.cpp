/*
 * Draws the awakening dialog and its success dialog from a pet id, and follows the pet through
 * dirty flags. Assign stores the id and a wrap of the pet and draws at once. A tap on the button
 * sends a request and changes nothing on the screen; the result arrives as new pet data, which
 * OnUpdate looks for while the dialog is visible. From there the dialog closes, hands over to the
 * success dialog or redraws. Item and money changes take a shorter path that touches just the cost
 * and the money bar.
 */
#include "gear/pets/ui/PetAwakeDialog.h"

#include "config/PetSkillUnlock.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/GearPets.h"
#include "gear/GearUi.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/pets/ui/PetDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_PetAwakeDialog {

// The first (item, count) pair of the next awakening's cost; none at the top or without it.
const config::PetSkillUnlock* NextCost(const PetWrapInfo& pet) {
  // Also true for a pet without a row, so an unknown pet stops here.
  if (pet.IsMaxAwake()) return nullptr;
  const config::PetSkillUnlock* row = PetHelper::GetPetSkillUnlockTable(pet.Info());
  // Two entries are the least a caller needs to read Cost[0] and Cost[1] without its own check;
  // further pairs are ignored.
  return row && row->Cost.size() >= 2 ? row : nullptr;
}

}  // namespace detail_PetAwakeDialog

// ---- PetAwakeDialog ----

void PetAwakeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_awakeState", _awakeState);
  f.Control("_petBefore", _petBefore, "PetListItem");
  f.Control("_petAfter", _petAfter, "PetListItem");
  f.Control("_petCom", _petCom, "PetListItem");
  f.Control("_randomSkillIcon", _randomSkillIcon);
  f.Wrap("_awakeCost", _awakeCost);
  f.Control("_btnAwake", _btnAwake, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Wrap("_money", _money);
  f.Control("_txtMaxAwake", _txtMaxAwake, "GTextField");
  UIDialog::DescribeFields(f);
}

void PetAwakeDialog::InitComponent() {
  OnGearTap(_btnAwake, [this] {
    // The id is read when the tap happens, so the handler can be set up before Assign has run. The
    // limit and payment checks are left to the sender.
    if (core::GameAgent* agent = core::GameAgent::Default()) PetHelper::SendPetSkillUnlockRequest(*agent, _petId);
  });
  OnGearTap(_btnBack, [this] { Close(); });
  if (_awakeCost) OnGearTap(_awakeCost->Content(), [this] { OnClickCost(); });
}

platform::Task<bool> PetAwakeDialog::WaitReady() {
  // Without the pet table a pet has no row and counts as fully awakened, so the dialog would draw
  // its maximum page.
  co_await LoadPetScreenTables();
  co_return true;
}

void PetAwakeDialog::Assign(const std::string& petId) {
  _petId = petId;
  core::GameAgent* agent = core::GameAgent::Default();
  // Without an agent the wrap is empty, which draws as page 1 with a maximum of 0.
  _petInfo = agent ? agent->Get<PetData>().GetPetWrapByStrId(petId) : PetWrapInfo();
  UpdateAwakeInfo();
}

void PetAwakeDialog::OnShow() {
  if (!_money) return;
  _money->SetShowList(config::ClientParameterTable::PetAwakeMoneyShow);
  _money->Refresh(true);
}

// Page 1 is the maximum and page 0 the next step. At the maximum the return leaves the right-hand
// item and the cost undrawn, as there is no further level to show. A pet at 1 of 2 shows 1 before
// and 2 after.
void PetAwakeDialog::UpdateAwakeInfo() {
  if (_petBefore) _petBefore->Assign(_petInfo, _petInfo.AwakeLevel());
  if (_txtMaxAwake) _txtMaxAwake->SetText(std::to_string(_petInfo.MaxAwakeLevel()));
  if (_petInfo.IsMaxAwake()) {
    SelectGearPage(_awakeState, 1);
    return;
  }
  SelectGearPage(_awakeState, 0);
  if (_petAfter) _petAfter->Assign(_petInfo, core::ServerNumber::HeldSum(_petInfo.AwakeLevel(), 1));
  UpdateAwakeCost();
}

// Runs on its own when the bag or money changes, since the held amount can change while the pet
// does not. Without a cost row it returns and leaves the cost widget as it is.
void PetAwakeDialog::UpdateAwakeCost() {
  const config::PetSkillUnlock* row = detail_PetAwakeDialog::NextCost(_petInfo);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!row || !_awakeCost || !_awakeCost->Content()) return;
  const std::int32_t itemId = row->Cost[0];
  _awakeCost->Content()->SetVisible(true);
  _awakeCost->SetItem(itemId, row->Cost[1], agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0, false);
}

void PetAwakeDialog::OnClickCost() {
  const config::PetSkillUnlock* row = PetHelper::GetPetSkillUnlockTable(_petInfo.Info());
  core::GameAgent* agent = core::GameAgent::Default();
  // This looks the row up directly and not through NextCost, so the size has to be tested again
  // before Cost[0] is read.
  if (!row || row->Cost.size() < 2 || !agent) return;
  // Nothing waits for the dialog to open, so the task is let go.
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, row->Cost[0], 0).Forget();
}

void PetAwakeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const PetData& data = agent->Get<PetData>();
  if (data.IsDirty(PetData::PetFlag::Pet)) {
    // A pet that has left the data, for example by release, has nothing to draw, so the dialog
    // closes before the pointer is used.
    const pbproto::PetInfo* pet = data.GetPetByStrId(_petId);
    if (!pet) {
      Close();
      return;
    }
    // Both conditions are needed: a push that changes something else, such as the level, falls
    // through to the redraw below.
    if (pet->GetDirty(pbproto::PetInfo::PetFlag::Awake) && pet->NewSkillId > 0) {
      // The id and skill are copied and captured by value because the callback must not depend on
      // this dialog, which closes right after.
      const std::string petId = _petId;
      const std::int32_t skillId = pet->NewSkillId;
      hero::OpenDialogAs<IPetAwakeSuccessDialog>("PetAwakeSuccessDialog",
                                                 [petId, skillId](IPetAwakeSuccessDialog& d) { d.Assign(petId, skillId); });
      Close();
      return;
    }
    // Takes a new wrap, so that the redraw reads the record now held and not the one from Assign.
    _petInfo = data.GetPetWrapByStrId(_petId);
    UpdateAwakeInfo();
  }
  // The cost item may be counted in the bag or as money, so a change in either refreshes both
  // displays.
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    UpdateAwakeCost();
    if (_money) _money->Refresh(true);
  }
}

// ---- PetAwakeSuccessDialog ----

void PetAwakeSuccessDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_petBefore", _petBefore, "PetListItem");
  f.Control("_petAfter", _petAfter, "PetListItem");
  f.Control("_skillItem", _skillItem, "PetSkillItem");
  f.Control("_attrValue", _attrValue, "GTextField");
  f.Control("_nextValue", _nextValue, "GTextField");
  f.Control("_btnBack", _btnBack, "GButton");
  UIDialog::DescribeFields(f);
}

void PetAwakeSuccessDialog::InitComponent() {
  OnGearTap(_btnBack, [this] { Close(); });
  // The skill is shown for display, so it takes no touches of its own.
  if (_skillItem) _skillItem->SetTouchable(false);
}

platform::Task<bool> PetAwakeSuccessDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

void PetAwakeSuccessDialog::Assign(const std::string& petId, std::int32_t newSkillId) {
  _petId = petId;
  _newSkillId = newSkillId;
  core::GameAgent* agent = core::GameAgent::Default();
  _petInfo = agent ? agent->Get<PetData>().GetPetWrapByStrId(petId) : PetWrapInfo();
  UpdateDisplay();
}

void PetAwakeSuccessDialog::UpdateDisplay() {
  // The record already includes the new skill, so its level is the "after" value and one less is
  // "before": level 2 shows 1 and then +2.
  const std::int32_t awake = _petInfo.AwakeLevel();
  if (_petBefore) _petBefore->Assign(_petInfo, awake - 1);
  if (_petAfter) _petAfter->Assign(_petInfo, awake);
  if (_attrValue) _attrValue->SetText(std::to_string(awake - 1));
  if (_nextValue) _nextValue->SetText("+" + std::to_string(awake));
  if (_newSkillId > 0 && _skillItem) {
    // Extra skills follow base skills, so the last index is the newest one as long as new skills
    // are appended: three base and two extra skills give index 4, the second extra. _newSkillId
    // decides whether the item is drawn, not which skill it shows.
    _skillItem->Assign(_petInfo, _petInfo.SkillCount() - 1, false);
    // Set after Assign so that page 0 is the one that stays selected.
    SelectGearPage(_skillItem->_state, 0);
  }
}

}  // namespace gear
