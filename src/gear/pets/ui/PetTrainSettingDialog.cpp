/*
 * Moves the auto-training settings between the controls and the static fields of PetHelper, where
 * they outlive the dialog. Opening fills the controls from those fields. The slider, the text
 * field and the unit list write back as they change, while the two toggle buttons are read once,
 * on start. Starting raises EnableAutoTrain and marks the AutoTrain flag of PetData before
 * closing; going back does neither. The second dialog only displays the two costs it is handed and
 * clears the training parameters on its way out.
 */
#include "gear/pets/ui/PetTrainSettingDialog.h"

#include <charconv>

#include "config/PetSkillLevelTable.h"
#include "config/rules/Gear.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/GearPets.h"
#include "gear/GearUi.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetDialog.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "platform/uitk/GComboBox.h"
#include "player/UITextHelper.h"
#include "widget/IntSlider.h"
#include "widget/MoneyResWidget.h"

namespace gear {

namespace detail_PetTrainSettingDialog {
// The typed number; none for text that is no integer.
std::optional<std::int32_t> Typed(const platform::GTextInput* input) {
  if (!input) return std::nullopt;
  const std::string& text = input->Text();
  std::int32_t n = 0;
  // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without the
  // test of end. A number too large for 32 bits is turned down through ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}
}  // namespace detail_PetTrainSettingDialog

// ---- PetTrainSettingDialog ----

void PetTrainSettingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_changeLevel", _changeLevel, "GTextField");
  f.Wrap("_slider", _slider);
  f.Control("_input", _input, "GTextInput");
  f.Control("_dropList", _dropList, "GComboBox");
  f.Control("_showNum", _showNum, "GTextField");
  f.Control("_btnChoose", _btnChoose, "GButton");
  f.Control("_btnChooseAll", _btnChooseAll, "GButton");
  f.Control("_btnUpgrade", _btnUpgrade, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PetTrainSettingDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

void PetTrainSettingDialog::InitComponent() {
  if (_slider) {
    // The level goes to PetHelper at once, so leaving by the back button does not undo a moved
    // slider.
    _slider->SetChange([this] {
      PetHelper::TrainSkillLevel = _slider->GetNum();
      ShowLevel();
    });
  }
  if (_dropList) _dropList->OnChanged().Add([this](platform::EventContext&) { OnUnitChanged(); });
  if (_input) {
    _input->SetRestrict(kInputRestrict);
    _input->SetMaxLength(kInputMaxLength);
    _input->OnChanged().Add([this](platform::EventContext&) { OnInputChanged(); });
  }
  OnGearTap(_btnUpgrade, [this] { OnStart(); });
  OnGearTap(_btnBack, [this] { Close(); });
}

void PetTrainSettingDialog::OnShow() {
  UIDialog::OnShow();
  InitUI();
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::PetTrainMoneyShow);
    _money->Refresh(true);
  }
}

void PetTrainSettingDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // The item node is asked in each visible frame, but the money row is rebuilt only when the items
  // have changed.
  if (_money && agent && agent->Get<item::ItemData>().IsDirty()) _money->Refresh(true);
}

// Both this and OnShow run InitUI, so the controls end up matching the pet and skill whichever of
// the two comes first.
void PetTrainSettingDialog::Assign(const std::string& petId, std::int32_t skillIndex) {
  _petId = petId;
  _skillIndex = skillIndex;
  InitUI();
}

void PetTrainSettingDialog::ShowLevel() {
  if (_changeLevel) _changeLevel->SetText(player::UITextHelper::GetStr("LevelText", PetHelper::TrainSkillLevel));
}

