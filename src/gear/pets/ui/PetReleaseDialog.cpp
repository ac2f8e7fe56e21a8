/*
 * Lets the player pick pets by list row and releases them by id in two steps. ApplyFilter rebuilds
 * _displayPetIds and the list together, so row i stands for _displayPetIds[i], and it drops the
 * selection because old row numbers could now mean other pets. Taps and select-all work on the
 * list's own selection, the one record of what is picked, and then refresh the count and the
 * confirm button. Confirming turns rows into ids for the overview dialog, which keeps its own copy
 * and sends the request.
 */
#include "gear/pets/ui/PetReleaseDialog.h"

#include <algorithm>
#include <any>

#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/GearPets.h"
#include "gear/GearUi.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/pets/ui/PetDialog.h"
#include "item/ItemData.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/MoneyResWidget.h"

namespace gear {

namespace detail_PetReleaseDialog {
void Tip(std::string_view key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }
// An id with no pet record counts as not carried.
bool Carried(core::GameAgentBase& agent, const std::string& id) {
  const pbproto::PetInfo* pet = agent.Get<PetData>().GetPetByStrId(id);
  return pet && !pet->HeroUid.empty();
}
}  // namespace detail_PetReleaseDialog

// ---- PetReleaseDialog ----

void PetReleaseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_empty", _empty);
  f.Control("_list", _list, "GList");
  f.Control("_comboBox", _comboBox, "GComboBox");
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  f.Control("_btnAll", _btnAll, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_txtSelectedCount", _txtSelectedCount, "GTextField");
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PetReleaseDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

void PetReleaseDialog::InitComponent() {
  if (_list) {
    _list->SetSelectionMode(platform::GList::SelectionMode::Multiple);
    _list->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* card = dynamic_cast<PetListItem*>(item);
      core::GameAgent* agent = core::GameAgent::Default();
      // The row is checked against the current ids before it is used as an index into them.
      if (!card || !agent || i < 0 || static_cast<std::size_t>(i) >= _displayPetIds.size()) return;
      card->AssignRelease(agent->Get<PetData>().GetPetWrapByStrId(_displayPetIds[static_cast<std::size_t>(i)]));
    });
    _list->OnClickItem().Add([this](platform::EventContext& e) {
      // The click event carries the row as an int; the pointer form of any_cast gives null for
      // other data, so such an event is ignored instead of throwing.
      if (const int* index = std::any_cast<int>(&e.data)) OnClickItem(*index);
    });
  }
  if (_comboBox) {
    _comboBox->OnChanged().Add([this](platform::EventContext&) {
      // A new filter empties the selection, so the select-all toggle is switched off along with
      // it.
      if (_btnAll) _btnAll->SetSelected(false);
      ApplyFilter();
    });
  }
  OnGearTap(_btnAll, [this] { OnSelectAll(); });
  OnGearTap(_btnConfirm, [this] { OnConfirm(); });
  OnGearTap(_btnBack, [this] { Close(); });
}

void PetReleaseDialog::OnShow() {
  UIDialog::OnShow();
  // The drop-down is filled first because ApplyFilter reads its value. Filling it selects the
  // first entry, so each show starts with every quality.
  InitComboBox();
  ApplyFilter();
  ShowSelectedCount();
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::PetReleaseMoneyShow);
    _money->Refresh(true);
  }
}

void PetReleaseDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Rebuilding on a pet change also unpicks everything. OnClickItem relies on this: a picked pet
  // that a push puts on a hero cannot stay selected unnoticed.
  if (agent->Get<PetData>().IsDirty(PetData::PetFlag::Pet)) ApplyFilter();
  if (_money && agent->Get<item::ItemData>().IsDirty()) _money->Refresh(true);
}

void PetReleaseDialog::InitComboBox() { FillPetQualityFilter(_comboBox); }

void PetReleaseDialog::ApplyFilter() {
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t quality = PetQualityFilterValue(_comboBox);
  // Quality -1 lists every pet. Without an agent the list is empty and the empty page, page 1, is
  // shown.
  _displayPetIds = agent ? agent->Get<PetData>().GetPetIds(quality, PetSortType::DefSort, "") : std::vector<std::string>{};
  if (_list) {
    _list->SetNumItems(static_cast<int>(_displayPetIds.size()));
    _list->ClearSelection();
  }
  SelectGearPage(_empty, _displayPetIds.empty() ? 1 : 0);
  ShowSelectedCount();
}

