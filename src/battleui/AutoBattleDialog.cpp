/*
 * Lets the player pick an auto-battle mode and a seconds entry while the battle stands paused.
 * OpenAutoBattleDialogOver opens the dialog and hands it the world; SetBattleWorld then pauses
 * that world, fills both lists and loads the current choice from its autoBattleData. List clicks
 * change only the dialog's own _selectMode and _secondIndex, which reach the battle when Start
 * passes them to TurnOn. OnClose resumes the world and lets go of it.
 */
#include "battleui/AutoBattleDialog.h"

#include <any>
#include <cmath>

#include "battle/core/BattleClientParameters.h"
#include "battle/core/BattleWorld.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace battle {

namespace detail_AutoBattleDialog {

constexpr int kModeCount = static_cast<int>(std::size(AutoBattleData::SelectModeLookUp));

// A mode that is not in the table falls back to row 0, so some row is always marked.
int ModeIndex(AutoBattleSelectMode mode) {
  for (int i = 0; i < kModeCount; ++i) {
    if (AutoBattleData::SelectModeLookUp[i] == mode) return i;
  }
  return 0;
}

void SetText(platform::GObject* cell, const std::string& text) {
  auto* com = cell ? cell->AsCom() : nullptr;
  if (auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild("text")) : nullptr) field->SetText(text);
}

void OnItem(platform::GList* list, std::function<void(int)> action) {
  if (!list) return;
  list->OnClickItem().Add([action = std::move(action)](platform::EventContext& ctx) {
    // The pointer form of any_cast gives null when the event carries something other than an int,
    // so such a click is ignored instead of throwing.
    if (const int* index = std::any_cast<int>(&ctx.data)) action(*index);
  });
}

void Select(platform::GList* list, int selected) {
  if (!list) return;
  for (int i = 0; i < list->NumItems(); ++i) {
    // Sets every button, not just the chosen one, so the previous pick is cleared too.
    if (auto* button = dynamic_cast<platform::GButton*>(list->GetItemAt(i))) button->SetSelected(i == selected);
  }
}

}  // namespace detail_AutoBattleDialog

namespace autodlg = detail_AutoBattleDialog;

void AutoBattleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_listSelectMode", _listSelectMode);
  f.Control("_listSecond", _listSecond);
  f.Control("_btnStart", _btnStart);
  f.Control("_btnRevert", _btnRevert);
  UIDialog::DescribeFields(f);
}

void AutoBattleDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnStart) _btnStart->OnClick().Add([this](platform::EventContext&) { OnStartClick(); });
  if (_btnRevert) _btnRevert->OnClick().Add([this](platform::EventContext&) { OnRevertClick(); });
  if (_listSelectMode) {
    _listSelectMode->SetItemRenderer([this](int i, platform::GObject* cell) { OnSelectModeItemRenderer(i, cell); });
    autodlg::OnItem(_listSelectMode, [this](int i) { OnSelectModeItemClick(i); });
  }
  if (_listSecond) {
    _listSecond->SetItemRenderer([this](int i, platform::GObject* cell) { OnSecondItemRenderer(i, cell); });
    autodlg::OnItem(_listSecond, [this](int i) { OnSecondItemClick(i); });
  }
}

void AutoBattleDialog::SetBattleWorld(BattleWorld* world) {
  // Only the first world is taken: a second call would pause again, while OnClose resumes just
  // once.
  if (_world || !world) return;
  _world = WorldRef(world);
  _world->Pause();
  _paused = true;
  if (_listSelectMode) _listSelectMode->SetNumItems(autodlg::kModeCount);
  if (_listSecond) _listSecond->SetNumItems(static_cast<int>(_world->Params().AutoBattleSeconds.size()));
  // Comes after the row counts are set, because Select walks the rows the lists hold.
  Refresh();
}