void PetTrainSettingDialog::InitUI() {
  PetHelper::TrainSkillIndex = _skillIndex;
  PetHelper::TrainPetId = _petId;
  // Only this count starts over here; the level, unit, typed number and toggles are shown as they
  // were last left.
  PetHelper::UseBaseItemCount = 0;
  ShowLevel();
  if (_slider) {
    const auto& levels = config::PetSkillLevelTable::Instance();
    // The maximum is the level of the last row, so the table has to end with its highest level. A
    // table that is not loaded or is empty gives 1.
    const std::int32_t max = levels.IsLoaded() && levels.Count() > 0 ? levels.GetRecordAt(levels.Count() - 1).Level : 1;
    _slider->SetMax(max, 1);
    _slider->SetNum(PetHelper::TrainSkillLevel);
  }
  if (_btnChoose) _btnChoose->SetSelected(PetHelper::UseHighTrain);
  if (_btnChooseAll) _btnChooseAll->SetSelected(PetHelper::UpgradeAll);
  // Zero is shown as an empty field, so a typed 0 also comes back empty the next time.
  if (_input) _input->SetText(PetHelper::InputNum == 0 ? "" : std::to_string(PetHelper::InputNum));
  if (_dropList && PetHelper::UnitIndex < static_cast<std::int32_t>(_dropList->Items().size())) {
    _dropList->SetSelectedIndex(PetHelper::UnitIndex);
  }
  const auto& high = config::ParameterTable::PetHighLevelTrainCost;
  core::GameAgent* agent = core::GameAgent::Default();
  // Two entries are needed: the first names the item whose held amount is shown, the second is the
  // amount put after the slash.
  if (high.size() > 1 && _showNum && agent) {
    _showNum->SetText(player::UITextHelper::GetMoney(item::BuyHelper::GetMoneyNum(*agent, high[0])) + "/" +
                      std::to_string(high[1]));
  }
}

void PetTrainSettingDialog::ApplyLimit() {
  const std::optional<std::int32_t> n = detail_PetTrainSettingDialog::Typed(_input);
  if (!n) return;
  PetHelper::InputNum = *n;
  // Unit 0 takes the number as it is and any other unit multiplies it: 5 gives 5 or 50000. With
  // the four digits the field allows, the largest product is 9999 × 10000 = 99,990,000, which
  // still fits 32 bits.
  PetHelper::UseItemCountLimit = PetHelper::UnitIndex != 0 ? *n * 10000 : *n;
}

void PetTrainSettingDialog::OnInputChanged() { ApplyLimit(); }

void PetTrainSettingDialog::OnUnitChanged() {
  // The unit is stored before ApplyLimit reads it; the other way round the limit would be scaled
  // by the previous unit.
  PetHelper::UnitIndex = _dropList ? _dropList->SelectedIndex() : 0;
  ApplyLimit();
}

void PetTrainSettingDialog::OnStart() {
  PetHelper::UpgradeAll = _btnChooseAll && _btnChooseAll->Selected();
  PetHelper::EnableAutoTrain = true;
  PetHelper::UseHighTrain = _btnChoose && _btnChoose->Selected();
  // The mark comes after the settings, so code that reacts to it finds all of them in place.
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<PetData>().SetDirty(PetData::PetFlag::AutoTrain);
  Close();
}

// ---- PetTrainOverviewDialog ----

void PetTrainOverviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_showCount1", _showCount1, "GTextField");
  f.Control("_showCount2", _showCount2, "GTextField");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PetTrainOverviewDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

void PetTrainOverviewDialog::InitComponent() {
  OnGearTap(_backBtn, [this] { Close(); });
}

void PetTrainOverviewDialog::OnClose() {
  PetHelper::ClearTrainParam();
  UIDialog::OnClose();
}

void PetTrainOverviewDialog::Assign(std::int64_t baseCostNum, std::int64_t highCostNum) {
  // The parameters arrive with the base cost first, but the first field shows the high-level cost.
  if (_showCount1) _showCount1->SetText("-" + player::UITextHelper::GetMoney(highCostNum));
  if (_showCount2) _showCount2->SetText("-" + player::UITextHelper::GetMoney(baseCostNum));
}

}  // namespace gear