int PetReleaseDialog::SelectedCount() const { return _list ? static_cast<int>(_list->GetSelection().size()) : 0; }

void PetReleaseDialog::ShowSelectedCount() {
  const int n = SelectedCount();
  if (_txtSelectedCount) _txtSelectedCount->SetText(core::CompositeFormat::Format("已选择: {0}", n));
  if (_btnConfirm) {
    // The button looks disabled and ignores taps at zero, and both are undone together from the
    // first picked pet on.
    _btnConfirm->SetGrayed(n == 0);
    _btnConfirm->SetTouchable(n > 0);
  }
}

// Only the tapped pet can have joined the selection: select-all takes free pets only, and a pet
// push (which may carry a selected pet) clears the selection. So the tap looks at that pet alone
// instead of walking the whole selection.
void PetReleaseDialog::OnClickItem(int index) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_list) return;
  const std::vector<int>& selection = _list->GetSelection();
  // The list has applied the tap by now, so a row found here was just picked. A tap that unpicks a
  // pet skips the carried check and shows no tip.
  const bool selected = std::find(selection.begin(), selection.end(), index) != selection.end();
  if (selected && index >= 0 && static_cast<std::size_t>(index) < _displayPetIds.size() &&
      detail_PetReleaseDialog::Carried(*agent, _displayPetIds[static_cast<std::size_t>(index)])) {
    // The row is taken out before the count is refreshed below, so the text never includes the
    // carried pet.
    _list->RemoveSelection(index);
    detail_PetReleaseDialog::Tip("PetRelease");
  }
  ShowSelectedCount();
}

void PetReleaseDialog::OnSelectAll() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_list || !_btnAll) return;
  // The toggle has already flipped when this runs, so Selected() is the new state. Switching on
  // adds the free pets to those picked by hand: with "a" picked and "worn" carried, the result is
  // "a" and "b".
  if (_btnAll->Selected()) {
    for (std::size_t i = 0; i < _displayPetIds.size(); ++i) {
      if (!detail_PetReleaseDialog::Carried(*agent, _displayPetIds[i])) _list->AddSelection(static_cast<int>(i), false);
    }
  } else {
    _list->ClearSelection();
  }
  ShowSelectedCount();
}

void PetReleaseDialog::OnConfirm() {
  // The button cannot be tapped with nothing selected, but a direct call can still get here, and
  // it must not open an empty overview.
  if (SelectedCount() == 0) {
    detail_PetReleaseDialog::Tip(kNothingSelected);
    return;
  }
  std::vector<std::string> ids;
  // The ids follow the order of the selection, not of the rows: picking "b" and then "a" gives
  // "b", "a".
  for (int index : _list->GetSelection()) {
    if (index >= 0 && static_cast<std::size_t>(index) < _displayPetIds.size())
      ids.push_back(_displayPetIds[static_cast<std::size_t>(index)]);
  }
  PetHelper::OpenPetReleaseOverviewDialog(ids);
}

// ---- PetReleaseOverviewDialog ----

void PetReleaseOverviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_list", _list);
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  f.Control("_btnCancel", _btnCancel, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PetReleaseOverviewDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

void PetReleaseOverviewDialog::InitComponent() {
  OnGearTap(_btnConfirm, [this] { OnConfirm(); });
  OnGearTap(_btnCancel, [this] { Close(); });
  OnGearTap(_backBtn, [this] { Close(); });
}

void PetReleaseOverviewDialog::Assign(const std::vector<std::string>& ids) {
  _ids = ids;
  core::GameAgent* agent = core::GameAgent::Default();
  // The reward is worked out for display only; the release request carries just the ids.
  _reward = agent ? PetHelper::GetReleaseReward(*agent, ids) : std::vector<std::int32_t>{};
  if (_list) _list->Update(_reward, true);
}

void PetReleaseOverviewDialog::OnConfirm() {
  // The selection screen is closed by name, as this dialog holds no pointer to it. Without an
  // agent both screens still close, but nothing is sent.
  ui::UIHelper::CloseDialog("PetReleaseDialog");
  if (core::GameAgent* agent = core::GameAgent::Default()) PetHelper::SendPetPetFreeRequest(*agent, _ids);
  Close();
}

}  // namespace gear