// Forgets the world without resuming it; with _paused cleared, a later OnClose leaves it alone. A
// world other than the held one changes nothing.
void AutoBattleDialog::DropWorld(BattleWorld* world) {
  if (!world || world != _world.Get()) return;
  _world = nullptr;
  _paused = false;
}

void AutoBattleDialog::Refresh() {
  // Without a world or its data the dialog keeps its present picks and just marks them again.
  if (_world && _world->autoBattleData) {
    _selectMode = _world->autoBattleData->selectMode;
    _secondIndex = _world->autoBattleData->secondIndex;
  }
  ShowSelection();
}

void AutoBattleDialog::ShowSelection() {
  autodlg::Select(_listSelectMode, autodlg::ModeIndex(_selectMode));
  autodlg::Select(_listSecond, _secondIndex);
}

void AutoBattleDialog::OnSelectModeItemRenderer(int index, platform::GObject* cell) {
  autodlg::SetText(cell, player::UITextHelper::GetStr(index == 0 ? "AutoBattleSelectModeDefault" : "AutoBattleSelectModePower"));
  if (auto* button = dynamic_cast<platform::GButton*>(cell)) button->SetSelected(index == autodlg::ModeIndex(_selectMode));
}

void AutoBattleDialog::OnSecondItemRenderer(int index, platform::GObject* cell) {
  std::string text;
  // Row 0 has its own label and never shows seconds[0]; the other rows show their entry cut to
  // whole seconds, so 12.9 reads as 12. An index past the end shows 0.
  if (index == 0) {
    text = player::UITextHelper::GetStr("AutoBattleSecondsFirst");
  } else {
    const std::vector<float>& seconds = _world ? _world->Params().AutoBattleSeconds : std::vector<float>{};
    const auto value = index < static_cast<int>(seconds.size())
                           ? static_cast<std::int64_t>(std::trunc(seconds[static_cast<std::size_t>(index)]))
                           : std::int64_t{0};
    text = player::UITextHelper::GetStr("AutoBattleSeconds", value);
  }
  autodlg::SetText(cell, text);
  if (auto* button = dynamic_cast<platform::GButton*>(cell)) button->SetSelected(index == _secondIndex);
}

void AutoBattleDialog::OnSelectModeItemClick(int index) {
  if (index < 0 || index >= autodlg::kModeCount) return;
  _selectMode = AutoBattleData::SelectModeLookUp[index];
  ShowSelection();
}

void AutoBattleDialog::OnSecondItemClick(int index) {
  if (index < 0 || (_listSecond && index >= _listSecond->NumItems())) return;
  _secondIndex = index;
  ShowSelection();
}

void AutoBattleDialog::OnRevertClick() {
  // Revert changes the battle's data at once, without waiting for Start; Refresh then copies the
  // result back over the dialog's picks.
  if (_world && _world->autoBattleData) _world->autoBattleData->Revert();
  Refresh();
}

void AutoBattleDialog::OnStartClick() {
  // Must come before Close, since OnClose drops the world.
  if (_world && _world->autoBattleData) _world->autoBattleData->TurnOn(_selectMode, _secondIndex);
  Close();
}

void AutoBattleDialog::OnClose() {
  if (_paused && _world) _world->Resume();
  _paused = false;
  _world = nullptr;
}

platform::Task<> OpenAutoBattleDialogOver(BattleWorld* world, std::function<bool()> stillOver) {
  if (!world || !world->autoBattleData || !world->autoBattleData->IsUnlock(true)) co_return;
  // The raw pointer may dangle after the co_await, so the world is held through a WorldRef and
  // asked for again afterwards.
  const WorldRef opened(world);
  auto dialog = co_await ui::UIHelper::OpenDialog<AutoBattleDialog>();
  // The world may have gone while the dialog loaded.
  BattleWorld* live = opened.Get();
  // An empty stillOver counts as a no: the world is then neither handed over nor paused.
  if (dialog && live && stillOver && stillOver()) dialog->SetBattleWorld(live);
}

}  // namespace battle
